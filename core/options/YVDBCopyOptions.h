#pragma once
// Copying the options that the INI option table names from one database
// description to another. Neither function changes the source; failures are
// traced per option by the typed option access and the copy goes on.

class IYVDBDatabaseInfo2;

// Every option number of the table as a YVOptionInfo record: the source's
// record, else the defaults set's, else a default record; one record is
// written per number. Either description may be null.
void YVDBCopyINIOptions(IYVDBDatabaseInfo2* source, IYVDBDatabaseInfo2* destination);

// As text, only the table's options that the source holds. A null source
// copies nothing; destination may be null.
void YVDBCopyOptions(IYVDBDatabaseInfo2* source, IYVDBDatabaseInfo2* destination);
