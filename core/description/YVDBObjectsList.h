#pragma once
// The objects of one kind in a live source database as XML, without a whole
// description document. Failures come back as one "<Error>...</Error>" text.

#include "YVEUnicodeString.h"

#include <memory>

class IYVDBDatabaseInfo2;

// The short elements of the objects of the kind (a type name such as "View")
// whose schema and name match the patterns.
Yve::U8CString GetObjectsList(Yve::U8CString kind, Yve::U8CString schemaPattern, Yve::U8CString namePattern,
                              std::shared_ptr<IYVDBDatabaseInfo2> description);

// "<Objects>" with one Object element per object of the kind in every schema;
// functions and stored procedures carry the result of their parameter query.
Yve::U8CString GetExtendedObjectsInfo(Yve::U8CString kind, Yve::U8CString namePattern,
                                      std::shared_ptr<IYVDBDatabaseInfo2> description);
