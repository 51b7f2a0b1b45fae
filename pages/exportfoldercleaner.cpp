#include "pages/exportfoldercleaner.h"
#include "dbinfo/systemreason.h"
#include "pages/exportfolderwalk.h"

#include <QFile>

#include <chrono>
#include <thread>

namespace {

// How long start() waits for the walk once its thread runs: a small folder
// is done at once, and the window is held no longer however slow the file
// system is. The thread's own start, up to a bound, depends on the load of
// the machine only.
constexpr std::chrono::milliseconds kAtOnce{10};
constexpr std::chrono::milliseconds kThreadStart{50};

} // namespace

ExportFolderCleaner::ExportFolderCleaner(QObject* parent)
    : QObject(parent)
{
}

ExportFolderCleaner::~ExportFolderCleaner()
{
    cancel();
}

bool ExportFolderCleaner::start(const QString& projectDir)
{
    cancel();
    m_exportPath = projectDir + QStringLiteral("/Export");
    m_walk = std::make_shared<ExportFolderWalk>(QFile::encodeName(projectDir));
    m_running = true;
    const quint64 generation = ++m_generation;
    // The thread keeps the walk; it reaches this object only through the
    // walk's call at its end, which a stop excludes. A posted call this
    // object does not live to take is dropped with it.
    std::thread([this, walk = m_walk, generation] {
        walk->run([this, generation] {
            QMetaObject::invokeMethod(
                this, [this, generation] { workerDone(generation); }, Qt::QueuedConnection);
        });
    }).detach();
    if (!m_walk->waitForEnd(kThreadStart, kAtOnce))
        return false;
    takeOutcome();
    return true;
}

void ExportFolderCleaner::cancel()
{
    // The thread ends by itself once the call under way returns.
    if (m_walk)
        m_walk->stop();
    m_walk.reset();
    m_running = false;
    m_failedPath.clear();
    m_reason.clear();
    m_firstMountPath.clear();
    m_mountCount = 0;
}

void ExportFolderCleaner::workerDone(quint64 generation)
{
    // Cancelled meanwhile, over within start(), or an end of an earlier start.
    if (generation != m_generation || !m_running)
        return;
    takeOutcome();
    Q_EMIT finished();
}

void ExportFolderCleaner::takeOutcome()
{
    m_running = false;
    if (m_walk->failed()) {
        const QByteArray entry = m_walk->failedEntry();
        m_failedPath = entry.isEmpty() ? m_exportPath : m_exportPath + QLatin1Char('/') + QFile::decodeName(entry);
        m_reason = systemReason(m_walk->failedError());
    }
    m_mountCount = qsizetype(m_walk->mountCount());
    m_firstMountPath =
        m_mountCount > 0 ? m_exportPath + QLatin1Char('/') + QFile::decodeName(m_walk->firstMount()) : QString();
    m_walk.reset();
}
