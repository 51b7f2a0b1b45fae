#pragma once
// A message box the source reader wants shown. The reader hands it to a
// replaceable handler, so tests can answer boxes without a modal loop.

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

struct DbInfoMessage
{
    enum class Kind {
        DriverWarning,     // an ODBC diagnostic, plain text, OK
        ConnectionError,   // after a failed connect, rich text, Close
        DsnCreationError,  // the installer could not create a data source, rich text, Close
        PrivilegeQuestion, // Oracle catalogue privileges, rich text, Continue / Cancel
        NoDatabase,        // a MySQL-family data source that names no database, plain text, OK
    };

    Kind kind = Kind::DriverWarning;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QWidget* parent = nullptr;
    QString title;
    QString text; // outside text in it is already escaped when `format` is rich text
    Qt::TextFormat format = Qt::PlainText;
    // Button texts in order; with two, the first accepts and the second rejects.
    QStringList buttons;
};

// Shows the box; true when the user chose the accepting button of a question
// (Escape and closing the box count as rejecting). Boxes with one button
// return true.
using DbInfoMessageHandler = std::function<bool(const DbInfoMessage&)>;

// The default handler: a modal QMessageBox.
bool showDbInfoMessageBox(const DbInfoMessage& message);
