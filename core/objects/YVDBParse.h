#pragma once
// Entry points to the SQL parser plug-in for callers outside the core
// library: parsing an object's SQL text, and the lexer map of a text, for a
// DBMS named by its full name. Each makes an offline description and a
// parser and releases both before returning.

#include "YVEUnicodeString.h"

// 0 with the parser's output in result. On failure a negative code and an
// error text in result: "<Error>Unknown Database</Error>" (-1),
// "<Error>Can not create parser</Error>" or "<Error>Can not parse sql</Error>"
// (the parser's own code).
int YVDBParseObject(Yve::U8CString sql, Yve::U8CString dbmsFullName, Yve::U8CString& result);

// 0 with the lexer map of text in result (empty when the parser gives none).
// On failure a negative code and the error text of YVDBParseObject in result.
// An unknown DBMS name is parsed with the common grammar.
int YVDBGetLexerMap(Yve::U8CString text, Yve::U8CString dbmsFullName, Yve::U8CString parserSetup,
                    Yve::U8CString& result);
