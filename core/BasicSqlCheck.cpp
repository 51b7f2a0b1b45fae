#include "BasicSqlCheck.h"

#include <locale>
#include <regex>

namespace {

const char* const kKeywordPattern =
    "\\bSELECT\\b|\\bFROM\\b|\\bINSERT\\b|\\bADD\\b|\\bDROP\\b|\\bCHECK\\b|\\bCASE\\b|\\bAND\\b|\\bJOIN\\b|"
    "\\bCREATE\\b|\\bDATABASE\\b|\\bDELETE\\b|\\bSET\\b|\\bLIKE\\b|\\bOR\\b|\\bUPDATE\\b|\\bVALUES\\b|"
    "\\bUNIQUE\\b|\\bWHERE\\b";

// Classified with the classic locale whatever the program's global locale
// is, so word characters stay ASCII and case folding stays ASCII.
// Built on first use as well, so a caller in another file's static
// initialiser does not find it unconstructed.
const std::regex& keywordExpression()
{
    static const std::regex expression = [] {
        std::regex built;
        built.imbue(std::locale::classic());
        built.assign(kKeywordPattern, std::regex::ECMAScript | std::regex::icase);
        return built;
    }();
    return expression;
}

// Compiled before main, once.
const std::regex& irx = keywordExpression();

} // namespace

namespace BasicSqlCheck {

bool CheckHasKeywords(std::string_view text)
{
    return std::regex_search(text.begin(), text.end(), keywordExpression());
}

bool CheckHasKeywords(const Yve::U8CString& text)
{
    return CheckHasKeywords(std::string_view(text.c_str()));
}

bool CheckHasKeywordsStdString(const std::string& text)
{
    return CheckHasKeywords(std::string_view(text));
}

} // namespace BasicSqlCheck
