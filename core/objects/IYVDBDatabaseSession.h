#pragma once
// A database description with a live database behind it: it answers names,
// version texts, its last error, data types and objects from the connected
// database. Described objects are bound to theirs through the "DatabaseInfo"
// option. The connection, and so every implementation of the catalogue
// queries, lives outside the core library.

#include "YVEUnicodeString.h"
#include "objects/IYVDBDatabaseInfo2.h"

#include <memory>

class CDatabaseApi;
class IYVDBErrorInfo;

class IYVDBDatabaseSession : public IYVDBDatabaseInfo2
{
public:
    ~IYVDBDatabaseSession() override = default;

    // The session's last error record; an empty handle when there is none.
    virtual int get_LastError(std::shared_ptr<IYVDBErrorInfo>& error) = 0;
    // Owned by the session; null when it has none.
    virtual CDatabaseApi* GetDatabaseApi() = 0;
    // The SQL text of catalogue query number query for the given names. Names
    // read from a catalogue never change the SQL: implementations build the
    // text with YVDBFormatQueryText (literals escaped, identifiers quoted).
    virtual Yve::U8CString GetQueryText(int query, const char* text) = 0;
    virtual Yve::U8CString GetQueryText(int query, const char* text1, const char* text2, int number1, int number2) = 0;

protected:
    IYVDBDatabaseSession() = default;
};
