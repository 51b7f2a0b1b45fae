#pragma once
// Options in libpq's connection-string form (name=value name='a value'),
// read as libpq reads them: blanks end a bare value, a backslash takes the
// character after it as it stands, single quotes hold blanks, and the last
// value of a name is the one kept. A data source's own `pqopt` is such a
// string; psqlodbc hands it to libpq's parser.

#include <QList>
#include <QPair>
#include <QString>

class LibpqOptions
{
public:
    enum class Fault
    {
        None,
        // Written as a connection URI ("postgresql://..."), which libpq reads
        // as a whole: nothing can be added after it.
        Uri,
        // A name with no '=' after it.
        MissingEquals,
        // A quote opened in a value and never closed.
        UnterminatedQuote,
    };

    static LibpqOptions parse(const QString& text);

    Fault fault() const { return m_fault; }
    // Where the fault lies: the word with no '=', or the name whose value
    // opens the quote; empty for a URI.
    QString faultName() const { return m_faultName; }
    // The names and values in their order, unescaped.
    const QList<QPair<QString, QString>>& options() const { return m_options; }
    // The options written again with every value quoted, so whatever follows
    // them after a blank is read as options of its own (a bare value ending
    // in a backslash, or a name with an empty value, would take it in). The
    // text as it stands when it has a fault.
    QString written() const;

private:
    QString m_text;
    Fault m_fault = Fault::None;
    QString m_faultName;
    QList<QPair<QString, QString>> m_options;
};
