#pragma once
// Page 5: the review of every choice and the exact engine command line.
// Entering it prepares the engine run (project and INI files written);
// Execute prepares it again while the files could not be written.

#include "app/basepage.h"

#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

class SummaryPage : public BasePage
{
    Q_OBJECT
    Q_PROPERTY(QStringList argsList MEMBER m_argsList NOTIFY argsListChanged)

public:
    static const QString kLabelFormat;
    static const QString kTotalLabelFormat;
    // The object types that have a count field, in field order.
    static const QStringList kObjectFieldTypes;

    SummaryPage(int id, QWidget* wizard);

    QUrl helpUrl() const override;
    void onInitializePage() override;
    void retranslateUiImp() override;
    // After a preparation that could not write its files, tries again; the
    // run starts only once they are written.
    bool validatePage() override;

    // The text a save writes.
    QString getSummaryInfo() const;
    // "command_line <local date and time>.txt".
    static QString proposedFileName();

    QLabel* headerCaption = nullptr;
    // Why the run could not be prepared; hidden while it is.
    QLabel* preparationErrorLabel = nullptr;
    QLabel* sourceCaption = nullptr;
    QLineEdit* sourceField = nullptr;
    QLabel* userCaption = nullptr;
    QLineEdit* userField = nullptr;
    QLabel* targetCaption = nullptr;
    QLineEdit* targetField = nullptr;
    QLabel* versionCaption = nullptr;
    QLineEdit* versionField = nullptr;
    QLabel* objectsCaption = nullptr;
    QLabel* totalCaption = nullptr;
    QLabel* dataSizeCaption = nullptr;
    QLineEdit* dataSizeField = nullptr;
    QList<QLineEdit*> objectFields;
    QList<QLineEdit*> sourceFields;
    QList<QLineEdit*> targetFields;
    QLabel* commandLineCaption = nullptr;
    QTextEdit* commandLineBox = nullptr;
    QPushButton* copyButton = nullptr;
    QPushButton* saveButton = nullptr;

Q_SIGNALS:
    void argsListChanged(const QStringList& argsList);

public Q_SLOTS:
    void copyCmdArgsToBuffer();
    void browseSaveSummary();

private:
    void initControls();
    void setTexts();
    void setHeaderText();
    // Writes the project and INI files and builds the command line; on
    // failure the page and a box say why.
    bool prepareRun();
    // Shows the outcome of a preparation on the page, and in a box when it failed.
    bool showPreparation(bool prepared, const QString& error);
    void registerFields();
    void fitCommandLineBox();
    QString fieldText(const char* name) const;
    QString sourceDsn() const;
    QString targetName() const;

    QStringList m_argsList;
    bool m_prepared = true;
    QString m_preparationError;
};
