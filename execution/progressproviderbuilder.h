#pragma once
// Picks the best way of learning progress that works on this machine and holds
// the provider it built.

#include "execution/progressprovider.h"

#include <QStringList>

#include <memory>

namespace YvQtTasks {
namespace Progress {

class ProgressProviderBuilder
{
public:
    ProgressProviderBuilder();
    ~ProgressProviderBuilder();

    // Tries the kinds from `wanted` down the priority list; returns the kind built.
    ProgressProvidingImplemetation tryBuild(ProgressProvidingImplemetation wanted);
    // The event port of a held EventSystem provider, else 0.
    quint16 getPort() const;

    bool buildDefaultImpl();
    bool buildParseImpl();
    bool buildEventSystemImpl();

    const std::shared_ptr<ProgressProviderVariant>& getProvider() const { return provider; }

    std::shared_ptr<ProgressProviderVariant> provider;
    QStringList files;
    int defaultTotal = 1;
    quint16 minPort = 0;
    quint16 maxPort = 0;

private:
    ProgressProviderBuilder(const ProgressProviderBuilder&) = delete;
    ProgressProviderBuilder& operator=(const ProgressProviderBuilder&) = delete;
};

} // namespace Progress
} // namespace YvQtTasks
