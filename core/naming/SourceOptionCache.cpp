/*
 * Answers option reads from memory and goes to the option wrapper only when nothing held applies.
 * A read by number looks in the number list, a read by name in the small table keyed by the name's
 * address, then in the map keyed by its text. The answers themselves live in the map; the other
 * two hold pointers into it, so Forget empties all of them together. A different set or a new
 * change count makes Find start over before it looks anything up.
 */
#include "naming/SourceOptionCache.h"

#include "options/CYVDBOptionWrapper.h"
#include "options/INIOptionTable.h"
#include "options/IYVDBOptionSet.h"
#include "options/OptionChangeCount.h"
#include "options/OptionValueTraits.h"

#include <cstring>

bool SourceOptionCache::IsQuietRead(IYVDBOptionSet* set, const char* name)
{
    // A text stored in the set, or else in the defaults, or in neither, is
    // read without a trace; any other type is converted and may trace.
    Yve::U8CString tag;
    IYVDBOptionSet* defaults = GetDefaultsValues();
    // The defaults are asked only when the set itself gives no type, so the set's own type decides
    // when both know the name.
    if (!set->GetOptTypeName(name, tag) && (!defaults || !defaults->GetOptTypeName(name, tag)))
        return true;
    return tag.bytes() == OptionValueTraits<Yve::U8CString>::kTag;
}

const SourceOptionCache::Answer* SourceOptionCache::Find(IYVDBOptionSet* set, const char* name, Yve::U8CString& value,
                                                         bool& read)
{
    // The count is taken before the read, so anything stored during the read shows in the
    // comparison made afterwards.
    const uint64_t changeCount = YVDB::OptionChangeCount();
    if (set != m_Set || changeCount != m_ChangeCount) {
        Forget();
        m_Set = set;
        m_ChangeCount = changeCount;
    }
    if (const Answer* recent = FindRecent(name))
        return recent;
    const auto known = m_Answers.find(std::string_view(name));
    if (known != m_Answers.end()) {
        // The slot views the key's text in m_Names, not the caller's buffer, which may be gone or
        // rewritten by the next call.
        Remember(name, known->first, &known->second);
        return &known->second;
    }
    // An option that was not read is held as well, with read false, so asking for it again skips
    // the search too.
    Answer answer;
    answer.read = CYVDBOptionWrapper::GetOptSetParam<Yve::U8CString>(set, name, value);
    if (answer.read)
        answer.text = value;
    read = answer.read;
    // Reading answers nothing new, but a conversion could have stored
    // something: remember only when nothing changed meanwhile.
    if (YVDB::OptionChangeCount() == m_ChangeCount && IsQuietRead(set, name)) {
        // The map's key only views this string, so the string must stay put: a deque grows at its
        // end without moving its elements, where a vector could move short strings and leave keys
        // dangling.
        m_Names.emplace_back(name);
        // An unordered_map keeps its elements in place when it rehashes, so the pointers in the
        // slots and the number list hold until Forget.
        const auto held = m_Answers.emplace(std::string_view(m_Names.back()), answer).first;
        Remember(name, held->first, &held->second);
        return &held->second;
    }
    return nullptr;
}

bool SourceOptionCache::Text(IYVDBOptionSet* set, const char* name, Yve::U8CString& value)
{
    bool read = false;
    const Answer* answer = Find(set, name, value, read);
    if (!answer)
        return read;
    if (answer->read)
        value = answer->text;
    return answer->read;
}

template <class T, class Memo>
bool SourceOptionCache::Converted(IYVDBOptionSet* set, const char* name, const Answer* held, T& value, Memo memo)
{
    // The slot is tried first because a hit there needs no text object for Find to fill.
    const Answer* answer = held ? held : StillHeld(set, name);
    if (!answer) {
        Yve::U8CString text;
        bool read = false;
        answer = Find(set, name, text, read);
        if (!answer) {
            if (!read)
                return false;
            // A text that may not be held is converted again on each call, so whatever its
            // conversion traces is traced each time.
            T converted{};
            OptionValueTraits<T>::FromText(text, converted);
            value = converted;
            return true;
        }
    }
    if (!answer->read)
        return false;
    // The memo is a mutable field of the held answer, filled on first use: one Int call sets
    // asInt, the next copies it, and asBool stays empty until Bool asks.
    std::optional<T>& memoized = memo(*answer);
    if (!memoized) {
        T converted{};
        OptionValueTraits<T>::FromText(answer->text, converted);
        memoized = converted;
    }
    value = *memoized;
    return true;
}

bool SourceOptionCache::Bool(IYVDBOptionSet* set, const char* name, bool& value)
{
    return Converted(
        set, name, nullptr, value, [](const Answer& answer) -> auto& { return answer.asBool; });
}

bool SourceOptionCache::Int(IYVDBOptionSet* set, const char* name, int& value)
{
    return Converted(
        set, name, nullptr, value, [](const Answer& answer) -> auto& { return answer.asInt; });
}

template <class T, class Memo>
bool SourceOptionCache::ConvertedByNumber(IYVDBOptionSet* set, const OptionName& name, T& value, Memo memo)
{
    if (const Answer* held = HeldByNumber(set, name))
        return Converted(set, name.Text(), held, value, memo);
    const bool read = Converted(set, name.Text(), nullptr, value, memo);
    // Held now when its reading was quiet and nothing changed meanwhile.
    if (const Answer* held = StillHeld(set, name.Text())) {
        // With a list of 3 and number 7 the list grows to 8, the new places null and so not held.
        if (m_ByNumber.size() <= name.Number())
            m_ByNumber.resize(name.Number() + 1, nullptr);
        m_ByNumber[name.Number()] = held;
    }
    return read;
}

bool SourceOptionCache::BoolByNumber(IYVDBOptionSet* set, const OptionName& name, bool& value)
{
    return ConvertedByNumber(
        set, name, value, [](const Answer& answer) -> auto& { return answer.asBool; });
}

bool SourceOptionCache::IntByNumber(IYVDBOptionSet* set, const OptionName& name, int& value)
{
    return ConvertedByNumber(
        set, name, value, [](const Answer& answer) -> auto& { return answer.asInt; });
}

const SourceOptionCache::Answer* SourceOptionCache::StillHeld(IYVDBOptionSet* set, const char* name) const
{
    // Only while nothing has changed since the answers were read.
    if (set != m_Set || YVDB::OptionChangeCount() != m_ChangeCount)
        return nullptr;
    // Null may only mean that another name has taken the slot; the map can still hold the answer,
    // which is why Converted goes on to Find.
    return FindRecent(name);
}

size_t SourceOptionCache::SlotOf(const char* address)
{
    // The low three bits are dropped: address 4104 gives 513, and 513 % 64 is slot 1, shared with
    // 4105 to 4111.
    return (reinterpret_cast<uintptr_t>(address) >> 3) % kRecentSlots;
}

const SourceOptionCache::Answer* SourceOptionCache::FindRecent(const char* name) const
{
    const Recent& recent = m_Recent[SlotOf(name)];
    // A null answer marks an unused slot.
    if (recent.address != name || !recent.answer)
        return nullptr;
    // The same address may hold another text by now.
    if (std::strncmp(name, recent.name.data(), recent.name.size()) != 0 || name[recent.name.size()] != '\0')
        return nullptr;
    return recent.answer;
}

void SourceOptionCache::Remember(const char* address, std::string_view name, const Answer* answer)
{
    m_Recent[SlotOf(address)] = {address, name, answer};
}

void SourceOptionCache::Forget()
{
    m_Recent.fill(Recent());
    // The list keeps its length, so numbers met before need no growing again.
    m_ByNumber.assign(m_ByNumber.size(), nullptr);
    m_Answers.clear();
    m_Names.clear();
}

void SourceOptionCache::Clear()
{
    Forget();
    // Callers never pass a null set, so the next call cannot match and starts afresh.
    m_Set = nullptr;
    m_ChangeCount = 0;
}
