#include "pages/cleanup/exportfoldercleaner.h"
#include "dbinfo/systemreason.h"
#include "pages/cleanup/exportfolderwalk.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// How long start() waits for the walk once its thread runs: a small folder
// is done at once, and the window is held no longer however slow the file
// system is. The thread's own start, up to a bound, depends on the load of
// the machine only.
constexpr std::chrono::milliseconds kAtOnce{10};
constexpr std::chrono::milliseconds kThreadStart{50};
// How often a running clean-up is looked at for a step that waits.
constexpr int kLookEveryMs = 250;

qint64 nowMs()
{
    return QDeadlineTimer::current().deadline();
}

// `entry`, a path below `exportPath` in the system's encoding (empty: the folder itself).
QString pathBelow(const QString& exportPath, const QByteArray& entry)
{
    return entry.isEmpty() ? exportPath : exportPath + QLatin1Char('/') + QFile::decodeName(entry);
}

} // namespace

// The one thread that runs the walks: a walk started while a stopped one
// still finishes its call waits for it, and of several started meanwhile
// only the last one runs.
struct ExportFolderCleaner::Worker
{
    std::mutex mutex;
    std::shared_ptr<ExportFolderWalk> running;
    std::shared_ptr<ExportFolderWalk> next;
    std::function<void()> nextTellsEnd;

    static void runWalks(std::shared_ptr<Worker> worker, std::shared_ptr<ExportFolderWalk> walk,
                         std::function<void()> tellsEnd)
    {
        while (walk) {
            walk->run(tellsEnd);
            const std::lock_guard<std::mutex> lock(worker->mutex);
            walk = std::move(worker->next);
            tellsEnd = std::move(worker->nextTellsEnd);
            worker->next.reset();
            worker->nextTellsEnd = nullptr;
            worker->running = walk;
        }
    }
};

ExportFolderCleaner::ExportFolderCleaner(QObject* parent)
    : QObject(parent)
    , m_worker(std::make_shared<Worker>())
    , m_waitTimer(new QTimer(this))
{
    m_waitTimer->setInterval(kLookEveryMs);
    connect(m_waitTimer, &QTimer::timeout, this, &ExportFolderCleaner::lookForAWait);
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
    std::function<void()> tellsEnd = [this, generation] {
        QMetaObject::invokeMethod(
            this, [this, generation] { workerDone(generation); }, Qt::QueuedConnection);
    };
    bool afterAStoppedOne = false;
    {
        const std::lock_guard<std::mutex> lock(m_worker->mutex);
        afterAStoppedOne = m_worker->running != nullptr;
        if (afterAStoppedOne) {
            m_worker->next = m_walk;
            m_worker->nextTellsEnd = tellsEnd;
        } else {
            m_worker->running = m_walk;
        }
    }
    if (!afterAStoppedOne)
        std::thread(&Worker::runWalks, m_worker, m_walk, std::move(tellsEnd)).detach();
    m_startedMs = nowMs();
    m_seenCall = 0;
    m_seenSinceMs = m_startedMs;
    m_ownWaitTold = false;
    m_stoppedWaitTold = false;
    if (afterAStoppedOne || !m_walk->waitForEnd(kThreadStart, kAtOnce)) {
        m_waitTimer->start();
        return false;
    }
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
    m_waitTimer->stop();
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
    m_waitTimer->stop();
    if (m_walk->failed()) {
        m_failedPath = pathBelow(m_exportPath, m_walk->failedEntry());
        m_failedStep = m_walk->failedStep();
        m_reason = systemReason(m_walk->failedError());
    }
    m_mountCount = qsizetype(m_walk->mountCount());
    m_firstMountPath = m_mountCount > 0 ? pathBelow(m_exportPath, m_walk->firstMount()) : QString();
    m_walk.reset();
}

void ExportFolderCleaner::lookForAWait()
{
    if (!m_running || !m_walk)
        return;
    const qint64 now = nowMs();
    std::shared_ptr<ExportFolderWalk> running;
    {
        const std::lock_guard<std::mutex> lock(m_worker->mutex);
        running = m_worker->running;
    }
    if (running && running != m_walk) {
        // Still behind the stopped walk's last call.
        if (!m_stoppedWaitTold && now - m_startedMs >= kWaitToldAfterMs) {
            m_stoppedWaitTold = true;
            const QString exportPath = QFile::decodeName(running->projectPath()) + QStringLiteral("/Export");
            Q_EMIT waiting(pathBelow(exportPath, running->callUnderWay().path), true);
        }
        return;
    }
    const ExportFolderWalk::Call call = m_walk->callUnderWay();
    if (call.number != m_seenCall) {
        m_seenCall = call.number;
        m_seenSinceMs = now;
        return;
    }
    if (!m_ownWaitTold && now - m_seenSinceMs >= kWaitToldAfterMs) {
        m_ownWaitTold = true;
        Q_EMIT waiting(pathBelow(m_exportPath, call.path), false);
    }
}
