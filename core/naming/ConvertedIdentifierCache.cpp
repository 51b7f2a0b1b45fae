/*
 * Keeps converted names in one table per pair of kind and context, and forgets every table when
 * the settings change. Find and Store do not look at the settings, so Validate has to come before
 * them. Store keeps an entry only for a name its table has already been offered.
 */
#include "naming/ConvertedIdentifierCache.h"

// Every field of Flags has to be compared here: with one left out, entries made under its old
// value would still be given after it changed.
bool ConvertedIdentifierCache::Flags::operator==(const Flags& other) const
{
    return removeNotAllowed == other.removeNotAllowed && removeNotAllowedFirst == other.removeNotAllowedFirst &&
           truncate == other.truncate && removeNonAlnum == other.removeNonAlnum && removeVowels == other.removeVowels &&
           keepNameEnd == other.keepNameEnd && stopNonAlnumAtLimit == other.stopNonAlnumAtLimit &&
           stopVowelsAtLimit == other.stopVowelsAtLimit && nonZeroLevel == other.nonZeroLevel &&
           convertPackageToSchema == other.convertPackageToSchema && emptySchema == other.emptySchema &&
           columnNameCase == other.columnNameCase;
}

std::array<std::string_view, 5> ConvertedIdentifierCache::TextsOf(const Settings& settings)
{
    return {settings.notAllowedReplacement, settings.firstCharReplacement, settings.targetSchema,
            settings.variablePrefix, settings.databaseLocale};
}

void ConvertedIdentifierCache::Validate(const Settings& settings)
{
    const std::array<std::string_view, 5> texts = TextsOf(settings);
    // While m_Valid is false, as at the start and after Clear, even equal settings are taken as
    // new.
    bool same = m_Valid && m_Flags == settings.flags;
    for (size_t index = 0; same && index < texts.size(); ++index)
        same = m_Texts[index] == texts[index];
    if (same)
        return;
    m_Tables.clear();
    // The settings hold only views of the caller's texts, so they are copied into strings that
    // last until the next Validate.
    for (size_t index = 0; index < texts.size(); ++index)
        m_Texts[index] = texts[index];
    m_Flags = settings.flags;
    m_Valid = true;
}

const ConvertedIdentifierCache::Held* ConvertedIdentifierCache::Find(uint64_t kind, std::string_view context,
                                                                     const Yve::U8CString& name) const
{
    for (const auto& table : m_Tables) {
        if (table->kind != kind || table->context != context)
            continue;
        return table->entries.Find(name.bytes());
    }
    return nullptr;
}

void ConvertedIdentifierCache::Store(uint64_t kind, std::string_view context, const Yve::U8CString& name,
                                     const Yve::U8CString& text, uint64_t reasons)
{
    Table* table = nullptr;
    for (const auto& candidate : m_Tables) {
        if (candidate->kind == kind && candidate->context == context) {
            table = candidate.get();
            break;
        }
    }
    if (!table) {
        // The table is made even if nothing is stored this time, since its memo is what remembers
        // that the name was offered.
        m_Tables.push_back(std::make_unique<Table>(Table{kind, std::string(context), {}}));
        table = m_Tables.back().get();
    }
    // Most names are converted once: only one converted again is remembered.
    if (!table->entries.SeenBefore(name.bytes()))
        return;
    // Held has only a view, so the text is first kept in the table's own memo; a view of the
    // caller's text could outlive it.
    table->entries.Store(name.bytes(), Held{table->entries.Keep(text.bytes()), reasons});
}

void ConvertedIdentifierCache::Clear()
{
    m_Tables.clear();
    m_Valid = false;
}
