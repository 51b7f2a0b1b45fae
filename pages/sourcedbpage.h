#pragma once
// Page 1: the source database as an ODBC data source (user/system or file),
// its login, and the advanced options of Oracle and DB2 sources. Next reads
// the source's catalogue behind a window-modal progress dialog.

#include "app/basepage.h"

#include <QMap>
#include <QString>

#include <memory>

class DatabaseInfo;
class OptionManager;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The page's choices as the settings file keeps them.
struct SourcePageSettings
{
    bool systemDsn = true;
    QString dsn;
    QString dsnFile;
    QString user;
    QString fbDialect = QStringLiteral("3");
    QString logicalFilesPath;
    bool savePassword = true;
    QString password;
};

class SourceDbPage : public BasePage
{
    Q_OBJECT

public:
    SourceDbPage(int id, QWidget* wizard);
    ~SourceDbPage() override;

    bool validatePage() override;
    bool isComplete() const override;
    QUrl helpUrl() const override;
    void saveSettings() override;
    void retranslateUiImp() override;

    // The chosen data source: the file path or the user/system name.
    QString getDsn() const;
    void getConnectionOptions(QString& dsn, QString& user, QString& password);
    void setAdvDialogButtonVisibility(const QString& driver);
    // "DRIVER=..." with up to three following words, as the file names it;
    // empty for a missing or unreadable file or one without such a line.
    static QString getDriverFromDsnFile(const QString& path);

    // Puts stored choices into the controls, the data-source kind by a click
    // so the page's own reactions run.
    void applySettings(const SourcePageSettings& settings);
    // The password as typed (it is no wizard field).
    QString password() const;
    // The DB2 logical-files directory (no wizard field either).
    QString logicalFilesPath() const;
    void setLogicalFilesPath(const QString& path);

    // Controls, for the page's own code and for tests.
    QComboBox* sysDsnComboBox = nullptr;
    QLineEdit* fileDsnEdit = nullptr;
    QLineEdit* userNameEdit = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QLineEdit* driverEdit = nullptr;
    QLineEdit* fbDialectEdit = nullptr;
    QPushButton* browseDsnFileButton = nullptr;
    // Built and wired, but placed nowhere: without an installer GUI plug-in
    // (the usual case here) creating a data source can only fail.
    QPushButton* newDsnButton = nullptr;
    QCheckBox* savePasswordCheckBox = nullptr;
    QRadioButton* sysDsnRadio = nullptr;
    QRadioButton* fileDsnRadio = nullptr;
    QPushButton* advancedButton = nullptr;
    // Never shown; carries the field "srcSystemDsnCheck".
    QCheckBox* sysDsnCheckBox = nullptr;
    QLabel* fbDialectLabel = nullptr;
    QLabel* bitnessLabel = nullptr;
    QMap<QString, QString> dsnDescriptions;

public Q_SLOTS:
    void createNewDSN();
    void setOpenDsnFile();
    void dsnFileTextChanged(const QString& text);
    void changeDbInfo(QString currentDSN);
    void updateControls();
    void disableFileDsn(bool f);
    void disableDsn(bool f);
    void disableScript(bool f);
    void advancedDialog();

private:
    void initControls();
    void registerFields();
    void setTexts();
    void runOracleDialog();
    // Connects, reads the server information and the catalogue, builds the
    // trees and disconnects; false when the page must stay.
    bool readSource(const QString& dsn, const QString& user, const QString& password, const QString& projectDir);
    DatabaseInfo* informer() const;
    OptionManager* optionManager() const;

    QLabel* m_driverLabel = nullptr;
    QLabel* m_userNameLabel = nullptr;
    QLabel* m_passwordLabel = nullptr;
    QGroupBox* m_groupBox = nullptr;
    // What else a reading depends on: the project directory (its project file
    // and dbinfo.log), the Oracle view family and the Firebird dialect.
    QString readingSettings(const QString& projectDir) const;

    // Whether the informer's remembered connection stands for a complete
    // reading of the source, and with which other settings: a Next with the
    // same values keeps that reading (and its dbinfo.log).
    bool m_sourceRead = false;
    QString m_readSettings;

    // Built but never placed on the page, so no Qt parent owns them.
    std::unique_ptr<QPushButton> m_newDsnButtonOwner;
    std::unique_ptr<QCheckBox> m_sysDsnCheckBoxOwner;
    // The DB2 logical-files directory (settings and the DB2 advanced dialog).
    QString m_logicalFilesPath;
};
