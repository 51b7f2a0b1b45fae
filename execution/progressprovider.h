#pragma once
// Progress providers: turn what the running engine says into a progress
// fraction (0.0 to 1.0) and, for the event kinds, into report text.

#include "execution/progresseventhandler.h"
#include "execution/reporteventhandler.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <set>
#include <variant>

namespace YvQtInterlayers {
namespace EventSystem {
class EventHandlerQObject;
} // namespace EventSystem
} // namespace YvQtInterlayers

namespace YvQtTasks {
namespace Progress {

// The ways of learning progress; the value is the variant's alternative index.
enum ProgressProvidingImplemetation : int32_t
{
    Default = 0,
    ParseStdout = 1,
    EventSystem = 2,
    EventSystemParseStdout = 3,
};

constexpr std::array<ProgressProvidingImplemetation, 4> kProgressProvidingImplementationsByPriority{
    EventSystem, EventSystemParseStdout, ParseStdout, Default};

// No progress until the task ends; then complete.
class DefaultQProgressProvider : public QObject
{
    Q_OBJECT
public:
    explicit DefaultQProgressProvider(qint64 total = 1, QObject* parent = nullptr);
    ~DefaultQProgressProvider() override;

    virtual void init();

    qint64 getDoneCount() const { return doneCount; }
    qint64 getTotalCount() const { return totalCount; }

Q_SIGNALS:
    void progressChangedTo(double val);
    void hTMLReportSet(const QString& string);

public Q_SLOTS:
    void onTaskExecutionStarted();
    void onTaskExecutionFinished();

protected:
    qint64 doneCount = 0;
    qint64 totalCount = 1;
};

// Counts the engine's per-file result lines against the expected file names.
class ParseStdoutProgressProvider : public DefaultQProgressProvider
{
    Q_OBJECT
public:
    static constexpr int kRecentOutputPieces = 5;

    explicit ParseStdoutProgressProvider(const QList<QString>& files, QObject* parent = nullptr);
    ~ParseStdoutProgressProvider() override;

    void init() override;

public Q_SLOTS:
    void onCurrentTaskStdoutFlashed(const QString& string);

private:
    void countFile(const QString& name);

    QList<QString> files;
    std::set<QString> pendingFiles;
    // The last pieces of output, oldest first: a result line split across
    // pieces is recognised once its end has arrived.
    QStringList recentOutput;
};

// Progress from engine events received over UDP.
class EventSystemProvider : public DefaultQProgressProvider
{
    Q_OBJECT
public:
    explicit EventSystemProvider(QObject* parent = nullptr);
    ~EventSystemProvider() override;

    // Listens on `port` when it can be bound; a refused port is logged and
    // false is returned, so the caller can try the next one.
    bool tryInitWithPort(quint16 port);
    quint16 getPort() const { return port; }

private Q_SLOTS:
    void onProgressEvent(ProgressEventPtr e);
    void onHTMLReportEventRecieved(TORLUEvent_ReportToWizzardPtr e);
    void onErrorEvent(QString s);

private:
    void logRefusedPort(quint16 candidate, const QString& error);

    YvQtInterlayers::EventSystem::EventHandlerQObject* eventHandler = nullptr;
    quint16 port = 0;
};

// Progress from "[Conversion progress: x]" markers in the engine's output;
// the markers are taken out of the output that is passed on.
class EventSystemParseStdoutProgressProvider : public DefaultQProgressProvider
{
    Q_OBJECT
public:
    // The end of an unfinished line kept for a marker split between pieces;
    // far longer than any marker.
    static constexpr qsizetype kMaxUnfinishedLine = 4096;

    explicit EventSystemParseStdoutProgressProvider(QObject* parent = nullptr);
    ~EventSystemParseStdoutProgressProvider() override;

    void init() override;

Q_SIGNALS:
    void flashStdout(const QString& string);

public Q_SLOTS:
    void onCurrentTaskStdoutFlashed(const QString& string);

private:
    // The output after the last line end and the last marker matched.
    QString unfinishedLine;
};

using ProgressProviderVariant = std::variant<DefaultQProgressProvider, ParseStdoutProgressProvider, EventSystemProvider,
                                             EventSystemParseStdoutProgressProvider>;

// The provider object inside a variant, whatever its kind.
DefaultQProgressProvider* providerObject(ProgressProviderVariant& variant);

} // namespace Progress
} // namespace YvQtTasks
