#pragma once
// Answers remembered by a text, packed: the texts are kept in a TextStore,
// the answers in one list, and an open-addressing index finds them. Most
// names of a run are remembered once and never asked for again, so what a
// remembered answer costs counts: here its text's bytes, a list entry and
// two index slots, where a node-based map cost two heap blocks with their
// bookkeeping and a hash table that rehashed every node as it grew.

#include "naming/TextStore.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

template <class Answer> class TextMemo
{
public:
    // The answer remembered for the text, or null. An answer stays where it
    // is until Clear.
    const Answer* Find(std::string_view text) const
    {
        if (m_Slots.empty())
            return nullptr;
        const Slot& slot = m_Slots[SlotOf(text, HashOf(text))];
        return slot.entry == 0 ? nullptr : &m_Entries[slot.entry - 1].answer;
    }
    // Remembers the answer for the text, replacing one remembered before.
    Answer& Store(std::string_view text, Answer answer)
    {
        if ((m_Entries.size() + 1) * 2 > m_Slots.size())
            Reindex(m_Slots.empty() ? 16 : m_Slots.size() * 2);
        const size_t hash = HashOf(text);
        Slot& slot = m_Slots[SlotOf(text, hash)];
        if (slot.entry != 0)
            return m_Entries[slot.entry - 1].answer = std::move(answer);
        m_Entries.push_back(Entry{m_Texts.Keep(text), hash, std::move(answer)});
        slot = Slot{static_cast<uint32_t>(m_Entries.size()), TagOf(hash)};
        return m_Entries.back().answer;
    }
    // A copy of a text an answer views, kept as long as the answers.
    std::string_view Keep(std::string_view text) { return m_Texts.Keep(text); }
    // Whether the text was offered here before, remembering that it now
    // was. A cache that stores an answer only for a text seen again spends
    // a few bytes, not an entry, on each text met once. Only part of a hash
    // is held, so a text may pass for seen when it was not; it is then
    // stored early, which costs room, not correctness.
    bool SeenBefore(std::string_view text)
    {
        if ((m_SightCount + 1) * 2 > m_Sights.size())
            ReindexSights(m_Sights.empty() ? 16 : m_Sights.size() * 2);
        const uint32_t tag = TagOf(HashOf(text));
        const size_t mask = m_Sights.size() - 1;
        for (size_t at = SightSlotOf(tag) & mask;; at = (at + 1) & mask) {
            if (m_Sights[at] == tag)
                return true;
            if (m_Sights[at] == 0) {
                m_Sights[at] = tag;
                ++m_SightCount;
                return false;
            }
        }
    }
    void Clear()
    {
        m_Entries.clear();
        m_Slots.clear();
        m_Texts.Clear();
        m_Sights.clear();
        m_SightCount = 0;
    }

private:
    struct Entry
    {
        std::string_view text; // kept in m_Texts
        size_t hash;
        Answer answer;
    };
    // An entry's position plus one (0: empty) and the upper half of its
    // hash, so a probe reads an entry only when the hashes match.
    struct Slot
    {
        uint32_t entry = 0;
        uint32_t tag = 0;
    };

    static size_t HashOf(std::string_view text) { return std::hash<std::string_view>()(text); }
    static uint32_t TagOf(size_t hash) { return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32) | 1u; }
    // The slot holding the text, or the empty one where it would go.
    size_t SlotOf(std::string_view text, size_t hash) const
    {
        const size_t mask = m_Slots.size() - 1;
        const uint32_t tag = TagOf(hash);
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = m_Slots[at];
            if (slot.entry == 0)
                return at;
            if (slot.tag == tag && m_Entries[slot.entry - 1].text == text)
                return at;
        }
    }
    void Reindex(size_t slotCount)
    {
        m_Slots.assign(slotCount, Slot());
        const size_t mask = slotCount - 1;
        for (size_t index = 0; index < m_Entries.size(); ++index) {
            size_t at = m_Entries[index].hash & mask;
            while (m_Slots[at].entry != 0)
                at = (at + 1) & mask;
            m_Slots[at] = Slot{static_cast<uint32_t>(index + 1), TagOf(m_Entries[index].hash)};
        }
    }

    // SeenBefore holds a text's tag (never 0) alone, and finds its slot from
    // the tag's bits above the one TagOf sets.
    static size_t SightSlotOf(uint32_t tag) { return tag >> 1; }
    void ReindexSights(size_t slotCount)
    {
        std::vector<uint32_t> old(slotCount, 0);
        old.swap(m_Sights);
        const size_t mask = slotCount - 1;
        for (const uint32_t tag : old) {
            if (tag == 0)
                continue;
            size_t at = SightSlotOf(tag) & mask;
            while (m_Sights[at] != 0)
                at = (at + 1) & mask;
            m_Sights[at] = tag;
        }
    }

    std::deque<Entry> m_Entries; // a deque: growing moves no answer
    TextStore m_Texts;
    std::vector<Slot> m_Slots; // a power of two in size, at most half full
    std::vector<uint32_t> m_Sights; // tags; a power of two in size, at most half full
    size_t m_SightCount = 0;
};
