#pragma once
// Name parts as the bound source or target writes them, remembered while
// the settings they were prepared under stay the same: the same schema,
// table and column names are prepared again for every name of a run, and a
// preparation walks the name character by character several times.
//
// The converter clears the cache whenever it binds a description; the
// settings the cache checks itself are those a caller may change between
// two names (reserved-word template, database locale).

#include "naming/TextMemo.h"

#include "YVEUnicodeString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class PreparedNameCache
{
public:
    struct Entry
    {
        Yve::U8CString result;
        // A column enclosed in double quotes: the report lists it (under the
        // unenclosed name, the text after the opening quote) each time it is
        // prepared for the report.
        bool quotedColumn = false;
        uint32_t unenclosedLength = 0;

        Yve::U8CString Unenclosed() const { return Yve::U8CString(result.bytes().data() + 1, unenclosedLength); }
    };

    // An entry as it is held: its texts kept with the cache's keys.
    struct Held
    {
        std::string_view result;
        bool quotedColumn = false;
        uint32_t unenclosedLength = 0;

        Yve::U8CString Result() const
        {
            return result.empty() ? Yve::U8CString() : Yve::U8CString(result.data(), result.size());
        }
        Yve::U8CString Unenclosed() const { return Yve::U8CString(result.data() + 1, unenclosedLength); }
    };

    // Forgets every entry when a setting differs from those of the entries held.
    void Validate(const Yve::U8CString& reservedWordTemplate, const Yve::U8CString& locale);
    // The entry held for the name, valid until the next Store, Validate or Clear.
    const Held* Find(bool target, uint64_t kind, uint64_t flags, const Yve::U8CString& name) const;
    // Remembers a name prepared for the second time; a name met first is
    // held only until the next Store, as converting a name prepares its last
    // level twice and most names are met once.
    void Store(bool target, uint64_t kind, uint64_t flags, const Yve::U8CString& name, const Entry& entry);
    void Clear();

private:
    struct Table
    {
        bool target;
        uint64_t kind;
        uint64_t flags;
        TextMemo<Held> entries;
    };
    // The latest name stored on its first sight.
    struct Latest
    {
        bool held = false;
        bool target = false;
        uint64_t kind = 0;
        uint64_t flags = 0;
        std::string name;
        std::string result;
        Held entry;
    };
    Latest m_Latest;
    // A run prepares names of a handful of kinds, so the tables are searched
    // in turn; each is held by pointer so an entry stays put as tables are added.
    std::vector<std::unique_ptr<Table>> m_Tables;
    std::string m_ReservedWordTemplate;
    std::string m_Locale;
};
