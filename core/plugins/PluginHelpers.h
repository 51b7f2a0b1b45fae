#pragma once
// Factories of the family's plug-ins. Each loads its library afresh and
// throws std::runtime_error naming the library file when it cannot.

#include <memory>

class IYVDBManager2;
class IYVDBSQLTranslator;
class IYVDBSQLConverter2;
class IDataExporterManager;
class ITableStatisticExporterManager;
class IYVDBSQLParser;
class IYVDBSQLPreprocessor;

namespace PluginHelpers {

// Only kind 0 (ODBC) has a manager; any other kind answers an empty pointer.
std::shared_ptr<IYVDBManager2> CreateDatabaseManager(int kind);
std::shared_ptr<IYVDBSQLTranslator> CreateTranslator();
std::shared_ptr<IYVDBSQLConverter2> CreateConverter();
std::shared_ptr<IDataExporterManager> CreateExporterManager();
std::shared_ptr<ITableStatisticExporterManager> CreateTableStatisticManager();
std::shared_ptr<IYVDBSQLParser> CreateParser();
std::shared_ptr<IYVDBSQLPreprocessor> CreatePreprocessor();

} // namespace PluginHelpers
