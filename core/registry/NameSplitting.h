#pragma once
// Taking qualified names (owner.table, schema.table.column, ...) apart at
// their full stops, where a part enclosed in the DBMS's quote characters may
// itself hold full stops. Parts keep their enclosing characters; every
// character is handled as a whole code point, so no byte is lost or changed.

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <deque>

// Splits at the first unquoted full stop: owner before it, the rest (further
// full stops included) as table. Both outputs are cleared first.
void SplitTableName(const Yve::U8CString& name, Yve::U8CString& owner, Yve::U8CString& table, DB_VERSION_INFO identity);

// The part after the last unquoted full stop.
void GetOnlyColumnName(Yve::U8CString name, Yve::U8CString& column, DB_VERSION_INFO identity);

// SplitTableName, with the default owner for an unqualified name on the DBMSs
// that qualify by owner ("sa" stands for "dbo" on SQL Server and Sybase).
void SplitTableNameWithOwner(Yve::U8CString defaultOwner, Yve::U8CString name, Yve::U8CString& owner,
                             Yve::U8CString& table, DB_VERSION_INFO identity);

// Every part, in order; an empty name gives one empty part.
std::deque<Yve::U8CString> SplitObjectName(const Yve::U8CString& name, const DB_VERSION_INFO& identity);
