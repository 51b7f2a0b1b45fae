/*
 * Turns a compressed datagram into a JSON document, tracing the raw bytes in hex when the text
 * does not parse.
 */
#include "execution/SocketEventSystem/eventdatagram.h"

#include <string>

#include <rapidjson/error/en.h>

#include "execution/SocketEventSystem/eventcompression.h"
#include "execution/SocketEventSystem/eventtrace.h"

namespace {

// Enough to recognise what arrived without writing binary junk into the trace.
std::string hexPreview(const char* data, std::size_t size)
{
    static const char kDigits[] = "0123456789abcdef";
    constexpr std::size_t kPreviewBytes = 32;
    std::string out;
    for (std::size_t i = 0; i < size && i < kPreviewBytes; ++i) {
        // Without the unsigned cast, a byte from 0x80 up could be negative and index before the
        // digit table.
        const auto byte = static_cast<unsigned char>(data[i]);
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0f];
    }
    if (size > kPreviewBytes)
        out += "...";
    return out;
}

} // namespace

bool parseEventDatagram(const char* data, std::size_t size, EventDocument& document)
{
    // A failed inflation gives an empty text, which the parser rejects, so both kinds of failure
    // end in the trace below.
    const std::string text = decompressEvent(data, size);
    std::size_t start = 0;
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3;
    document.Parse(text.data() + start, text.size() - start);
    if (!document.HasParseError())
        return true;
    // Size and preview describe the datagram as received, not the inflated text.
    EventTrace::writeF("\nUnable to parse received event.\n%zu bytes (%s): %s", size,
                       rapidjson::GetParseError_En(document.GetParseError()), hexPreview(data, size).c_str());
    return false;
}
