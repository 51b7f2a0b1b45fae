/*
 * Turns what a running task reports into progress fractions and report text, sent on as Qt
 * signals. The start slot resets a provider through the virtual init(), and the finish slot
 * reports completion unless the sending task did not succeed. In between, progress comes from
 * counted result lines, from number markers in the output, or from events on a port that has to be
 * bound first. The line counter knows its expected names only after init(), so the start slot must
 * run before output arrives.
 */
#include "execution/progressprovider.h"

#include "execution/eventsystemhandlerqtadapter.h"
#include "execution/logger.h"
#include "execution/task.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace YvQtTasks {
namespace Progress {

namespace {
YvQtApp::Logger& log()
{
    return YvQtApp::Logger::getInstance(QString());
}

// The name runs up to the first colon, so a name containing one is not matched. The full stop
// after the status is required: "Converting file a.sql: Ok" still waits, and with the stop it
// yields "a.sql".
const QRegularExpression& fileResultExpression()
{
    static const QRegularExpression expression(
        QStringLiteral("Converting file ([^\\:]+)\\: (Ok|Failed|Skipped)\\.(?:.*\\.)?"));
    return expression;
}

const QRegularExpression& scriptResultExpression()
{
    static const QRegularExpression expression(
        QStringLiteral("Converting Script *\\(([^\\:]+)\\)\\: (Ok|Failed|Skipped)\\..*"));
    return expression;
}

// Accepts plain decimals without sign or exponent: 0, 0.25 and 1 match, .5 and -1 do not. Group 1
// is the whole number.
const QRegularExpression& progressMarkerExpression()
{
    static const QRegularExpression expression(
        QStringLiteral("\\[Conversion progress: ((0|([1-9][0-9]*))\\.?([0-9]+)?)\\]"));
    return expression;
}

// Wider than the expression above: whatever stands between the colon and the next closing bracket
// on the line is taken, number or not.
const QRegularExpression& anyMarkerExpression()
{
    static const QRegularExpression expression(QStringLiteral("\\[Conversion progress:.+?\\]"));
    return expression;
}
} // namespace

DefaultQProgressProvider* providerObject(ProgressProviderVariant& variant)
{
    return std::visit([](auto& provider) -> DefaultQProgressProvider* { return &provider; }, variant);
}

// --- DefaultQProgressProvider ---

DefaultQProgressProvider::DefaultQProgressProvider(qint64 total, QObject* parent)
    : QObject(parent)
    , totalCount(total)
{
}

DefaultQProgressProvider::~DefaultQProgressProvider() = default;

void DefaultQProgressProvider::init()
{
    doneCount = 0;
}

void DefaultQProgressProvider::onTaskExecutionStarted()
{
    init();
}

void DefaultQProgressProvider::onTaskExecutionFinished()
{
    // A run that was terminated, could not start or failed stays where it
    // stood: only a run that succeeded is complete.
    if (const auto* task = qobject_cast<const YvQtTasks::Task*>(sender()); task && !task->succeeded())
        return;
    // Set before the signal, so a receiver that asks for the done count already gets the total.
    // The division needs a total other than zero.
    doneCount = totalCount;
    Q_EMIT progressChangedTo(double(totalCount) / double(totalCount));
}

// --- ParseStdoutProgressProvider ---

ParseStdoutProgressProvider::ParseStdoutProgressProvider(const QList<QString>& fileNames, QObject* parent)
    : DefaultQProgressProvider(fileNames.isEmpty() ? 1 : fileNames.size(), parent)
    , files(fileNames)
{
}

ParseStdoutProgressProvider::~ParseStdoutProgressProvider() = default;

// Refills the pending names from the list given at construction, so a second run counts from zero
// again. With an empty list nothing is pending, and progress moves only when the task ends.
void ParseStdoutProgressProvider::init()
{
    doneCount = 0;
    pendingFiles = std::set<QString>(files.cbegin(), files.cend());
    recentOutput.clear();
}

void ParseStdoutProgressProvider::onCurrentTaskStdoutFlashed(const QString& text)
{
    recentOutput.append(text);
    while (recentOutput.size() > kRecentOutputPieces)
        recentOutput.removeFirst();
    // The window overlaps from call to call, so one file result can match up to five times;
    // countFile() drops the repeats.
    const QString window = recentOutput.join(QString());

    QStringList names;
    for (auto it = fileResultExpression().globalMatch(window); it.hasNext();)
        names << it.next().captured(1);
    // Script lines are matched in the newest piece only.
    for (auto it = scriptResultExpression().globalMatch(text); it.hasNext();)
        names << it.next().captured(1);

    for (const QString& name : names)
        countFile(name);
}

void ParseStdoutProgressProvider::countFile(const QString& name)
{
    log() << "Processed file: " << name << ", progress = " << int(doneCount) << YvQtApp::Logger::endl();
    // A name is counted at its first result, whatever the status; repeats and unexpected names end
    // here. With four distinct files, the first gives 0.25 and the second 0.5.
    const auto pending = pendingFiles.find(name);
    if (pending == pendingFiles.end())
        return;
    pendingFiles.erase(pending);
    if (doneCount != totalCount)
        ++doneCount;
    Q_EMIT progressChangedTo(double(doneCount) / double(totalCount));
}

// --- EventSystemProvider ---

EventSystemProvider::EventSystemProvider(QObject* parent)
    : DefaultQProgressProvider(1, parent)
{
}

EventSystemProvider::~EventSystemProvider() = default;

bool EventSystemProvider::tryInitWithPort(quint16 candidate)
{
    using YvQtInterlayers::EventSystem::EventHandlerQObject;
    if (eventHandler) {
        eventHandler->deleteLater();
        eventHandler = nullptr;
    }
    // Made before the probe, so a refused port leaves a handler behind; the next attempt replaces
    // it, and the last one goes with its parent.
    eventHandler = new EventHandlerQObject(this);
    const QString probeError = EventHandlerQObject::test(candidate);
    if (!probeError.isEmpty()) {
        logRefusedPort(candidate, probeError);
        return false;
    }
    connect(eventHandler, &EventHandlerQObject::progressEventRecieved, this, &EventSystemProvider::onProgressEvent);
    connect(eventHandler, &EventHandlerQObject::HTMLReportEventRecieved, this,
            &EventSystemProvider::onHTMLReportEventRecieved);
    connect(eventHandler, &EventHandlerQObject::errorOccurred, this, &EventSystemProvider::onErrorEvent);
    // Another process can take the port between the probe and the bind.
    const QString startError = eventHandler->start(candidate);
    if (!startError.isEmpty()) {
        logRefusedPort(candidate, startError);
        return false;
    }
    port = candidate;
    return true;
}

void EventSystemProvider::logRefusedPort(quint16 candidate, const QString& error)
{
    // Spelled out: lupdate loses the namespaces after the enum with a fixed underlying type in the header.
    log() << QCoreApplication::translate("YvQtTasks::Progress::EventSystemProvider", "Unable to bind port %1")
                 .arg(candidate)
          << YvQtApp::Logger::endl() << error << YvQtApp::Logger::endl();
}

void EventSystemProvider::onProgressEvent(ProgressEventPtr e)
{
    if (e)
        Q_EMIT progressChangedTo(e->progress());
}

void EventSystemProvider::onHTMLReportEventRecieved(TORLUEvent_ReportToWizzardPtr e)
{
    if (e)
        Q_EMIT hTMLReportSet(QString::fromStdString(e->htmlReport()));
}

void EventSystemProvider::onErrorEvent(QString s)
{
    // Progress simply stops moving; the task's end still completes it.
    Q_UNUSED(s);
}

// --- EventSystemParseStdoutProgressProvider ---

EventSystemParseStdoutProgressProvider::EventSystemParseStdoutProgressProvider(QObject* parent)
    : DefaultQProgressProvider(1, parent)
{
}

EventSystemParseStdoutProgressProvider::~EventSystemParseStdoutProgressProvider() = default;

void EventSystemParseStdoutProgressProvider::init()
{
    DefaultQProgressProvider::init();
    unfinishedLine.clear();
}

// With "[Conversion pro" followed by "gress: 0.5]", the first piece matches nothing and is both
// passed on and kept. The joined text then gives 0.5, while the second piece goes out unchanged,
// as it holds no whole marker.
void EventSystemParseStdoutProgressProvider::onCurrentTaskStdoutFlashed(const QString& text)
{
    // A marker never spans lines; one split between pieces is whole in the
    // unfinished line joined with the new piece.
    const QString joined = unfinishedLine + text;
    bool matched = false;
    qsizetype matchedUpTo = 0;
    for (auto it = progressMarkerExpression().globalMatch(joined); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        matched = true;
        matchedUpTo = match.capturedEnd(0);
        Q_EMIT progressChangedTo(match.captured(1).toDouble());
    }
    const qsizetype lineStart = joined.lastIndexOf(QLatin1Char('\n')) + 1;
    // The furthest of three cuts wins: behind the last match, so no marker is reported twice,
    // behind the last line end, or at the length cap. Without a line end lineStart is 0, which
    // also outweighs the negative third value of a short text.
    unfinishedLine = joined.mid(std::max({matchedUpTo, lineStart, joined.size() - kMaxUnfinishedLine}));

    // A split marker was passed on in its first piece already; only the
    // markers whole in this piece leave the output.
    if (!matched) {
        Q_EMIT flashStdout(text);
        return;
    }
    QString rest = text;
    rest.remove(anyMarkerExpression());
    Q_EMIT flashStdout(rest);
}

} // namespace Progress
} // namespace YvQtTasks
