#include "plugins/PluginHelpers.h"

#include "plugins/DynamicLibrary.h"
#include "plugins/IDataExporterManager.h"
#include "plugins/ITableStatisticExporterManager.h"
#include "plugins/IYVDBManager2.h"
#include "plugins/IYVDBSQLConverter2.h"
#include "plugins/IYVDBSQLParser.h"
#include "plugins/IYVDBSQLPreprocessor.h"
#include "plugins/IYVDBSQLTranslator.h"

#include "YVEUnicodeString.h"

#include <stdexcept>

namespace PluginHelpers {
namespace {

const char* const kLoadFailure = "Unable to load '%s': %s.";

template <class I>
std::shared_ptr<I> create(const char* libraryFile, const char* factorySymbol, const char* failureFormat = kLoadFailure)
{
    try {
        return Yve::DLL::createInstance<I>(libraryFile, factorySymbol);
    } catch (const std::exception& error) {
        Yve::U8CString message;
        message.FormatImpl(failureFormat, libraryFile, error.what());
        throw std::runtime_error(message.c_str());
    }
}

} // namespace

std::shared_ptr<IYVDBManager2> CreateDatabaseManager(int kind)
{
    if (kind != 0)
        return nullptr;
    return create<IYVDBManager2>("libYVDBOdbc.so", "CreateInstanceYVDBOdbc", "Unable to load '%s' library: %s.");
}

std::shared_ptr<IYVDBSQLTranslator> CreateTranslator()
{
    return create<IYVDBSQLTranslator>("libYVDBSQLTranslator.so", "CreateInstanceIYVDBSQLTranslator");
}

std::shared_ptr<IYVDBSQLConverter2> CreateConverter()
{
    return create<IYVDBSQLConverter2>("libYVDBSQLConverter.so", "CreateInstanceIYVDBSQLConverter2");
}

std::shared_ptr<IDataExporterManager> CreateExporterManager()
{
    return create<IDataExporterManager>("libYVDataProcessor.so", "CreateInstanceIDataExporterManager");
}

std::shared_ptr<ITableStatisticExporterManager> CreateTableStatisticManager()
{
    return create<ITableStatisticExporterManager>("libYVDataProcessor.so",
                                                  "CreateInstanceITableStatisticExporterManager");
}

std::shared_ptr<IYVDBSQLParser> CreateParser()
{
    return create<IYVDBSQLParser>("libYVParser.so", "CreateInstanceIYVDBSQLParser");
}

std::shared_ptr<IYVDBSQLPreprocessor> CreatePreprocessor()
{
    return create<IYVDBSQLPreprocessor>("PatternPreprocessor.dll", "CreateInstance");
}

} // namespace PluginHelpers
