#pragma once
// Appends a program's output to a text document with every line cut at a
// fixed length. Laying out a line costs time in its length at each change, so
// a line of megabytes would hold the window for minutes; a cut line ends in a
// note of how many characters it leaves out, kept up to date while the line
// goes on.

#include <QCoreApplication>
#include <QString>

class QTextDocument;

class OutputLineLimiter
{
    Q_DECLARE_TR_FUNCTIONS(OutputLineLimiter)

public:
    // A line of a few screens; longer ones are cut.
    static constexpr qsizetype kMaxShownLength = 4000;

    explicit OutputLineLimiter(QTextDocument* document);

    // The file that keeps the whole output, named in the notes; empty when
    // none does.
    void setFullOutputFile(const QString& name) { fullOutputFile = name; }
    // Appends `text` at the end of the document.
    void append(const QString& text);
    // How much of `text`, appended next, ends at most `lines` lines and shows
    // at most `characters` characters; text past the cut is not shown and
    // costs nothing. At least one character of a text that has any, and never
    // the half of a character or of a "\r\n".
    qsizetype fitting(QStringView text, int lines, qsizetype characters) const;
    // What is appended next starts a line of its own: the document got a
    // paragraph of another kind, or was cleared.
    void endLine();

private:
    QString note(qsizetype hidden) const;

    QTextDocument* document;
    QString fullOutputFile;
    // Characters of the current line shown, and left out after them.
    qsizetype shownInLine = 0;
    qsizetype hiddenInLine = 0;
    // Where the note of the current, cut line begins; -1 when it has none.
    int notePosition = -1;
};
