#pragma once
// Questions about a DBMS answered from the registry of DBMS kinds: its row,
// names, default file extension, resource index, INI section, and the XML
// fragment that names the source and target DBMS of a conversion. A miss
// answers the unknown row ("UNKDB") or -1; nothing here reports an error.

#include "YVEUnicodeString.h"
#include "registry/DBVersionInfo.h"
#include "registry/DbInfoRow.h"

#include <cstdint>
#include <memory>

class IYVDBDatabaseInfo;

enum DbNameType : int32_t
{
    DB_NAME_SHORT = 1,
    DB_NAME_FULL = 2,
    DB_NAME_WIZARD = 3,
    DB_NAME_VISIBLE = 4,
};

// Identity of a description, as its get_DbmsVersion leaves it; the unset
// record for a null pointer.
DB_VERSION_INFO GetDbInfo(std::shared_ptr<IYVDBDatabaseInfo> database);

// Rows and indexes.
const DB_INFO_ROW& GetDbInfo(DB_VERSION_INFO version);
int32_t GetDbResourceIdx(uint64_t kind, uint64_t subtype);
uint64_t GetDbIndexCount();
// By full, short or visible name, ignoring case; -1 for no row or "Unknown".
int32_t GetDbIndexByName(Yve::U8CString name);
const DB_INFO_ROW& GetDbIndexInfo(uint64_t resourceIndex);
// By full name ignoring case. The flag is kept for callers and changes nothing.
const DB_INFO_ROW& GetFullNameDbInfo(Yve::U8CString name, bool flag);

// Names and extension; only kind and subtype decide.
Yve::U8CString GetDbTypedName(uint64_t kind, uint64_t subtype, uint64_t major, uint64_t minor, DbNameType type);
Yve::U8CString GetDbDefaultExtension(uint64_t kind, uint64_t subtype, uint64_t major, uint64_t minor);
Yve::U8CString GetDbDefaultExtension(DB_VERSION_INFO version);
Yve::U8CString GetDbShortName(DB_VERSION_INFO version);
Yve::U8CString GetDbFullName(DB_VERSION_INFO version);
Yve::U8CString GetDbWzdName(DB_VERSION_INFO version);
Yve::U8CString GetDbVisibleName(DB_VERSION_INFO version);

// Section of the INI file under which the DBMS's options live.
Yve::U8CString GetIniSectionName(const DB_VERSION_INFO version);

// Four empty elements naming both halves of the identity: element,
// element"Full", element"2", element"Full2".
Yve::U8CString GetDbInfoXmlBase(const DB_VERSION_INFO& version, Yve::U8CString element);
// <DB> with the source's and the target's elements.
Yve::U8CString GetDbInfoXml(const DB_VERSION_INFO& source, const DB_VERSION_INFO& target);
