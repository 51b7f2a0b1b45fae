#pragma once
// Appends a program's output to a text document with every line cut at a
// fixed length. Laying out a line costs time in its length at each change, so
// a line of megabytes would hold the window for minutes; a cut line ends in a
// note of how many characters it leaves out, kept up to date while the line
// goes on. Output that comes faster than it can be shown is left out with a
// note of how many lines it held.

#include <QCoreApplication>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>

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
    // Takes `text`, the output that would be appended next, without showing
    // it: the rest of the current line counts as cut, the lines after it are
    // counted in a note of their own line.
    void leaveOut(QStringView text);
    // How much of `text`, appended next, ends at most `lines` lines and shows
    // at most `characters` characters; text past the cut is not shown and
    // costs nothing. At least one character of a text that has any, and never
    // the half of a character or of a "\r\n".
    qsizetype fitting(QStringView text, int lines, qsizetype characters) const;
    // What is appended next starts a line of its own: the document got a
    // paragraph of another kind.
    void endLine();
    // The document was cleared: nothing of earlier output goes on.
    void restart();
    // Takes the open line, the one not ended yet, out of the document: the
    // program was stopped while writing it, so what came of it is no whole
    // line. False when no line is open, or the open one was left out from
    // its start and so is counted by a note on lines left out.
    bool dropOpenLine();

    // The lines of output `block` of the document stands for: one for a line
    // shown, the count of a note on lines left out, none for a block marked
    // by markNotOutput.
    static qsizetype outputLinesOf(const QTextBlock& block);
    static void markNotOutput(QTextBlock block);

private:
    QString note(qsizetype hidden) const;
    QString leftOutNote() const;
    // Ends the current line: its note is final, and what follows starts a
    // block of its own.
    void finishLine();
    // Writes the note of the lines left out anew, after the last shown line.
    void writeLeftOutNote(QTextCursor& cursor);

    QTextDocument* document;
    QString fullOutputFile;
    // Characters of the current line shown, and left out after them.
    qsizetype shownInLine = 0;
    qsizetype hiddenInLine = 0;
    // The note of the current, cut line: a selection of it; null when it has none.
    QTextCursor lineNote;
    // The next text starts a new block: a paragraph or a left-out note came last.
    bool newBlockFirst = false;
    // The current line has a block of its own, not the one the line end
    // before it began.
    bool lineInOwnBlock = true;
    // The last character taken was a "\r": a "\n" next belongs to it.
    bool afterReturn = false;
    // Lines left out since the last shown one, their note, and whether the
    // line now coming is left out too, from its start.
    qsizetype leftOutLines = 0;
    QTextCursor leftOutNoteText;
    bool inLeftOutLine = false;
};
