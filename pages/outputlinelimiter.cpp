#include "pages/outputlinelimiter.h"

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
    return text.size() - std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLowSurrogate(); });
}

} // namespace

OutputLineLimiter::OutputLineLimiter(QTextDocument* document)
    : document(document)
{
}

void OutputLineLimiter::endLine()
{
    shownInLine = 0;
    hiddenInLine = 0;
    notePosition = -1;
}

QString OutputLineLimiter::note(qsizetype hidden) const
{
    if (fullOutputFile.isEmpty())
        return tr("… (%Ln more character(s) not shown)", nullptr, int(std::min<qsizetype>(hidden, INT_MAX)));
    return tr("… (%Ln more character(s) in %1)", nullptr, int(std::min<qsizetype>(hidden, INT_MAX)))
        .arg(fullOutputFile);
}

void OutputLineLimiter::append(const QString& text)
{
    QTextCharFormat noteFormat;
    noteFormat.setFontItalic(true);
    QTextCursor cursor(document);
    // One change of the document, laid out once.
    cursor.beginEditBlock();
    cursor.movePosition(QTextCursor::End);
    if (notePosition >= 0) {
        // The line goes on: its note is written anew after what follows.
        cursor.setPosition(notePosition, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        notePosition = -1;
    }

    // Shown text gathered up to the next note, so a chunk without cut lines
    // is a single insertion.
    QString shown;
    const auto flushShown = [&] {
        if (!shown.isEmpty())
            cursor.insertText(shown, QTextCharFormat());
        shown.clear();
    };
    const QStringView all(text);
    qsizetype begin = 0;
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
            shownInLine = kMaxShownLength;
        }
        if (end == all.size())
            break;
        if (hiddenInLine > 0) {
            flushShown();
            cursor.insertText(note(hiddenInLine), noteFormat);
        }
        shown += all.at(end);
        endLine();
        begin = end + 1;
    }
    flushShown();
    if (hiddenInLine > 0) {
        notePosition = cursor.position();
        cursor.insertText(note(hiddenInLine), noteFormat);
    }
    cursor.endEditBlock();
}

qsizetype OutputLineLimiter::fitting(QStringView text, int lines, qsizetype characters) const
{
    qsizetype column = shownInLine;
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
            if (characters <= 0 && end > 0)
                break;
            --characters;
            ++column;
        }
        ++end;
    }
    if (end < text.size() && text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate())
        ++end;
    return end;
}
