#include "execution/progressprovider.h"
#include "execution/progressproviderbuilder.h"
#include "execution/task.h"
#include "execution/taskconnector.h"
#include "execution/taskmanager.h"

#include "execution/SocketEventSystem/progressevent.h"
#include "execution/SocketEventSystem/socketeventsender.h"
#include "execution/SocketEventSystem/torlueventreporttowizzard.h"

#include "coreapp.h"
#include "standin.h"

#include <QSignalSpy>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace YvQtTasks;
using namespace YvQtTasks::Progress;

namespace {

constexpr int kWaitMs = 20000;

using Udp = boost::asio::ip::udp;

// Holds `count` consecutive loopback UDP ports so that nobody else can bind them.
class HeldPorts
{
public:
    explicit HeldPorts(int count)
    {
        const auto loopback = boost::asio::ip::address_v4::loopback();
        for (int attempt = 0; attempt < 50 && sockets.empty(); ++attempt) {
            boost::system::error_code error;
            Udp::socket probe(io);
            probe.open(Udp::v4(), error);
            probe.bind(Udp::endpoint(loopback, 0), error);
            if (error)
                continue;
            const int base = probe.local_endpoint().port();
            probe.close();
            if (base + count > 65535)
                continue;
            std::vector<std::unique_ptr<Udp::socket>> held;
            for (int i = 0; i < count; ++i) {
                auto socket = std::make_unique<Udp::socket>(io);
                socket->open(Udp::v4(), error);
                socket->bind(Udp::endpoint(loopback, static_cast<unsigned short>(base + i)), error);
                if (error)
                    break;
                held.push_back(std::move(socket));
            }
            if (int(held.size()) == count) {
                first = quint16(base);
                sockets = std::move(held);
            }
        }
    }
    // Frees them again, for a test that wants a free range.
    void release() { sockets.clear(); }

    boost::asio::io_context io;
    quint16 first = 0;
    std::vector<std::unique_ptr<Udp::socket>> sockets;
};

} // namespace

TEST(EventSystemProvider, RefusedPortsFallBackToStdoutMarkers)
{
    ensureCoreApplication();
    HeldPorts ports(5);
    ASSERT_EQ(ports.sockets.size(), 5u);
    ProgressProviderBuilder builder;
    builder.minPort = ports.first;
    builder.maxPort = quint16(ports.first + 4);
    EXPECT_FALSE(builder.buildEventSystemImpl());
    ASSERT_TRUE(builder.provider);
    EXPECT_EQ(builder.provider->index(), size_t(EventSystem)); // held without a port
    EXPECT_EQ(builder.getPort(), 0);

    EXPECT_EQ(builder.tryBuild(EventSystem), EventSystemParseStdout);
    EXPECT_EQ(builder.provider->index(), size_t(EventSystemParseStdout));
    EXPECT_EQ(builder.getPort(), 0);
}

TEST(EventSystemProvider, FirstFreePortOfTheRangeIsTaken)
{
    ensureCoreApplication();
    HeldPorts ports(3);
    ASSERT_EQ(ports.sockets.size(), 3u);
    ports.sockets.pop_back(); // the last port of the range is free
    ProgressProviderBuilder builder;
    builder.minPort = ports.first;
    builder.maxPort = quint16(ports.first + 2);
    EXPECT_EQ(builder.tryBuild(EventSystem), EventSystem);
    EXPECT_EQ(builder.getPort(), quint16(ports.first + 2));

    // Port 0 alone is no candidate.
    ProgressProviderBuilder zero;
    EXPECT_EQ(zero.tryBuild(EventSystem), EventSystemParseStdout);
}

TEST(EventSystemProvider, EventsBecomeProgressAndReportText)
{
    ensureCoreApplication();
    HeldPorts ports(1);
    ASSERT_EQ(ports.sockets.size(), 1u);
    const quint16 port = ports.first;
    ports.release();

    ProgressProviderBuilder builder;
    builder.minPort = port;
    builder.maxPort = port;
    ASSERT_EQ(builder.tryBuild(EventSystem), EventSystem);
    auto& provider = std::get<EventSystemProvider>(*builder.provider);
    QSignalSpy progress(&provider, &DefaultQProgressProvider::progressChangedTo);
    QSignalSpy report(&provider, &DefaultQProgressProvider::hTMLReportSet);

    SocketEventSender sender(port);
    sender.send(std::make_shared<ProgressEvent>(0.5, 7u));
    sender.send(std::make_shared<TORLUEvent_ReportToWizzard>("<p>Z\xc3\xbcrich</p>", "raw"));
    ASSERT_TRUE(report.wait(kWaitMs));
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.at(0).at(0).toDouble(), 0.5);
    EXPECT_EQ(report.at(0).at(0).toString(), QString::fromUtf8("<p>Z\xc3\xbcrich</p>"));
}

TEST(EventSystemProvider, StandinRunReportsThroughEvents)
{
    ensureCoreApplication();
    HeldPorts ports(1);
    ASSERT_EQ(ports.sockets.size(), 1u);
    const quint16 port = ports.first;
    ports.release();

    ProgressProviderBuilder builder;
    builder.minPort = port;
    builder.maxPort = port;
    ASSERT_EQ(builder.tryBuild(EventSystem), EventSystem);

    StandinProject project;
    TaskManager manager;
    ITaskConnector* connector = createTaskConnector(EventSystem, manager, builder.provider.get(), &manager);
    ASSERT_NE(connector, nullptr);
    manager.useTaskConnector(connector);
    manager.useProgressProvider(builder.provider.get());
    manager.pushBackTask(std::make_shared<Task>(project.command(builder.getPort(), true), nullptr));

    QSignalSpy output(&manager, &TaskManager::currentTaskStdoutFlashed);
    QSignalSpy progress(&manager, &TaskManager::progressUpdated);
    QSignalSpy report(&manager, &TaskManager::HTMLReportSet);
    QSignalSpy finished(&manager, &TaskManager::executionFinished);
    manager.execute();
    ASSERT_TRUE(finished.wait(kWaitMs));
    if (report.isEmpty()) {
        ASSERT_TRUE(report.wait(kWaitMs)); // events may trail the child's end
    }

    QString text;
    for (const auto& piece : output)
        text += piece.at(0).toString();
    EXPECT_FALSE(text.contains("[Conversion progress:")); // progress went as events
    EXPECT_TRUE(text.contains("Total: 1 view(s),"));

    QList<double> values;
    for (const auto& arguments : progress)
        values << arguments.at(0).toDouble();
    EXPECT_TRUE(values.contains(1.0));
    EXPECT_GE(values.size(), 3);
    ASSERT_EQ(report.count(), 1);
    EXPECT_TRUE(report.at(0).at(0).toString().contains("<td>main</td><td>&lt;items&gt;</td>"));
}
