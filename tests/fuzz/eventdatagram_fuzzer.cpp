// libFuzzer target for what a received datagram goes through: inflating,
// parsing and the dispatch to the event creators. Each input is tried as a
// raw datagram and, compressed, as the JSON text of one, so the parser and
// creators see inputs that survive the inflate step.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "execution/SocketEventSystem/eventcompression.h"
#include "execution/SocketEventSystem/eventdatagram.h"
#include "execution/SocketEventSystem/eventreceiver.h"
#include "execution/SocketEventSystem/eventtrace.h"
#include "execution/SocketEventSystem/progressevent.h"
#include "execution/SocketEventSystem/progresseventcreator.h"
#include "execution/SocketEventSystem/torlueventcreatorreporttowizzard.h"
#include "execution/SocketEventSystem/torlueventreporttowizzard.h"

namespace {

class DispatchOnlyReceiver : public EventReceiver
{
public:
    void receive() override { }
    bool receive(std::chrono::milliseconds) override { return false; }
    void shutdown() override { }
};

// Every event that comes out must survive its own serialisation unchanged.
class RoundTripHandler : public IEventHandler
{
public:
    bool canHandle(std::string) override { return true; }
    void handle(const std::shared_ptr<IEvent>& event) override
    {
        const EventDocument data = event->serialize();
        if (event->type() == ProgressEvent::kType) {
            const auto& original = static_cast<const ProgressEvent&>(*event);
            auto copy = std::dynamic_pointer_cast<ProgressEvent>(ProgressEventCreator().createEvent(data));
            if (!copy || copy->pid() != original.pid() || copy->progress() != original.progress())
                std::abort();
        } else {
            const auto& original = static_cast<const TORLUEvent_ReportToWizzard&>(*event);
            auto copy = std::dynamic_pointer_cast<TORLUEvent_ReportToWizzard>(
                TORLUEventCreator_ReportToWizzard().createEvent(data));
            if (!copy || copy->htmlReport() != original.htmlReport() || copy->reportRaw() != original.reportRaw())
                std::abort();
        }
    }
};

DispatchOnlyReceiver& receiver()
{
    static DispatchOnlyReceiver instance;
    static const bool ready = [] {
        instance.registerEventCreator(std::make_shared<ProgressEventCreator>());
        instance.registerEventCreator(std::make_shared<TORLUEventCreator_ReportToWizzard>());
        instance.registerEventHandler(std::make_shared<RoundTripHandler>());
        return true;
    }();
    (void)ready;
    return instance;
}

void feed(const char* data, std::size_t size)
{
    EventDocument document;
    if (!parseEventDatagram(data, size, document))
        return;
    try {
        receiver().processEvent(document);
    } catch (const std::runtime_error&) {
        // Report data without their texts: a refused event, not a fault.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    EventTrace::setSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const char*>(data);
    feed(bytes, size);
    if (size <= 8192) {
        const std::string zipped = compressEvent(bytes, size);
        if (!zipped.empty())
            feed(zipped.data(), zipped.size());
    }
    return 0;
}
