/*
 * Gives the catalogue tests data paths rooted at an environment variable, whole-file reads and
 * writes, a switch that silences debug traces, and a readable QString printout in failure
 * messages.
 */
#pragma once
// Helpers shared by the option-catalogue and target-catalogue tests.

#include <QByteArray>
#include <QFile>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace optionstest {

inline QString sourceDir()
{
    return qEnvironmentVariable("HOLLISK_TEST_SOURCE_DIR");
}

inline QString dataPath(const QString& name)
{
    return sourceDir() + QStringLiteral("/tests/app/options/data/") + name;
}

// A file that cannot be opened and an empty file both come back as an empty array.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

inline QString writeTemp(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ADD_FAILURE() << "cannot write " << path.toStdString();
    file.write(content);
    return path;
}

// The readers trace every element; a failing case is easier to read without them.
inline const char* kQuietTraces = "hollisk.*.debug=false";

// Takes effect only once registered with gtest, which then calls SetUp() before the tests run.
class QuietTraces : public ::testing::Environment
{
public:
    void SetUp() override { QLoggingCategory::setFilterRules(QLatin1String(kQuietTraces)); }
};

} // namespace optionstest

// Stays in the global namespace beside QString, because gtest finds PrintTo by argument-dependent
// lookup.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
