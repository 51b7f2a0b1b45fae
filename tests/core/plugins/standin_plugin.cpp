// Stand-in plug-in libraries for the loader's tests. One source builds every
// library; STANDIN_* definitions choose which factory symbols it exports.
// Behaviour is scripted through the environment:
//   HOLLISK_STANDIN_PLUGIN_MODE    comma-separated: null-factory, fail-init,
//                                  fail-databaseinfo, fail-parse, init-answer=N
//   HOLLISK_STANDIN_PLUGIN_EVENTS  a file every load, unload, construction,
//                                  destruction and parser call is appended to

#include "plugins/IDataExporterManager.h"
#include "plugins/ITableStatisticExporterManager.h"
#include "plugins/IYVDBManager2.h"
#include "plugins/IYVDBSQLConverter2.h"
#include "plugins/IYVDBSQLError.h"
#include "plugins/IYVDBSQLParser.h"
#include "plugins/IYVDBSQLPreprocessor.h"
#include "plugins/IYVDBSQLTranslator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Keeps the factory symbols visible to the loader even when a library is built with hidden
// visibility.
#define STANDIN_EXPORT __attribute__((visibility("default")))

namespace {

std::string mode()
{
    const char* value = std::getenv("HOLLISK_STANDIN_PLUGIN_MODE");
    // Commas at both ends let modeHas match whole flags: "fail-init" becomes ",fail-init,", which
    // a search for ",fail," does not find. An unset variable gives an empty string and so no
    // flags.
    return value ? std::string(",") + value + "," : std::string();
}

bool modeHas(const char* flag)
{
    return mode().find(std::string(",") + flag + ",") != std::string::npos;
}

void record(const std::string& event)
{
    // Read again for each event, so the lines follow whichever file the running test has set.
    // Without a path nothing is written.
    const char* path = std::getenv("HOLLISK_STANDIN_PLUGIN_EVENTS");
    if (!path || !*path)
        return;
    // Opened for appending and closed for each line, so a test can read the event as soon as the
    // call returns, and lines from several libraries keep their order.
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s %s\n", STANDIN_NAME, event.c_str());
        std::fclose(file);
    }
}

// Runs when the library is mapped, before a factory can be called. Its counterpart below runs at
// unloading, which lets tests see the library's lifetime around that of its objects.
__attribute__((constructor)) void onLoad()
{
    record("load");
}

__attribute__((destructor)) void onUnload()
{
    record("unload");
}

// Wraps an interface so that building and destroying an object leave a line each. The destroy line
// appears only if the object is really deleted through its interface.
template <class I> class Counted : public I
{
public:
    Counted() { record("construct"); }
    ~Counted() override { record("destroy"); }
};

template <class T> T* createUnlessNull()
{
    // With null-factory no object is built, so no construct line is written. Otherwise the caller
    // receives a raw pointer and has to delete it.
    return modeHas("null-factory") ? nullptr : new T();
}

class StandInError : public IYVDBSQLError
{
public:
    explicit StandInError(std::string text)
        : m_text(std::move(text))
    {
    }
    // The address points into this record, so it is valid only as long as the record lives. The
    // map stays empty.
    int get_UnexpectedTokens(std::map<std::string, int>** tokens) override
    {
        *tokens = &m_tokens;
        return 0;
    }
    int get_ErrorKind(int64_t* kind) override
    {
        *kind = 1;
        return 0;
    }
    int get_Text(char* buffer, uint64_t size, uint64_t* length) override
    {
        std::snprintf(buffer, size, "%s", m_text.c_str());
        *length = m_text.size();
        return 0;
    }

private:
    std::string m_text;
    std::map<std::string, int> m_tokens;
};

class StandInParser : public Counted<IYVDBSQLParser>
{
public:
    int set_ModuleName(const char* moduleName) override
    {
        record(std::string("set_ModuleName ") + moduleName);
        return 0;
    }
    int Init(const char* options) override
    {
        record(std::string("Init '") + options + "'");
        // Each scripted failure has its own code, -5 here, -7 for the description and -3 for
        // Parse, so a test can tell which step failed.
        return modeHas("fail-init") ? -5 : 0;
    }
    int set_DatabaseInfo(std::shared_ptr<IYVDBDatabaseInfo2> info) override
    {
        record(info ? "set_DatabaseInfo" : "set_DatabaseInfo null");
        return modeHas("fail-databaseinfo") ? -7 : 0;
    }
    int set_Query(const char* query) override
    {
        // Kept because get_Result and get_LexerMap build their answers from it.
        m_query = query;
        record(std::string("set_Query ") + query);
        return 0;
    }
    int Parse(int flags) override
    {
        record("Parse " + std::to_string(flags));
        if (modeHas("fail-parse")) {
            const char* text = std::getenv("HOLLISK_STANDIN_PARSER_ERROR");
            // The record is made only by a failing Parse. Until then get_LastError hands out a
            // null pointer and still returns 0.
            m_error = std::make_shared<StandInError>(text ? text : "3 'FROM' expected");
            return -3;
        }
        // Positive but not 0, so a test can see whether the parser's own code is passed through.
        return 2;
    }
    int get_Result(Yve::U8CString& result) override
    {
        result = ("<Parsed>" + m_query + "</Parsed>").c_str();
        return 0;
    }
    int get_LexerMap(Yve::U8CString& map) override
    {
        record("get_LexerMap");
        map = ("<Lexer>" + m_query + "</Lexer>").c_str();
        return 0;
    }
    int get_LastError(std::shared_ptr<IYVDBSQLError>& error) override
    {
        error = m_error;
        return 0;
    }

private:
    std::string m_query;
    std::shared_ptr<IYVDBSQLError> m_error;
};

class StandInPreprocessor : public Counted<IYVDBSQLPreprocessor>
{
public:
    int Init(const char*) override
    {
        record("Init");
        const std::string flags = mode();
        const auto at = flags.find(",init-answer=");
        // 13 is the length of ",init-answer=". For the mode "init-answer=-2" the conversion starts
        // at "-2," and stops at the comma, giving -2.
        return at == std::string::npos ? 0 : std::atoi(flags.c_str() + at + 13);
    }
};

class StandInConverter : public Counted<IYVDBSQLConverter2>
{
public:
    int get_LastError(std::shared_ptr<IYVDBSQLError>& error) override
    {
        // Makes a new record on each call, so two callers never share one.
        error = std::make_shared<StandInError>("1 'x'");
        return 0;
    }
};

} // namespace

#ifdef STANDIN_PARSER
IYVDBSQLParser* createParser()
{
    return createUnlessNull<StandInParser>();
}
extern "C" {
// The exported symbol is a variable that holds a function pointer, not the function itself. A
// loader must read the pointer at the symbol's address before calling it. The C linkage keeps the
// name unmangled, so it can be looked up as written.
STANDIN_EXPORT IYVDBSQLParser* (*CreateInstanceIYVDBSQLParser)() = &createParser;
}
#endif
#ifdef STANDIN_PREPROCESSOR
IYVDBSQLPreprocessor* createPreprocessor()
{
    return createUnlessNull<StandInPreprocessor>();
}
extern "C" {
// The preprocessor's symbol is the bare CreateInstance, without an interface name, so its loader
// has to ask for exactly that.
STANDIN_EXPORT IYVDBSQLPreprocessor* (*CreateInstance)() = &createPreprocessor;
}
#endif
#ifdef STANDIN_MANAGER
IYVDBManager2* createManager()
{
    return createUnlessNull<Counted<IYVDBManager2>>();
}
extern "C" {
STANDIN_EXPORT IYVDBManager2* (*CreateInstanceYVDBOdbc)() = &createManager;
}
#endif
#ifdef STANDIN_TRANSLATOR
IYVDBSQLTranslator* createTranslator()
{
    return createUnlessNull<Counted<IYVDBSQLTranslator>>();
}
extern "C" {
STANDIN_EXPORT IYVDBSQLTranslator* (*CreateInstanceIYVDBSQLTranslator)() = &createTranslator;
}
#endif
#ifdef STANDIN_CONVERTER
IYVDBSQLConverter2* createConverter()
{
    return createUnlessNull<StandInConverter>();
}
extern "C" {
STANDIN_EXPORT IYVDBSQLConverter2* (*CreateInstanceIYVDBSQLConverter2)() = &createConverter;
}
#endif
#ifdef STANDIN_DATAPROCESSOR
// This library offers two independent factories. Each has its own exported pointer, and both write
// their events under the same library name.
IDataExporterManager* createExporter()
{
    return createUnlessNull<Counted<IDataExporterManager>>();
}
ITableStatisticExporterManager* createStatistics()
{
    return createUnlessNull<Counted<ITableStatisticExporterManager>>();
}
extern "C" {
STANDIN_EXPORT IDataExporterManager* (*CreateInstanceIDataExporterManager)() = &createExporter;
}
extern "C" {
STANDIN_EXPORT ITableStatisticExporterManager* (*CreateInstanceITableStatisticExporterManager)() = &createStatistics;
}
#endif
