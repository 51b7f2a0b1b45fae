#pragma once
// The option catalogue with the values the pages set, and the writer of the
// engine INI file built from it.

#include "app/wzdoption.h"
#include "app/xmloptionreader.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QWizard;

class OptionManager
{
public:
    // Text of the wizard field of that name; empty when no page registered it.
    using FieldReader = std::function<QString(const QString& fieldName)>;

    static constexpr char kBuiltInCatalog[] = ":/options/wzdoptions.xml";
    static constexpr char kIniFileName[] = "dunmere_wzd.ini";

    explicit OptionManager(FieldReader fieldReader, const QString& catalogPath = QLatin1String(kBuiltInCatalog));

    // Reads `wizard->field(name)`. QWizard warns on its debug output for names
    // that no page registered, which most catalogue rows are: with `isField`,
    // other names read as empty without asking the wizard.
    static FieldReader wizardFieldReader(const QWizard* wizard, std::function<bool(const QString&)> isField = nullptr);

    // `dir` + "/dunmere_wzd.ini"; no path at all (writeIniFile() refuses) for an empty `dir`.
    void setIniFilePath(const QString& dir);
    QString iniFilePath() const { return m_iniFilePath; }

    QString getOptionValue(const QString& name) const;
    void setOptionValue(const QString& name, const QString& value);

    // Collects the INI lines of every enabled row from values, fields and defaults.
    void putFieldValues();
    // Content that writeIniFile() writes for the lines collected last.
    QByteArray iniFileContent() const;
    // Writes the collected lines atomically, readable by the owner only.
    // False on failure, with errorString() set.
    bool writeIniFile();
    QString errorString() const { return m_errorString; }
    // The reason alone, without the file's path, for messages that name the file themselves.
    QString errorReason() const { return m_errorReason; }

    const QList<WzdOption>& options() const;

    QString m_targetName;
    QString m_targetProduct;
    QString m_targetVersion;

private:
    QString rewriteTargetLine(const QString& line, const QString& technology) const;
    // The catalogue is read at the first use of its rows, not at start-up.
    QList<WzdOption>& rows() const;

    QString m_iniFilePath;
    mutable XmlOptionReader m_reader;
    mutable QList<WzdOption> m_options;
    mutable bool m_read = false;
    // Values set before the catalogue was read, in the order they were set.
    QList<QPair<QString, QString>> m_pendingValues;
    FieldReader m_fieldReader;
    // Section -> its lines ("KEY=text\n") in catalogue order; QMap orders the
    // sections by UTF-16 code units, so "_WZD_" sections come last.
    QMap<QString, QStringList> m_iniLines;
    QString m_errorString;
    QString m_errorReason;
};
