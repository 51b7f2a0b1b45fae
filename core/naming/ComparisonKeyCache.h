#pragma once
// The comparison keys of name levels (each level as the target writes it,
// reduced to the form under which the target compares names), remembered
// while the settings they were made under stay the same: the same schema and
// table names are compared again for every column and every candidate. The
// target's case rules are options of its description, so a key made before
// an option store is not given after it.

#include "naming/TextMemo.h"

#include "YVEUnicodeString.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class ComparisonKeyCache
{
public:
    // Forgets every key when the descriptions, the reserved-word template or
    // the locale differ from those of the keys held, or an option was stored
    // since they were made.
    void Validate(const void* source, const void* target, const Yve::U8CString& reservedWordTemplate,
                  const Yve::U8CString& locale);
    // The key held for the part, valid until the next Store, Validate or Clear.
    const Yve::U8CString* Find(int code, const Yve::U8CString& part) const;
    const Yve::U8CString& Store(int code, const Yve::U8CString& part, const Yve::U8CString& key);
    // Whether the part was offered here before under the code (see
    // TextMemo::SeenBefore); remembers that it now was.
    bool SeenBefore(int code, const Yve::U8CString& part);
    void Clear();
    // Changes whenever keys are forgotten.
    uint64_t GetEpoch() const { return m_Epoch; }

private:
    using Keys = TextMemo<Yve::U8CString>;
    // Per level code (a run meets a handful), the keys by part text: a
    // lookup hashes the part as it is instead of building a key text.
    std::vector<std::pair<int, Keys>> m_Keys;
    const void* m_Source = nullptr;
    const void* m_Target = nullptr;
    std::string m_ReservedWordTemplate;
    std::string m_Locale;
    uint64_t m_OptionChanges = 0; // the option change count the keys were made under
    uint64_t m_Epoch = 0;
};
