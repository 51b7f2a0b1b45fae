/*
 * Answers the IYvWizard questions from plain public fields, so a test can drive engine code with
 * no window. A test sets the fields and hands the object over; the getters read them at the time
 * of the call, so a later change shows at once. Questions without a field give a fixed answer,
 * such as an empty path or false. The ini write and the schema reading also count their calls,
 * which lets a test check how often the engine asked.
 */
#pragma once
// The wizard's choices as plain values, for driving the engine layer in tests.

#include "execution/iyvwizard.h"

class TestWizard : public YvQtApp::IYvWizard
{
public:
    QString projectDir = QStringLiteral("/home/ann/Projects/p1");
    QString sourceType = QStringLiteral("Database");
    // One switch behind both DSN questions: isFileDsnSelected is its negation, so exactly one kind
    // is selected at any time.
    bool odbcSelected = true;
    QString odbcDsn = QStringLiteral("Sales");
    QString fileDsn;
    QString user = QStringLiteral("ann");
    QString password;
    bool traceMode = false;
    QString targetVersion;
    QString targetProduct;
    QString targetName = QStringLiteral("PostgreSQL");
    QString systemSchemas;
    QString clientEncoding;
    YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap objects;
    YvQtApp::Hollisk::DbInfoHeader header;
    int iniWrites = 0;
    int rewriteReadings = 0;
    bool projectFileUsable = true;
    bool iniWriteSucceeds = true;

    // Built from projectDir on each call, so the default gives "/home/ann/Projects/p1/Export".
    // projectDir must not end in a slash, or the path gets two.
    QString getConversionResultDirPath() const override { return projectDir + QStringLiteral("/Export"); }
    QString getStatisticsDirPath() const override { return QString(); }
    QString getDsn() const override { return odbcDsn; }
    QStringList getFilesFilter() const override { return {}; }
    QStringList getSelectedFiles() const override { return {}; }
    QString getWzdSourceType() const override { return sourceType; }
    bool isOdbcDsnSelected() const override { return odbcSelected; }
    bool isFileDsnSelected() const override { return !odbcSelected; }
    QString getOdbcDsn() const override { return odbcDsn; }
    QString getFileDsn() const override { return fileDsn; }
    QString getDsnUser() const override { return user; }
    QString getDsnPass() const override { return password; }
    bool isProjectFileUsed() const override { return true; }
    bool isEmptyProject() const override { return false; }
    QString projectFilePath() const override { return projectDir + QStringLiteral("/dunmere.xml"); }
    QString getWzdSourceName() const override { return QString(); }
    QString getProjectDirPath() const override { return projectDir; }
    bool writeIniFile() override
    {
        // Counted before the result is chosen, so an attempt that iniWriteSucceeds makes fail is
        // counted too. No file is written.
        ++iniWrites;
        return iniWriteSucceeds;
    }
    bool isTraceModeSelected() const override { return traceMode; }
    bool isFileNamesDumnpSet() const override { return false; }
    bool isUseTablesDllDirSet() const override { return false; }
    QString getTablesDdlFilePath() const override { return QString(); }
    bool isMultiprocessModeSelected() const override { return false; }
    QString getMultiprocessNumber() const override { return QString(); }
    QString getTargetVersionString() const override { return targetVersion; }
    QString getTargetProductString() const override { return targetProduct; }
    const YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap& getDbObjectTypeNameToObjectsMap() const override
    {
        // A reference to the field itself: it shows later changes and is valid only while this
        // object lives. getDbInfoHeader returns a copy instead.
        return objects;
    }
    YvQtApp::Hollisk::DbInfoHeader getDbInfoHeader() override { return header; }
    QString getSystemSchemas() const override { return systemSchemas; }
    bool systemSchemasForRewrite(QString& text) override
    {
        ++rewriteReadings;
        // The text is filled in even when projectFileUsable is false, so a caller has to go by the
        // result and not by the text.
        text = systemSchemas;
        return projectFileUsable;
    }
    QString getTargetName() const override { return targetName; }
    QString getSourceClientEncoding() const override { return clientEncoding; }
};
