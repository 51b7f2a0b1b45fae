/*
 * Writes streamed text at the end of a document, shows a limited length of each line and puts a
 * note with the number of hidden characters behind the rest. append shows text, while leaveOut
 * merely counts it and keeps one note for a run of skipped lines. Pieces may break anywhere, even
 * inside a "\r\n", so the state of the open line is carried from call to call. The two note
 * cursors select the notes that may still change, and the new block after a finished line is put
 * off until something has to be written there.
 */
#include "pages/outputlinelimiter.h"
#include "dbinfo/counttext.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>

namespace {

// The characters that start a new block of a document (see QTextCursor::insertText).
bool startsNewBlock(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// Characters, not UTF-16 units: the second half of a pair is not counted.
qsizetype characterCount(QStringView text)
{
    // A character outside the basic plane takes two units: "a" followed by an emoji has size 3 and
    // one low surrogate, which gives 2.
    return text.size() - std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLowSurrogate(); });
}

} // namespace

OutputLineLimiter::OutputLineLimiter(QTextDocument* document)
    : document(document)
{
}

// afterReturn is left alone, so a "\n" that opens the next piece is still taken as the second half
// of an earlier "\r\n".
void OutputLineLimiter::endLine()
{
    finishLine();
    inLeftOutLine = false;
}

void OutputLineLimiter::restart()
{
    finishLine();
    inLeftOutLine = false;
    // Undoes what finishLine has just set, so the next text goes into the document's last block
    // and not into a new one.
    newBlockFirst = false;
    lineInOwnBlock = true;
    afterReturn = false;
}

bool OutputLineLimiter::dropOpenLine()
{
    // Nothing is open when the current line is being left out, when the last line is finished, or
    // when the line has no text yet.
    if (inLeftOutLine || newBlockFirst || (shownInLine == 0 && hiddenInLine == 0))
        return false;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    const QTextBlock line = document->lastBlock();
    // A block of its own goes whole; the one a line end began stays, empty,
    // as after any ended line.
    const bool wholeBlock = lineInOwnBlock && line.previous().isValid();
    // Starting one position earlier takes in the block separator. For a block that starts at 40,
    // the selection runs from 39 to the end and the block disappears; from 40 it would leave an
    // empty block.
    cursor.setPosition(wholeBlock ? line.position() - 1 : line.position(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.endEditBlock();
    finishLine();
    // Set after finishLine, which always asks for a new block. If the emptied block was left in
    // place, the next text has to go into it.
    newBlockFirst = wholeBlock;
    lineInOwnBlock = true;
    return true;
}

// Letting go of the cursors leaves their notes in the document as final text.
void OutputLineLimiter::finishLine()
{
    shownInLine = 0;
    hiddenInLine = 0;
    lineNote = QTextCursor();
    newBlockFirst = true;
    leftOutLines = 0;
    leftOutNoteText = QTextCursor();
}

QString OutputLineLimiter::note(qsizetype hidden) const
{
    if (fullOutputFile.isEmpty())
        return countText(&tr, hidden, QT_TR_NOOP("… (1 more character not shown)"),
                         QT_TR_N_NOOP("… (%Ln more characters not shown)"));
    return countText(&tr, hidden, QT_TR_NOOP("… (1 more character in %1)"),
                     QT_TR_N_NOOP("… (%Ln more characters in %1)"))
        .arg(fullOutputFile);
}

QString OutputLineLimiter::leftOutNote() const
{
    if (fullOutputFile.isEmpty())
        return countText(&tr, leftOutLines,
                         QT_TR_NOOP("… 1 line left out here, as it came faster than it can be shown."),
                         QT_TR_N_NOOP("… %Ln lines left out here, as they came faster than they can be shown."));
    return countText(&tr, leftOutLines,
                     QT_TR_NOOP("… 1 line left out here, as it came faster than it can be shown; the engine's whole "
                                "output is in %1."),
                     QT_TR_N_NOOP("… %Ln lines left out here, as they came faster than they can be shown; the "
                                  "engine's whole output is in %1."))
        .arg(fullOutputFile);
}

namespace {

QTextCharFormat noteFormat()
{
    QTextCharFormat format;
    format.setFontItalic(true);
    return format;
}

// Inserts `text` at `cursor` and returns a cursor that selects it.
QTextCursor insertSelected(QTextCursor& cursor, const QString& text, const QTextCharFormat& format)
{
    const int start = cursor.position();
    cursor.insertText(text, format);
    // A copy makes the selection, so the caller's cursor stays behind the inserted text.
    QTextCursor selection(cursor);
    selection.setPosition(start);
    selection.setPosition(cursor.position(), QTextCursor::KeepAnchor);
    return selection;
}

} // namespace

void OutputLineLimiter::append(const QString& text)
{
    const QStringView all(text);
    qsizetype begin = 0;
    // The "\n" of a "\r\n" parted between two pieces: the "\r" ended the line.
    if (all.isEmpty())
        return;
    if (afterReturn && all.startsWith(u'\n'))
        begin = 1;
    // Read above before it is overwritten here. After "ab\r", the piece "\ncd" starts at "c"; a
    // piece that is just "\n" clears the flag and ends the call.
    afterReturn = begin < all.size() && all.back() == u'\r';
    // The rest of a line left out from its start goes as well.
    while (inLeftOutLine && begin < all.size()) {
        if (startsNewBlock(all.at(begin))) {
            inLeftOutLine = false;
            // Skips both halves of the line end: in "xyz\r\nabc" reading resumes at "a". If the
            // "\r" is the last character, afterReturn deals with the "\n" in the next call.
            if (all.at(begin) == u'\r' && begin + 1 < all.size() && all.at(begin + 1) == u'\n')
                ++begin;
        }
        ++begin;
    }
    if (begin >= all.size())
        return;

    QTextCursor cursor(document);
    // One change of the document, laid out once.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (!lineNote.isNull()) {
        // The line goes on: its note is written anew after what follows.
        lineNote.removeSelectedText();
        lineNote = QTextCursor();
    }
    if (newBlockFirst) {
        // An empty document already has a block to write into. The explicit formats keep the new
        // line from taking over the look of the one before.
        if (!document->isEmpty())
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        newBlockFirst = false;
        lineInOwnBlock = true;
        leftOutLines = 0;
        leftOutNoteText = QTextCursor();
    }

    // Shown text gathered up to the next note, so a chunk without cut lines
    // is a single insertion.
    QString shown;
    const auto flushShown = [&] {
        if (!shown.isEmpty())
            cursor.insertText(shown, QTextCharFormat());
        shown.clear();
    };
    while (begin < all.size()) {
        qsizetype end = begin;
        while (end < all.size() && !startsNewBlock(all.at(end)))
            ++end;
        const QStringView segment = all.mid(begin, end - begin);
        qsizetype take = std::min(segment.size(), std::max<qsizetype>(0, kMaxShownLength - shownInLine));
        // A cut never parts the two halves of a character.
        if (take > 0 && take < segment.size() && segment.at(take - 1).isHighSurrogate())
            --take;
        shown += segment.left(take);
        shownInLine += take;
        if (take < segment.size()) {
            hiddenInLine += characterCount(segment.mid(take));
            // Marks the line as full even if the cut was moved back by one; otherwise a later
            // piece would show a character behind hidden ones.
            shownInLine = kMaxShownLength;
        }
        if (end == all.size())
            break;
        if (hiddenInLine > 0) {
            flushShown();
            cursor.insertText(note(hiddenInLine), noteFormat());
        }
        // insertText turns the line end into a new block. The halves of a "\r\n" land side by side
        // in shown, so they are inserted together and make one break, not two.
        shown += all.at(end);
        lineInOwnBlock = false;
        shownInLine = 0;
        hiddenInLine = 0;
        begin = end + 1;
    }
    flushShown();
    if (hiddenInLine > 0)
        lineNote = insertSelected(cursor, note(hiddenInLine), noteFormat());
    cursor.endEditBlock();
}

// Text that continues a partly shown line is added to that line's hidden count; lines skipped from
// their start are counted in a separate note.
void OutputLineLimiter::leaveOut(QStringView text)
{
    qsizetype begin = 0;
    if (text.isEmpty())
        return;
    if (afterReturn && text.startsWith(u'\n'))
        begin = 1;
    afterReturn = begin < text.size() && text.back() == u'\r';
    if (begin >= text.size())
        return;

    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    const auto writeLineNote = [&] {
        if (!lineNote.isNull())
            lineNote.removeSelectedText();
        lineNote = QTextCursor();
        cursor.movePosition(QTextCursor::End);
        if (hiddenInLine > 0)
            lineNote = insertSelected(cursor, note(hiddenInLine), noteFormat());
    };
    bool lineCut = false;
    while (begin < text.size()) {
        qsizetype end = begin;
        while (end < text.size() && !startsNewBlock(text.at(end)))
            ++end;
        const bool atLineStart = newBlockFirst || (shownInLine == 0 && hiddenInLine == 0);
        if (!inLeftOutLine && atLineStart) {
            // Counted where the line starts, so its later pieces add nothing. At a line start,
            // "a\nb\nc" counts 3 and leaves the third line open.
            ++leftOutLines;
            inLeftOutLine = true;
        } else if (!inLeftOutLine) {
            // The line shown in part: the rest of it is cut.
            hiddenInLine += characterCount(text.mid(begin, end - begin));
            shownInLine = kMaxShownLength;
            lineCut = true;
        }
        if (end == text.size())
            break;
        if (text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n')
            ++end;
        if (inLeftOutLine) {
            inLeftOutLine = false;
        } else {
            writeLineNote();
            lineCut = false;
            // Also resets leftOutLines, so lines skipped after this one are counted from zero in a
            // note of their own.
            finishLine();
        }
        begin = end + 1;
    }
    if (lineCut)
        writeLineNote();
    if (leftOutLines > 0)
        writeLeftOutNote(cursor);
    cursor.endEditBlock();
}

namespace {

// A block's user state: unset (-1) for a line of output, else the lines of
// output it stands for.
constexpr int kOutputLine = -1;

} // namespace

qsizetype OutputLineLimiter::outputLinesOf(const QTextBlock& block)
{
    // Unset gives 1, a block marked as not output gives 0, and a note for 5 skipped lines gives 5.
    return block.userState() == kOutputLine ? 1 : block.userState();
}

void OutputLineLimiter::markNotOutput(QTextBlock block)
{
    block.setUserState(0);
}

void OutputLineLimiter::writeLeftOutNote(QTextCursor& cursor)
{
    if (!leftOutNoteText.isNull()) {
        const int start = leftOutNoteText.selectionStart();
        // Inserting over a selection replaces it and leaves the cursor behind the new text, so the
        // note is selected again for the next update.
        leftOutNoteText.insertText(leftOutNote(), noteFormat());
        leftOutNoteText.setPosition(start, QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::End);
        if (newBlockFirst && !document->isEmpty())
            cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
        leftOutNoteText = insertSelected(cursor, leftOutNote(), noteFormat());
        // The note keeps its block to itself; text shown later starts a new one.
        newBlockFirst = true;
    }
    leftOutNoteText.block().setUserState(int(std::min<qsizetype>(leftOutLines, INT_MAX)));
}

// Returns how many units from the start of text fit a budget of line ends and shown characters.
// With 1 line and 100 characters, "ab\ncd\nef" gives 5: the first line end uses up the budget and
// the second stops the scan.
qsizetype OutputLineLimiter::fitting(QStringView text, int lines, qsizetype characters) const
{
    // The rest of a line left out costs nothing.
    qsizetype column = inLeftOutLine ? kMaxShownLength : shownInLine;
    qsizetype end = 0;
    while (end < text.size()) {
        const QChar c = text.at(end);
        if (startsNewBlock(c)) {
            if (lines <= 0 && end > 0)
                break;
            --lines;
            column = 0;
            if (c == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n')
                ++end;
        } else if (column < kMaxShownLength) {
            // Text beyond the shown length is free, as it is only counted and not displayed. The
            // test on end lets at least one unit through even with no budget, so a caller that
            // loops over the text moves forward.
            if (characters <= 0 && end > 0)
                break;
            --characters;
            ++column;
        }
        ++end;
    }
    // Takes in the second half of a pair, so the following piece does not begin in the middle of a
    // character.
    if (end < text.size() && text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate())
        ++end;
    return end;
}
