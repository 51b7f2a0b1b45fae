// Conversion of one name part for the target DBMS.

#include "naming/CNormalizeName.h"

#include "naming/AsciiText.h"
#include "naming/NamingDescriptionAccess.h"
#include "objects/IYVDBDatabaseInfo2.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/IdentifierCharactersAndLengths.h"
#include "registry/IdentifierEnclosing.h"
#include "registry/NamingHelpers.h"
#include "registry/ReservedWords.h"
#include "registry/YVDBDatabaseType.h"
#include "registry/YVDBObjectKinds.h"
#include "registry/YVDBSchemaNames.h"

#include "LogSystem.h"
#include "YVEAsciiCharacters.h"
#include "YVETextConversions.h"
#include "YVEUTF8.h"

#include <cstring>

namespace {

// Converts one identifier of a source database into a name the target database accepts, and
// records in a bit mask why the name changed. ConvertIdentifier enters through ConvertPart, which
// answers from a cache of earlier conversions where it can and otherwise runs
// ConvertIdentifierAnew. That routine works in a fixed order: schema rules, variable prefix, first
// character, remaining characters, length, reserved words, temporary table mark. The order matters
// because each step works on the text left by the one before. The schema and quoting helpers at
// the end can also be called on their own and read the same options and versions.
const OptionName kConvertPackageToSchema("CONVERT_PACKAGE_TO_SCHEMA");
const OptionName kEmptySchema("EMPTY_SCHEMA");
const OptionName kSaphanaQuotedIdentifiers("SAPHANA_QUOTED_IDENTIFIERS");

using YVDBNamingHelpers::CodepointText;
using YVDBNamingHelpers::IsAsciiDigits;
using YVDBNamingHelpers::IsMySqlFamily;
using YVDBNamingHelpers::IsOneOf;
using YVDBNamingHelpers::kEmptyLevel;

// Compares bytes, with case. A text shorter than the prefix does not match, and an empty prefix
// matches everything, so callers that strip a prefix check first that it is not empty.
bool StartsWith(const Yve::U8CString& text, const Yve::U8CString& prefix)
{
    return text.bytes().compare(0, prefix.bytes().size(), prefix.bytes()) == 0;
}

// Sources whose names keep their hyphens in an Oracle target.
bool KeepsHyphenForOracle(int64_t source, bool byteWalk)
{
    // Natural names keep the hyphen in the UTF-8 and wide walks but lose this exception in the
    // byte walk. The other sources below keep it in all three.
    if (source == YVDB_DB_NATURAL)
        return !byteWalk;
    return IsOneOf(source, {YVDB_DB_COBOL, YVDB_DB_PACBASE, YVDB_DB_IBM_RPG, YVDB_DB_TELON_COBOL, YVDB_DB_ABAP4,
                            YVDB_DB_JCL, YVDB_DB_IBM_CL});
}

// Byte length of the character at offset in text that is not well-formed
// UTF-8: a lead byte with the continuation bytes that follow it, else one byte.
size_t LooseCharacterLength(const std::string& bytes, size_t offset)
{
    // The offset must lie inside the text. The result is at least 1, so a loop that adds it to its
    // offset moves forward even on malformed bytes.
    const unsigned char lead = static_cast<unsigned char>(bytes[offset]);
    size_t expected = 1;
    if (lead >= 0xF0)
        expected = 4;
    else if (lead >= 0xE0)
        expected = 3;
    else if (lead >= 0xC0)
        expected = 2;
    size_t length = 1;
    // Stops early when a continuation byte is absent. For E9 followed by 'a' the lead byte
    // announces three bytes, but 'a' is no continuation byte, so the length is 1 and 'a' is read
    // as its own character.
    while (length < expected && offset + length < bytes.size() &&
           (static_cast<unsigned char>(bytes[offset + length]) & 0xC0) == 0x80)
        ++length;
    return length;
}

bool IsVowel(unsigned char byte)
{
    // strchr also finds the terminating zero of its list, so a zero byte would count as a vowel
    // without the second test. Y counts as a vowel here.
    return std::strchr("AEIOUYaeiouy", byte) != nullptr && byte != '\0';
}

} // namespace

// Cuts at the end, or at the start when m_KeepNameEnd is set, and raises kReasonTooLong only if
// something was cut. Other targets than PostgreSQL count characters, not bytes.
void CNormalizeName::Truncate(Yve::U8CString& text, uint16_t limit, uint64_t& reasons) const
{
    if (TargetVersion().dbType == YVDB_DB_POSTGRESQL) {
        // The PostgreSQL limit counts bytes; whole code points go, so no
        // character is ever cut in half.
        const std::string& bytes = text.bytes();
        if (bytes.size() <= limit)
            return;
        reasons |= kReasonTooLong;
        if (m_KeepNameEnd) {
            // Moves forward past continuation bytes, so the result may be shorter than the limit.
            // With limit 3, the four bytes of "éab" give start 1, which is inside the é; start
            // becomes 2 and "ab" remains.
            size_t start = bytes.size() - limit;
            while (start < bytes.size() && (static_cast<unsigned char>(bytes[start]) & 0xC0) == 0x80)
                ++start;
            text = Yve::U8CString(bytes.data() + start, bytes.size() - start);
        } else {
            // Here bytes[end] is the first byte to be dropped. If it is a continuation byte, the
            // cut lies inside a character and moves back to its lead byte: "abé" with limit 3
            // becomes "ab".
            size_t end = limit;
            while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
                --end;
            text = Yve::U8CString(bytes.data(), end);
        }
        return;
    }
    if (text.GetLength() <= limit)
        return;
    reasons |= kReasonTooLong;
    text = m_KeepNameEnd ? text.Right(limit) : text.Left(limit);
}

// Bits are only added to reasons, never cleared, so a caller can collect the reasons of several
// parts in one mask. The operation object lives for the whole conversion.
Yve::U8CString CNormalizeName::ConvertIdentifier(int /*unused*/, uint64_t kind, Yve::U8CString name, uint64_t& reasons,
                                                 Yve::U8CString context)
{
    const Operation operation(*this);
    return ConvertPart(kind, name, reasons, context);
}

Yve::U8CString CNormalizeName::ConvertPart(uint64_t kind, const Yve::U8CString& name, uint64_t& reasons,
                                           const Yve::U8CString& context)
{
    const bool convertPackageToSchema = SourceBool(kConvertPackageToSchema);
    // These two options are read once here and handed down, so the cache settings and the fresh
    // conversion work with the same values.
    const int emptySchema = SourceInt(kEmptySchema);
    // Schemas also read further options and the collation; a run has few of them.
    if (kind == YVDB_DBO_SCHEMA)
        return ConvertIdentifierAnew(kind, name, reasons, context, convertPackageToSchema, emptySchema);

    // Gathers the options that shape a converted name. A new option that ConvertIdentifierAnew or
    // its helpers take into account must be added here as well, otherwise a remembered text made
    // under its old value could be returned.
    ConvertedIdentifierCache::Settings settings;
    settings.notAllowedReplacement = m_NotAllowedCharReplacement.bytes();
    settings.firstCharReplacement = m_FirstCharReplacement.bytes();
    settings.targetSchema = m_TargetSchema.bytes();
    settings.variablePrefix = m_VariablePrefix.bytes();
    settings.databaseLocale = m_DatabaseLocale.bytes();
    ConvertedIdentifierCache::Flags& flags = settings.flags;
    flags.removeNotAllowed = m_RemoveNotAllowedChars;
    flags.removeNotAllowedFirst = m_RemoveNotAllowedFirstChars;
    flags.truncate = m_TruncateToMaxLength;
    flags.removeNonAlnum = m_RemoveNonAlnumIfTooLong;
    flags.removeVowels = m_RemoveVowelsIfTooLong;
    flags.keepNameEnd = m_KeepNameEnd;
    flags.stopNonAlnumAtLimit = m_StopNonAlnumRemovalAtLimit;
    flags.stopVowelsAtLimit = m_StopVowelRemovalAtLimit;
    flags.nonZeroLevel = m_NonZeroLevel;
    flags.convertPackageToSchema = convertPackageToSchema;
    flags.emptySchema = emptySchema;
    flags.columnNameCase = m_ColumnNameCase;
    m_Remembered.convertedParts.Validate(settings);
    // The key is kind, context and name together, since the same name can convert differently as a
    // column and as a table. The stored reasons are merged too, so a hit reports the same changes
    // as a fresh run.
    if (const ConvertedIdentifierCache::Held* known = m_Remembered.convertedParts.Find(kind, context.bytes(), name)) {
        reasons |= known->reasons;
        return known->Text();
    }
    // Collects this conversion's reasons apart from the caller's. Storing the caller's mask
    // instead would attach reasons of unrelated parts to the remembered name.
    uint64_t added = 0;
    m_ConversionTraced = false;
    Yve::U8CString text = ConvertIdentifierAnew(kind, name, added, context, convertPackageToSchema, emptySchema);
    reasons |= added;
    // A conversion that traced traces again the next time.
    if (!m_ConversionTraced)
        m_Remembered.convertedParts.Store(kind, context.bytes(), name, text, added);
    return text;
}

Yve::U8CString CNormalizeName::ConvertIdentifierAnew(uint64_t kind, Yve::U8CString name, uint64_t& reasons,
                                                     const Yve::U8CString& context, bool convertPackageToSchema,
                                                     int emptySchema)
{
    const DB_VERSION_INFO sourceVersion = SourceVersion();
    const DB_VERSION_INFO targetVersion = TargetVersion();
    const int64_t source = sourceVersion.dbType;
    const int64_t subType = sourceVersion.subType;
    const int64_t target = targetVersion.dbType;
    // The context "temp" marks a temporary table. Its prefix is removed before the checks below
    // and its target mark is added at the very end, so the added mark is neither filtered nor
    // counted against the length limit.
    const bool temporaryTable = kind == YVDB_DBO_TABLE && context == "temp";

    if (temporaryTable) {
        // The caller's "tmptbl" prefix; a name without it loses nothing.
        if (StartsWith(name, "tmptbl"))
            name.Delete(0, 6);
    } else if (kind == YVDB_DBO_SCHEMA) {
        // An omitted schema is returned as kEmptyLevel, not as an empty string, and with its own
        // reason. Converting packages to schemas overrides the omission.
        if (OmitsSchema(name) && !convertPackageToSchema) {
            reasons |= kReasonSchemaOmitted;
            return kEmptyLevel;
        }
        // A configured target schema is returned exactly as set, without filtering or shortening.
        // The first two branches replace only some names; those that do not match fall through and
        // are converted like any other.
        if (!m_TargetSchema.IsEmpty()) {
            if (SourceBool("CONVERT_DBO_SCHEMA_ONLY") && source == YVDB_DB_MSSQL) {
                if (YVDBNaming::EqualsIgnoringCase(name, "dbo") || name == kEmptyLevel)
                    return m_TargetSchema;
            } else if (target == YVDB_DB_MSSQL && source == YVDB_DB_INFORMIX) {
                if (context != "temp")
                    return m_TargetSchema;
            } else {
                return m_TargetSchema;
            }
        }
    }

    // The marker for an empty level must come through untouched; the steps below would treat it as
    // a real name.
    if (name == kEmptyLevel)
        return name;
    name = UnEscIdentifier(sourceVersion, name);

    uint16_t limit = static_cast<uint16_t>(GetDBMSMaxIdentifierSize(kind, targetVersion, context.c_str()));
    if (kind == YVDB_DBO_SCHEMA) {
        // Well-known owner names are mapped before any filtering. For example, an Informix schema
        // "informix" becomes "dbo" in SQL Server when emptySchema is above 0, and kEmptyLevel in
        // Oracle whatever that option says.
        if (source == YVDB_DB_SYBASE) {
            if (IsOneOf(subType, {0, 2, 3}) && target == YVDB_DB_MSSQL && YVDBNaming::EqualsIgnoringCase(name, "dba"))
                return "dbo";
            if (subType == 1 && IsMySqlFamily(target) && YVDBNaming::EqualsIgnoringCase(name, "dbo"))
                return kEmptyLevel;
        } else if (source == YVDB_DB_INFORMIX) {
            if (target == YVDB_DB_MSSQL && YVDBNaming::EqualsIgnoringCase(name, "informix") && emptySchema > 0)
                return "dbo";
            if (target == YVDB_DB_ORA && YVDBNaming::EqualsIgnoringCase(name, "informix"))
                return kEmptyLevel;
        } else if (source == YVDB_DB_MSSQL) {
            if (IsMySqlFamily(target) && YVDBNaming::EqualsIgnoringCase(name, "dbo") && emptySchema > 0)
                return kEmptyLevel;
        } else if (source == YVDB_DB_DB2) {
            // A DB2 schema name that contains a dot is enclosed as a whole in the target's
            // delimiters, so that the dot reads as part of the name and not as a separator between
            // levels.
            if (!name.IsEmpty() && name.Find(".") >= 0) {
                name = CodepointText(GetDBMSEncloseCharOpen(targetVersion)) + name +
                       CodepointText(GetDBMSEncloseCharClose(targetVersion));
            }
        }
    }

    // Dynamic identifiers of SQL Server sources are never shortened.
    if (source == YVDB_DB_MSSQL && YVDBNaming::HasDynamicMarkers(name))
        limit = static_cast<uint16_t>(name.GetLength());

    // The case change is made on name itself, before working is copied from it. The later
    // comparisons therefore do not report a pure case change as a reason.
    if (kind == YVDB_DBO_COLUMN) {
        if (m_ColumnNameCase == 1)
            name.MakeUpper();
        else if (m_ColumnNameCase == 2)
            name.MakeLower();
    }

    const bool bytesLimit = target == YVDB_DB_POSTGRESQL;
    // Must measure in the same unit as Truncate: bytes for PostgreSQL, characters otherwise. With
    // different units the removal steps and the final cut would disagree on when a name is too
    // long.
    auto overLimit = [&](const Yve::U8CString& text) {
        return bytesLimit ? text.GetByteLength() > limit : static_cast<size_t>(text.GetLength()) > limit;
    };

    Yve::U8CString working = name;
    Yve::U8CString newPrefix;
    if (kind == YVDB_DBO_VARIABLE) {
        const Yve::U8CString sourcePrefix = DBMSVariablePrefix(sourceVersion);
        const Yve::U8CString targetPrefix = DBMSVariablePrefix(targetVersion);
        // A target without a prefix of its own gets m_VariablePrefix in place of the source
        // prefix, except for the languages listed, which get none. With source prefix "@" and
        // m_VariablePrefix "v_", "@id" becomes "v_id".
        if (targetPrefix.IsEmpty() && !sourcePrefix.IsEmpty() && StartsWith(working, sourcePrefix)) {
            const bool bareTarget =
                IsOneOf(target, {YVDB_DB_VERTICA_ANALYTIC_DATABASE, YVDB_DB_JAVA, YVDB_DB_CPP, YVDB_DB_C, YVDB_DB_JPL,
                                 YVDB_DB_OBJECTIVEC, YVDB_DB_IPHONE, YVDB_DB_ANDROID});
            newPrefix = bareTarget ? targetPrefix : m_VariablePrefix;
        } else if (source == YVDB_DB_FIREBIRD && (target == YVDB_DB_ORA || target == YVDB_DB_POSTGRESQL)) {
            newPrefix = m_VariablePrefix;
        } else {
            newPrefix = targetPrefix;
        }
        // Delimiters come off first, because a source prefix inside them would otherwise not be at
        // the start and would stay behind the new one.
        working = newPrefix + TrimVariablePrefix(TrimDelimited(working));
    }

    // A name made of digits alone skips the first-character check and keeps its leading digit.
    if (!IsAsciiDigits(working))
        working = RemoveNotAllowedCharFPos(working, kind);
    // Compared with the name before the prefix exchange, so a changed variable prefix raises this
    // reason as well.
    if (working != name)
        reasons |= kReasonFirstCharacter;

    const Yve::U8CString filtered = RemoveNotAllowedChar(working, kind);
    if (filtered != working)
        reasons |= kReasonCharacters;
    working = filtered;
    // Both filters return an empty name unchanged when their options are off, so the name can
    // still be empty here.
    if (working.IsEmpty())
        working = "empty";

    // Removal walks over single-byte characters; every multi-byte one goes.
    auto removeWhile = [&](bool (*keep)(unsigned char), bool stopAtLimit) {
        // Starts behind the new variable prefix, so that the prefix is not thinned out with the
        // rest of the name.
        int index = newPrefix.GetLength();
        while (index < working.GetLength()) {
            // Checked again before each character. Removing vowels from "customer" with limit 6
            // drops u and o and stops at "cstmer"; without stopAtLimit the walk goes on and gives
            // "cstmr".
            if (stopAtLimit && !overLimit(working))
                break;
            const Yve::U8CString character = working.Mid(index, 1);
            if (character.GetByteLength() == 1 && keep(static_cast<unsigned char>(character.bytes()[0]))) {
                ++index;
                continue;
            }
            // The index stays where it is, because the next character has just moved into this
            // position.
            working.Delete(index, 1);
            reasons |= kReasonTooLong;
        }
    };
    if (overLimit(working) && m_RemoveNonAlnumIfTooLong) {
        // Kept for names with no ASCII letter or digit, such as one written wholly in Cyrillic.
        // The walk would empty them, and the old text is then put back.
        const Yve::U8CString remembered = working;
        removeWhile([](unsigned char byte) { return Yve::Ascii::IsAlnum(static_cast<char>(byte)); },
                    m_StopNonAlnumRemovalAtLimit);
        if (working.IsEmpty()) {
            CLogWrapper::WriteTraceF("\nConvertIdentifier: incorrect identifier.\n");
            // Tells ConvertPart not to store this result, since a cache hit would skip the trace
            // message.
            m_ConversionTraced = true;
            working = remembered;
        }
    }
    if (overLimit(working) && m_RemoveVowelsIfTooLong)
        removeWhile([](unsigned char byte) { return !IsVowel(byte); }, m_StopVowelRemovalAtLimit);
    // Runs after both removal steps, so characters are cut off only if the name is still too long.
    if (m_TruncateToMaxLength)
        Truncate(working, limit, reasons);

    if (target == YVDB_DB_CS && source != YVDB_DB_CS) {
        // IsReservedWord takes its argument by reference and may rewrite it, so working itself is
        // passed and used afterwards. A reserved word "class" becomes "rwclass".
        if (IsReservedWord(working, targetVersion))
            working = Yve::U8CString("rw") + working;
    }

    if ((kind == YVDB_DBO_COLUMN || kind == YVDB_DBO_VARIABLE || (kind == YVDB_DBO_ALIAS && context == "view")) &&
        !m_NonZeroLevel) {
        working = EvaluateIdentifier(working);
        // MySQL does not accept identifiers that end in a space, so trailing blanks go before the
        // reserved word check.
        if (IsMySqlFamily(target) && !working.IsEmpty() && working.bytes().back() == ' ')
            working.TrimRight();
    }

    Yve::U8CString result = ConvertReservedWord(kind, working);

    if (temporaryTable) {
        reasons |= kReasonTemporaryTable;
        const bool aseToOracle = source == YVDB_DB_SYBASE && subType == 1 && target == YVDB_DB_ORA;
        // These targets get no mark in front of a temporary table name.
        const bool keepsPlain = target == YVDB_DB_MySQL || target == YVDB_DB_SingleStoreDB || aseToOracle;
        if (!result.IsEmpty() && result.bytes()[0] == '#' && source == YVDB_DB_SYBASE) {
            // A Sybase name that still begins with "#" stays as it is for SQL Server when the
            // subtype is 0 or 2. For other targets that take a mark it gets a second one, so "#t"
            // becomes "##t".
            const bool alreadyLocal = (subType == 0 || subType == 2) && target == YVDB_DB_MSSQL;
            if (!alreadyLocal && !keepsPlain)
                result = Yve::U8CString("#") + result;
        } else if (!keepsPlain) {
            // Names without a mark get one "#", or "##" when they come from DB2: "t" becomes "#t"
            // or "##t".
            result = Yve::U8CString(source == YVDB_DB_DB2 ? "##" : "#") + result;
        }
    }
    return result;
}

Yve::U8CString CNormalizeName::RemoveNotAllowedCharFPos(Yve::U8CString name, uint64_t kind)
{
    // Labels, cursors and variables are checked even when the removal options are off, and they
    // take m_VariablePrefix as their replacement.
    const bool variableKind = kind == YVDB_DBO_LABEL || kind == YVDB_DBO_CURSOR || kind == YVDB_DBO_VARIABLE;
    const Yve::U8CString replacement = variableKind ? m_VariablePrefix : m_FirstCharReplacement;
    if (replacement.IsEmpty() && !variableKind && !m_RemoveNotAllowedFirstChars)
        return name;
    const Operation operation(*this);

    const DB_VERSION_INFO targetVersion = TargetVersion();
    // Without a replacement, leading characters are dropped until one is allowed; with one, a
    // single character is exchanged and the loop ends. If digits are refused in front, "12ab"
    // becomes "ab", or "_2ab" with the replacement "_". The replacement itself is not tested.
    while (!name.IsEmpty()) {
        bool notAllowed = false;
        if (IsIdentifierInUtf8(name)) {
            const uint32_t codepoint = Yve::utf8_to_codepoint(name.c_str());
            notAllowed = m_Remembered.characterRules
                             .For(NotAllowedCharacterCache::Test::FirstPosition, targetVersion, kind, m_DatabaseLocale)
                             .IsNotAllowed(codepoint);
        } else {
            int byte = static_cast<unsigned char>(name.bytes()[0]);
            // Outside UTF-8 a byte that opens a multi-byte character says little by itself, so all
            // such characters are tested as the backtick, 0x60.
            if (byte >= 0xC0)
                byte = 0x60;
            notAllowed = IsDBMSNotAllowedCharFPos(targetVersion, kind, byte, m_DatabaseLocale);
        }
        if (!notAllowed)
            break;
        if (IsIdentifierInUtf8(name)) {
            name.Delete(0, 1);
        } else {
            const size_t length = LooseCharacterLength(name.bytes(), 0);
            name = Yve::U8CString(name.bytes().substr(length));
        }
        if (!replacement.IsEmpty()) {
            name = replacement + name;
            break;
        }
    }
    // Every character was refused and there was no replacement, or the name came in empty. A fixed
    // name keeps the result from being empty.
    if (name.IsEmpty())
        name = "QOX";
    return name;
}

Yve::U8CString CNormalizeName::RemoveNotAllowedChar(Yve::U8CString name, uint64_t kind)
{
    const bool variableKind = kind == YVDB_DBO_LABEL || kind == YVDB_DBO_CURSOR || kind == YVDB_DBO_VARIABLE;
    // For labels, cursors and variables, refused characters are dropped without a replacement,
    // whatever the options say.
    const Yve::U8CString replacement = variableKind ? Yve::U8CString() : m_NotAllowedCharReplacement;
    if (!variableKind && !m_RemoveNotAllowedChars && replacement.IsEmpty())
        return name;
    const Operation operation(*this);

    const DB_VERSION_INFO targetVersion = TargetVersion();
    const int64_t source = SourceVersion().dbType;
    const bool oracleTarget = targetVersion.dbType == YVDB_DB_ORA;
    const std::string& bytes = name.bytes();
    std::string result;

    if (IsIdentifierInUtf8(name)) {
        const bool keepHyphen = oracleTarget && KeepsHyphenForOracle(source, false);
        auto rule = m_Remembered.characterRules.For(NotAllowedCharacterCache::Test::LaterPosition, targetVersion, kind,
                                                    m_DatabaseLocale);
        // Decodes one character and also returns its byte length to the walking loop. The first
        // character always passes, because its position has its own rules in
        // RemoveNotAllowedCharFPos.
        auto allowedAt = [&](size_t offset, size_t& length) {
            length = 1;
            const uint32_t codepoint = Yve::utf8_to_codepoint(bytes.c_str() + offset, &length);
            // A length of zero would keep the loops at the same offset forever.
            if (length == 0)
                length = 1;
            return offset == 0 || (keepHyphen && codepoint == '-') || !rule.IsNotAllowed(codepoint);
        };
        // Most names keep every character: they are given back as they are.
        size_t kept = 0;
        // Stops at the first refused character, with kept as the number of bytes before it. For
        // "a-b" with the hyphen refused, kept is 1; the rebuild below copies "a" and goes on from
        // the hyphen, giving "a_b" for the replacement "_".
        for (size_t length = 1; kept < bytes.size() && allowedAt(kept, length);)
            kept += length;
        if (kept == bytes.size() && !bytes.empty())
            return name;
        result.reserve(bytes.size());
        // In this walk the replacement's multi-byte code points become "`".
        std::string replacementText;
        for (size_t offset = 0; offset < replacement.bytes().size();) {
            size_t length = 1;
            Yve::utf8_to_codepoint(replacement.c_str() + offset, &length);
            if (length == 0)
                length = 1;
            replacementText += length == 1 ? replacement.bytes()[offset] : '`';
            offset += length;
        }
        result.assign(bytes, 0, kept);
        for (size_t offset = kept; offset < bytes.size();) {
            size_t length = 1;
            if (allowedAt(offset, length))
                result.append(bytes, offset, length);
            else
                result += replacementText;
            offset += length;
        }
    } else if (YVDB::DoesCodePageRequireUnicode(true)) {
        // Works on wide characters, so that the rule is asked about whole characters instead of
        // the single bytes of the code page.
        const std::wstring wide = YVDB::s2ws(bytes);
        std::wstring kept;
        const std::wstring wideReplacement = YVDB::s2ws(replacement.bytes());
        for (size_t index = 0; index < wide.size(); ++index) {
            const wchar_t character = wide[index];
            const bool allowed = index == 0 ||
                                 (oracleTarget && KeepsHyphenForOracle(source, false) && character == L'-') ||
                                 !IsDBMSNotAllowedChar(targetVersion, kind, character, m_DatabaseLocale, true);
            if (allowed)
                kept += character;
            else
                kept += wideReplacement;
        }
        result = YVDB::ws2s(kept);
        // Assigning from the C string ends the text at its first zero byte, so zeros left by the
        // conversion do not become part of the name.
        result = result.c_str();
    } else {
        const bool keepHyphen = oracleTarget && KeepsHyphenForOracle(source, true);
        for (size_t offset = 0; offset < bytes.size();) {
            const size_t length = LooseCharacterLength(bytes, offset);
            // A lone byte is tested by its own value, a longer sequence as the backtick. The
            // sequence is then kept or replaced as a whole.
            const int tested = length == 1 ? static_cast<unsigned char>(bytes[offset]) : 0x60;
            const bool allowed = offset == 0 || (keepHyphen && tested == '-') ||
                                 !IsDBMSNotAllowedChar(targetVersion, kind, tested, m_DatabaseLocale, false);
            if (allowed)
                result.append(bytes, offset, length);
            else
                result += replacement.bytes();
            offset += length;
        }
    }
    if (result.empty())
        return "QOX";
    return Yve::U8CString(result);
}

// Changes variables only, and only between different database types. A reserved "user" becomes
// "USER" in double quotes for PostgreSQL, keeps its case inside the quotes for the three related
// targets, and becomes "user2" elsewhere.
Yve::U8CString CNormalizeName::ConvertReservedWord(uint64_t kind, Yve::U8CString name)
{
    if (kind != YVDB_DBO_VARIABLE)
        return name;
    const Operation operation(*this);
    const DB_VERSION_INFO targetVersion = TargetVersion();
    if (SourceVersion().dbType == targetVersion.dbType)
        return name;
    if (!IsReservedWord(name, targetVersion))
        return name;
    switch (targetVersion.dbType) {
    case YVDB_DB_POSTGRESQL:
        return Yve::U8CString("\"") + name.MakeUpper() + "\"";
    case YVDB_DB_REDSHIFT:
    case YVDB_DB_GREENPLUM:
    case YVDB_DB_ENTERPRISEDB:
        return Yve::U8CString("\"") + name + "\"";
    default:
        return name + "2";
    }
}

bool CNormalizeName::IsReservedWord(Yve::U8CString& word, DB_VERSION_INFO dbms)
{
    // ROWID is decided here for Oracle without asking the general word list. From an Informix
    // source it is not reported as reserved, and the caller's word is rewritten in upper case,
    // which is why the parameter is a reference.
    if (dbms.dbType == YVDB_DB_ORA && YVDBNaming::EqualsIgnoringCase(word, "ROWID")) {
        const Operation operation(*this);
        if (SourceVersion().dbType == YVDB_DB_INFORMIX) {
            word = "ROWID";
            return false;
        }
        return true;
    }
    return ::IsReservedWord(dbms, word.c_str());
}

Yve::U8CString CNormalizeName::TrimVariablePrefix(Yve::U8CString name)
{
    const Operation operation(*this);
    const Yve::U8CString prefix = DBMSVariablePrefix(SourceVersion());
    // Removes the source prefix once; a second occurrence stays in the name.
    if (!prefix.IsEmpty() && StartsWith(name, prefix))
        return Yve::U8CString(name.bytes().substr(prefix.bytes().size()));
    return name;
}

// Remembers the verdict for each schema name of one database version, with a shortcut for the name
// asked last.
bool CNormalizeName::IsValidSchemaName(const DB_VERSION_INFO& version, const Yve::U8CString& schema)
{
    RememberedAnswers::SchemaNameAnswers& answers = m_Remembered.schemaNames;
    // The versions are compared as raw memory. When they differ, last must be reset together with
    // the map, because it points to an entry inside it.
    if (std::memcmp(&answers.version, &version, sizeof(DB_VERSION_INFO)) != 0) {
        answers.valid.clear();
        answers.last = nullptr;
        std::memcpy(&answers.version, &version, sizeof(DB_VERSION_INFO));
    }
    // The names of one schema come one after another.
    if (answers.last && answers.last->first == schema.bytes())
        return answers.last->second;
    const auto known = answers.valid.find(schema.bytes());
    if (known != answers.valid.end()) {
        answers.last = &*known;
        return known->second;
    }
    const bool valid = YVDBIsValidSchemaName(version, schema);
    answers.last = &*answers.valid.emplace(schema.bytes(), valid).first;
    return valid;
}

bool CNormalizeName::OmitSchemaOption(Yve::U8CString schema)
{
    const Operation operation(*this);
    return OmitsSchema(schema);
}

bool CNormalizeName::OmitsSchema(const Yve::U8CString& schema)
{
    const DB_VERSION_INFO sourceVersion = SourceVersion();
    // When a target schema is configured, it is tested in place of the schema passed in.
    const Yve::U8CString& tested = m_TargetSchema.IsEmpty() ? schema : m_TargetSchema;
    // An invalid name is omitted whatever the options say. After this test a configured target
    // schema is always kept.
    if (!IsValidSchemaName(sourceVersion, tested))
        return true;
    const int emptySchema = SourceInt(kEmptySchema);
    if (!m_TargetSchema.IsEmpty())
        return false;
    // Value 1 omits every schema, value 2 decides by source and target below, and other values
    // keep the schema.
    if (emptySchema == 1)
        return true;
    if (emptySchema != 2)
        return false;
    const DB_VERSION_INFO targetVersion = TargetVersion();
    const int64_t source = sourceVersion.dbType;
    const int64_t target = targetVersion.dbType;
    if (IsOneOf(target, {YVDB_DB_PERVASIVE, YVDB_DB_MySQL, YVDB_DB_SingleStoreDB, YVDB_DB_INGRES}))
        return true;
    // Must come before the general SQL Server case below, which keeps the schema for the remaining
    // sources.
    if ((source == YVDB_DB_MySQL || source == YVDB_DB_INGRES) && target == YVDB_DB_MSSQL)
        return true;
    if (target == YVDB_DB_MSSQL)
        return false;
    if (target == YVDB_DB_SYBASE && targetVersion.subType == 1)
        return false;
    // For the remaining targets only the source's default schema is omitted, compared without
    // regard to case.
    return schema.CollateNoCase(GetDefaultSchema(sourceVersion).c_str()) == 0;
}

void CNormalizeName::QuoteSaphanaIdentifier(Yve::U8CString& first, Yve::U8CString& second, Yve::U8CString& third)
{
    if (!SourceBool(kSaphanaQuotedIdentifiers))
        return;
    const Operation operation(*this);
    if (TargetVersion().dbType != YVDB_DB_SAP_HANA)
        return;
    // SAP HANA folds unquoted names to upper case, so a part with lower case letters needs quotes
    // to keep its spelling. Empty parts stay empty and do not turn into a pair of quotes.
    for (Yve::U8CString* part : {&first, &second, &third})
        if (!part->IsEmpty() && ContainsLower(*part))
            *part = Yve::U8CString("\"") + *part + "\"";
}

Yve::U8CString CNormalizeName::EvaluateIdentifier(Yve::U8CString name)
{
    // Returns the name unchanged, so the call in ConvertIdentifierAnew has no effect on the text.
    return name;
}
