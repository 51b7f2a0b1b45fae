#include "naming/CNormalizeName.h"

#include "naming/NamingDescriptionAccess.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "options/CYVDBOptionWrapper.h"
#include "options/OptionValueTraits.h"
#include "registry/DbInfoQueries.h"
#include "registry/IdentifierEnclosing.h"
#include "registry/NamingHelpers.h"

#include <cstring>

CNormalizeName::CNormalizeName() = default;

CNormalizeName::~CNormalizeName() = default;

void CNormalizeName::ReadFacts(const std::shared_ptr<IYVDBDatabaseInfo2>& info, DescriptionFacts& facts)
{
    facts.info = info.get();
    facts.version = YVDBNaming::IdentityOf(info);
    facts.open = YVDBNamingHelpers::CodepointText(GetDBMSEncloseCharOpen(facts.version));
    facts.close = YVDBNamingHelpers::CodepointText(GetDBMSEncloseCharClose(facts.version));
}

bool CNormalizeName::StillDescribes(const std::shared_ptr<IYVDBDatabaseInfo2>& info, const DescriptionFacts& facts)
{
    if (info.get() != facts.info)
        return false;
    if (!info)
        return true;
    // As IdentityOf asks, without copying the handle: the record as the
    // description leaves it, whatever it answers.
    DB_VERSION_INFO version;
    (void)info->get_DbmsVersion(&version);
    const DB_VERSION_INFO& held = facts.version;
    // Field by field, without a call: this is asked for every name.
    return ((version.dbType ^ held.dbType) | (version.subType ^ held.subType) | (version.major ^ held.major) |
            (version.minor ^ held.minor) | (version.version3 ^ held.version3) | (version.reserved ^ held.reserved) |
            (version.secondDbType ^ held.secondDbType) | (version.secondSubType ^ held.secondSubType) |
            (version.secondMajor ^ held.secondMajor) | (version.secondMinor ^ held.secondMinor) |
            (version.secondVersion3 ^ held.secondVersion3) | (version.secondReserved ^ held.secondReserved)) == 0;
}

void CNormalizeName::FollowBoundDescriptions()
{
    const bool sourceHolds = StillDescribes(m_Source, m_SourceFacts);
    const bool targetHolds = StillDescribes(m_Target, m_TargetFacts);
    if (sourceHolds && targetHolds)
        return;
    if (!sourceHolds)
        ReadFacts(m_Source, m_SourceFacts);
    if (!targetHolds)
        ReadFacts(m_Target, m_TargetFacts);
    ForgetIdentityAnswers();
}

void CNormalizeName::ForgetIdentityAnswers()
{
    // The repositories keep the layout and the names of their binding.
    m_Remembered.ForgetIdentity();
}

// The source's options are read for every name: their texts come from the
// converter's cache, converted as the wrapper converts them.
bool CNormalizeName::SourceBool(const char* option)
{
    bool value = false;
    if (!m_Source) {
        CYVDBOptionWrapper::GetStrParam<bool>(m_Source, option, value);
        return value;
    }
    m_Remembered.sourceOptions.Bool(m_Source.get(), option, value);
    return value;
}

int CNormalizeName::SourceInt(const char* option)
{
    int value = 0;
    if (!m_Source) {
        CYVDBOptionWrapper::GetStrParam<int>(m_Source, option, value);
        return value;
    }
    m_Remembered.sourceOptions.Int(m_Source.get(), option, value);
    return value;
}

bool CNormalizeName::SourceBool(const OptionName& option)
{
    bool value = false;
    if (!m_Source) {
        CYVDBOptionWrapper::GetStrParam<bool>(m_Source, option.Text(), value);
        return value;
    }
    m_Remembered.sourceOptions.Bool(m_Source.get(), option, value);
    return value;
}

int CNormalizeName::SourceInt(const OptionName& option)
{
    int value = 0;
    if (!m_Source) {
        CYVDBOptionWrapper::GetStrParam<int>(m_Source, option.Text(), value);
        return value;
    }
    m_Remembered.sourceOptions.Int(m_Source.get(), option, value);
    return value;
}

Yve::U8CString CNormalizeName::SourceText(const char* option)
{
    Yve::U8CString value;
    if (!m_Source || std::strcmp(option, "BodyXML") == 0)
        CYVDBOptionWrapper::GetParam(m_Source, option, value);
    else
        m_Remembered.sourceOptions.Text(m_Source.get(), option, value);
    return value;
}

void CNormalizeName::Init(std::shared_ptr<IYVDBDatabaseInfo2> source, std::shared_ptr<IYVDBDatabaseInfo2> target)
{
    // A new run: the report lists the names of this run only, and every
    // remembered answer is asked again.
    m_ReportMap.clear();
    m_Remembered.ForgetRun();
    SetSource(source);
    // SetTarget reads its option from the source bound just before.
    SetTarget(target);
    ReadLocaleOption(source);
}

void CNormalizeName::SetSource(std::shared_ptr<IYVDBDatabaseInfo2> source)
{
    ForgetIdentityAnswers();
    m_Remembered.sourceOptions.Clear();
    m_Source = std::move(source);
    ReadFacts(m_Source, m_SourceFacts);
    m_SourceIdentifierCase = YVDBNaming::IdentifierCaseOf(m_Source);
    m_SourceQuotedIdentifierCase = YVDBNaming::QuotedIdentifierCaseOf(m_Source);
    if (SourceBool("CASE_SENSITIVE_COLLATION")) {
        m_SourceQuotedIdentifierCase = 3;
        m_SourceIdentifierCase = 3;
    }
    if (SourceBool("QUOTE_IDENTIFIERS"))
        m_SourceIdentifierCase = m_SourceQuotedIdentifierCase;
    const bool progressOpenEdge = SourceText("PROGRESS_OPEN_EDGE").bytes() == "Yes";
    m_SourceRepository.Init(SourceVersion(), static_cast<int>(m_SourceQuotedIdentifierCase), progressOpenEdge);
    m_SourceRepository.SetIdentifierCase(static_cast<int>(m_SourceIdentifierCase));
}

void CNormalizeName::SetTarget(std::shared_ptr<IYVDBDatabaseInfo2> target)
{
    ForgetIdentityAnswers();
    m_Target = std::move(target);
    ReadFacts(m_Target, m_TargetFacts);
    m_TargetIdentifierCase = YVDBNaming::IdentifierCaseOf(m_Target);
    m_TargetQuotedIdentifierCase = YVDBNaming::QuotedIdentifierCaseOf(m_Target);
    if (SourceBool("CASE_SENSITIVE_COLLATION")) {
        m_TargetQuotedIdentifierCase = 3;
        m_TargetIdentifierCase = 3;
    }
    m_TargetRepository.Init(TargetVersion(), static_cast<int>(m_TargetQuotedIdentifierCase), false);
    if (m_TargetIdentifierCase == 4)
        m_TargetRepository.SetIdentifierCase(4);
}

void CNormalizeName::ReadLocaleOption(std::shared_ptr<IYVDBDatabaseInfo2> info)
{
    if (!info)
        return;
    ReadLocaleOptionOf(YVDBNaming::SessionOf(info));
}

void CNormalizeName::ReadLocaleOptionOf(const std::shared_ptr<IYVDBDatabaseInfo>& session)
{
    if (!session)
        return;
    // Read for every prepared name: remembered per session. The weak
    // handle keeps a later session at the same address from passing for it.
    const bool sameSession = !m_Remembered.localeSession.owner_before(session) &&
                             !session.owner_before(m_Remembered.localeSession) && !m_Remembered.localeSession.expired();
    if (!sameSession) {
        m_Remembered.sessionOptions.Clear();
        m_Remembered.localeSession = session;
    }
    Yve::U8CString locale;
    m_Remembered.sessionOptions.Text(session.get(), "DATABASE_LOCALE", locale);
    if (std::strcmp(m_DatabaseLocale.c_str(), locale.c_str()) != 0 ||
        m_DatabaseLocale.GetByteLength() != std::strlen(locale.c_str()))
        m_DatabaseLocale = locale.c_str();
}

void CNormalizeName::SetTranslateRules(bool removeNotAllowed, const char* notAllowedReplacement,
                                       bool removeNotAllowedFirst, const char* firstCharReplacement, bool truncate,
                                       bool removeNonAlnum, const char* targetSchema, bool /*unused*/,
                                       const char* sourceSchema, const char* reservedWordTemplate,
                                       int64_t sourceQuotedCase, int64_t targetQuotedCase, uint64_t columnNameCase,
                                       const char* variablePrefix)
{
    m_RemoveNotAllowedChars = removeNotAllowed;
    if (notAllowedReplacement)
        m_NotAllowedCharReplacement = notAllowedReplacement;
    m_RemoveNotAllowedFirstChars = removeNotAllowedFirst;
    if (firstCharReplacement)
        m_FirstCharReplacement = firstCharReplacement;
    m_TruncateToMaxLength = truncate;
    m_RemoveNonAlnumIfTooLong = removeNonAlnum;
    if (targetSchema)
        m_TargetSchema = targetSchema;
    if (sourceSchema)
        m_SourceSchema = sourceSchema;
    if (reservedWordTemplate)
        m_ReservedWordTemplate = reservedWordTemplate;
    m_SourceQuotedIdentifierCase = sourceQuotedCase;
    if (targetQuotedCase >= 1 && targetQuotedCase <= 4) {
        m_TargetQuotedIdentifierCase = targetQuotedCase;
    } else {
        const Operation operation(*this);
        m_TargetQuotedIdentifierCase = YVDBGetQuotedIdentifierCaseGuess(TargetVersion());
    }
    m_ColumnNameCase = columnNameCase;
    if (variablePrefix)
        m_VariablePrefix = variablePrefix;
    if (!truncate) {
        m_RemoveNonAlnumIfTooLong = false;
        m_RemoveVowelsIfTooLong = false;
    }
}

void CNormalizeName::SetAdditionalTranslateRules(bool removeVowels, bool keepNameEnd, bool stopNonAlnumAtLimit,
                                                 bool stopVowelsAtLimit)
{
    m_RemoveVowelsIfTooLong = removeVowels;
    m_KeepNameEnd = keepNameEnd;
    m_StopNonAlnumRemovalAtLimit = stopNonAlnumAtLimit;
    m_StopVowelRemovalAtLimit = stopVowelsAtLimit;
}

void CNormalizeName::SetParamTargetName(const TargetNameMap& names)
{
    if (names.empty() || &names == &m_ParamTargetNames)
        return;
    m_ParamTargetNames = names;
}
