#include "registry/NameSplitting.h"

#include "registry/IdentifierEnclosing.h"
#include "registry/YVDBDatabaseType.h"

#include "YVEUTF8.h"

#include <string>
#include <vector>

namespace {

// One code point of a name: its value (only compared with ASCII quote
// characters and the full stop) and its bytes, kept whole even when they are
// not well-formed UTF-8.
struct NameCharacter
{
    uint32_t codepoint;
    std::string bytes;
};

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::vector<NameCharacter> charactersOf(const Yve::U8CString& name)
{
    std::vector<NameCharacter> characters;
    const std::string& bytes = name.bytes();
    size_t offset = 0;
    while (offset < bytes.size()) {
        size_t end = offset + 1;
        while (end < bytes.size() && isContinuationByte(bytes[end]))
            ++end;
        std::string characterBytes = bytes.substr(offset, end - offset);
        // Only a lone ASCII byte can be a separator or a quote character.
        const uint32_t codepoint = characterBytes.size() == 1 ? static_cast<unsigned char>(characterBytes[0])
                                                              : Yve::utf8_to_codepoint(characterBytes.c_str());
        characters.push_back({codepoint, std::move(characterBytes)});
        offset = end;
    }
    return characters;
}

constexpr uint32_t kFullStop = '.';

struct Enclosure
{
    uint32_t open;
    uint32_t close;
    // With no enclosing character (0) nothing counts as a quote.
    bool opens(uint32_t c) const { return open != 0 && c == open; }
    bool closes(uint32_t c) const { return close != 0 && c == close; }
};

Enclosure enclosureOf(const DB_VERSION_INFO& identity)
{
    return Enclosure{GetDBMSEncloseCharOpen(identity), GetDBMSEncloseCharClose(identity)};
}

} // namespace

void SplitTableName(const Yve::U8CString& name, Yve::U8CString& owner, Yve::U8CString& table, DB_VERSION_INFO identity)
{
    const std::vector<NameCharacter> characters = charactersOf(name);
    owner.Empty();
    table.Empty();
    const Enclosure enclosure = enclosureOf(identity);
    std::string gathered;
    std::string ownerBytes;
    bool inside = false;
    for (size_t i = 0; i < characters.size(); ++i) {
        const NameCharacter& c = characters[i];
        if (!inside && enclosure.opens(c.codepoint)) {
            inside = true;
        } else if (inside && enclosure.closes(c.codepoint)) {
            // A closing character ends the quoted stretch only at the end of
            // the name or before a full stop (a doubled quote stays inside).
            const bool last = i + 1 == characters.size();
            if (last || characters[i + 1].codepoint == kFullStop)
                inside = false;
        } else if (!inside && c.codepoint == kFullStop) {
            if (ownerBytes.empty()) {
                ownerBytes = gathered;
                gathered.clear();
                continue;
            }
        }
        gathered += c.bytes;
    }
    owner = Yve::U8CString(ownerBytes);
    table = Yve::U8CString(gathered);
}

void GetOnlyColumnName(Yve::U8CString name, Yve::U8CString& column, DB_VERSION_INFO identity)
{
    column.Empty();
    Yve::U8CString owner;
    Yve::U8CString rest;
    // Each pass peels the leading part off; a pass with no owner is the last.
    for (;;) {
        SplitTableName(name, owner, rest, identity);
        name = rest;
        if (owner.IsEmpty())
            break;
    }
    column = rest;
}

void SplitTableNameWithOwner(Yve::U8CString defaultOwner, Yve::U8CString name, Yve::U8CString& owner,
                             Yve::U8CString& table, DB_VERSION_INFO identity)
{
    const bool ownerByDbo = identity.dbType == YVDB_DB_MSSQL || identity.dbType == YVDB_DB_SYBASE;
    Yve::U8CString ownerToUse = defaultOwner;
    if (!defaultOwner.IsEmpty() && ownerByDbo && defaultOwner.CollateNoCase("sa") == 0)
        ownerToUse = "dbo";

    SplitTableName(name, owner, table, identity);
    if (!owner.IsEmpty() || defaultOwner.IsEmpty())
        return;
    switch (identity.dbType) {
    case YVDB_DB_DB2:
    case YVDB_DB_ORA:
    case YVDB_DB_HIRDB:
    case YVDB_DB_SAP_HANA:
        owner = ownerToUse;
        owner.MakeUpper();
        break;
    case YVDB_DB_MSSQL:
    case YVDB_DB_SYBASE:
        owner = ownerToUse;
        break;
    default:
        break;
    }
}

std::deque<Yve::U8CString> SplitObjectName(const Yve::U8CString& name, const DB_VERSION_INFO& identity)
{
    std::deque<Yve::U8CString> parts;
    const Enclosure enclosure = enclosureOf(identity);
    std::string gathered;
    bool inside = false;
    for (const NameCharacter& c : charactersOf(name)) {
        if (!inside && enclosure.opens(c.codepoint)) {
            inside = true;
        } else if (enclosure.closes(c.codepoint)) {
            // Unlike SplitTableName, any closing character ends the stretch.
            inside = false;
        } else if (!inside && c.codepoint == kFullStop) {
            parts.emplace_back(gathered);
            gathered.clear();
            continue;
        }
        gathered += c.bytes;
    }
    parts.emplace_back(gathered);
    return parts;
}
