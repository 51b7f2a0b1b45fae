/*
 * Holds prepared names in two stages: the first Store of a name fills the single m_Latest slot,
 * and once the table of its side, kind and flags has seen the name, a later Store puts it there.
 * Find asks that table first and the slot second. Validate has to run before Find when a setting
 * may have changed, since neither Find nor Store compares settings.
 */
#include "naming/PreparedNameCache.h"

void PreparedNameCache::Validate(const Yve::U8CString& reservedWordTemplate, const Yve::U8CString& locale)
{
    if (reservedWordTemplate.bytes() == m_ReservedWordTemplate && locale.bytes() == m_Locale)
        return;
    m_Tables.clear();
    m_Latest.held = false;
    m_ReservedWordTemplate = reservedWordTemplate.bytes();
    m_Locale = locale.bytes();
}

const PreparedNameCache::Held* PreparedNameCache::Find(bool target, uint64_t kind, uint64_t flags,
                                                       const Yve::U8CString& name) const
{
    for (const auto& table : m_Tables) {
        if (table->target != target || table->kind != kind || table->flags != flags)
            continue;
        if (const Held* held = table->entries.Find(name.bytes()))
            return held;
        // Store keeps one table per side, kind and flags, so no later table can match; the slot
        // may still hold the name.
        break;
    }
    if (m_Latest.held && m_Latest.target == target && m_Latest.kind == kind && m_Latest.flags == flags &&
        m_Latest.name == name.bytes())
        return &m_Latest.entry;
    return nullptr;
}

void PreparedNameCache::Store(bool target, uint64_t kind, uint64_t flags, const Yve::U8CString& name,
                              const Entry& entry)
{
    Table* table = nullptr;
    for (const auto& candidate : m_Tables) {
        if (candidate->target == target && candidate->kind == kind && candidate->flags == flags) {
            table = candidate.get();
            break;
        }
    }
    if (!table) {
        m_Tables.push_back(std::make_unique<Table>(Table{target, kind, flags, {}}));
        table = m_Tables.back().get();
    }
    if (!table->entries.SeenBefore(name.bytes())) {
        m_Latest.held = true;
        m_Latest.target = target;
        m_Latest.kind = kind;
        m_Latest.flags = flags;
        m_Latest.name = name.bytes();
        m_Latest.result = entry.result.bytes();
        // The held view points into m_Latest.result, so that text is assigned first and must not
        // change without the entry being renewed.
        m_Latest.entry = Held{m_Latest.result, entry.quotedColumn, entry.unenclosedLength};
        return;
    }
    table->entries.Store(name.bytes(),
                         Held{table->entries.Keep(entry.result.bytes()), entry.quotedColumn, entry.unenclosedLength});
}

void PreparedNameCache::Clear()
{
    m_Tables.clear();
    m_Latest.held = false;
    m_ReservedWordTemplate.clear();
    m_Locale.clear();
}
