#pragma once
// Putting the parser, preprocessor and converter plug-ins to work: the parser
// module of a DBMS, parsing one query, the preprocessor, and the converter's
// last error as a message or a token map.

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <map>
#include <memory>
#include <string>

class IYVDBDatabaseInfo2;
class IYVDBSQLConverter;
class IYVDBSQLParser;
class IYVDBSQLPreprocessor;

// The parser grammar for a DBMS kind (and, for a few kinds, its subtype).
Yve::U8CString GetParserModuleName(DB_VERSION_INFO version);

// Prepares the parser in the slot for the description: a parser already there
// is kept when it accepts the description (and is given the grammar of the
// description's DBMS), otherwise a new one is loaded. 0 when ready; -4
// without a description, -1 when no parser can be made, or the negative
// answer of the step that failed. text is accepted and not used.
int CreateParser(std::shared_ptr<IYVDBDatabaseInfo2> info, std::shared_ptr<IYVDBSQLParser>& parser,
                 Yve::U8CString text);

// Runs the prepared parser over one query. message is "OK!" on success and
// "Parser ERROR: line ..." with the parser's text on failure; -4 without a parser.
int RawParseQuery(const Yve::U8CString& query, std::shared_ptr<IYVDBSQLParser>& parser, Yve::U8CString& output,
                  Yve::U8CString& message);

// Creates the preprocessor when the slot is empty and initialises it;
// -1 when it cannot be loaded or the factory gives no object.
int CreatePreprocessor(std::shared_ptr<IYVDBSQLPreprocessor>& preprocessor);

// Copies the converter's map of unexpected tokens into tokens, when it has one.
void YVDBGetUnexpectedTokens(std::shared_ptr<IYVDBSQLConverter> converter, std::map<std::string, int>& tokens);

// The converter's last error as a user message; decorated adds the
// "Error(...)" frame the conversion log uses.
Yve::U8CString YVDBGetConverterLastError(std::shared_ptr<IYVDBSQLConverter> converter, bool decorated);

// "schema.name" for the conversion log, or the name alone without a schema.
Yve::U8CString ConversionObjectLogName(const Yve::U8CString& schema, const Yve::U8CString& name);

// Who users are told to contact about a parser error.
Yve::U8CString GetSupportContact();
void SetSupportContact(const Yve::U8CString& contact);
