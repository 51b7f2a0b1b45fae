/*
 * Builds a progress provider of the wanted kind or, when that fails, of the next kind down the
 * priority list, and keeps it for the caller. The file names, default total and port range have to
 * be set before tryBuild(), which reads them while building. Each build step replaces the provider
 * held so far.
 */
#include "execution/progressproviderbuilder.h"

#include <algorithm>

namespace YvQtTasks {
namespace Progress {

ProgressProviderBuilder::ProgressProviderBuilder() = default;

ProgressProviderBuilder::~ProgressProviderBuilder() = default;

ProgressProvidingImplemetation ProgressProviderBuilder::tryBuild(ProgressProvidingImplemetation wanted)
{
    const auto& order = kProgressProvidingImplementationsByPriority;
    const auto start = std::find(order.begin(), order.end(), wanted);
    if (start == order.end()) {
        buildDefaultImpl();
        return Default;
    }
    // The search only goes down: asking for ParseStdout never yields an event kind, while
    // EventSystem with no port to bind ends at EventSystemParseStdout.
    for (auto kind = start; kind != order.end(); ++kind) {
        bool built = false;
        switch (*kind) {
        case EventSystem:
            built = buildEventSystemImpl();
            break;
        case EventSystemParseStdout:
            provider = std::make_shared<ProgressProviderVariant>(std::in_place_index<EventSystemParseStdout>);
            built = true;
            break;
        case ParseStdout:
            built = buildParseImpl();
            break;
        case Default:
            built = buildDefaultImpl();
            break;
        }
        if (built)
            return *kind;
    }
    buildDefaultImpl();
    return Default;
}

quint16 ProgressProviderBuilder::getPort() const
{
    if (!provider)
        return 0;
    const auto* eventProvider = std::get_if<EventSystemProvider>(provider.get());
    return eventProvider ? eventProvider->getPort() : 0;
}

bool ProgressProviderBuilder::buildDefaultImpl()
{
    const qint64 total = files.isEmpty() ? defaultTotal : files.size();
    // Built in place, since a QObject can be neither copied nor moved; the enumerator doubles as
    // the variant index.
    provider = std::make_shared<ProgressProviderVariant>(std::in_place_index<Default>, total);
    return true;
}

bool ProgressProviderBuilder::buildParseImpl()
{
    provider = std::make_shared<ProgressProviderVariant>(std::in_place_index<ParseStdout>, files);
    return true;
}

// Ports 5000 to 5002 with 5000 taken give 5001. On false the portless provider stays held until
// another build replaces it.
bool ProgressProviderBuilder::buildEventSystemImpl()
{
    provider = std::make_shared<ProgressProviderVariant>(std::in_place_index<EventSystem>);
    auto& eventProvider = std::get<EventSystemProvider>(*provider);
    // Widened so that a range ending at 65535 still terminates. Port 0 would
    // bind somewhere the engine is never told of, so it is not a candidate.
    for (int port = minPort; port <= maxPort; ++port) {
        if (port != 0 && eventProvider.tryInitWithPort(quint16(port)))
            return true;
    }
    return false;
}

} // namespace Progress
} // namespace YvQtTasks
