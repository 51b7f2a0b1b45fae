// The converter's defaults, its binding to a source and a target, the
// options it reads there and the rule setters.

#include "NamingTestKit.h"

#include "options/OptionChangeCount.h"
#include "registry/IdentifierEnclosing.h"

#include <gtest/gtest.h>

using namespace namingtest;

// Puts a CNormalizeName into a known state and reads its public members back; nearly all checks
// look at stored settings, not at converted names. Tests that need a source and a target use
// BoundConverter: an option is stored on one of its descriptions, then Rebind lets the converter
// take its identifier cases and repository layout from there again. EMPTY_SCHEMA is different,
// since OmitSchemaOption looks it up when called and needs no Rebind. The setter tests depend on
// the order of calls, because a later call may keep, replace or switch off what an earlier one
// stored.
TEST(ConverterSetup, FreshConverterHasTheDocumentedDefaults)
{
    CNormalizeName converter;
    EXPECT_EQ(converter.m_SourceIdentifierCase, 1);
    EXPECT_EQ(converter.m_TargetIdentifierCase, 1);
    EXPECT_EQ(converter.m_SourceQuotedIdentifierCase, 3);
    EXPECT_EQ(converter.m_TargetQuotedIdentifierCase, 3);
    EXPECT_EQ(converter.m_VariablePrefix, "v_");
    EXPECT_TRUE(converter.m_TruncateToMaxLength);
    for (bool flag :
         {converter.m_RemoveNotAllowedChars, converter.m_RemoveNotAllowedFirstChars,
          converter.m_RemoveNonAlnumIfTooLong, converter.m_RemoveVowelsIfTooLong, converter.m_KeepNameEnd,
          converter.m_StopNonAlnumRemovalAtLimit, converter.m_StopVowelRemovalAtLimit, converter.m_NonZeroLevel})
        EXPECT_FALSE(flag);
    // The list holds pointers so that the converter's own members are looked at and no strings are
    // copied into the list.
    for (const Yve::U8CString* text :
         {&converter.m_DatabaseLocale, &converter.m_NotAllowedCharReplacement, &converter.m_FirstCharReplacement,
          &converter.m_TargetSchema, &converter.m_SourceSchema, &converter.m_ReservedWordTemplate})
        EXPECT_TRUE(text->IsEmpty());
    EXPECT_EQ(converter.m_ColumnNameCase, 0u);
    // Without SetSource and a target the converter has no descriptions at all, so the cases
    // checked above are plain starting values and not guesses for a database.
    EXPECT_FALSE(converter.m_Source);
    EXPECT_FALSE(converter.m_Target);
}

TEST(ConverterSetup, BindingTakesTheCasesTheDescriptionsReport)
{
    // The expected cases are asked from the guess functions instead of being written as numbers,
    // so this test checks the hand-over and not the guesses themselves.
    BoundConverter bound(YVDB_DB_ORA, YVDB_DB_POSTGRESQL);
    const DB_VERSION_INFO oracle = YVDBMakeVersionInfo(YVDB_DB_ORA, -1);
    const DB_VERSION_INFO postgres = YVDBMakeVersionInfo(YVDB_DB_POSTGRESQL, -1);
    EXPECT_EQ(bound.converter.m_SourceIdentifierCase, YVDBGetIdentifierCaseGuess(oracle));
    EXPECT_EQ(bound.converter.m_SourceQuotedIdentifierCase, YVDBGetQuotedIdentifierCaseGuess(oracle));
    EXPECT_EQ(bound.converter.m_TargetIdentifierCase, YVDBGetIdentifierCaseGuess(postgres));
    EXPECT_EQ(bound.converter.m_TargetQuotedIdentifierCase, YVDBGetQuotedIdentifierCaseGuess(postgres));

    // An explicit IdentifierCase on the description takes precedence over the guess. The
    // converter's member and its target repository must agree on the value after Rebind, as both
    // report a case for the same names.
    CYVDBOptionWrapper::SetOptSetParam<long>(bound.target.get(), "IdentifierCase", 4);
    bound.Rebind();
    EXPECT_EQ(bound.converter.m_TargetIdentifierCase, 4);
    EXPECT_EQ(bound.converter.GetTargetRepository().GetIdentifierCase(), 4);
}

// An option of the source alone decides all four cases here: the target's two members also become
// 3, although nothing is stored on the target.
TEST(ConverterSetup, CaseSensitiveCollationOfTheSourceMakesEveryCaseSensitive)
{
    // Several spellings of yes count for this option, unlike PROGRESS_OPEN_EDGE below, which
    // accepts one exact text. Each spelling gets a new converter, so a 3 left by the spelling
    // before cannot satisfy the checks.
    for (const char* text : {"yes", "YES", "Yes", "1"}) {
        BoundConverter bound(YVDB_DB_MSSQL, YVDB_DB_ORA);
        SetOption(bound.source, "CASE_SENSITIVE_COLLATION", text);
        bound.Rebind();
        EXPECT_EQ(bound.converter.m_SourceIdentifierCase, 3) << text;
        EXPECT_EQ(bound.converter.m_SourceQuotedIdentifierCase, 3) << text;
        EXPECT_EQ(bound.converter.m_TargetIdentifierCase, 3) << text;
        EXPECT_EQ(bound.converter.m_TargetQuotedIdentifierCase, 3) << text;
    }
}

TEST(ConverterSetup, QuoteIdentifiersGivesTheSourceItsQuotedCase)
{
    BoundConverter bound(YVDB_DB_MSSQL, YVDB_DB_ORA);
    // The two cases are given different values, 1 and 4, so the result shows which one was used:
    // with QUOTE_IDENTIFIERS on, the unquoted member reads 4, and so does the source repository.
    CYVDBOptionWrapper::SetOptSetParam<long>(bound.source.get(), "IdentifierCase", 1);
    CYVDBOptionWrapper::SetOptSetParam<long>(bound.source.get(), "QuotedIdentifierCase", 4);
    SetOption(bound.source, "QUOTE_IDENTIFIERS", "1");
    bound.Rebind();
    EXPECT_EQ(bound.converter.m_SourceIdentifierCase, 4);
    EXPECT_EQ(bound.converter.GetSourceRepository().GetIdentifierCase(), 4);
}

TEST(ConverterSetup, OnlyTheExactTextYesSelectsTheOpenEdgeLayout)
{
    // The OpenEdge layout is the only one without schemas in the database level.
    const struct
    {
        const char* text;
        bool openEdge;
    } cases[] = {{"Yes", true}, {"yes", false}, {"1", false}, {"YES", false}};
    for (const auto& item : cases) {
        BoundConverter bound(YVDB_DB_PROGRESS, YVDB_DB_ORA);
        SetOption(bound.source, "PROGRESS_OPEN_EDGE", item.text);
        bound.Rebind();
        // Kind 36 is the schema. FindRelations(36) comes back empty just for the row with "Yes";
        // the other spellings keep the usual layout, in which 36 has relations.
        EXPECT_EQ(bound.converter.GetSourceRepository().GetStructure().FindRelations(36).empty(), item.openEdge)
            << item.text;
    }
    // With the option never stored the result is the usual layout too, and here its content is
    // pinned down: the schema's only relation is 38.
    BoundConverter withoutOption(YVDB_DB_PROGRESS, YVDB_DB_ORA);
    EXPECT_EQ(withoutOption.converter.GetSourceRepository().GetStructure().FindRelations(36), std::set<int>{38});
}

TEST(ConverterSetup, TranslateRulesKeepTextsPassedAsNullAndGuessInvalidTargetCases)
{
    BoundConverter bound(YVDB_DB_MSSQL, YVDB_DB_ORA);
    CNormalizeName& converter = bound.converter;
    converter.SetTranslateRules(true, "_", true, "X", true, true, "S", false, "SRC", "[%RWORD%]", 7, 4, 2, "p_");
    EXPECT_TRUE(converter.m_RemoveNotAllowedChars);
    EXPECT_EQ(converter.m_NotAllowedCharReplacement, "_");
    EXPECT_EQ(converter.m_FirstCharReplacement, "X");
    EXPECT_EQ(converter.GetSchema(), "S");
    EXPECT_EQ(converter.GetSourceSchema(), "SRC");
    EXPECT_EQ(converter.m_ReservedWordTemplate, "[%RWORD%]");
    // The source's quoted case is stored as given, even 7, whereas the target's is checked, as the
    // calls below show with 0 and 5.
    EXPECT_EQ(converter.m_SourceQuotedIdentifierCase, 7);
    EXPECT_EQ(converter.m_TargetQuotedIdentifierCase, 4);
    EXPECT_EQ(converter.m_ColumnNameCase, 2u);
    EXPECT_EQ(converter.m_VariablePrefix, "p_");

    // Null means "keep the text set before", so the replacement, schema and prefix of the first
    // call must survive. The target's quoted case is 0, which is not accepted and gives way to
    // Oracle's guess.
    converter.SetTranslateRules(false, nullptr, false, nullptr, true, false, nullptr, false, nullptr, nullptr, 3, 0, 0,
                                nullptr);
    EXPECT_EQ(converter.m_NotAllowedCharReplacement, "_");
    EXPECT_EQ(converter.m_FirstCharReplacement, "X");
    EXPECT_EQ(converter.GetSchema(), "S");
    EXPECT_EQ(converter.m_VariablePrefix, "p_");
    const int64_t oracleGuess = YVDBGetQuotedIdentifierCaseGuess(YVDBMakeVersionInfo(YVDB_DB_ORA, -1));
    EXPECT_EQ(converter.m_TargetQuotedIdentifierCase, oracleGuess);
    // 5 is refused like 0, while 4 was taken above; the guess must come out again.
    converter.SetTranslateRules(false, nullptr, false, nullptr, true, false, nullptr, false, nullptr, nullptr, 3, 5, 0,
                                nullptr);
    EXPECT_EQ(converter.m_TargetQuotedIdentifierCase, oracleGuess);

    // A text that is passed but empty differs from null: it does overwrite, and the members end up
    // empty.
    converter.SetTranslateRules(false, "", false, "", true, false, "", false, "", "", 3, 3, 0, "");
    EXPECT_TRUE(converter.m_NotAllowedCharReplacement.IsEmpty());
    EXPECT_TRUE(converter.GetSchema().IsEmpty());
    EXPECT_TRUE(converter.m_VariablePrefix.IsEmpty());
}

TEST(ConverterSetup, TurningTruncationOffTurnsTheShorteningRulesOff)
{
    CNormalizeName converter;
    // All four shortening rules go on first, because the next call, whose fifth argument turns
    // truncation off, has to clear the vowel and non-alphanumeric rules. With the two calls
    // swapped the rules would stay on, as the end of this test shows.
    converter.SetAdditionalTranslateRules(true, true, true, true);
    converter.SetTranslateRules(false, nullptr, false, nullptr, false, true, nullptr, false, nullptr, nullptr, 3, 3, 0,
                                nullptr);
    EXPECT_FALSE(converter.m_RemoveVowelsIfTooLong);
    EXPECT_FALSE(converter.m_RemoveNonAlnumIfTooLong);
    EXPECT_TRUE(converter.m_KeepNameEnd);
    // Set again afterwards, the vowel rule holds.
    converter.SetAdditionalTranslateRules(true, false, false, false);
    EXPECT_TRUE(converter.m_RemoveVowelsIfTooLong);
}

TEST(ConverterSetup, ParamTargetNamesAreReplacedWhollyOrKept)
{
    CNormalizeName converter;
    converter.SetParamTargetName({{"a", "A"}, {"b", "B"}});
    // An empty map is ignored instead of clearing the names, so both entries stay.
    converter.SetParamTargetName({});
    EXPECT_EQ(converter.m_ParamTargetNames.size(), 2u);
    // A map with entries replaces the old one as a whole: the size becomes 1, not 3.
    converter.SetParamTargetName({{"c", "C"}});
    ASSERT_EQ(converter.m_ParamTargetNames.size(), 1u);
    EXPECT_EQ(converter.m_ParamTargetNames.at("c"), "C");
    // The argument is the converter's own member. A setter that emptied the member before reading
    // its argument would lose the entry here.
    converter.SetParamTargetName(converter.m_ParamTargetNames);
    EXPECT_EQ(converter.m_ParamTargetNames.size(), 1u);
}

TEST(ConverterSetup, TheLocaleComesFromTheSessionOfTheDescription)
{
    CNormalizeName converter;
    // The marker text tells "left alone" from "cleared": a null description and one without a
    // session must not touch the locale.
    converter.m_DatabaseLocale = "kept";
    converter.ReadLocaleOption(nullptr);
    converter.ReadLocaleOption(MakeDescription(YVDB_DB_ORA));
    EXPECT_EQ(converter.m_DatabaseLocale, "kept");

    auto withSession = std::make_shared<DescriptionWithSession>(YVDBMakeVersionInfo(YVDB_DB_ORA, -1));
    converter.ReadLocaleOption(withSession);
    // A session that lacks the option does clear the locale, so this check has to come before
    // DATABASE_LOCALE is stored.
    EXPECT_TRUE(converter.m_DatabaseLocale.IsEmpty());
    SetOption(withSession->session, "DATABASE_LOCALE", "de_DE");
    converter.ReadLocaleOption(withSession);
    EXPECT_EQ(converter.m_DatabaseLocale, "de_DE");
}

// The converter remembers the options it read; a store anywhere must make it
// read them again, whatever it read before.
TEST(ConverterSetup, OptionsStoredAfterAReadApplyToTheNextRead)
{
    BoundConverter bound(YVDB_DB_POSTGRESQL, YVDB_DB_ORA);
    EXPECT_FALSE(bound.converter.OmitSchemaOption("sales"));
    // Only the growth of the counter is compared, since the stores made before this point have
    // already moved it.
    const uint64_t storesBefore = YVDB::OptionChangeCount();
    SetOption(bound.source, "EMPTY_SCHEMA", "1");
    EXPECT_GT(YVDB::OptionChangeCount(), storesBefore);
    EXPECT_TRUE(bound.converter.OmitSchemaOption("sales"));
    // Nothing is stored between these two reads, so the second may be answered from memory and
    // must still agree with the first.
    EXPECT_TRUE(bound.converter.OmitSchemaOption("sales"));
    SetOption(bound.source, "EMPTY_SCHEMA", "0");
    EXPECT_FALSE(bound.converter.OmitSchemaOption("sales"));

    // Another description's options are its own, though read by the same converter.
    Description other = MakeDescription(YVDB_DB_POSTGRESQL);
    SetOption(other, "EMPTY_SCHEMA", "1");
    bound.converter.SetSource(other);
    EXPECT_TRUE(bound.converter.OmitSchemaOption("sales"));
    // Nothing is stored between the read from the other description and the next one. The change
    // counter therefore cannot reveal that the remembered value is out of date; the switch of the
    // source has to.
    bound.converter.SetSource(bound.source);
    EXPECT_FALSE(bound.converter.OmitSchemaOption("sales"));
}
