// Benchmark of the object trees on a large source: 100,000 objects over 50
// schemas and all 14 kinds. Each step is timed against a 1 s budget; the
// process's peak memory is held against 400 MB.

#include "pages/treemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTreeView>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <memory>

using YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap;

namespace {
constexpr int kObjects = 100000;
constexpr int kSchemas = 50;
constexpr double kStepBudgetMs = 1000.0;
constexpr double kPeakBudgetMb = 400.0;

// A high-water mark for the whole process that never falls. The figure of a step therefore
// includes all earlier steps and shows growth, not the step's own use.
double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

DbObjectTypeNameToObjectsMap largeSource()
{
    DbObjectTypeNameToObjectsMap map;
    for (int k = 0; k < YvQtApp::Hollisk::kDbObjectTypeCount; ++k)
        map.insert(YvQtApp::Hollisk::dbObjectTypeName(k), {QString(), {}});
    for (int i = 0; i < kObjects; ++i) {
        const int kind = i % YvQtApp::Hollisk::kDbObjectTypeCount;
        // Dividing by the number of kinds first moves the schema on once per full round of kinds.
        // With 14 kinds, objects 0 to 13 go to schema 0 and 14 to 27 to schema 1, so every kind
        // meets every schema.
        const int schema = (i / YvQtApp::Hollisk::kDbObjectTypeCount) % kSchemas;
        map[YvQtApp::Hollisk::dbObjectTypeName(kind)].second.insert(
            QStringLiteral("SCHEMA_%1").arg(schema, 2, 10, QLatin1Char('0')),
            QStringLiteral("OBJECT_%1").arg(i, 6, 10, QLatin1Char('0')));
    }
    return map;
}

// The name is kept as a bare pointer, so run() must be given string literals.
struct Step
{
    const char* name;
    double ms;
    double peak;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    const DbObjectTypeNameToObjectsMap source = largeSource();
    DbObjectTypeNameToObjectsMap emptyTarget;
    // The target starts with the same kinds as the source but no objects.
    for (auto it = source.cbegin(); it != source.cend(); ++it)
        emptyTarget.insert(it.key(), {QString(), {}});

    QTreeView sourceView;
    QTreeView targetView;
    TreeModel sourceModel(&sourceView, true);
    TreeModel targetModel(&targetView, false);
    sourceView.setModel(&sourceModel);
    targetView.setModel(&targetModel);
    targetModel.setupModelData(emptyTarget);
    // As on the objects page: both views on screen, the database nodes expanded.
    sourceView.resize(400, 600);
    targetView.resize(400, 600);
    sourceView.show();
    targetView.show();
    targetModel.expandInitially();

    std::vector<Step> steps;
    // Times the body together with the event handling it causes, then notes the peak. The steps
    // build on each other and must run in this order.
    auto run = [&steps](const char* name, const std::function<void()>& body) {
        QElapsedTimer timer;
        timer.start();
        body();
        // Counted in: the views lay themselves out again and detached nodes
        // are freed when control returns to the event loop.
        QCoreApplication::processEvents();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        steps.push_back({name, ms, peakMb()});
    };

    run("build source tree", [&] {
        sourceModel.setupModelData(source);
        sourceModel.expandInitially();
    });

    run("add all to target", [&] {
        const QModelIndex database = sourceModel.index(0, 0);
        std::unique_ptr<QMimeData> data(sourceModel.mimeData({database}));
        targetModel.dropMimeData(data.get(), Qt::CopyAction, -1, -1, QModelIndex());
        // Greying the source is part of adding, so it is timed with the drop.
        sourceModel.setItemEnabled(sourceModel.itemForIndex(database), false);
    });
    const int added = targetModel.getObjectsNumber();

    QMultiMap<QString, DbFilter> filters;
    // Keeps names that end in an even digit. Names end in the running number, so OBJECT_000014
    // stays, OBJECT_000015 goes, and 50,000 are left.
    filters.insert(QStringLiteral("All"),
                   DbFilter{QStringLiteral("All"), QStringLiteral("*"), QStringLiteral("*[02468]"), false});
    run("filter keeping half", [&] { sourceModel.setupModelData(sourceModel.filter(filters, source)); });
    const int kept = sourceModel.getObjectsNumber();

    run("remove all from target", [&] {
        // The source was rebuilt with half of the objects while the target still holds all of
        // them. The twin is looked up before the removal, while the database node is in place.
        TreeItem* database = targetModel.itemForIndex(targetModel.index(0, 0));
        if (TreeItem* twin = sourceModel.findTwinItem(database))
            sourceModel.setItemEnabled(twin, true);
        targetModel.removeRows(0, 1, QModelIndex());
    });
    const int left = targetModel.getObjectsNumber();

    // Wrong counts fail the run too, so a step cannot pass by being quick and incomplete.
    bool withinBudget = added == kObjects && kept == kObjects / 2 && left == 0;
    std::printf("objects: %d, schemas: %d, kinds: %d; added %d, filter kept %d, left after removal %d\n", kObjects,
                kSchemas, YvQtApp::Hollisk::kDbObjectTypeCount, added, kept, left);
    for (const Step& step : steps) {
        const bool ok = step.ms < kStepBudgetMs;
        withinBudget = withinBudget && ok;
        std::printf("%-24s %9.1f ms   peak %7.1f MB   %s\n", step.name, step.ms, step.peak, ok ? "ok" : "OVER BUDGET");
    }
    const double peak = peakMb();
    withinBudget = withinBudget && peak < kPeakBudgetMb;
    std::printf("peak memory %.1f MB (budget %.0f MB), steps budget %.0f ms each: %s\n", peak, kPeakBudgetMb,
                kStepBudgetMs, withinBudget ? "within budget" : "OVER BUDGET");
    // The exit code lets a calling script tell a run over budget from a good one without reading
    // the text.
    return withinBudget ? 0 : 1;
}
