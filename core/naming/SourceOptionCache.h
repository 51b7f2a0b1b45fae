#pragma once
// The text answers of one option set's options, remembered while no option
// anywhere is stored again: a converter reads the same dozen options for
// every name it converts, and each read is a search through the set and
// the defaults. Only answers whose reading traced nothing are remembered,
// so a faulty option traces on every read as before.

#include "naming/OptionName.h"
#include "options/OptionChangeCount.h"

#include "YVEUnicodeString.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IYVDBOptionSet;

class SourceOptionCache
{
public:
    // What CYVDBOptionWrapper::GetText answers for the option of the set:
    // false when it was not read, else true with its text. The set is
    // never null.
    bool Text(IYVDBOptionSet* set, const char* name, Yve::U8CString& value);
    // The text converted as the option wrapper converts it, the conversion
    // remembered with the text; false (value untouched) when not read.
    bool Bool(IYVDBOptionSet* set, const char* name, bool& value);
    bool Int(IYVDBOptionSet* set, const char* name, int& value);
    // The same for a numbered name: a remembered answer is found by its
    // number, and one already converted is given here, inline.
    bool Bool(IYVDBOptionSet* set, const OptionName& name, bool& value)
    {
        const Answer* held = HeldByNumber(set, name);
        if (held && !held->read)
            return false; // not set: the value stays
        if (!held || !held->asBool)
            return BoolByNumber(set, name, value);
        value = *held->asBool;
        return true;
    }
    bool Int(IYVDBOptionSet* set, const OptionName& name, int& value)
    {
        const Answer* held = HeldByNumber(set, name);
        if (held && !held->read)
            return false; // not set: the value stays
        if (!held || !held->asInt)
            return IntByNumber(set, name, value);
        value = *held->asInt;
        return true;
    }
    void Clear();

private:
    struct Answer
    {
        bool read = false;
        Yve::U8CString text;
        // The text converted, once asked for.
        mutable std::optional<bool> asBool;
        mutable std::optional<int> asInt;
    };
    // Bool and Int: the conversion held in the answer memo gives.
    // held: the answer already found for the name, or null.
    template <class T, class Memo>
    bool Converted(IYVDBOptionSet* set, const char* name, const Answer* held, T& value, Memo memo);
    // The answer held for a numbered name while the set's answers are still
    // those held; Converted then remembers it under the number.
    const Answer* HeldByNumber(IYVDBOptionSet* set, const OptionName& name) const
    {
        if (set != m_Set || YVDB::OptionChangeCount() != m_ChangeCount)
            return nullptr;
        return name.Number() < m_ByNumber.size() ? m_ByNumber[name.Number()] : nullptr;
    }
    bool BoolByNumber(IYVDBOptionSet* set, const OptionName& name, bool& value);
    bool IntByNumber(IYVDBOptionSet* set, const OptionName& name, int& value);
    template <class T, class Memo>
    bool ConvertedByNumber(IYVDBOptionSet* set, const OptionName& name, T& value, Memo memo);
    void Forget();

    // The answer held for the option, read now when not held yet; null
    // when its reading may trace and so is not held: then read tells
    // whether it was read and value holds its text.
    const Answer* Find(IYVDBOptionSet* set, const char* name, Yve::U8CString& value, bool& read);

    // Whether reading the option again would answer the same without a trace.
    static bool IsQuietRead(IYVDBOptionSet* set, const char* name);

    // The answers found lately, by the address of the name asked (the
    // callers pass literals), one per slot: a hit is confirmed by comparing
    // the text, which costs less than hashing it.
    struct Recent
    {
        const char* address = nullptr;
        std::string_view name;
        const Answer* answer = nullptr;
    };
    static constexpr size_t kRecentSlots = 64;
    static size_t SlotOf(const char* address);
    const Answer* FindRecent(const char* name) const;
    // FindRecent for the set, when its answers are still those held.
    const Answer* StillHeld(IYVDBOptionSet* set, const char* name) const;
    void Remember(const char* address, std::string_view name, const Answer* answer);

    IYVDBOptionSet* m_Set = nullptr;
    std::array<Recent, kRecentSlots> m_Recent{};
    uint64_t m_ChangeCount = 0;
    std::deque<std::string> m_Names; // the texts the keys below view
    std::unordered_map<std::string_view, Answer> m_Answers;
    std::vector<const Answer*> m_ByNumber; // by OptionName number; null: not held
};
