#include "execution/progressprovider.h"
#include "execution/progressproviderbuilder.h"

#include "coreapp.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace YvQtTasks::Progress;

namespace {

QList<double> values(const QSignalSpy& spy)
{
    QList<double> result;
    for (const auto& arguments : spy)
        result << arguments.at(0).toDouble();
    return result;
}

} // namespace

TEST(DefaultProgressProvider, ReportsCompleteOnlyAtTheEnd)
{
    ensureCoreApplication();
    DefaultQProgressProvider provider(4);
    QSignalSpy progress(&provider, &DefaultQProgressProvider::progressChangedTo);
    provider.onTaskExecutionStarted();
    EXPECT_EQ(progress.count(), 0);
    provider.onTaskExecutionFinished();
    EXPECT_EQ(values(progress), QList<double>{1.0});
    EXPECT_EQ(provider.getDoneCount(), 4);
    provider.onTaskExecutionStarted();
    EXPECT_EQ(provider.getDoneCount(), 0);
}

TEST(ParseStdoutProgressProvider, CountsEachExpectedFileOnce)
{
    ensureCoreApplication();
    ParseStdoutProgressProvider provider({"a.sql", "b.sql", "c:d.sql", "s1"});
    EXPECT_EQ(provider.getTotalCount(), 4);
    provider.init();
    QSignalSpy progress(&provider, &DefaultQProgressProvider::progressChangedTo);

    // Split in the status word: counted when the second piece arrives.
    provider.onCurrentTaskStdoutFlashed("Converting file a.sql: O");
    EXPECT_EQ(progress.count(), 0);
    provider.onCurrentTaskStdoutFlashed("k.\n");
    EXPECT_EQ(values(progress), QList<double>{0.25});

    // Still in the window for four more calls, but counted once.
    provider.onCurrentTaskStdoutFlashed("noise\n");
    provider.onCurrentTaskStdoutFlashed("Converting file a.sql: Ok.\n");
    EXPECT_EQ(progress.count(), 1);

    // Unknown names and names with a colon change nothing.
    provider.onCurrentTaskStdoutFlashed("Converting file x.sql: Failed.\nConverting file c:d.sql: Ok.\n");
    EXPECT_EQ(progress.count(), 1);

    // A script line counts only when whole in the newest piece.
    provider.onCurrentTaskStdoutFlashed("Converting Script (s1): Sk");
    provider.onCurrentTaskStdoutFlashed("ipped.\n");
    EXPECT_EQ(progress.count(), 1);
    provider.onCurrentTaskStdoutFlashed("Converting Script (s1): Skipped.\n");
    EXPECT_EQ(values(progress), (QList<double>{0.25, 0.5}));

    provider.onCurrentTaskStdoutFlashed("Converting file b.sql: Skipped.\n");
    EXPECT_EQ(values(progress).last(), 0.75);
}

TEST(ParseStdoutProgressProvider, EmptyFileListReportsOnlyTheEnd)
{
    ensureCoreApplication();
    ParseStdoutProgressProvider provider({});
    EXPECT_EQ(provider.getTotalCount(), 1);
    QSignalSpy progress(&provider, &DefaultQProgressProvider::progressChangedTo);
    provider.onTaskExecutionStarted();
    provider.onCurrentTaskStdoutFlashed("Converting file a.sql: Ok.\n");
    provider.onTaskExecutionFinished();
    EXPECT_EQ(values(progress), QList<double>{1.0});
}

TEST(ParseStdoutProgressProvider, InitForgetsEarlierPieces)
{
    ensureCoreApplication();
    ParseStdoutProgressProvider provider({"a.sql"});
    provider.init();
    provider.onCurrentTaskStdoutFlashed("Converting file a.sql: O");
    provider.init();
    QSignalSpy progress(&provider, &DefaultQProgressProvider::progressChangedTo);
    provider.onCurrentTaskStdoutFlashed("k.\n");
    EXPECT_EQ(progress.count(), 0);
}

TEST(EventSystemParseStdoutProgressProvider, MarkersBecomeProgressAndLeaveTheOutput)
{
    ensureCoreApplication();
    struct Case
    {
        const char* input;
        QList<double> progress;
        const char* passedOn;
    };
    const Case cases[] = {
        {"[Conversion progress: 0.25] word", {0.25}, " word"},
        {"[Conversion progress: 01]", {1.0}, ""},
        {"[Conversion progress:0.5]", {}, "[Conversion progress:0.5]"},
        {"a[Conversion progress: 0.1]\nb[Conversion progress: 0.75]\n", {0.1, 0.75}, "a\nb\n"},
        {"[Conversion progress: 1.0]\nTotal: 2 table(s),\n", {1.0}, "\nTotal: 2 table(s),\n"},
        {"no marker here\n", {}, "no marker here\n"},
        {"", {}, ""},
        // Once any marker matched, every marker-like text goes, well-formed or not.
        {"[Conversion progress: 0.5][Conversion progress: x]", {0.5}, ""},
    };
    for (const Case& c : cases) {
        EventSystemParseStdoutProgressProvider provider;
        QSignalSpy progress(&provider, &DefaultQProgressProvider::progressChangedTo);
        QSignalSpy output(&provider, &EventSystemParseStdoutProgressProvider::flashStdout);
        provider.onCurrentTaskStdoutFlashed(QString::fromUtf8(c.input));
        EXPECT_EQ(values(progress), c.progress) << c.input;
        ASSERT_EQ(output.count(), 1) << c.input;
        EXPECT_EQ(output.at(0).at(0).toString(), QString::fromUtf8(c.passedOn)) << c.input;
    }
}

// The output passed on, whatever markers are left in it taken out: what the
// provider must never lose or change.
QString withoutMarkers(const QSignalSpy& output)
{
    QString all;
    for (const auto& arguments : output)
        all += arguments.at(0).toString();
    return all.remove(QRegularExpression(QStringLiteral("\\[Conversion progress:.+?\\]")));
}

TEST(EventSystemParseStdoutProgressProvider, MarkerSplitAtAnyPointIsRecognisedOnce)
{
    ensureCoreApplication();
    const QString output = QStringLiteral("Assessing tables\nbefore[Conversion progress: 0.75] after\nnext line\n");
    const qsizetype markerAt = output.indexOf(QLatin1Char('['));
    const qsizetype markerEnd = output.indexOf(QLatin1Char(']')) + 1;
    for (qsizetype split = 0; split <= output.size(); ++split) {
        EventSystemParseStdoutProgressProvider provider;
        provider.init();
        QSignalSpy progress(&provider, &DefaultQProgressProvider::progressChangedTo);
        QSignalSpy passedOn(&provider, &EventSystemParseStdoutProgressProvider::flashStdout);
        provider.onCurrentTaskStdoutFlashed(output.left(split));
        provider.onCurrentTaskStdoutFlashed(output.mid(split));
        EXPECT_EQ(values(progress), QList<double>{0.75}) << "split at " << split;
        EXPECT_EQ(withoutMarkers(passedOn), QStringLiteral("Assessing tables\nbefore after\nnext line\n"))
            << "split at " << split;
        // A marker whole in one piece leaves the output.
        if (split <= markerAt || split >= markerEnd) {
            ASSERT_EQ(passedOn.count(), 2);
            const QString passed = passedOn.at(0).at(0).toString() + passedOn.at(1).at(0).toString();
            EXPECT_FALSE(passed.contains(QLatin1Char('['))) << "split at " << split;
        }
    }
}

TEST(EventSystemParseStdoutProgressProvider, UnfinishedLineAcrossPieces)
{
    ensureCoreApplication();
    const QString longLine(3 * EventSystemParseStdoutProgressProvider::kMaxUnfinishedLine, QLatin1Char('x'));
    struct Case
    {
        const char* name;
        QStringList pieces;
        QList<double> progress;
    };
    const Case cases[] = {
        {"a matched marker is not counted again",
         {"a[Conversion progress: 0.5]", " b", "[Conversion progress: 0.6]"},
         {0.5, 0.6}},
        {"split over three pieces", {"[Conversion progress: 0.", "2", "5]\n"}, {0.25}},
        {"split after a long line without markers", {longLine, longLine + "[Conversion pro", "gress: 0.3]"}, {0.3}},
        {"a line end ends the marker", {"[Conversion progress: 0.4", "\n]"}, {}},
        {"markers on both sides of a line end",
         {"[Conversion progress: 0.1]\n[Conversion", " progress: 0.2]"},
         {0.1, 0.2}},
    };
    for (const Case& c : cases) {
        EventSystemParseStdoutProgressProvider provider;
        provider.init();
        QSignalSpy progress(&provider, &DefaultQProgressProvider::progressChangedTo);
        for (const QString& piece : c.pieces)
            provider.onCurrentTaskStdoutFlashed(piece);
        EXPECT_EQ(values(progress), c.progress) << c.name;
    }

    // A new run forgets the unfinished line of the one before.
    EventSystemParseStdoutProgressProvider provider;
    provider.onCurrentTaskStdoutFlashed("[Conversion progress: 0.");
    provider.onTaskExecutionStarted();
    QSignalSpy progress(&provider, &DefaultQProgressProvider::progressChangedTo);
    provider.onCurrentTaskStdoutFlashed("5]");
    EXPECT_TRUE(progress.isEmpty());
}

TEST(ProgressProviderBuilder, BuildsByPriorityAndFallsBack)
{
    ensureCoreApplication();
    ProgressProviderBuilder builder;
    EXPECT_EQ(builder.getPort(), 0);

    EXPECT_EQ(builder.tryBuild(ProgressProvidingImplemetation(7)), Default);
    ASSERT_TRUE(builder.provider);
    EXPECT_EQ(builder.provider->index(), size_t(Default));
    EXPECT_EQ(std::get<Default>(*builder.provider).getTotalCount(), 1);

    builder.defaultTotal = 5;
    EXPECT_EQ(builder.tryBuild(Default), Default);
    EXPECT_EQ(std::get<Default>(*builder.provider).getTotalCount(), 5);
    builder.files = QStringList{"a", "b"};
    EXPECT_EQ(builder.tryBuild(Default), Default);
    EXPECT_EQ(std::get<Default>(*builder.provider).getTotalCount(), 2);

    EXPECT_EQ(builder.tryBuild(ParseStdout), ParseStdout);
    EXPECT_EQ(std::get<ParseStdout>(*builder.provider).getTotalCount(), 2);

    EXPECT_EQ(builder.tryBuild(EventSystemParseStdout), EventSystemParseStdout);
    EXPECT_EQ(builder.provider->index(), size_t(EventSystemParseStdout));
    EXPECT_EQ(builder.getPort(), 0);
}
