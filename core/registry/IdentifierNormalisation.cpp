#include "registry/IdentifierNormalisation.h"

#include "YVEUnicodeChar.h"

#include <utf8.h>

#include <cstring>
#include <iterator>
#include <string>

namespace {

Yve::U8CString foldCase(Yve::U8CString text, long caseCode)
{
    if (caseCode == kIdentifierCaseUpper)
        text.MakeUpper();
    else if (caseCode == kIdentifierCaseLower)
        text.MakeLower();
    return text;
}

bool startsWith(const char* name, const char* prefix)
{
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

} // namespace

Yve::U8CString NormalizeRegularIdentifier(const char* name, DB_VERSION_INFO source, DB_VERSION_INFO target,
                                          long identifierCase)
{
    Yve::U8CString result(name);
    if (target.dbType == YVDB_DB_HIRDB)
        return result;
    switch (source.dbType) {
    case YVDB_DB_MySQL:
    case YVDB_DB_SingleStoreDB:
    case YVDB_DB_MSSQL:
    case YVDB_DB_SYBASE:
    case YVDB_DB_ACCESS:
    case YVDB_DB_INGRES:
        return result;
    case YVDB_DB_DB2:
    case YVDB_DB_ORA:
    case YVDB_DB_SAP_HANA:
        return result.MakeUpper();
    default:
        return foldCase(result, identifierCase);
    }
}

Yve::U8CString NormalizeQuotedIdentifier(const char* name, DB_VERSION_INFO /*source*/, long quotedIdentifierCase,
                                         const char* quote)
{
    const Yve::U8CString opening(quote);
    const Yve::U8CString closing(opening.compare("[") == 0 ? "]" : opening.c_str());
    Yve::U8CString inner = Yve::U8CString(name).Mid(opening.GetLength());
    if (!closing.IsEmpty()) {
        const int closingLength = closing.GetLength();
        // A name that opens a quote without closing it keeps its last character.
        if (inner.GetLength() >= closingLength && inner.Right(closingLength).compare(closing.c_str()) == 0)
            inner = inner.Left(inner.GetLength() - closingLength);
        Yve::U8CString doubled(closing);
        doubled += closing;
        inner.Replace(doubled.c_str(), closing.c_str());
    }
    return foldCase(inner, quotedIdentifierCase);
}

Yve::U8CString NormalizeIdentifier(const char* name, DB_VERSION_INFO source, DB_VERSION_INFO target,
                                   long identifierCase, const char* quote, long quotedIdentifierCase)
{
    const char* text = name != nullptr ? name : "";
    const char* quoteText = nullptr;
    if (quote != nullptr && *quote != '\0' && startsWith(text, quote)) {
        quoteText = quote;
    } else if (text[0] == '[' && (source.dbType == YVDB_DB_MSSQL || source.dbType == YVDB_DB_SYBASE)) {
        quoteText = "[";
    } else if (text[0] == '`' && (source.dbType == YVDB_DB_MySQL || source.dbType == YVDB_DB_ACCESS ||
                                  source.dbType == YVDB_DB_INGRES || source.dbType == YVDB_DB_SingleStoreDB)) {
        quoteText = "`";
    } else if (text[0] == '"') {
        quoteText = "\"";
    }
    if (quoteText != nullptr)
        return NormalizeQuotedIdentifier(text, source, quotedIdentifierCase, quoteText);
    return NormalizeRegularIdentifier(text, source, target, identifierCase);
}

void Utf8MakeUpper(Yve::U8CString& text)
{
    const std::string& bytes = text.bytes();
    // Counting first validates the whole text before anything is converted.
    const auto count = utf8::distance(bytes.begin(), bytes.end());
    std::u32string codepoints;
    codepoints.reserve(static_cast<size_t>(count));
    for (auto it = bytes.begin(); it != bytes.end();)
        codepoints.push_back(utf8::next(it, bytes.end()));
    std::string upper;
    upper.reserve(bytes.size());
    for (char32_t c : codepoints)
        utf8::append(Yve::UnicodeToUpper(static_cast<uint32_t>(c)), std::back_inserter(upper));
    text = Yve::U8CString(upper);
}

namespace YVDBNormalisation {

const char* DefaultQuoteText(const DB_VERSION_INFO& source)
{
    switch (source.dbType) {
    case YVDB_DB_MySQL:
    case YVDB_DB_SingleStoreDB:
    case YVDB_DB_INGRES:
        return "`";
    default:
        return "\"";
    }
}

} // namespace YVDBNormalisation
