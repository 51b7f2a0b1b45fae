#pragma once
// Normalising a name into the spelling under which the source DBMS stores it:
// a quoted name loses its quotes and keeps its case unless the DBMS folds
// quoted names; a regular name is folded as the DBMS folds unquoted names.
// The first identity is the source (whose rules apply), the second the target.

#include "registry/DBVersionInfo.h"
#include "registry/IdentifierEnclosing.h"
#include "registry/YVDBDatabaseType.h"

#include "YVEUnicodeString.h"

#include <cstddef>
#include <memory>
#include <vector>

// Case codes: 1 upper, 2 lower, anything else leaves the case alone. A null
// name counts as the empty text.
Yve::U8CString NormalizeRegularIdentifier(const char* name, DB_VERSION_INFO source, DB_VERSION_INFO target,
                                          long identifierCase);

// Drops the opening quote text and, only when the name has one, the matching
// closing text ("]" for "["; otherwise the quote itself); doubled closing
// quotes inside become single ones. Then folds by the case code.
Yve::U8CString NormalizeQuotedIdentifier(const char* name, DB_VERSION_INFO source, long quotedIdentifierCase,
                                         const char* quote);

// Chooses between the two above: quoted when the name begins with the quote
// text, with "[" (SQL Server, Sybase), a backquote (MySQL, Access, Ingres,
// SingleStore) or a double quote.
Yve::U8CString NormalizeIdentifier(const char* name, DB_VERSION_INFO source, DB_VERSION_INFO target,
                                   long identifierCase, const char* quote, long quotedIdentifierCase);

// Upper-cases UTF-8 text code point by code point with the library's Unicode
// tables (as U8CString::MakeUpper does), whatever the process locale: "i"
// becomes "I" under a Turkish locale too. Ill-formed UTF-8 throws the
// decoder's exception and leaves the text as it was.
void Utf8MakeUpper(Yve::U8CString& text);

namespace YVDBNormalisation {

constexpr int kNotSupported = -3;

// The quote text a description that cannot tell its own stands for.
const char* DefaultQuoteText(const DB_VERSION_INFO& source);

} // namespace YVDBNormalisation

// What normalising asks of two database descriptions, asked once: a caller
// normalising many names under one pair of descriptions reads it once.
struct NormalisationRules
{
    bool usable = false; // false: the names are given back unchanged
    DB_VERSION_INFO source{};
    DB_VERSION_INFO target{};
    long identifierCase = 0;
    Yve::U8CString quote;
    long quotedCase = 0;
};

// Normalises the name under rules read before.
inline Yve::U8CString NormalizeIdentifier(const char* name, const NormalisationRules& rules)
{
    if (!rules.usable)
        return Yve::U8CString(name);
    return NormalizeIdentifier(name, rules.source, rules.target, rules.identifierCase, rules.quote.c_str(),
                               rules.quotedCase);
}

// The rules asked of two database descriptions. Description is any type with
//   int get_DbmsVersion(DB_VERSION_INFO*);
//   int get_IdentifierCase(long*);
//   int get_QuotedIdentifierCase(long*);
//   int get_IdentifierQuoteChar(char* buf, size_t size, size_t* length);
// (the database description interface). A null source, or a source that cannot
// answer (a negative code other than "not supported"), gives unusable rules.
template <class Description>
NormalisationRules ReadNormalisationRules(const std::shared_ptr<Description>& source,
                                          const std::shared_ptr<Description>& target)
{
    using YVDBNormalisation::kNotSupported;
    NormalisationRules rules;
    if (!source)
        return rules;

    if (source->get_DbmsVersion(&rules.source) < 0)
        return rules;
    if (target)
        target->get_DbmsVersion(&rules.target);

    const int caseResult = source->get_IdentifierCase(&rules.identifierCase);
    if (caseResult == kNotSupported)
        rules.identifierCase = YVDBGetIdentifierCaseGuess(rules.source);
    else if (caseResult < 0)
        return rules;

    size_t quoteLength = 0;
    int quoteResult = source->get_IdentifierQuoteChar(nullptr, 0, &quoteLength);
    if (quoteResult >= 0) {
        std::vector<char> buffer(quoteLength + 1, '\0');
        quoteResult = source->get_IdentifierQuoteChar(buffer.data(), buffer.size(), &quoteLength);
        if (quoteResult >= 0)
            rules.quote = buffer.data();
    }
    if (quoteResult == kNotSupported)
        rules.quote = YVDBNormalisation::DefaultQuoteText(rules.source);
    else if (quoteResult < 0)
        return rules;

    const int quotedResult = source->get_QuotedIdentifierCase(&rules.quotedCase);
    if (quotedResult == kNotSupported)
        rules.quotedCase = YVDBGetQuotedIdentifierCaseGuess(rules.source);
    else if (quotedResult < 0)
        return rules;

    rules.usable = true;
    return rules;
}

// The same in one call, with the rules asked of the two descriptions.
template <class Description>
Yve::U8CString NormalizeIdentifier(const char* name, const std::shared_ptr<Description>& source,
                                   const std::shared_ptr<Description>& target)
{
    return NormalizeIdentifier(name, ReadNormalisationRules(source, target));
}
