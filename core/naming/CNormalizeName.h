#pragma once
// The identifier converter: turns the names of source-DBMS objects into
// names that are valid, unique and correctly quoted in a target DBMS,
// records what it changed and why, and reports the changes. It is bound to a
// source and a target description (Init); every conversion option is read
// from the source description, also options that concern the target. The
// descriptions' identities and sessions are asked on every call, so a
// description re-typed or given another session after binding is converted
// as it now is.
//
// The changed-names report map belongs to the converter, not to the process:
// a report must list the names of its own run only, and two converters
// (one per description) must not see each other's entries. Init starts a new
// run and empties it.
//
// A converter is used by one thread at a time.

#include "naming/CConvertedName.h"
#include "naming/CObjects.h"
#include "naming/ConversionScratch.h"
#include "naming/PreparedNameCache.h"
#include "naming/RememberedAnswers.h"
#include "naming/Repositary2.h"
#include "registry/DBVersionInfo.h"
#include "registry/IdentifierNormalisation.h"

#include "YVECStringHash.h"
#include "YVEUnicodeString.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class IYVDBDatabaseInfo;
class IYVDBDatabaseInfo2;

class CNormalizeName
{
public:
    using TargetNameMap = std::unordered_map<Yve::U8CString, Yve::U8CString, YVDB::CStringHash>;
    using Identifiers = std::vector<Yve::U8CString>;
    using KindPath = std::vector<int>;

    // Preparation flags of PrepareSingleObjectName.
    static constexpr uint64_t kPrepareCaseTest = 1;
    static constexpr uint64_t kPrepareAlwaysEnclose = 2;
    static constexpr uint64_t kPrepareSkipCharacterTests = 4;
    static constexpr uint64_t kPrepareDataTypeText = 8;
    static constexpr uint64_t kPrepareParameterNames = 16;

    // Reason bits of a changed name.
    static constexpr uint64_t kReasonSchemaOmitted = 1;
    static constexpr uint64_t kReasonFirstCharacter = 2;
    static constexpr uint64_t kReasonCharacters = 4;
    static constexpr uint64_t kReasonTooLong = 8;
    static constexpr uint64_t kReasonMadeUnique = 16;
    static constexpr uint64_t kReasonChangedByUser = 32;
    static constexpr uint64_t kReasonSchemaOmittedToo = 64;
    static constexpr uint64_t kReasonTemporaryTable = 128;
    static constexpr uint64_t kReasonQuoted = 256;

    CNormalizeName();
    CNormalizeName(const CNormalizeName&) = delete;
    CNormalizeName& operator=(const CNormalizeName&) = delete;
    virtual ~CNormalizeName();

    // Setup.
    void Init(std::shared_ptr<IYVDBDatabaseInfo2> source, std::shared_ptr<IYVDBDatabaseInfo2> target);
    void SetSource(std::shared_ptr<IYVDBDatabaseInfo2> source);
    void SetTarget(std::shared_ptr<IYVDBDatabaseInfo2> target);
    void ReadLocaleOption(std::shared_ptr<IYVDBDatabaseInfo2> info);
    // Texts may be null: a null text leaves its setting as it was.
    void SetTranslateRules(bool removeNotAllowed, const char* notAllowedReplacement, bool removeNotAllowedFirst,
                           const char* firstCharReplacement, bool truncate, bool removeNonAlnum,
                           const char* targetSchema, bool unused, const char* sourceSchema,
                           const char* reservedWordTemplate, int64_t sourceQuotedCase, int64_t targetQuotedCase,
                           uint64_t columnNameCase, const char* variablePrefix);
    void SetAdditionalTranslateRules(bool removeVowels, bool keepNameEnd, bool stopNonAlnumAtLimit,
                                     bool stopVowelsAtLimit);
    void SetParamTargetName(const TargetNameMap& names);
    Yve::U8CString GetSchema() const { return m_TargetSchema; }
    Yve::U8CString GetSourceSchema() const { return m_SourceSchema; }

    // Changed-names report.
    Yve::U8CString GetNormalizeNameReport();
    NormalizeNameReportMap& GetReportMap() { return m_ReportMap; }

    // Identifier part conversion.
    Yve::U8CString ConvertIdentifier(int unused, uint64_t kind, Yve::U8CString name, uint64_t& reasons,
                                     Yve::U8CString context);
    Yve::U8CString RemoveNotAllowedCharFPos(Yve::U8CString name, uint64_t kind);
    Yve::U8CString RemoveNotAllowedChar(Yve::U8CString name, uint64_t kind);
    Yve::U8CString ConvertReservedWord(uint64_t kind, Yve::U8CString name);
    bool IsReservedWord(Yve::U8CString& word, DB_VERSION_INFO dbms);
    Yve::U8CString TrimVariablePrefix(Yve::U8CString name);
    bool OmitSchemaOption(Yve::U8CString schema);
    void QuoteSaphanaIdentifier(Yve::U8CString& first, Yve::U8CString& second, Yve::U8CString& third);
    Yve::U8CString EvaluateIdentifier(Yve::U8CString name);

    // Identifier lists, splitting and token XML.
    static Identifiers SplitIdentifier(Yve::U8CString text, DB_VERSION_INFO version);
    // Throws the int -1 when the number of parts does not fit the kind.
    std::pair<Identifiers, KindPath> SplitIdentifier(int kind, Yve::U8CString text,
                                                     std::shared_ptr<IYVDBDatabaseInfo2> database);
    static Yve::U8CString GetIdentidierName(const Identifiers& parts);
    // Throws the int -1 when the two lists differ in length.
    void BindIdentifier(Identifiers replacement, Identifiers identifiers);
    template <class It> Identifiers GetIdentifiers(It first, It last) const;
    void RemoveIdentifiers(int kind);
    static Yve::U8CString TypeToString(uint64_t kind);
    KindPath TranslatePath(KindPath path);
    static Yve::U8CString BuildXMLIdentifier(Yve::U8CString name, uint64_t kind, Yve::U8CString table);
    static Yve::U8CString BuildXMLQualifiedIdentifier(Yve::U8CString name1, uint64_t kind1, Yve::U8CString name2,
                                                      uint64_t kind2, Yve::U8CString name3, uint64_t kind3);

    // Object-name preparation.
    Yve::U8CString PrepareSingleObjectName(Yve::U8CString name, uint64_t kind,
                                           std::shared_ptr<IYVDBDatabaseInfo2> dbInfo, uint64_t flags);
    Yve::U8CString PrepareSingleObjectNameSource(Yve::U8CString name, uint64_t kind,
                                                 std::shared_ptr<IYVDBDatabaseInfo2> dbInfo);
    Yve::U8CString PrepareObjectName(const char* text, std::shared_ptr<IYVDBDatabaseInfo2> dbInfo, uint64_t flags);

    // Unique names: the dotted target name made unique among the names given
    // so far in the target. When no numbered name fits the length limit the
    // name comes back unchanged, nothing is recorded and LastUniqueNameFailed
    // tells so.
    CConvertedName MakeUniqueName(KindPath path, Yve::U8CString name, std::string_view qualifier, uint64_t flags);
    bool LastUniqueNameFailed() const { return m_UniqueNameFailed; }
    // A numbered candidate: the base followed by the suffix, the base cut
    // (by whole code points) so the whole fits the limit when truncating;
    // false when even the suffix alone does not fit.
    bool NumberedCandidate(const Yve::U8CString& base, const Yve::U8CString& suffix, uint16_t limit,
                           Yve::U8CString& candidate);

    // Object paths: a name path (level codes and texts, outermost first)
    // converted to one dotted target name, recorded in the source repository.
    CConvertedName NormalizeObject(int kind, KindPath types, Identifiers names, Yve::U8CString fixedTarget,
                                   Yve::U8CString context);

    // Qualified names: rewrites the four parts in place for the target.
    // 0 handled, kMissingObjectName when a required table name is missing,
    // kNoFreeName when no unique name fits the target's length limit.
    static constexpr int kMissingObjectName = -1;
    static constexpr int kNoFreeName = -2;
    int NormalizeName(uint64_t kind, Yve::U8CString& database, Yve::U8CString& schema, Yve::U8CString& object,
                      Yve::U8CString& member, Yve::U8CString objectTarget, Yve::U8CString memberTarget,
                      Yve::U8CString context, bool record, double level);
    int NormalizeQualifiedIdentifier(uint64_t kind, Yve::U8CString& database, Yve::U8CString& schema,
                                     Yve::U8CString& object, Yve::U8CString& member, Yve::U8CString objectTarget,
                                     Yve::U8CString memberTarget, Yve::U8CString context, bool record, double level,
                                     bool databaseSupplied, bool schemaSupplied, Yve::U8CString entryDatabase,
                                     Yve::U8CString entrySchema, Yve::U8CString entryObject,
                                     Yve::U8CString entryMember);

    // Per-kind rules around the conversion of a qualified name; they may
    // rename parts and the report key. Each returns the reason bits it adds
    // to the report: 0 today, as no rule sets one.
    using Text = Yve::U8CString;
    uint64_t NormalizeViewBefore(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeStoredProcBefore(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeFunctBefore(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeTriggerBefore(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizePackageBefore(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeUserAccountBefore(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeSequenceBefore(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeSynonymBefore(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeExceptionBefore(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeEventBefore(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeVariableBefore(Text& schema, Text& object, Text& member, Text context, CObjects& key);
    uint64_t NormalizeTableAfter(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeViewAfter(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeStoredProcAfter(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeTriggerAfter(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizePackageAfter(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeUserAccountAfter(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeSequenceAfter(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeSynonymAfter(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeExceptionAfter(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeEventAfter(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeColumnAfter(Text& schema, Text& object, Text& member, Text context, CObjects& key);
    uint64_t NormalizeCursorAfter(Text& schema, Text& object, Text& member, Text context, CObjects& key);
    uint64_t NormalizeReferenceConstraintAfter(Text& schema, Text& object, Text& member, Text context, CObjects& key);
    uint64_t NormalizeVariableAfter(Text& schema, Text& object, Text& member, Text context, CObjects& key);
    uint64_t NormalizeIndexAfter(Text& schema, Text& object, Text& member, Text context, CObjects& key);
    uint64_t NormalizePrimaryKeyAfter(Text& schema, Text& object, Text& member, Text context, CObjects& key);
    uint64_t NormalizeFunctAfter(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeReferenceConstraintBefore(Text& schema, Text& object, Text& member, Text context, CObjects& key);
    uint64_t NormalizePrimaryKeyBefore(Text& schema, Text& object, Text& member, Text context, CObjects& key);
    uint64_t NormalizeTableBefore(Text& schema, Text& object, Text context, CObjects& key);
    uint64_t NormalizeColumnBefore(Text& schema, Text& object, Text& member, Text context, CObjects& key);
    uint64_t NormalizeIndexBefore(Text& schema, Text& object, Text& member, Text context, CObjects& key);

    // Read access for callers and tests.
    const Repositary2& GetSourceRepository() const { return m_SourceRepository; }
    const Repositary2& GetTargetRepository() const { return m_TargetRepository; }
    const Yve::U8CString& GetDatabaseLocale() const { return m_DatabaseLocale; }
    int64_t GetSourceIdentifierCase() const { return m_SourceIdentifierCase; }
    int64_t GetTargetIdentifierCase() const { return m_TargetIdentifierCase; }
    int64_t GetSourceQuotedIdentifierCase() const { return m_SourceQuotedIdentifierCase; }
    int64_t GetTargetQuotedIdentifierCase() const { return m_TargetQuotedIdentifierCase; }

private:
    // Makes names unique on the converter's repositories and remembered answers.
    friend class UniqueNameMaker;

    static Yve::U8CString PathKey(const Identifiers& parts);
    // MakeUniqueName with the name already split into its parts.
    // The parts are rewritten to those of the unique name (UniqueNameMaker).
    CConvertedName MakeUniqueParts(KindPath path, Identifiers& parts, const Yve::U8CString& name,
                                   std::string_view qualifier, uint64_t flags);
    // The parts SplitIdentifier finds in parent + "." + last, without joining
    // and splitting again where nothing is enclosed; false where something
    // is. The last text may be moved into the parts.
    bool SplitJoined(const Yve::U8CString& parent, Yve::U8CString&& last, Identifiers& parts);
    // The preparation; record false keeps it from writing report entries
    // (the report prepares names while it reads the map).
    Yve::U8CString Prepare(const Yve::U8CString& name, uint64_t kind, const std::shared_ptr<IYVDBDatabaseInfo2>& dbInfo,
                           uint64_t flags, bool record);
    bool SourceBool(const char* option);
    int SourceInt(const char* option);
    // The options read for every name, by their numbered names.
    bool SourceBool(const OptionName& option);
    int SourceInt(const OptionName& option);
    Yve::U8CString SourceText(const char* option);
    // The identities as the latest FollowBoundDescriptions found them.
    DB_VERSION_INFO SourceVersion() const { return m_SourceFacts.version; }
    DB_VERSION_INFO TargetVersion() const { return m_TargetFacts.version; }
    // What preparing a name asks of a description by its identity: for the
    // bound source and target, held while their identities stay the same.
    struct DescriptionFacts
    {
        const IYVDBDatabaseInfo2* info = nullptr;
        DB_VERSION_INFO version{};
        Yve::U8CString open; // enclosing characters
        Yve::U8CString close;
    };
    static void ReadFacts(const std::shared_ptr<IYVDBDatabaseInfo2>& info, DescriptionFacts& facts);
    // Whether the facts still describe the description: the same one, with
    // the same identity (one question asked of it).
    static bool StillDescribes(const std::shared_ptr<IYVDBDatabaseInfo2>& info, const DescriptionFacts& facts);
    // Asks the bound descriptions for their identities; when one differs
    // from what the converter holds, its facts are read again and the
    // remembered answers that depend on an identity are forgotten.
    void FollowBoundDescriptions();
    void ForgetIdentityAnswers();
    // Every public operation runs inside one. The outermost follows the
    // bound descriptions before it starts; the operations it calls use what
    // it found, so nothing worked out during a call is forgotten while the
    // call still holds it.
    class Operation
    {
    public:
        explicit Operation(CNormalizeName& converter)
            : m_Converter(converter)
        {
            if (m_Converter.m_OperationDepth == 0)
                m_Converter.FollowBoundDescriptions();
            ++m_Converter.m_OperationDepth;
        }
        ~Operation() { --m_Converter.m_OperationDepth; }
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        CNormalizeName& m_Converter;
    };
    PreparedNameCache::Entry PrepareAnew(const Yve::U8CString& name, uint64_t kind,
                                         const std::shared_ptr<IYVDBDatabaseInfo2>& dbInfo,
                                         const DescriptionFacts& facts, uint64_t flags);
    // ConvertIdentifier without copying its texts.
    Yve::U8CString ConvertPart(uint64_t kind, const Yve::U8CString& name, uint64_t& reasons,
                               const Yve::U8CString& context);
    Yve::U8CString ConvertIdentifierAnew(uint64_t kind, Yve::U8CString name, uint64_t& reasons,
                                         const Yve::U8CString& context, bool convertPackageToSchema, int emptySchema);
    // The body of NormalizeQualifiedIdentifier, without copies of the texts.
    int NormalizeQualified(uint64_t kind, Yve::U8CString& database, Yve::U8CString& schema, Yve::U8CString& object,
                           Yve::U8CString& member, const Yve::U8CString& objectTarget,
                           const Yve::U8CString& memberTarget, const Yve::U8CString& context, bool record, double level,
                           bool databaseSupplied, bool schemaSupplied, const Yve::U8CString& entrySchema);
    // Its steps, in the order it takes them, on the name being normalised
    // (defined in CNormalizeNameQualified.cpp).
    struct QualifiedName;
    // Names the target fixes itself: Oracle's dual and the DB2 family's
    // SYSIBM and SESSION schemas; true when the name is done.
    static bool TakeTargetsOwnName(QualifiedName& name);
    // dbo for the Informix names without a schema that SQL Server gets in
    // context "1".
    static void SetDefaultDboSchema(QualifiedName& name);
    // The schema the source name stands for: a database link's target
    // (CONVERT_DBLINK_TO_SCHEMA), none from the MySQL family, an alias's
    // dotted name enclosed.
    void ChooseSourceSchema(QualifiedName& name);
    void SubstituteBoundIdentifiers(QualifiedName& name) const;
    // What each level of the name path is for the kind and target; an
    // alias drops an all-digit schema.
    static void AssignLevelCodes(QualifiedName& name);
    // A table-level name without its table, which only a few pairs accept.
    static bool LacksItsTable(const QualifiedName& name);
    // The per-kind rules before the conversion; returns their reason bits (0).
    uint64_t ApplyKindRulesBefore(QualifiedName& name, CObjects& key);
    // Fills the scratch path lists (empty levels marked) and returns the
    // caller's target name for the levels it fixes.
    Yve::U8CString BuildNamePath(const QualifiedName& name, const Yve::U8CString& objectTarget,
                                 const Yve::U8CString& memberTarget, bool databaseSupplied);
    // The converted name back in schema, object and member, markers removed.
    void TakeConvertedParts(const Yve::U8CString& converted, QualifiedName& name);
    // The schema and database options after the conversion, in this order.
    void OmitSchemaWhereAsked(QualifiedName& name, bool schemaSupplied);
    // SCHEMA_TO_OBJ_NAME: "schema_object" with no schema; true when merged.
    bool MergeSchemaIntoObject(QualifiedName& name, uint64_t conversionReasons, const Yve::U8CString& entrySchema);
    // Sybase ASE to Oracle: TEMP_TAB_SCHEMA for temporary tables; true when set.
    bool SetTemporaryTableSchema(QualifiedName& name);
    // CONVERT_DATABASE_TO_SCHEMA: the database (or OUTSCHEMA) and
    // SCHEMA_SUFFIX become the schema and the database is emptied, unless a
    // link already gave the schema.
    void MoveDatabaseIntoSchema(QualifiedName& name, bool schemaMerged);
    // The database stays only beside a schema for targets that name
    // databases; a schema the options omit goes.
    void DropDatabaseAndOmittedSchema(QualifiedName& name, bool databaseSupplied);
    // The per-kind rules after the conversion; returns their reason bits (0).
    uint64_t ApplyKindRulesAfter(QualifiedName& name, CObjects& key);
    // COBOL-family hyphens for Oracle, and SAP HANA's quoting.
    void QuoteForTarget(QualifiedName& name);
    // NormalizeObject on the caller's lists (the names may be trimmed);
    // fromRepository (when given) is set when the name was found in the
    // source repository, convertedParts (when given) receives the parts of a
    // name made unique here and is emptied otherwise.
    CConvertedName NormalizeObjectAt(int kind, KindPath& types, Identifiers& names, const Yve::U8CString& fixedTarget,
                                     const Yve::U8CString& context, bool* fromRepository, Identifiers* convertedParts);
    // Leaves the parts SplitIdentifier would find in their dotted join, when
    // that is known without joining and splitting; false (parts untouched)
    // otherwise. For the parts of a joined name made unique: all but the
    // last came from a split.
    bool KeepPartsOfJoined(Identifiers& parts) const;
    static Yve::U8CString JoinParts(const Yve::U8CString& first, const Yve::U8CString& second,
                                    const Yve::U8CString& third);
    // The parent's name remembered for the path, or null.
    const CConvertedName* ParentFromLastAnswer(const KindPath& types, const Identifiers& names,
                                               const Yve::U8CString& context) const;
    void RememberParent(const KindPath& types, const Identifiers& names, const Yve::U8CString& context,
                        const CConvertedName& parent);
    // OmitSchemaOption without copying the name.
    bool OmitsSchema(const Yve::U8CString& schema);
    void RecordQuotedColumn(const Yve::U8CString& unenclosed, const Yve::U8CString& enclosed);
    void ReadLocaleOptionOf(const std::shared_ptr<IYVDBDatabaseInfo>& session);
    void Truncate(Yve::U8CString& text, uint16_t limit, uint64_t& reasons) const;
    static void RenameKey(CObjects& key, const Identifiers& parts);
    // YVDBIsValidSchemaName, remembered per name: it collates under the
    // process locale, and every name of a schema asks it again.
    bool IsValidSchemaName(const DB_VERSION_INFO& version, const Yve::U8CString& schema);

public:
    // The settings, in declaration order; callers and tests read them directly.
    Yve::U8CString m_DatabaseLocale;
    bool m_RemoveNotAllowedChars = false;
    Yve::U8CString m_NotAllowedCharReplacement;
    bool m_RemoveNotAllowedFirstChars = false;
    Yve::U8CString m_FirstCharReplacement;
    bool m_TruncateToMaxLength = true;
    bool m_RemoveNonAlnumIfTooLong = false;
    bool m_RemoveVowelsIfTooLong = false;
    bool m_KeepNameEnd = false;
    bool m_StopNonAlnumRemovalAtLimit = false;
    bool m_StopVowelRemovalAtLimit = false;
    Yve::U8CString m_TargetSchema;
    Yve::U8CString m_SourceSchema;
    Yve::U8CString m_ReservedWordTemplate;
    int64_t m_SourceQuotedIdentifierCase = 3;
    int64_t m_TargetQuotedIdentifierCase = 3;
    int64_t m_SourceIdentifierCase = 1;
    int64_t m_TargetIdentifierCase = 1;
    std::shared_ptr<IYVDBDatabaseInfo2> m_Source;
    std::shared_ptr<IYVDBDatabaseInfo2> m_Target;
    Yve::U8CString m_VariablePrefix = "v_";
    bool m_NonZeroLevel = false;
    uint64_t m_ColumnNameCase = 0;
    Repositary2 m_SourceRepository;
    Repositary2 m_TargetRepository;
    TargetNameMap m_ParamTargetNames;
    std::map<Yve::U8CString, Identifiers> m_BoundIdentifiers;
    NormalizeNameReportMap m_ReportMap;

private:
    // Answers remembered between names, and room reused from name to name.
    RememberedAnswers m_Remembered;
    ConversionScratch m_Scratch;
    bool m_ConversionTraced = false;
    DescriptionFacts m_SourceFacts;
    DescriptionFacts m_TargetFacts;
    int m_OperationDepth = 0; // public operations running (Operation)
    bool m_UniqueNameFailed = false;
    // The object paths being normalised, innermost last: a path met again
    // while it is in progress ends the recursion.
    std::vector<std::pair<const KindPath*, const Identifiers*>> m_PathsInProgress;
};

template <class It> CNormalizeName::Identifiers CNormalizeName::GetIdentifiers(It first, It last) const
{
    Identifiers result;
    if (m_BoundIdentifiers.empty())
        return Identifiers(first, last);
    // Walk back from the whole range to the longest bound prefix.
    It end = last;
    while (end != first) {
        const auto bound = m_BoundIdentifiers.find(PathKey(Identifiers(first, end)));
        if (bound != m_BoundIdentifiers.end()) {
            result = bound->second;
            break;
        }
        --end;
    }
    result.insert(result.end(), end, last);
    return result;
}
