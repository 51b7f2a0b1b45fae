/*
 * Answers the session's overridden calls from the maps and fields a test has filled, and records
 * queries, cache calls and transformer requests before answering them. For queries, GetQueryText
 * picks a pattern by number and fills it through QueryText, while ExecuteDatabaseQuery looks a
 * finished text up, letter for letter, in queryAnswers. For objects, MakeObject builds one, Adopt
 * files it in m_objects and binds it to the session, and the destructor clears their references.
 */
#include "core/TestDatabaseSession.h"

#include "objects/CColumnInfoBase.h"
#include "objects/CObjectInfoT.h"
#include "objects/CPlainObjectInfo.h"
#include "objects/YVDBGetStrValue.h"
#include "objects/YVDBObjectDatabaseInfo.h"
#include "options/CYVDBOptionWrapper.h"
#include "registry/YVDBQueryText.h"

namespace yvtest {

std::shared_ptr<TestDatabaseSession> TestDatabaseSession::Create(DB_VERSION_INFO version)
{
    return std::make_shared<TestDatabaseSession>(version);
}

TestDatabaseSession::TestDatabaseSession(DB_VERSION_INFO dbmsVersion)
    : version(dbmsVersion)
{
    // Catalogue queries as a session's connection would spell them.
    queryPatterns[6] = "SELECT col_type, col_width, col_scale FROM catalog_types WHERE type_name = {L1}";
    queryPatterns[16] = "SELECT parameter_name, data_type FROM catalog_parameters WHERE routine_schema = {L1} "
                        "AND routine_name = {L2}";
    queryPatterns[55] = "SELECT object_type FROM catalog_objects WHERE object_schema = {L1} AND object_name = {L2}";
}

TestDatabaseSession::~TestDatabaseSession()
{
    // The body runs before the members are destroyed, so m_objects still keeps its objects alive
    // while each one's references are cleared.
    for (auto& entry : m_objects)
        if (entry.second)
            entry.second->RefObjects_clear();
}

int TestDatabaseSession::get_DbmsVersion(DB_VERSION_INFO* out)
{
    // Written whatever versionResult is, so a scripted failure code still comes with a filled
    // version.
    if (out)
        *out = version;
    return versionResult;
}

void TestDatabaseSession::GetDbmsName(char* buf, size_t size, size_t* length)
{
    YVDBGetStrValue(dbmsName.c_str(), buf, size, length);
}

void TestDatabaseSession::GetDatabaseName(char* buf, size_t size, size_t* length)
{
    YVDBGetStrValue(databaseName.c_str(), buf, size, length);
}

void TestDatabaseSession::SetSessionTexts(const char* database, const char* dbms, const char* dbmsVersion,
                                          const char* driver, const char* driverVersion, const char* odbcVersion)
{
    // These inherited fields are apart from databaseName and dbmsName, which GetDatabaseName and
    // GetDbmsName answer; a test that needs both to agree sets both.
    m_DatabaseName = database;
    m_DbmsName = dbms;
    m_DbmsVersionString = dbmsVersion;
    m_DataDriverName = driver;
    m_DriverVersion = driverVersion;
    m_OdbcVersion = odbcVersion;
}

int TestDatabaseSession::ExecuteDatabaseQuery(const char* query, Yve::U8CString& result, bool /*flag*/)
{
    const std::string text(query ? query : "");
    // Recorded before the lookup, so a query that throws or has no script is listed too; a null
    // query is listed as "".
    executedQueries.push_back(text);
    const auto found = queryAnswers.find(text);
    const Answer& answer = found == queryAnswers.end() ? unscriptedQuery : found->second;
    if (answer.thrown)
        throw *answer.thrown;
    // Code 0 with an empty text clears the caller's result, but the default unscripted answer, -3
    // with an empty text, leaves it as it was. A failure code with a text delivers both.
    if (!answer.result.IsEmpty() || answer.code == 0)
        result = answer.result;
    return answer.code;
}

Yve::U8CString TestDatabaseSession::QueryText(int query, const std::vector<Yve::U8CString>& names)
{
    const auto pattern = queryPatterns.find(query);
    if (pattern == queryPatterns.end())
        return Yve::U8CString();
    return YVDBFormatQueryText(pattern->second.c_str(), names, version);
}

Yve::U8CString TestDatabaseSession::GetQueryText(int query, const char* text)
{
    return QueryText(query, {Yve::U8CString(text ? text : "")});
}

Yve::U8CString TestDatabaseSession::GetQueryText(int query, const char* text1, const char* text2, int /*number1*/,
                                                 int /*number2*/)
{
    return QueryText(query, {Yve::U8CString(text1 ? text1 : ""), Yve::U8CString(text2 ? text2 : "")});
}

int TestDatabaseSession::GetCachedObjectList(long type, const char* text1, const char* text2, const char* text3,
                                             std::shared_ptr<YVDBObjectInfoList>& list, unsigned long flags)
{
    // A std::string cannot be built from null, so null texts are recorded as "" and look the same
    // as empty ones.
    cacheCalls.push_back({type, text1 ? text1 : "", text2 ? text2 : "", text3 ? text3 : "", flags});
    const auto found = cachedLists.find(type);
    if (found == cachedLists.end())
        return -3;
    // Set for failure codes as well, and an empty scripted list replaces the caller's; an
    // unscripted type leaves it untouched.
    list = found->second.list;
    return found->second.code;
}

int TestDatabaseSession::AddObjectsToCache(long type, const char* text1, const char* text2, const char* text3,
                                           std::shared_ptr<YVDBObjectList> objects)
{
    // The call has no flags, so 0 is recorded. The list goes to the same index of addedLists, and
    // cachedLists does not change, so GetCachedObjectList will not answer it.
    addedToCache.push_back({type, text1 ? text1 : "", text2 ? text2 : "", text3 ? text3 : "", 0});
    addedLists.push_back(std::move(objects));
    return addObjectsToCacheCode;
}

std::shared_ptr<IYVDBTransformer> TestDatabaseSession::CreateMakeDependTransformer()
{
    ++makeDependRequests;
    if (makeDependThrows)
        throw *makeDependThrows;
    return makeDependTransformer;
}

std::shared_ptr<IYVDBObjectInfo> TestDatabaseSession::MakeObject(int kind, const char* xmlName)
{
    std::shared_ptr<IYVDBObjectInfo> object;
    if (kind == 17)
        object = std::make_shared<CColumnInfoBase>(cast<IYVDBDatabaseInfo2>());
    else if (kind == 0)
        object = std::make_shared<CObjectInfoT<0, IYVDBObjectInfo>>();
    else
        object = std::make_shared<CPlainObjectInfo>();
    // Applies to tables and columns too; null leaves the name as the object was made.
    if (xmlName)
        CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(object.get(), "XMLName", xmlName);
    Adopt(object);
    return object;
}

void TestDatabaseSession::Adopt(const std::shared_ptr<IYVDBObjectInfo>& object)
{
    if (!object)
        return;
    int id = 0;
    CYVDBOptionWrapper::GetOptSetParam<int>(object.get(), "ObjectID", id);
    // An object with an id already filed replaces the earlier one, which the destructor then no
    // longer reaches.
    m_objects[id] = object;
    YVDBSetDatabaseInfo(object.get(), cast<IYVDBDatabaseSession>());
}

std::shared_ptr<IYVDBObjectInfo> TestDatabaseSession::Object(int id) const
{
    const auto found = m_objects.find(id);
    return found == m_objects.end() ? nullptr : found->second;
}

} // namespace yvtest
