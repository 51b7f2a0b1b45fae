// Replace-symbols routine: control-character placeholders in literals.

#include "description/YVDBReplaceSymbols.h"

#include <vector>

namespace {

struct ReplaceSymbol
{
    const char* token;
    const char* replacement;
};

// Applied in this order: a later token works on what the earlier ones left.
constexpr ReplaceSymbol kReplaceSymbols[] = {
    {"DUNMERE_REPLACE_INFORMATION_SEPARATOR_FOUR", "Sep.D"}, // FS, 1C hex
    {"DUNMERE_REPLACE_INFORMATION_SEPARATOR_THREE", "Sep.C"}, // GS, 1D hex
    {"DUNMERE_REPLACE_INFORMATION_SEPARATOR_TWO", "Sep.B"}, // RS, 1E hex
    {"DUNMERE_REPLACE_INFORMATION_SEPARATOR_ONE", "Sep.A"}, // US, 1F hex
    {"DUNMERE_REPLACE_ESCAPE", "Sep.E"}, // ESC, 1B hex
    {"DUNMERE_REPLACE_SUBSTITUTE", "Sep.F"}, // SUB, 1A hex
    {"DUNMERE_REPLACE_END_OF_MEDIUM", "Sep.G"}, // EM, 19 hex
    {"DUNMERE_REPLACE_CANCEL", "Sep.H"}, // CAN, 18 hex
};

constexpr const char* kClosingJoin = "\" + ";
constexpr const char* kOpeningJoin = " + \"";

std::vector<std::string> split(const std::string& text, const std::string& token)
{
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + token.size();
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

// Each occurrence of the token ends the literal, adds the constant and starts
// a new literal; a token at the very start or end leaves no empty literal there.
bool replaceToken(std::string& literal, const ReplaceSymbol& symbol)
{
    const std::vector<std::string> pieces = split(literal, symbol.token);
    if (pieces.size() < 2)
        return false;
    std::string rebuilt;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (i == 0) {
            if (piece != "\"")
                rebuilt += piece + kClosingJoin;
            rebuilt += symbol.replacement;
        } else if (i + 1 < pieces.size()) {
            rebuilt += kOpeningJoin + piece + kClosingJoin + symbol.replacement;
        } else if (piece != "\"") {
            rebuilt += kOpeningJoin + piece;
        }
    }
    literal = rebuilt;
    return true;
}

// The closing quote of the literal opened at open: the next quote that no
// backslash precedes.
std::size_t closingQuote(const std::string& text, std::size_t open)
{
    for (std::size_t at = text.find('"', open + 1); at != std::string::npos; at = text.find('"', at + 1)) {
        if (text[at - 1] != '\\')
            return at;
    }
    return std::string::npos;
}

} // namespace

namespace YVDB {

void HandleDunmereReplaceSymbols(std::string& text)
{
    std::string result;
    std::size_t start = 0;
    for (;;) {
        const std::size_t open = text.find('"', start);
        if (open == std::string::npos)
            break;
        const std::size_t close = closingQuote(text, open);
        // An unclosed literal and everything after it stay as they are.
        if (close == std::string::npos)
            break;
        std::string literal = text.substr(open, close - open + 1);
        result.append(text, start, open - start);
        start = close + 1;
        bool changed = false;
        for (const ReplaceSymbol& symbol : kReplaceSymbols)
            changed = replaceToken(literal, symbol) || changed;
        if (changed)
            result += "(" + literal + ")";
        else
            result += literal;
    }
    result.append(text, start, std::string::npos);
    text = result;
}

} // namespace YVDB
