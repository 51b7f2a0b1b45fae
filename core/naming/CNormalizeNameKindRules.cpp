// The rules one kind of object runs before and after its qualified name is
// converted. Most kinds have none.

#include "naming/CNormalizeName.h"

#include "naming/AsciiText.h"
#include "registry/IdentifierEnclosing.h"
#include "registry/NamingHelpers.h"
#include "registry/YVDBDatabaseType.h"

namespace {

using YVDBNamingHelpers::IsMySqlFamily;
using YVDBNamingHelpers::IsOneOf;

// Adapts the schema, object and member parts of a name to the target database, writing through the
// references it is given. The Before rules add a suffix to certain names and, through RenameKey,
// rewrite the key from the parts, so a part has to be changed before its key is rebuilt. The After
// rules blank the levels that are to be left out, fill in a schema or strip delimiters, and leave
// the key alone. Which branch runs depends on the source and target database types and, for some
// rules, on the context text.
bool IsPostgresFamily(int64_t dbms)
{
    return IsOneOf(dbms, {YVDB_DB_POSTGRESQL, YVDB_DB_VPOSTGRES, YVDB_DB_GREENPLUM, YVDB_DB_ENTERPRISEDB});
}

// Targets whose keys and indexes live outside the schema.
bool DropsKeySchema(int64_t dbms)
{
    // The second row repeats the list in IsPostgresFamily, so a database added there must be added
    // here too if its keys are to be treated alike.
    return IsOneOf(dbms, {YVDB_DB_MSSQL, YVDB_DB_SYBASE, YVDB_DB_MySQL, YVDB_DB_SingleStoreDB, YVDB_DB_INGRES,
                          YVDB_DB_POSTGRESQL, YVDB_DB_VPOSTGRES, YVDB_DB_GREENPLUM, YVDB_DB_ENTERPRISEDB});
}

} // namespace

void CNormalizeName::RenameKey(CObjects& key, const Identifiers& parts)
{
    // GetIdentidierName leaves out empty parts: an empty schema with the object con_ gives con_,
    // without a leading dot. The hash is refreshed once the new name is in place, as
    // updateHashValue is handed nothing but the key.
    key.name = GetIdentidierName(parts);
    updateHashValue(key);
}

// Rules without behaviour: every kind has its pair, so callers can name them.
#define YVDB_EMPTY_RULE(Rule)                                                                                          \
    uint64_t CNormalizeName::Rule(Text&, Text&, Text, CObjects&)                                                       \
    {                                                                                                                  \
        return 0;                                                                                                      \
    }
// Kinds that live inside another object have a third name part, so their rules take one more
// reference than the form above.
#define YVDB_EMPTY_MEMBER_RULE(Rule)                                                                                   \
    uint64_t CNormalizeName::Rule(Text&, Text&, Text&, Text, CObjects&)                                                \
    {                                                                                                                  \
        return 0;                                                                                                      \
    }

// To give one of these rules a behaviour, remove its line here and define the method; keeping both
// would define it twice.
YVDB_EMPTY_RULE(NormalizeViewBefore)
YVDB_EMPTY_RULE(NormalizeStoredProcBefore)
YVDB_EMPTY_RULE(NormalizeFunctBefore)
YVDB_EMPTY_RULE(NormalizeTriggerBefore)
YVDB_EMPTY_RULE(NormalizePackageBefore)
YVDB_EMPTY_RULE(NormalizeUserAccountBefore)
YVDB_EMPTY_RULE(NormalizeSequenceBefore)
YVDB_EMPTY_RULE(NormalizeSynonymBefore)
YVDB_EMPTY_RULE(NormalizeExceptionBefore)
YVDB_EMPTY_RULE(NormalizeEventBefore)
YVDB_EMPTY_MEMBER_RULE(NormalizeVariableBefore)
YVDB_EMPTY_RULE(NormalizeTableAfter)
YVDB_EMPTY_RULE(NormalizeViewAfter)
YVDB_EMPTY_RULE(NormalizeStoredProcAfter)
YVDB_EMPTY_RULE(NormalizeTriggerAfter)
YVDB_EMPTY_RULE(NormalizePackageAfter)
YVDB_EMPTY_RULE(NormalizeUserAccountAfter)
YVDB_EMPTY_RULE(NormalizeSequenceAfter)
YVDB_EMPTY_RULE(NormalizeSynonymAfter)
YVDB_EMPTY_RULE(NormalizeExceptionAfter)
YVDB_EMPTY_RULE(NormalizeEventAfter)
YVDB_EMPTY_MEMBER_RULE(NormalizeColumnAfter)

#undef YVDB_EMPTY_RULE
#undef YVDB_EMPTY_MEMBER_RULE

uint64_t CNormalizeName::NormalizeTableBefore(Text& schema, Text& object, Text, CObjects& key)
{
    const Operation operation(*this);
    // The test ignores case and the suffix keeps the spelling: Con in schema s becomes Con_, and
    // the key becomes s.Con_.
    if (IsMySqlFamily(TargetVersion().dbType) && YVDBNaming::EqualsIgnoringCase(object, "con")) {
        object += "_";
        RenameKey(key, {schema, object});
    }
    return 0;
}

uint64_t CNormalizeName::NormalizeColumnBefore(Text& schema, Text& object, Text& member, Text, CObjects& key)
{
    const Operation operation(*this);
    const int64_t target = TargetVersion().dbType;
    // The table level gets the same suffix as in NormalizeTableBefore. The two have to stay alike,
    // or a column would name a table that was renamed elsewhere.
    if (IsMySqlFamily(target) && YVDBNaming::EqualsIgnoringCase(object, "con")) {
        object += "_";
        RenameKey(key, {schema, object, member});
    }
    // A column ctid of table t in schema s becomes ctid1, with the key s.t.ctid1.
    if (IsPostgresFamily(target) && YVDBNaming::EqualsIgnoringCase(member, "CTID")) {
        member += "1";
        RenameKey(key, {schema, object, member});
    }
    return 0;
}

uint64_t CNormalizeName::NormalizeIndexBefore(Text& schema, Text& object, Text& member, Text, CObjects& key)
{
    const Operation operation(*this);
    const int64_t target = TargetVersion().dbType;
    // An index named like its table gets a suffix. This comes before the key is rebuilt below, so
    // the index orders on table orders in schema s ends up with the key s.orders_idx.
    if (IsPostgresFamily(target) && member.CollateNoCase(object.c_str()) == 0)
        member += "_idx";
    // The key never includes the table when it is rebuilt here. For these targets it is the index
    // name alone, and only when the source is in the second list; with another source the key
    // stays as it came in. All other targets use schema and index name.
    if (IsOneOf(target, {YVDB_DB_MSSQL, YVDB_DB_SYBASE, YVDB_DB_MySQL, YVDB_DB_SingleStoreDB, YVDB_DB_INGRES})) {
        if (IsOneOf(SourceVersion().dbType, {YVDB_DB_MSSQL, YVDB_DB_SYBASE, YVDB_DB_MySQL, YVDB_DB_INGRES}))
            RenameKey(key, {member});
    } else {
        RenameKey(key, {schema, member});
    }
    return 0;
}

uint64_t CNormalizeName::NormalizeReferenceConstraintBefore(Text& schema, Text& object, Text& member, Text,
                                                            CObjects& key)
{
    const Operation operation(*this);
    // Here a constraint may not share its table's name, so orders on table orders becomes
    // orders_cns; the key is rebuilt with all three levels.
    if (TargetVersion().dbType == YVDB_DB_MSSQL && member.CollateNoCase(object.c_str()) == 0) {
        member += "_cns";
        RenameKey(key, {schema, object, member});
    }
    return 0;
}

uint64_t CNormalizeName::NormalizePrimaryKeyBefore(Text& schema, Text& object, Text& member, Text context,
                                                   CObjects& key)
{
    // Primary keys follow the rule for reference constraints, so a change to that rule reaches
    // both.
    return NormalizeReferenceConstraintBefore(schema, object, member, context, key);
}

uint64_t CNormalizeName::NormalizeFunctAfter(Text& schema, Text&, Text context, CObjects&)
{
    const Operation operation(*this);
    // An empty context leaves the schema as it is, even when OmitsSchema holds for it.
    if (TargetVersion().dbType == YVDB_DB_MSSQL && OmitsSchema(schema) && !context.IsEmpty())
        schema = "dbo";
    return 0;
}

uint64_t CNormalizeName::NormalizePrimaryKeyAfter(Text& schema, Text&, Text&, Text context, CObjects&)
{
    const Operation operation(*this);
    // In a drop context, whatever its letter case, the schema is kept even for these targets.
    if (DropsKeySchema(TargetVersion().dbType) && !YVDBNaming::EqualsIgnoringCase(context, "drop"))
        schema.Empty();
    return 0;
}

uint64_t CNormalizeName::NormalizeIndexAfter(Text& schema, Text& object, Text& member, Text context, CObjects& key)
{
    const Operation operation(*this);
    // Settles the schema first, then the table is decided below. For index i on s.t, a SQL Server
    // target keeps all three parts in a "drop" context and only i in an empty one; an Oracle
    // target keeps s and i in both.
    NormalizePrimaryKeyAfter(schema, object, member, context, key);
    const int64_t target = TargetVersion().dbType;
    // The table stays only where dropping an index names it (case counts here).
    if (!((target == YVDB_DB_MSSQL || target == YVDB_DB_SYBASE) && context == "drop"))
        object.Empty();
    return 0;
}

uint64_t CNormalizeName::NormalizeReferenceConstraintAfter(Text& schema, Text&, Text&, Text, CObjects&)
{
    schema.Empty();
    return 0;
}

uint64_t CNormalizeName::NormalizeCursorAfter(Text& schema, Text& object, Text& member, Text, CObjects&)
{
    const Operation operation(*this);
    schema.Empty();
    object.Empty();
    // Between PostgreSQL and Oracle the member keeps its delimiters; for every other pair they are
    // stripped.
    if (!(SourceVersion().dbType == YVDB_DB_POSTGRESQL && TargetVersion().dbType == YVDB_DB_ORA))
        member = TrimDelimited(member);
    return 0;
}

uint64_t CNormalizeName::NormalizeVariableAfter(Text& schema, Text& object, Text& member, Text, CObjects&)
{
    const Operation operation(*this);
    schema.Empty();
    object.Empty();
    const DB_VERSION_INFO targetVersion = TargetVersion();
    const int64_t target = targetVersion.dbType;
    const int64_t source = SourceVersion().dbType;
    // This list differs from IsPostgresFamily: it has Redshift and leaves out YVDB_DB_VPOSTGRES,
    // so the helper can't replace it without changing results.
    if (IsOneOf(target, {YVDB_DB_POSTGRESQL, YVDB_DB_REDSHIFT, YVDB_DB_GREENPLUM, YVDB_DB_ENTERPRISEDB}) &&
        source != target) {
        // The quotes are trimmed from a copy, for the lookup only. If the bare word is reserved in
        // the target, the method returns with the member untouched, so quotes it came with stay
        // on; schema and object are already blank by then.
        Yve::U8CString word = member;
        word.Trim("\"");
        if (IsReservedWord(word, targetVersion))
            return 0;
    }
    if (!(source == YVDB_DB_POSTGRESQL && target == YVDB_DB_ORA))
        member = TrimDelimited(member);
    return 0;
}
