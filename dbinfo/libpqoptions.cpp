/*
 * Reads an option string in one pass from left to right and writes it back in a form that more
 * options can follow. Parsing either yields the full list of pairs or stops at the first fault
 * with an empty list, keeping the original text in both cases. Writing relies on that: it rebuilds
 * the string from the pairs, or returns the kept text after a fault.
 */
#include "dbinfo/libpqoptions.h"

namespace {

// libpq's isspace() on the bytes of the string: the C locale's blanks (bytes
// of UTF-8 characters beyond ASCII are none).
bool isLibpqBlank(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
        return true;
    default:
        return false;
    }
}

QString quoted(QString value)
{
    // Backslashes go first: a'b becomes a\'b. In the other order the backslash added before the
    // quote would itself be doubled, and the quote would end the value early.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

} // namespace

LibpqOptions LibpqOptions::parse(const QString& text)
{
    LibpqOptions result;
    result.m_text = text;
    if (text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"))) {
        result.m_fault = Fault::Uri;
        return result;
    }
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at < size) {
        if (isLibpqBlank(text.at(at))) {
            ++at;
            continue;
        }
        // The name ends at '=' or at a blank; blanks may stand before the '='.
        const qsizetype nameStart = at;
        while (at < size && text.at(at) != QLatin1Char('=') && !isLibpqBlank(text.at(at)))
            ++at;
        const QString name = text.mid(nameStart, at - nameStart);
        while (at < size && isLibpqBlank(text.at(at)))
            ++at;
        // In "a b=1" the scan skips the blank after a and meets b, so the fault names a. Pairs
        // already read are dropped, so no caller sees half a list.
        if (at >= size || text.at(at) != QLatin1Char('=')) {
            result.m_fault = Fault::MissingEquals;
            result.m_faultName = name;
            result.m_options.clear();
            return result;
        }
        ++at;
        // Blanks after the '=' are skipped: a value left empty at the end
        // takes whatever comes next.
        while (at < size && isLibpqBlank(text.at(at)))
            ++at;
        // For "a= b=1" the scan now stands at b, so a gets the value "b=1".
        QString value;
        if (at < size && text.at(at) == QLatin1Char('\'')) {
            ++at;
            for (;;) {
                if (at >= size) {
                    result.m_fault = Fault::UnterminatedQuote;
                    result.m_faultName = name;
                    result.m_options.clear();
                    return result;
                }
                const QChar c = text.at(at);
                // A backslash as the last character adds nothing, and the next round reports the
                // unterminated quote.
                if (c == QLatin1Char('\\')) {
                    ++at;
                    if (at < size)
                        value += text.at(at++);
                    continue;
                }
                ++at;
                // No blank is needed after the closing quote: the next character that is not blank
                // starts a new name.
                if (c == QLatin1Char('\''))
                    break;
                value += c;
            }
        } else {
            while (at < size && !isLibpqBlank(text.at(at))) {
                if (text.at(at) == QLatin1Char('\\')) {
                    // A backslash at the very end escapes nothing.
                    ++at;
                    if (at < size)
                        value += text.at(at++);
                } else {
                    value += text.at(at++);
                }
            }
        }
        // A repeated name is appended again, so the list can hold several values for it, the later
        // one further on.
        result.m_options.append({name, value});
    }
    return result;
}

QString LibpqOptions::written() const
{
    if (m_fault != Fault::None)
        return m_text;
    QString text;
    for (const auto& option : m_options) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        // An empty value is written as '', which keeps it from taking in the next option.
        text += option.first + QLatin1Char('=') + quoted(option.second);
    }
    return text;
}
