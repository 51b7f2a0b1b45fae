// Start-up time: from process start to the first exposed window, for the real
// wizard window against a bare QWizard with eight empty pages. Each sample is
// a fresh child process of this program, so dynamic loading, static
// initialisers, resource registration and window construction all count.
// Budget: the wizard's median may be at most 1.7 times the bare median. What
// remains above the bare window is mostly building the eight pages' widgets
// and laying out the first page's rich text.
// Each sample also reports the data-type registry's share: the time its
// registration steps took before main.

#include "app/hollisk.h"
#include "app/language.h"
#include "datatypes/DataTypeRegistry.h"
#include "dbinfo/utf8environment.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QWizard>
#include <QWizardPage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 10;
constexpr double kBudget = 1.7;

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Prints the time of the first exposure of any window and ends the event loop.
class FirstExposure : public QObject
{
public:
    explicit FirstExposure(long long startNs)
        : m_startNs(startNs)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_done && event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) {
                m_done = true;
                std::printf("%.3f %.3f\n", double(nowNs() - m_startNs) / 1e6,
                            double(GetDataTypeRegistrationNanoseconds()) / 1e6);
                std::fflush(stdout);
                // exit(), not quit(): quit() first closes every window, and
                // the wizard answers a close with its modal closing question.
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    long long m_startNs;
    bool m_done = false;
};

int runChild(int argc, char** argv, const std::string& mode, long long startNs)
{
    // As the wizard's main: before the application object and any thread.
    if (mode == "hollisk")
        Utf8Environment::settle();
    QApplication app(argc, argv);
    FirstExposure watcher(startNs);
    app.installEventFilter(&watcher);
    if (mode == "hollisk") {
        setLanguage(app, "en");
        Hollisk wizard;
        wizard.resize(995, 678);
        wizard.setMinimumSize(995, 678);
        wizard.show();
        return app.exec();
    }
    QWizard wizard;
    for (int i = 0; i < 8; ++i)
        wizard.addPage(new QWizardPage);
    wizard.resize(995, 678);
    wizard.setMinimumSize(995, 678);
    wizard.show();
    return app.exec();
}

// Start-up time of one child, and the registry's share of it (both in ms).
double sample(const QString& self, const QString& mode, const QProcessEnvironment& env, double* registryMs = nullptr)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QStringLiteral("--child"), mode, QString::number(nowNs())});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return -1;
    const QStringList fields = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    bool ok = fields.size() == 2;
    const double ms = ok ? fields[0].toDouble(&ok) : -1;
    if (ok && registryMs)
        *registryMs = fields[1].toDouble(&ok);
    return ok ? ms : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv, argv[2], std::stoll(argv[3]));

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir runtimeDir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    std::vector<double> bare;
    std::vector<double> wizard;
    std::vector<double> registry;
    sample(self, QStringLiteral("bare"), env); // warm the file cache once
    sample(self, QStringLiteral("hollisk"), env);
    for (int run = 0; run < kRuns; ++run) {
        const double b = sample(self, QStringLiteral("bare"), env);
        double r = 0;
        const double h = sample(self, QStringLiteral("hollisk"), env, &r);
        if (b < 0 || h < 0) {
            std::fprintf(stderr, "a child failed to show its window\n");
            return 2;
        }
        bare.push_back(b);
        wizard.push_back(h);
        registry.push_back(r);
        std::printf("run %2d: bare %8.2f ms   hollisk %8.2f ms (data-type registry %.2f ms)\n", run + 1, b, h, r);
    }
    const double bareMedian = median(bare);
    const double wizardMedian = median(wizard);
    const double ratio = wizardMedian / bareMedian;
    std::printf("median of %d: bare %.2f ms, hollisk %.2f ms, ratio %.2f (budget %.2f)\n", kRuns, bareMedian,
                wizardMedian, ratio, kBudget);
    const double registryMedian = median(registry);
    std::printf("data-type registry before main: %.2f ms, %.1f%% of the wizard's start-up\n", registryMedian,
                100.0 * registryMedian / wizardMedian);
    return ratio <= kBudget ? 0 : 1;
}
