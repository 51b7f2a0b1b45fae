#pragma once
// A message box the source reader wants shown. The reader hands it to a
// replaceable handler: the window shows it, tests answer it, and the reader
// itself needs no widgets.

#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>

struct DbInfoMessage
{
    enum class Kind
    {
        DriverWarning, // an ODBC diagnostic, plain text, OK
        ConnectionError, // after a failed connect, rich text, Close
        DsnCreationError, // the installer could not create a data source, rich text, Close
        PrivilegeQuestion, // Oracle catalogue privileges, rich text, Continue / Cancel
        NoDatabase, // a MySQL-family data source that names no database, plain text, OK
        LogWriteError, // dbinfo.log could not be written, plain text, OK; once per log
        NotUtf8Text, // the driver handed over text that is not UTF-8, plain text, OK; once per connection
    };

    // The box's icon; the numbers are those of QMessageBox::Icon.
    enum class Icon
    {
        NoIcon = 0,
        Information = 1,
        Warning = 2,
        Critical = 3,
        Question = 4
    };

    Kind kind = Kind::DriverWarning;
    Icon icon = Icon::Warning;
    // Shown as a window of its own rather than over the wizard.
    bool ownWindow = true;
    QString title;
    QString text; // outside text in it is already escaped when `format` is rich text
    Qt::TextFormat format = Qt::PlainText;
    // Button texts in order; with two, the first accepts and the second rejects.
    QStringList buttons;
};

// Shows the box; true when the user chose the accepting button of a question
// (Escape and closing the box count as rejecting). Boxes with one button
// return true. The window supplies the handler that shows real boxes.
using DbInfoMessageHandler = std::function<bool(const DbInfoMessage&)>;
