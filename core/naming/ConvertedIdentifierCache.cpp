#include "naming/ConvertedIdentifierCache.h"

bool ConvertedIdentifierCache::SameFlags(const Settings& left, const Settings& right)
{
    return left.removeNotAllowed == right.removeNotAllowed && left.removeNotAllowedFirst == right.removeNotAllowedFirst &&
           left.truncate == right.truncate && left.removeNonAlnum == right.removeNonAlnum &&
           left.removeVowels == right.removeVowels && left.keepNameEnd == right.keepNameEnd &&
           left.stopNonAlnumAtLimit == right.stopNonAlnumAtLimit && left.stopVowelsAtLimit == right.stopVowelsAtLimit &&
           left.nonZeroLevel == right.nonZeroLevel && left.convertPackageToSchema == right.convertPackageToSchema &&
           left.emptySchema == right.emptySchema && left.columnNameCase == right.columnNameCase;
}

void ConvertedIdentifierCache::Validate(const Settings& settings)
{
    const OwnedSettings& held = m_Settings;
    if (m_Valid && SameFlags(held.flags, settings) && held.notAllowedReplacement == settings.notAllowedReplacement &&
        held.firstCharReplacement == settings.firstCharReplacement && held.targetSchema == settings.targetSchema &&
        held.variablePrefix == settings.variablePrefix && held.databaseLocale == settings.databaseLocale &&
        held.characterLocale == settings.characterLocale)
        return;
    m_Tables.clear();
    m_Settings.notAllowedReplacement = settings.notAllowedReplacement;
    m_Settings.firstCharReplacement = settings.firstCharReplacement;
    m_Settings.targetSchema = settings.targetSchema;
    m_Settings.variablePrefix = settings.variablePrefix;
    m_Settings.databaseLocale = settings.databaseLocale;
    m_Settings.characterLocale = settings.characterLocale;
    m_Settings.flags = settings;
    m_Settings.flags.notAllowedReplacement = {};
    m_Settings.flags.firstCharReplacement = {};
    m_Settings.flags.targetSchema = {};
    m_Settings.flags.variablePrefix = {};
    m_Settings.flags.databaseLocale = {};
    m_Settings.flags.characterLocale = {};
    m_Valid = true;
}

const ConvertedIdentifierCache::Entry* ConvertedIdentifierCache::Find(uint64_t kind, std::string_view context,
                                                                      const Yve::U8CString& name) const
{
    for (const auto& table : m_Tables) {
        if (table->kind != kind || table->context != context) continue;
        const auto found = table->entries.find(name.bytes());
        return found == table->entries.end() ? nullptr : &found->second;
    }
    return nullptr;
}

void ConvertedIdentifierCache::Store(uint64_t kind, std::string_view context, const Yve::U8CString& name, Entry entry)
{
    Table* table = nullptr;
    for (const auto& candidate : m_Tables) {
        if (candidate->kind == kind && candidate->context == context) {
            table = candidate.get();
            break;
        }
    }
    if (!table) {
        m_Tables.push_back(std::make_unique<Table>(Table{kind, std::string(context), {}}));
        table = m_Tables.back().get();
    }
    table->entries[name.bytes()] = std::move(entry);
}

void ConvertedIdentifierCache::Clear()
{
    m_Tables.clear();
    m_Valid = false;
}
