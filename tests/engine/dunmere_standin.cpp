// A small stand-in for the Dunmere conversion engine in assessment mode.
//
// It speaks the engine's side of the contract: slash switches on the command
// line, the project file (/PRJF) and INI file (/INI) it is given, "Total:"
// lines and "[Conversion progress: x]" markers on standard output, and an HTML
// report under the result directory (/DIR, /RPT); with /EVENTPORT it also
// sends progress and report events as UDP datagrams to that port. Test modes, chosen by the
// environment variable DUNMERE_STANDIN_MODE, make it misbehave:
//   exit:N      print a line and exit with code N
//   crash       die by a signal
//   hang        print a line and wait until killed
//   partial-line  write "trace line 1" without a line end and wait until
//               killed
//   slow        the normal run, pausing DUNMERE_STANDIN_DELAY_MS (200) per line,
//               each line written once the reader has taken the one before
//   split-utf8  write one multi-byte UTF-8 character in two writes, the
//               second once the reader has taken the first
//   stdio-order write to stdout, stderr and stdout again, each once the
//               reader has taken the one before
//   flood:N     send N progress events to /EVENTPORT as fast as it can (the
//               values 1/N, 2/N, ... up to exactly 1.0), all made before the
//               first is sent; report the time taken and exit; for the event
//               throughput benchmark
//   crash-midway the normal run up to its first object group, then die by a signal
//   invalid-utf8 the normal run, preceded by a line of bytes that are no UTF-8
//   split-total  the normal run, each "Total:" line written in two pieces,
//                the second once the reader has taken the first
//   list-fds     first a line "open descriptor N: target" for every descriptor
//                it was started with ("(listing)" for the one it reads them
//                through), then the normal run
//   spawn-child  start a child process that waits until killed, print the line
//                "Dunmere stand-in: process P started child C" and wait until
//                killed itself
//   long-line:N  first one line "long line: " and N digits "0123456789..." (in
//                writes of 64 kB), then the normal run; "long-line:endless"
//                writes such a line without end until killed
//   many-lines:N first N short lines "trace line 1", "trace line 2", ... (in
//                writes of about 64 kB), then the normal run;
//                "many-lines:endless" writes such lines without end until killed
//   fail-after-report:N  the normal run, its report written whole, then exit
//                with code N
//   no-report    the normal run, ending well without writing its report
//   unchecked-report  the normal run, its report written without checking the
//                writes (a full disk leaves it empty or cut), ending well
//   upper-case-report  the normal run, its report closed by "</BODY>" and
//                "</HTML>"
//   cut-report:N the normal run, its report written unchecked up to its
//                first N bytes (for a negative N all but the last -N), ending
//                well
//   split-progress  the normal run, each progress marker written in two
//                pieces, the second once the reader has taken the first
//   helper:HOW:END  start a helper process that waits until killed, print the
//                line "Dunmere stand-in: process P started child C", then end
//                as END says: "exit:N", "crash" or "hang". HOW is a comma list:
//                "keeps-output" (the helper holds the output pipes open) or
//                "closes-output" (it closes them), "ignores-term" (it
//                ignores SIGTERM), "records-term" (it appends the line
//                "term T" to the file DUNMERE_STANDIN_SIGNAL_FILE names when
//                SIGTERM comes, and runs on) and "ends-on-term" (the same,
//                then it exits), "setsid" (it leaves the stand-in's group
//                and session), "double-fork" (it is started through a
//                process that ends at once) and "shell-job" (it is a shell's
//                background job "sleep 1000", the shell ended; the other
//                traits do not apply to it); with "records-term" or
//                "ends-on-term" the stand-in itself
//                appends "engine-ends T" there just before it ends. T is
//                the CLOCK_MONOTONIC time in nanoseconds.
// Whatever the mode, when DUNMERE_STANDIN_ENVIRONMENT_FILE names a file, the
// stand-in first writes its whole environment there, each NAME=value ended by
// a NUL byte.

#include "execution/SocketEventSystem/progressevent.h"
#include "execution/SocketEventSystem/socketeventsender.h"
#include "execution/SocketEventSystem/torlueventreporttowizzard.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#ifdef DUNMERE_STANDIN_SANITIZER_LOG
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

int g_lineDelayMs = 0;
bool g_crashMidway = false;
bool g_splitTotals = false;
bool g_splitProgress = false;

// How the report is written: the report modes.
enum class ReportWriting
{
    Checked,
    FailAfter,
    None,
    Unchecked,
};
ReportWriting g_reportWriting = ReportWriting::Checked;
int g_failAfterReportCode = 0;
// With cut-report, the bytes of the report written unchecked (negative:
// all but that many at its end).
bool g_cutReport = false;
qsizetype g_reportBytes = 0;
bool g_upperCaseReport = false;

[[noreturn]] void crash();

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Returns once the reader of the pipe `fd` has taken all that was written to
// it, so that what is written next comes in a read of its own, whatever the
// load on the machine; at once when `fd` is no pipe. A reader that takes
// nothing for a minute is waited for no longer.
void waitUntilRead(int fd)
{
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISFIFO(status.st_mode))
        return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int unread = 0;
    while (::ioctl(fd, FIONREAD, &unread) == 0 && unread > 0 && std::chrono::steady_clock::now() < end)
        sleepMs(1);
}

// Unbuffered, so every write reaches the pipe as written.
void writeAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written <= 0)
            return;
        data += written;
        left -= written;
    }
}

void out(const QString& line)
{
    writeAll(STDOUT_FILENO, line.toUtf8() + '\n');
    if (g_lineDelayMs > 0) {
        waitUntilRead(STDOUT_FILENO);
        sleepMs(g_lineDelayMs);
    }
}

void err(const QString& line)
{
    writeAll(STDERR_FILENO, line.toUtf8() + '\n');
}

// Switches in command-line order: "/NAME" or "/NAME=value"; a value in double
// quotes loses them.
struct Switches
{
    QList<std::pair<QString, QString>> entries;

    void parse(const QStringList& arguments)
    {
        for (const QString& argument : arguments) {
            if (!argument.startsWith(QLatin1Char('/'))) {
                entries.append({QStringLiteral("?"), argument});
                continue;
            }
            const qsizetype equals = argument.indexOf(QLatin1Char('='));
            QString name = argument.mid(1, equals < 0 ? -1 : equals - 1).toUpper();
            QString value = equals < 0 ? QString() : argument.mid(equals + 1);
            value = value.trimmed();
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            entries.append({name, value});
        }
    }
    bool has(const QString& name) const
    {
        for (const auto& entry : entries) {
            if (entry.first == name)
                return true;
        }
        return false;
    }
    QString value(const QString& name) const
    {
        for (const auto& entry : entries) {
            if (entry.first == name)
                return entry.second;
        }
        return QString();
    }
};

// Events to the wizard when it gave a port; a failed send is reported and the
// run goes on, as progress is only a courtesy.
class EventChannel
{
public:
    explicit EventChannel(const QString& port)
    {
        bool ok = false;
        const uint number = port.toUInt(&ok);
        if (!ok || number == 0 || number > 65535)
            return;
        try {
            sender = std::make_unique<SocketEventSender>(static_cast<unsigned short>(number));
        } catch (const std::exception& e) {
            err(QStringLiteral("WARNING: no event channel: %1").arg(QString::fromUtf8(e.what())));
        }
    }

    void send(const std::shared_ptr<IEvent>& event)
    {
        if (!sender)
            return;
        try {
            sender->send(event);
        } catch (const std::exception& e) {
            err(QStringLiteral("WARNING: event not sent: %1").arg(QString::fromUtf8(e.what())));
        }
    }

    void progress(double fraction) { send(std::make_shared<ProgressEvent>(fraction, std::uint32_t(::getpid()))); }

private:
    std::unique_ptr<SocketEventSender> sender;
};

struct DbObject
{
    QString schema;
    QString name;
};

struct ObjectGroup
{
    QString element;
    QList<DbObject> objects;
};

struct Project
{
    QMap<QString, QString> header;
    QString systemSchemas;
    QList<ObjectGroup> groups;
};

// Singular words for the "Total:" lines, by group element.
QString kindWord(const QString& group)
{
    static const QMap<QString, QString> words{
        {QStringLiteral("Tables"), QStringLiteral("table")},
        {QStringLiteral("Views"), QStringLiteral("view")},
        {QStringLiteral("Synonyms"), QStringLiteral("synonym")},
        {QStringLiteral("UserAccounts"), QStringLiteral("user account")},
        {QStringLiteral("Sequences"), QStringLiteral("sequence")},
        {QStringLiteral("StoredProcedures"), QStringLiteral("stored procedure")},
        {QStringLiteral("Functions"), QStringLiteral("function")},
        {QStringLiteral("Triggers"), QStringLiteral("trigger")},
        {QStringLiteral("Packages"), QStringLiteral("package")},
        {QStringLiteral("UserDefinedTypes"), QStringLiteral("user defined type")},
        {QStringLiteral("Macros"), QStringLiteral("macro")},
        {QStringLiteral("Exceptions"), QStringLiteral("exception")},
        {QStringLiteral("Events"), QStringLiteral("event")},
        {QStringLiteral("Java"), QStringLiteral("java class")},
    };
    return words.value(group, group.toLower());
}

bool readProject(const QString& path, Project& project, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open project file %1: %2").arg(path, file.errorString());
        return false;
    }
    QXmlStreamReader xml(&file);
    int depth = 0;
    bool inSelected = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QString element = xml.name().toString();
            if (depth == 1) {
                if (element != QLatin1String("DatabaseInfo")) {
                    error = QStringLiteral("project file root is %1, not DatabaseInfo").arg(element);
                    return false;
                }
                for (const auto& attribute : xml.attributes())
                    project.header.insert(attribute.name().toString(), attribute.value().toString());
            } else if (depth == 2 && element == QLatin1String("SystemSchemas")) {
                project.systemSchemas = xml.readElementText();
                --depth;
            } else if (depth == 2 && element == QLatin1String("SelectedObjects")) {
                inSelected = true;
            } else if (depth == 3 && inSelected) {
                project.groups.append({element, {}});
            } else if (depth == 4 && inSelected && !project.groups.isEmpty()) {
                const auto attributes = xml.attributes();
                project.groups.last().objects.append({attributes.value(QLatin1String("schema")).toString(),
                                                      attributes.value(QLatin1String("name")).toString()});
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2)
                inSelected = false;
            --depth;
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("project file %1 is not well-formed: %2").arg(path, xml.errorString());
        return false;
    }
    return true;
}

bool readIni(const QString& path, int& sections, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot open INI file %1: %2").arg(path, file.errorString());
        return false;
    }
    sections = 0;
    while (!file.atEnd()) {
        if (file.readLine().trimmed().startsWith('['))
            ++sections;
    }
    return true;
}

QString reportHtml(const Project& project, const QString& target)
{
    const auto h = [](const QString& text) { return text.toHtmlEscaped(); };
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head><meta charset=\"utf-8\">"
                           "<title>Migration assessment report</title></head>\n<body>\n"
                           "<h1>Migration assessment report</h1>\n");
    html += QStringLiteral("<p>Source: %1 (%2 %3). Target: %4.</p>\n")
                .arg(h(project.header.value(QStringLiteral("DatabaseName"))),
                     h(project.header.value(QStringLiteral("DbmsName"))),
                     h(project.header.value(QStringLiteral("DbmsVersion"))), h(target));
    if (project.groups.isEmpty())
        html += QStringLiteral("<p>No objects were selected.</p>\n");
    for (const ObjectGroup& group : project.groups) {
        html += QStringLiteral("<h2>%1 (%2)</h2>\n<table>\n<tr><th>Schema</th><th>Name</th></tr>\n")
                    .arg(h(group.element))
                    .arg(group.objects.size());
        for (const DbObject& object : group.objects)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n").arg(h(object.schema), h(object.name));
        html += QStringLiteral("</table>\n");
    }
    html += g_upperCaseReport ? QStringLiteral("</BODY>\n</HTML>\n") : QStringLiteral("</body>\n</html>\n");
    return html;
}

// As an engine that does not look at what its writes return.
void writeUnchecked(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    writeAll(fd, bytes);
    ::close(fd);
}

void progressMarker(const QString& marker)
{
    if (!g_splitProgress) {
        out(marker);
        return;
    }
    // Cut inside the number, so only the two pieces together make a marker.
    const qsizetype cut = marker.indexOf(QLatin1Char(':')) + 3;
    writeAll(STDOUT_FILENO, marker.left(cut).toUtf8());
    waitUntilRead(STDOUT_FILENO);
    writeAll(STDOUT_FILENO, marker.mid(cut).toUtf8() + '\n');
}

int runAssessment(const Switches& switches)
{
    out(QStringLiteral("Dunmere stand-in: assessment run"));
    for (const auto& entry : switches.entries) {
        const QString value = entry.first == QLatin1String("P") ? QStringLiteral("***") : entry.second;
        out(QStringLiteral("Switch /%1 = %2").arg(entry.first, value));
    }

    const QString projectPath = switches.value(QStringLiteral("PRJF"));
    const QString iniPath = switches.value(QStringLiteral("INI"));
    const QString resultDir = switches.value(QStringLiteral("DIR"));
    if (projectPath.isEmpty() || iniPath.isEmpty() || resultDir.isEmpty()) {
        err(QStringLiteral("ERROR: /PRJF, /INI and /DIR are required."));
        return 2;
    }

    Project project;
    QString error;
    if (!readProject(projectPath, project, error)) {
        err(QStringLiteral("ERROR: ") + error);
        return 3;
    }
    int sections = 0;
    if (!readIni(iniPath, sections, error)) {
        err(QStringLiteral("ERROR: ") + error);
        return 4;
    }
    out(QStringLiteral("Project file: %1").arg(projectPath));
    out(QStringLiteral("INI file: %1 (%2 section(s))").arg(iniPath).arg(sections));
    out(QStringLiteral("Source database: %1").arg(project.header.value(QStringLiteral("DatabaseName"))));

    EventChannel events(switches.value(QStringLiteral("EVENTPORT")));
    // Progress goes either as events or, without an event port, as output markers.
    const bool showProgress =
        switches.has(QStringLiteral("SHOWPROGRESS")) && !switches.has(QStringLiteral("EVENTPORT"));
    const qsizetype steps = project.groups.size() + 1;
    for (qsizetype i = 0; i < project.groups.size(); ++i) {
        const ObjectGroup& group = project.groups.at(i);
        const double fraction = double(i + 1) / double(steps);
        out(QStringLiteral("Assessing %1...").arg(group.element));
        if (g_crashMidway)
            crash();
        if (showProgress)
            progressMarker(QStringLiteral("[Conversion progress: %1]").arg(fraction, 0, 'f', 4));
        events.progress(fraction);
    }
    for (const ObjectGroup& group : project.groups) {
        const QString line = QStringLiteral("Total: %1 %2(s),").arg(group.objects.size()).arg(kindWord(group.element));
        if (g_splitTotals) {
            // Cut inside the item, so only the two pieces together make it.
            const qsizetype cut = line.indexOf(QLatin1Char('(')) - 2;
            writeAll(STDOUT_FILENO, line.left(cut).toUtf8());
            waitUntilRead(STDOUT_FILENO);
            writeAll(STDOUT_FILENO, line.mid(cut).toUtf8() + '\n');
        } else {
            out(line);
        }
    }

    const QString reportFolder =
        switches.has(QStringLiteral("RPT")) ? switches.value(QStringLiteral("RPT")) : QStringLiteral("reports");
    const QString reportDir = QDir(resultDir).filePath(reportFolder);
    const QString reportPath = QDir(reportDir).filePath(QStringLiteral("MigrationAssessment_Report.html"));
    const QByteArray html = reportHtml(project, switches.value(QStringLiteral("TARGET"))).toUtf8();
    // The report modes.
    if (g_reportWriting == ReportWriting::None) {
        out(QStringLiteral("Assessment finished."));
        return 0;
    }
    if (g_reportWriting == ReportWriting::Unchecked) {
        QDir().mkpath(reportDir);
        const qsizetype bytes = !g_cutReport        ? html.size()
                                : g_reportBytes < 0 ? std::max<qsizetype>(0, html.size() + g_reportBytes)
                                                    : g_reportBytes;
        writeUnchecked(reportPath, html.left(bytes));
        out(QStringLiteral("Report: %1").arg(reportPath));
        out(QStringLiteral("Assessment finished."));
        return 0;
    }

    QSaveFile report(reportPath);
    if (!QDir().mkpath(reportDir) || !report.open(QIODevice::WriteOnly) || report.write(html) < 0 || !report.commit()) {
        err(QStringLiteral("ERROR: cannot write the report %1").arg(reportPath));
        return 5;
    }
    out(QStringLiteral("Report: %1").arg(reportPath));
    if (g_reportWriting == ReportWriting::FailAfter) {
        err(QStringLiteral("ERROR: failing after the report, with code %1").arg(g_failAfterReportCode));
        return g_failAfterReportCode;
    }
    if (showProgress)
        progressMarker(QStringLiteral("[Conversion progress: 1.0]"));
    events.progress(1.0);
    events.send(std::make_shared<TORLUEvent_ReportToWizzard>(html.toStdString(), reportPath.toStdString()));
    out(QStringLiteral("Assessment finished."));
    return 0;
}

// The datagrams that the engine's own sender makes for `total` progress
// events (1/total, 2/total, ... up to exactly 1.0), caught on a socket of our
// own: made before the flood, so that making them costs the flood nothing.
bool makeDatagrams(int total, std::vector<std::string>& datagrams)
{
    const int capture = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Each datagram is read as soon as it is sent, so the buffer never fills;
    // the time limit only ends a read that something went wrong with.
    const timeval limit{5, 0};
    if (capture < 0 || ::bind(capture, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(capture, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::setsockopt(capture, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) != 0) {
        err(QStringLiteral("ERROR: no socket to make the datagrams on: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno))));
        if (capture >= 0)
            ::close(capture);
        return false;
    }
    SocketEventSender sender(ntohs(address.sin_port));
    const auto pid = std::uint32_t(::getpid());
    std::vector<char> buffer(65536);
    datagrams.reserve(size_t(total));
    bool ok = true;
    for (int i = 1; i <= total && ok; ++i) {
        try {
            sender.send(std::make_shared<ProgressEvent>(double(i) / double(total), pid));
            const ssize_t size = ::recv(capture, buffer.data(), buffer.size(), 0);
            ok = size > 0;
            if (ok)
                datagrams.emplace_back(buffer.data(), size_t(size));
            else
                err(QStringLiteral("ERROR: event %1 was not caught: %2")
                        .arg(i)
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
        } catch (const std::exception& e) {
            err(QStringLiteral("ERROR: event %1 was not made: %2").arg(i).arg(QString::fromLocal8Bit(e.what())));
            ok = false;
        }
    }
    ::close(capture);
    return ok;
}

// Sends `count` progress events to /EVENTPORT, the last one being exactly
// 1.0: all made beforehand, then sent back to back, a batch to a system call;
// reports the time taken and the rate reached.
int flood(const QString& count, const Switches& switches)
{
    bool countOk = false;
    const int total = count.toInt(&countOk);
    bool portOk = false;
    const uint port = switches.value(QStringLiteral("EVENTPORT")).toUInt(&portOk);
    if (!countOk || total <= 0 || !portOk || port == 0 || port > 65535) {
        err(QStringLiteral("ERROR: flood needs a positive event count and /EVENTPORT."));
        return 2;
    }
    std::vector<std::string> datagrams;
    if (!makeDatagrams(total, datagrams))
        return 6;

    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        err(QStringLiteral("ERROR: no socket to send from: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return 6;
    }
    sockaddr_in wizard{};
    wizard.sin_family = AF_INET;
    wizard.sin_port = htons(static_cast<unsigned short>(port));
    wizard.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    constexpr size_t kBatch = 64;
    std::vector<iovec> pieces(kBatch);
    std::vector<mmsghdr> messages(kBatch);
    size_t sent = 0;
    int failures = 0;
    const auto begin = std::chrono::steady_clock::now();
    while (sent < datagrams.size()) {
        const size_t batch = std::min(kBatch, datagrams.size() - sent);
        for (size_t i = 0; i < batch; ++i) {
            std::string& datagram = datagrams[sent + i];
            pieces[i] = {datagram.data(), datagram.size()};
            messages[i] = {};
            messages[i].msg_hdr.msg_name = &wizard;
            messages[i].msg_hdr.msg_namelen = sizeof wizard;
            messages[i].msg_hdr.msg_iov = &pieces[i];
            messages[i].msg_hdr.msg_iovlen = 1;
        }
        const int done = ::sendmmsg(socket, messages.data(), unsigned(batch), 0);
        if (done > 0) {
            sent += size_t(done);
        } else if (errno != EINTR && ++failures > 100) {
            err(QStringLiteral("ERROR: sending failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
            break;
        }
    }
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin);
    ::close(socket);
    const double seconds = double(took.count()) / 1e6;
    out(QStringLiteral("Flood: sent %1 of %2 progress events in %3 ms (%4 events/s)")
            .arg(sent)
            .arg(total)
            .arg(double(took.count()) / 1000.0, 0, 'f', 1)
            .arg(seconds > 0 ? double(sent) / seconds : 0.0, 0, 'f', 0));
    return sent == datagrams.size() ? 0 : 6;
}

// Like an engine that runs a helper program; both wait until they are killed.
[[noreturn]] void spawnChildAndHang()
{
    const pid_t child = ::fork();
    if (child == 0) {
        for (;;)
            ::pause();
    }
    if (child < 0) {
        err(QStringLiteral("ERROR: no child process could be started."));
        std::exit(7);
    }
    out(QStringLiteral("Dunmere stand-in: process %1 started child %2").arg(::getpid()).arg(child));
    for (;;)
        ::pause();
}

int g_signalRecord = -1;
bool g_endOnTerm = false;

// Appends "WHAT T\n" to the signal record; async-signal-safe.
void recordMoment(const char* what)
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    unsigned long long nanoseconds =
        static_cast<unsigned long long>(now.tv_sec) * 1000000000ULL + static_cast<unsigned long long>(now.tv_nsec);
    char line[64];
    std::size_t length = 0;
    while (*what && length < 32)
        line[length++] = *what++;
    line[length++] = ' ';
    char digits[24];
    std::size_t count = 0;
    do {
        digits[count++] = char('0' + nanoseconds % 10);
        nanoseconds /= 10;
    } while (nanoseconds > 0);
    while (count > 0)
        line[length++] = digits[--count];
    line[length++] = '\n';
    if (g_signalRecord >= 0 && ::write(g_signalRecord, line, length) < 0)
        ::_exit(9);
}

void recordTerm(int)
{
    recordMoment("term");
    if (g_endOnTerm)
        ::_exit(0);
}

// Like an engine that leaves a helper program behind when it ends. `how` and
// `end` are the two parts of the "helper:HOW:END" mode.
int startHelperAndEnd(const QString& how, const QString& end)
{
    const QStringList traits = how.split(QLatin1Char(','));
    g_endOnTerm = traits.contains(QLatin1String("ends-on-term"));
    const bool recordsTerm = g_endOnTerm || traits.contains(QLatin1String("records-term"));
    if (recordsTerm) {
        g_signalRecord = ::open(QFile::encodeName(qEnvironmentVariable("DUNMERE_STANDIN_SIGNAL_FILE")).constData(),
                                O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (g_signalRecord < 0) {
            err(QStringLiteral("ERROR: the signal record cannot be opened."));
            return 8;
        }
    }
    // SIGTERM waits until the helper has chosen what it does with it.
    sigset_t term;
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &term, nullptr);
    const auto becomeHelper = [&] {
        if (traits.contains(QLatin1String("setsid")))
            ::setsid();
        if (traits.contains(QLatin1String("ignores-term")))
            std::signal(SIGTERM, SIG_IGN);
        if (recordsTerm)
            std::signal(SIGTERM, recordTerm);
        ::sigprocmask(SIG_UNBLOCK, &term, nullptr);
        if (traits.contains(QLatin1String("closes-output"))) {
            ::close(STDOUT_FILENO);
            ::close(STDERR_FILENO);
        }
        for (;;)
            ::pause();
    };
    pid_t helper = -1;
    const bool doubleFork = traits.contains(QLatin1String("double-fork"));
    const bool shellJob = traits.contains(QLatin1String("shell-job"));
    if (doubleFork || shellJob) {
        // The helper's pid comes through a pipe from the process between,
        // which ends at once and leaves the helper without its parent.
        int told[2];
        if (::pipe2(told, O_CLOEXEC) != 0)
            return 7;
        const pid_t between = ::fork();
        if (between == 0) {
            if (shellJob) {
                ::dup2(told[1], STDOUT_FILENO);
                ::execl("/bin/sh", "sh", "-c", "sleep 1000 & echo $!", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            const pid_t inner = ::fork();
            if (inner == 0)
                becomeHelper();
            const QByteArray number = QByteArray::number(inner) + '\n';
            ::_exit(::write(told[1], number.constData(), size_t(number.size())) == number.size() ? 0 : 1);
        }
        ::close(told[1]);
        char text[32] = {};
        ssize_t length = 0;
        while (between > 0 && length < ssize_t(sizeof text) - 1) {
            const ssize_t got = ::read(told[0], text + length, sizeof text - 1 - size_t(length));
            if (got <= 0 || std::memchr(text + length, '\n', size_t(got)))
                break;
            length += got;
        }
        ::close(told[0]);
        if (between > 0)
            ::waitpid(between, nullptr, 0);
        helper = pid_t(std::atol(text));
    } else {
        helper = ::fork();
        if (helper == 0)
            becomeHelper();
    }
    if (helper <= 0) {
        err(QStringLiteral("ERROR: no helper process could be started."));
        return 7;
    }
    ::sigprocmask(SIG_UNBLOCK, &term, nullptr);
    out(QStringLiteral("Dunmere stand-in: process %1 started child %2").arg(::getpid()).arg(helper));
    if (recordsTerm && end != QLatin1String("hang"))
        recordMoment("engine-ends");
    if (end.startsWith(QLatin1String("exit:")))
        return end.mid(5).toInt();
    if (end == QLatin1String("crash"))
        crash();
    for (;;)
        ::pause();
}

[[noreturn]] void crash()
{
    out(QStringLiteral("Dunmere stand-in: crashing"));
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
    std::abort();
}

// The digits of a long line, "0123456789" over and over; with `count` < 0 without end.
void writeLongLine(qint64 count)
{
    // Whole periods of ten, so the digits run on across the writes.
    constexpr qint64 kPiece = 6553 * 10;
    QByteArray piece(kPiece, '0');
    for (qint64 i = 0; i < kPiece; ++i)
        piece[i] = char('0' + i % 10);
    writeAll(STDOUT_FILENO, QByteArray("long line: "));
    for (qint64 left = count; count < 0 || left > 0; left -= kPiece)
        writeAll(STDOUT_FILENO, count < 0 ? piece : piece.left(std::min(left, kPiece)));
    writeAll(STDOUT_FILENO, QByteArray("\n"));
}

// Short lines "trace line N" as fast as the pipe takes them; with `count` < 0
// without end.
void writeManyLines(qint64 count)
{
    constexpr qsizetype kPiece = 64 * 1024;
    QByteArray piece;
    piece.reserve(kPiece + 64);
    for (qint64 line = 1; count < 0 || line <= count; ++line) {
        piece += "trace line " + QByteArray::number(line) + '\n';
        if (piece.size() >= kPiece) {
            writeAll(STDOUT_FILENO, piece);
            piece.clear();
        }
    }
    writeAll(STDOUT_FILENO, piece);
}

} // namespace

#ifdef DUNMERE_STANDIN_SANITIZER_LOG
// AddressSanitizer reads this before the environment's options, which win.
// (UBSan's reports stay on standard error; it aborts all the same.) Quoted,
// so that a space or a colon in the build folder's path stays in the path.
extern "C" const char* __asan_default_options()
{
    return "log_path=\"" DUNMERE_STANDIN_SANITIZER_LOG "\"";
}
#endif

// Before anything of its own is opened: what the launcher let through.
void listOpenDescriptors()
{
    DIR* listing = ::opendir("/proc/self/fd");
    if (!listing) {
        out(QStringLiteral("open descriptors cannot be listed"));
        return;
    }
    const int own = ::dirfd(listing);
    QStringList lines;
    while (const dirent* entry = ::readdir(listing)) {
        bool isNumber = false;
        const int fd = QString::fromLatin1(entry->d_name).toInt(&isNumber);
        if (!isNumber)
            continue;
        QString target = QStringLiteral("(listing)");
        if (fd != own) {
            char link[4096] = {};
            const QByteArray path = QByteArray("/proc/self/fd/") + entry->d_name;
            const ssize_t length = ::readlink(path.constData(), link, sizeof link - 1);
            target = length > 0 ? QString::fromLocal8Bit(link, int(length)) : QStringLiteral("?");
        }
        lines << QStringLiteral("open descriptor %1: %2").arg(fd).arg(target);
    }
    ::closedir(listing);
    for (const QString& line : lines)
        out(line);
}

void recordEnvironment()
{
    const QString path = qEnvironmentVariable("DUNMERE_STANDIN_ENVIRONMENT_FILE");
    if (path.isEmpty())
        return;
    QByteArray entries;
    for (char** entry = environ; *entry; ++entry)
        entries.append(*entry, qsizetype(std::strlen(*entry) + 1));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entries) != entries.size() || !file.commit())
        err(QStringLiteral("Dunmere stand-in: the environment could not be written to %1").arg(path));
}

int main(int argc, char* argv[])
{
#ifdef DUNMERE_STANDIN_SANITIZER_LOG
    // Under ctest the reports go below the prefix of the test that started
    // us (TEST.Dunmere), so that they name it; the sanitizer adds ".PID".
    const QByteArray reportPrefix = qgetenv("HOLLISK_SANITIZER_REPORT_PREFIX");
    if (!reportPrefix.isEmpty())
        __sanitizer_set_report_path((reportPrefix + ".Dunmere").constData());
#endif
    recordEnvironment();
    if (qEnvironmentVariable("DUNMERE_STANDIN_MODE") == QLatin1String("list-fds"))
        listOpenDescriptors();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Switches switches;
    switches.parse(arguments);

    const QString mode = qEnvironmentVariable("DUNMERE_STANDIN_MODE");
    if (mode.startsWith(QLatin1String("exit:"))) {
        const int code = mode.mid(5).toInt();
        err(QStringLiteral("Dunmere stand-in: exiting with code %1").arg(code));
        return code;
    }
    if (mode == QLatin1String("crash"))
        crash();
    if (mode == QLatin1String("hang")) {
        out(QStringLiteral("Dunmere stand-in: waiting until killed"));
        for (;;)
            ::pause();
    }
    if (mode == QLatin1String("partial-line")) {
        writeAll(STDOUT_FILENO, QByteArray("trace line 1"));
        for (;;)
            ::pause();
    }
    if (mode == QLatin1String("spawn-child"))
        spawnChildAndHang();
    if (mode.startsWith(QLatin1String("helper:"))) {
        const qsizetype endAt = mode.indexOf(QLatin1Char(':'), 7);
        return startHelperAndEnd(mode.mid(7, endAt - 7), endAt < 0 ? QString() : mode.mid(endAt + 1));
    }
    if (mode == QLatin1String("split-utf8")) {
        // U+20AC (three bytes), cut after its first byte.
        writeAll(STDOUT_FILENO, QByteArray("price: \xE2"));
        waitUntilRead(STDOUT_FILENO);
        writeAll(STDOUT_FILENO, QByteArray("\x82\xAC 5\n"));
        return 0;
    }
    if (mode == QLatin1String("stdio-order")) {
        out(QStringLiteral("stdout 1"));
        waitUntilRead(STDOUT_FILENO);
        err(QStringLiteral("stderr 2"));
        waitUntilRead(STDERR_FILENO);
        out(QStringLiteral("stdout 3"));
        return 0;
    }
    if (mode.startsWith(QLatin1String("flood:")))
        return flood(mode.mid(6), switches);
    if (mode == QLatin1String("crash-midway"))
        g_crashMidway = true;
    if (mode == QLatin1String("split-total"))
        g_splitTotals = true;
    if (mode == QLatin1String("split-progress"))
        g_splitProgress = true;
    if (mode == QLatin1String("invalid-utf8")) {
        // A lone continuation byte, a truncated sequence and an overlong form.
        writeAll(STDOUT_FILENO, QByteArray("bad bytes: \x80 \xE2\x82 \xC0\xAF end\n"));
    }
    if (mode.startsWith(QLatin1String("long-line:"))) {
        const QString count = mode.mid(10);
        writeLongLine(count == QLatin1String("endless") ? -1 : count.toLongLong());
    }
    if (mode.startsWith(QLatin1String("many-lines:"))) {
        const QString count = mode.mid(11);
        writeManyLines(count == QLatin1String("endless") ? -1 : count.toLongLong());
    }
    // The report modes.
    if (mode.startsWith(QLatin1String("fail-after-report:"))) {
        g_reportWriting = ReportWriting::FailAfter;
        g_failAfterReportCode = mode.mid(18).toInt();
    }
    if (mode == QLatin1String("no-report"))
        g_reportWriting = ReportWriting::None;
    if (mode == QLatin1String("unchecked-report"))
        g_reportWriting = ReportWriting::Unchecked;
    if (mode == QLatin1String("upper-case-report"))
        g_upperCaseReport = true;
    if (mode.startsWith(QLatin1String("cut-report:"))) {
        g_reportWriting = ReportWriting::Unchecked;
        g_cutReport = true;
        g_reportBytes = qsizetype(mode.mid(11).toLongLong());
    }
    if (mode == QLatin1String("slow")) {
        bool ok = false;
        const int delay = qEnvironmentVariableIntValue("DUNMERE_STANDIN_DELAY_MS", &ok);
        g_lineDelayMs = ok ? delay : 200;
    }
    return runAssessment(switches);
}
