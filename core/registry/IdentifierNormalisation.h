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

// Upper-cases UTF-8 text code point by code point with the C library's towupper
// under the current locale. Ill-formed UTF-8 throws the decoder's exception and
// leaves the text as it was.
void Utf8MakeUpper(Yve::U8CString& text);

namespace YVDBNormalisation {

constexpr int kNotSupported = -3;

// The quote text a description that cannot tell its own stands for.
const char* DefaultQuoteText(const DB_VERSION_INFO& source);

} // namespace YVDBNormalisation

// The same, with the identities and case rules asked of two database
// descriptions. Description is any type with
//   int get_DbmsVersion(DB_VERSION_INFO*);
//   int get_IdentifierCase(long*);
//   int get_QuotedIdentifierCase(long*);
//   int get_IdentifierQuoteChar(char* buf, size_t size, size_t* length);
// (the database description interface). A null source, or a source that cannot
// answer (a negative code other than "not supported"), gives the name back.
template <class Description>
Yve::U8CString NormalizeIdentifier(const char* name, const std::shared_ptr<Description>& source,
                                   const std::shared_ptr<Description>& target)
{
    using YVDBNormalisation::kNotSupported;
    const Yve::U8CString unchanged(name);
    if (!source) return unchanged;

    DB_VERSION_INFO sourceIdentity;
    if (source->get_DbmsVersion(&sourceIdentity) < 0) return unchanged;
    DB_VERSION_INFO targetIdentity;
    if (target) target->get_DbmsVersion(&targetIdentity);

    long identifierCase = 0;
    const int caseResult = source->get_IdentifierCase(&identifierCase);
    if (caseResult == kNotSupported) identifierCase = YVDBGetIdentifierCaseGuess(sourceIdentity);
    else if (caseResult < 0) return unchanged;

    Yve::U8CString quote;
    size_t quoteLength = 0;
    int quoteResult = source->get_IdentifierQuoteChar(nullptr, 0, &quoteLength);
    if (quoteResult >= 0) {
        std::vector<char> buffer(quoteLength + 1, '\0');
        quoteResult = source->get_IdentifierQuoteChar(buffer.data(), buffer.size(), &quoteLength);
        if (quoteResult >= 0) quote = buffer.data();
    }
    if (quoteResult == kNotSupported) quote = YVDBNormalisation::DefaultQuoteText(sourceIdentity);
    else if (quoteResult < 0) return unchanged;

    long quotedCase = 0;
    const int quotedResult = source->get_QuotedIdentifierCase(&quotedCase);
    if (quotedResult == kNotSupported) quotedCase = YVDBGetQuotedIdentifierCaseGuess(sourceIdentity);
    else if (quotedResult < 0) return unchanged;

    return NormalizeIdentifier(name, sourceIdentity, targetIdentity, identifierCase, quote.c_str(), quotedCase);
}
