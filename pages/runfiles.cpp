#include "pages/runfiles.h"

#include <QFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// How long answerAtOnce() waits, the thread's start included.
constexpr std::chrono::milliseconds kAtOnce{10};
// How often the jobs waited for are looked at for a call that hangs.
constexpr int kLookEveryMs = 250;
// Output that waits to be written at most: beyond it the file system does not
// keep up, and the engine's output is not held in memory for it.
constexpr qint64 kQueuedAtMost = 32 * 1024 * 1024;
// Only the end of the report is read, it can be large.
constexpr off_t kTailBytes = 4096;
constexpr char kClosingTag[] = "</html>";
constexpr char kOutputLogName[] = "engine_output.log";

} // namespace

struct RunFiles::Job
{
    enum class Kind
    {
        Look,
        Prepare,
        Write,
        Finish,
        Close,
    };
    explicit Job(Kind what)
        : kind(what)
    {
    }
    bool tellsOwner() const { return kind != Kind::Close && (kind != Kind::Write || error != 0); }

    const Kind kind;
    quint64 number = 0;
    QByteArray reportPath;
    // Of Prepare: empty when no output file is opened.
    QByteArray projectPath;
    // Of Write, appended to while it waits, and the file it is for.
    QByteArray bytes;
    quint64 logGeneration = 0;
    // Under the worker's mutex.
    bool cancelled = false;
    bool done = false;
    // The answer, the thread's until `done`.
    ReportLook look;
    int error = 0;
    // In the owner's thread: the answer was emitted.
    bool answered = false;
};

// The thread that takes the jobs in their order, while there are any.
struct RunFiles::Worker
{
    std::mutex mutex;
    std::condition_variable jobDone;
    // Cleared when the owner goes: nothing is told after.
    RunFiles* owner = nullptr;
    std::deque<std::shared_ptr<Job>> jobs;
    bool threadRunning = false;
    qint64 queuedBytes = 0;
    QByteArray callPath;
    Clock::time_point callSince;
    // The thread's own, also from one thread to the next.
    int log = -1;
    QByteArray logPath;

    static void run(std::shared_ptr<Worker> worker);
    void perform(Job& job);
    bool isCancelled(const Job& job);

    // Makes the call of the file system `f` for `path`, told by callUnderWay().
    template <typename Call> auto call(const QByteArray& path, Call f)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            callPath = path;
            callSince = Clock::now();
        }
        const auto result = f();
        const int error = errno;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            callPath.clear();
        }
        errno = error;
        return result;
    }

    ReportLook lookAt(const QByteArray& report, bool whole);
    void readEnd(const QByteArray& report, ReportLook& look);
    int openLog(const QByteArray& projectPath);
    void closeLog();
    void write(Job& job);
};

void RunFiles::Worker::run(std::shared_ptr<Worker> worker)
{
    std::unique_lock<std::mutex> lock(worker->mutex);
    while (!worker->jobs.empty()) {
        const std::shared_ptr<Job> job = std::move(worker->jobs.front());
        worker->jobs.pop_front();
        // With nobody to tell, only the output file's work is left.
        const bool wanted =
            !job->cancelled && (worker->owner || job->kind == Job::Kind::Write || job->kind == Job::Kind::Close);
        lock.unlock();
        if (wanted)
            worker->perform(*job);
        lock.lock();
        if (job->kind == Job::Kind::Write) {
            worker->queuedBytes -= job->bytes.size();
            job->bytes = QByteArray();
        }
        job->done = true;
        worker->jobDone.notify_all();
        // A posted call the owner does not live to take is dropped with it.
        if (RunFiles* owner = worker->owner; owner && wanted && job->tellsOwner())
            QMetaObject::invokeMethod(
                owner, [owner, job] { owner->answer(job); }, Qt::QueuedConnection);
    }
    worker->threadRunning = false;
}

bool RunFiles::Worker::isCancelled(const Job& job)
{
    const std::lock_guard<std::mutex> lock(mutex);
    return job.cancelled;
}

void RunFiles::Worker::perform(Job& job)
{
    switch (job.kind) {
    case Job::Kind::Look:
        job.look = lookAt(job.reportPath, true);
        break;
    case Job::Kind::Prepare:
        job.look = lookAt(job.reportPath, false);
        closeLog();
        if (job.projectPath.isEmpty() || isCancelled(job))
            break;
        job.error = openLog(job.projectPath);
        if (isCancelled(job))
            closeLog();
        break;
    case Job::Kind::Write:
        write(job);
        break;
    case Job::Kind::Finish:
        break;
    case Job::Kind::Close:
        closeLog();
        break;
    }
}

RunFiles::ReportLook RunFiles::Worker::lookAt(const QByteArray& report, bool whole)
{
    ReportLook look;
    struct stat info
    {
    };
    if (call(report, [&] { return ::stat(report.constData(), &info); }) == 0) {
        look.error = 0;
        look.isFile = S_ISREG(info.st_mode);
        look.isFolder = S_ISDIR(info.st_mode);
        look.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    } else {
        look.error = errno;
    }
    if (!whole)
        return look;
    if (look.isFile)
        readEnd(report, look);
    const QByteArray folder = report.left(report.lastIndexOf('/'));
    struct stat folderInfo
    {
    };
    look.folderIsFolder =
        call(folder, [&] { return ::stat(folder.constData(), &folderInfo); }) == 0 && S_ISDIR(folderInfo.st_mode);
    return look;
}

void RunFiles::Worker::readEnd(const QByteArray& report, ReportLook& look)
{
    const auto unreadable = [&look](int error) {
        look.content = ReportLook::Content::Unreadable;
        look.readError = error;
    };
    const int fd = call(report, [&] { return ::open(report.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
    if (fd < 0) {
        unreadable(errno);
        return;
    }
    struct stat info
    {
    };
    QByteArray tail;
    int error = 0;
    if (call(report, [&] { return ::fstat(fd, &info); }) != 0) {
        error = errno;
    } else {
        const off_t from = std::max<off_t>(0, info.st_size - kTailBytes);
        tail.resize(qsizetype(info.st_size - from));
        const ssize_t got = call(report, [&] { return ::pread(fd, tail.data(), size_t(tail.size()), from); });
        if (got < 0)
            error = errno;
        else
            tail.truncate(qsizetype(got));
    }
    call(report, [&] { return ::close(fd); });
    if (error != 0) {
        unreadable(error);
        return;
    }
    const QByteArray end = tail.trimmed();
    // Blanks alone are no report; past the tail read they are the end of one cut short.
    if (end.isEmpty())
        look.content = info.st_size <= kTailBytes ? ReportLook::Content::Empty : ReportLook::Content::Cut;
    else
        look.content = end.right(qsizetype(std::strlen(kClosingTag))).toLower() == kClosingTag
                           ? ReportLook::Content::Whole
                           : ReportLook::Content::Cut;
}

int RunFiles::Worker::openLog(const QByteArray& projectPath)
{
    // Export is opened without following a link in its place.
    const int project =
        call(projectPath, [&] { return ::open(projectPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (project < 0)
        return errno;
    const QByteArray exportPath = projectPath + "/Export";
    if (call(exportPath, [&] { return ::mkdirat(project, "Export", 0777); }) != 0 && errno != EEXIST) {
        const int error = errno;
        ::close(project);
        return error;
    }
    const int folder =
        call(exportPath, [&] { return ::openat(project, "Export", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
    const int error = errno;
    ::close(project);
    if (folder < 0)
        return error;
    const QByteArray path = exportPath + '/' + kOutputLogName;
    const int fd = call(path, [&] {
        return ::openat(folder, kOutputLogName, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    });
    const int openError = errno;
    ::close(folder);
    if (fd < 0)
        return openError;
    log = fd;
    logPath = path;
    return 0;
}

void RunFiles::Worker::closeLog()
{
    if (log < 0)
        return;
    // A share flushes at the close, which can wait too.
    call(logPath, [this] { return ::close(log); });
    log = -1;
}

void RunFiles::Worker::write(Job& job)
{
    const char* data = job.bytes.constData();
    qsizetype left = job.bytes.size();
    while (log >= 0 && left > 0) {
        const ssize_t written = call(logPath, [&] { return ::write(log, data, size_t(left)); });
        if (written < 0 && errno == EINTR)
            continue;
        if (written > 0) {
            data += written;
            left -= written;
            continue;
        }
        // A write that takes nothing and sets no error is a full disk.
        job.error = written < 0 ? errno : ENOSPC;
        closeLog();
    }
}

RunFiles::RunFiles(QObject* parent)
    : QObject(parent)
    , m_worker(std::make_shared<Worker>())
    , m_waitTimer(new QTimer(this))
{
    m_worker->owner = this;
    m_waitTimer->setInterval(kLookEveryMs);
    connect(m_waitTimer, &QTimer::timeout, this, &RunFiles::lookForAWait);
}

RunFiles::~RunFiles()
{
    // The thread writes what is queued and closes the file on its own.
    if (m_logMayBeOpen)
        closeOutputLog();
    const std::lock_guard<std::mutex> lock(m_worker->mutex);
    m_worker->owner = nullptr;
}

quint64 RunFiles::queue(std::shared_ptr<Job> job, bool awaited)
{
    job->number = ++m_lastJob;
    bool startThread = false;
    {
        const std::lock_guard<std::mutex> lock(m_worker->mutex);
        m_worker->jobs.push_back(job);
        startThread = !m_worker->threadRunning;
        m_worker->threadRunning = true;
    }
    if (startThread)
        std::thread(&Worker::run, m_worker).detach();
    if (awaited) {
        m_awaited.push_back({job, nowMs(), false});
        m_waitTimer->start();
    }
    return job->number;
}

quint64 RunFiles::lookAtReport(const QString& reportPath)
{
    auto job = std::make_shared<Job>(Job::Kind::Look);
    job->reportPath = QFile::encodeName(reportPath);
    return queue(std::move(job), true);
}

quint64 RunFiles::prepareRun(const QString& reportPath, const QString& projectDir)
{
    auto job = std::make_shared<Job>(Job::Kind::Prepare);
    job->reportPath = QFile::encodeName(reportPath);
    job->projectPath = QFile::encodeName(projectDir);
    m_logMayBeOpen = true;
    ++m_logGeneration;
    return queue(std::move(job), true);
}

bool RunFiles::writeOutput(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return true;
    {
        const std::lock_guard<std::mutex> lock(m_worker->mutex);
        if (m_worker->queuedBytes > 0 && m_worker->queuedBytes + bytes.size() > kQueuedAtMost)
            return false;
        m_worker->queuedBytes += bytes.size();
        // Output waiting in a row is written in one go.
        if (!m_worker->jobs.empty() && m_worker->jobs.back()->kind == Job::Kind::Write) {
            m_worker->jobs.back()->bytes += bytes;
            return true;
        }
    }
    auto job = std::make_shared<Job>(Job::Kind::Write);
    job->bytes = bytes;
    job->logGeneration = m_logGeneration;
    queue(std::move(job), false);
    return true;
}

quint64 RunFiles::finishWrites()
{
    return queue(std::make_shared<Job>(Job::Kind::Finish), true);
}

void RunFiles::closeOutputLog()
{
    if (!m_logMayBeOpen)
        return;
    m_logMayBeOpen = false;
    ++m_logGeneration;
    queue(std::make_shared<Job>(Job::Kind::Close), false);
}

void RunFiles::answerAtOnce(quint64 job)
{
    const auto awaited = std::find_if(m_awaited.begin(), m_awaited.end(),
                                      [job](const Awaited& entry) { return entry.job->number == job; });
    if (awaited == m_awaited.end())
        return;
    const std::shared_ptr<Job> found = awaited->job;
    {
        std::unique_lock<std::mutex> lock(m_worker->mutex);
        m_worker->jobDone.wait_for(lock, kAtOnce, [&found] { return found->done; });
    }
    answer(found);
}

void RunFiles::cancel(quint64 job)
{
    const auto awaited = std::find_if(m_awaited.begin(), m_awaited.end(),
                                      [job](const Awaited& entry) { return entry.job->number == job; });
    if (job == 0 || awaited == m_awaited.end())
        return;
    const std::shared_ptr<Job> found = awaited->job;
    m_awaited.erase(awaited);
    if (m_awaited.empty())
        m_waitTimer->stop();
    {
        const std::lock_guard<std::mutex> lock(m_worker->mutex);
        found->cancelled = true;
        auto& jobs = m_worker->jobs;
        jobs.erase(std::remove(jobs.begin(), jobs.end(), found), jobs.end());
    }
    // A file the stopped preparation opened, or opens yet.
    if (found->kind == Job::Kind::Prepare)
        closeOutputLog();
}

void RunFiles::answer(const std::shared_ptr<Job>& job)
{
    if (job->answered)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_worker->mutex);
        if (!job->done || job->cancelled)
            return;
    }
    job->answered = true;
    m_awaited.erase(
        std::remove_if(m_awaited.begin(), m_awaited.end(), [&job](const Awaited& entry) { return entry.job == job; }),
        m_awaited.end());
    if (m_awaited.empty())
        m_waitTimer->stop();
    switch (job->kind) {
    case Job::Kind::Look:
        Q_EMIT reportLooked(job->number, job->look);
        break;
    case Job::Kind::Prepare:
        Q_EMIT runPrepared(job->number, job->look, job->error);
        break;
    case Job::Kind::Write:
        // Not of an earlier file: a run prepared at once may answer before it.
        if (job->logGeneration == m_logGeneration)
            Q_EMIT outputLogFailed(job->error);
        break;
    case Job::Kind::Finish:
        Q_EMIT writesDone(job->number);
        break;
    case Job::Kind::Close:
        break;
    }
}

bool RunFiles::writesPending() const
{
    const std::lock_guard<std::mutex> lock(m_worker->mutex);
    return m_worker->queuedBytes > 0;
}

RunFiles::Call RunFiles::callUnderWay() const
{
    const std::lock_guard<std::mutex> lock(m_worker->mutex);
    if (m_worker->callPath.isEmpty())
        return {};
    const auto forMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - m_worker->callSince).count();
    return {QFile::decodeName(m_worker->callPath), qint64(forMs)};
}

void RunFiles::lookForAWait()
{
    const Call call = callUnderWay();
    if (call.path.isEmpty() || call.forMs < kWaitToldAfterMs)
        return;
    // Told after the look, as a slot may cancel a job meanwhile.
    const qint64 now = nowMs();
    std::vector<quint64> told;
    for (Awaited& entry : m_awaited) {
        if (!entry.told && now - entry.sinceMs >= kWaitToldAfterMs) {
            entry.told = true;
            told.push_back(entry.job->number);
        }
    }
    for (quint64 job : told)
        Q_EMIT waiting(job, call.path);
}
