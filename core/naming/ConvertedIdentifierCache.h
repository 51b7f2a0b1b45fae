#pragma once
// Converted name parts (the text and the reasons it differs), remembered
// while every setting the conversion reads stays the same: the column names
// of one table recur in the next, and a conversion walks the name several
// times. The caller describes its settings with a view; any difference from
// the settings of the entries held forgets them all.

#include "naming/TextMemo.h"

#include "YVEUnicodeString.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ConvertedIdentifierCache
{
public:
    // Everything a conversion reads besides the name, its kind, its context
    // and the bound descriptions (binding another description clears the cache).
    struct Flags
    {
        bool removeNotAllowed = false;
        bool removeNotAllowedFirst = false;
        bool truncate = false;
        bool removeNonAlnum = false;
        bool removeVowels = false;
        bool keepNameEnd = false;
        bool stopNonAlnumAtLimit = false;
        bool stopVowelsAtLimit = false;
        bool nonZeroLevel = false;
        bool convertPackageToSchema = false;
        int emptySchema = 0;
        uint64_t columnNameCase = 0;

        bool operator==(const Flags& other) const;
    };
    struct Settings
    {
        std::string_view notAllowedReplacement;
        std::string_view firstCharReplacement;
        std::string_view targetSchema;
        std::string_view variablePrefix;
        std::string_view databaseLocale;
        Flags flags;
    };

    // An entry as it is held: its text kept with the cache's keys.
    struct Held
    {
        std::string_view text;
        uint64_t reasons = 0;

        Yve::U8CString Text() const
        {
            return text.empty() ? Yve::U8CString() : Yve::U8CString(text.data(), text.size());
        }
    };

    void Validate(const Settings& settings);
    const Held* Find(uint64_t kind, std::string_view context, const Yve::U8CString& name) const;
    void Store(uint64_t kind, std::string_view context, const Yve::U8CString& name, const Yve::U8CString& text,
               uint64_t reasons);
    void Clear();

private:
    // The texts of a settings view, in the order the view declares them.
    static std::array<std::string_view, 5> TextsOf(const Settings& settings);

    struct Table
    {
        uint64_t kind;
        std::string context;
        TextMemo<Held> entries;
    };
    bool m_Valid = false;
    std::array<std::string, 5> m_Texts;
    Flags m_Flags;
    std::vector<std::unique_ptr<Table>> m_Tables;
};
