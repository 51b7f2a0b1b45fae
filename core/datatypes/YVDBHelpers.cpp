// The data-type registry's containers, registration and lookups, and the
// registration objects of every data-type table in start-up order. The
// objects live here, beside the getters every user of the registry calls, so
// the linker always takes them from the static library.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeRegistry.h"
#include "datatypes/DataTypeTableInitializers.h"
#include "datatypes/GenericDataTypeCatalogue.h"
#include "registry/YVDBDatabaseType.h"

#include <array>
#include <chrono>
#include <deque>
#include <map>

namespace YVDBHelpers {
namespace {

// With the last kind at 130 this gives 131 slots, numbered 0 to 130, so a kind is its own slot
// number. The array has a fixed size: a new kind past the last one needs kYVDBLastDatabaseType
// raised, or isKnownDbType turns it away.
constexpr std::size_t kDbTypeSlots = kYVDBLastDatabaseType + 1;
// Handed to reserve for each name or id index, so 128 distinct keys go in without a rehash. It is
// a starting size and not a limit: an index with more keys still grows.
constexpr std::size_t kIndexBuckets = 128;

// YVDB_DB_SUB_TYPE_UNKNOWN (-1) is key 0: the key is subtype + 1 taken as unsigned.
uint64_t subTypeKey(int64_t subType)
{
    // The cast comes before the addition, so the sum is unsigned and may wrap: -1 becomes the
    // largest 64-bit value and plus 1 gives 0, while subtype 3 gives 4. Adding 1 to the signed
    // value first would be undefined for the largest int64_t.
    return static_cast<uint64_t>(subType) + 1;
}

// Guards the array of slots. Its operator[] does no range check, so selectTable and
// SetDBMSDataTypeParamsList ask here before they index with a kind that came from a caller.
bool isKnownDbType(int64_t dbType)
{
    // The lower bound is tested while the value is still signed, and the cast to std::size_t is
    // reached only after that test has passed. The upper bound is exclusive: with 131 slots, 130
    // passes and 131 fails.
    return dbType >= kYVDBFirstDatabaseType && static_cast<std::size_t>(dbType) < kDbTypeSlots;
}

// Every parameter table, in the order they were created. The store is never
// destroyed, so a table stays readable until the process has ended: static
// destructors and exit handlers may still read a table they were handed after
// the registry's slot maps are gone. The static pointer keeps the store
// reachable, so leak checkers do not report it; a deque never moves its
// elements, so the tables keep their addresses.
std::deque<DBMSDataTypeInfo>& tableStore()
{
    // The local static is initialized once, on the first call, even if two threads arrive
    // together. Only the pointer is a static object, and a pointer has no destructor, so nothing
    // frees the deque at exit.
    static auto* const store = new std::deque<DBMSDataTypeInfo>();
    return *store;
}

// The registry's containers. They are built on first use, so they exist
// whichever registration object runs first. At exit they are destroyed; the
// tables their slots point to are not (see tableStore).
struct Registry
{
    // The generic catalogue: its rows, and id -> index of the id's last row.
    std::vector<SDataTypeParams> listYVDBDataTypesParams;
    // The values are positions in listYVDBDataTypesParams and not pointers, so they stay right
    // when that vector grows and moves its rows. Removing or reordering rows there would make them
    // point to other rows.
    GenericDataTypeIndex mapYVDBDataTypeParams;
    // One slot per DBMS kind: subtype key -> table in tableStore() (an entry
    // may hold no table).
    std::array<std::map<uint64_t, DBMSDataTypeInfo*>, kDbTypeSlots> listDataTypesParams;
    // Sheaf i is entry i of the four vectors.
    std::vector<DB_VERSION_INFO> dbVersionInfoList;
    // The rows of sheaf i, in the order they were registered. Declaring another sheaf can make the
    // outer vector move its elements, so a reference to one inner list must not be kept across a
    // declaration.
    std::vector<std::vector<SYVDBToDBMSDataType>> YVDBToDBMSDataTypeVecList;
    // For sheaf i, generic type id -> position of the first row with that id in the row list of
    // the same sheaf. A position means nothing in the list of another sheaf.
    std::vector<DataTypeIdIndex> YVDBToDBMSDataTypeMapFirstIndex;
    // The counterpart for the last row of an id. For an id that occurs once in the sheaf both
    // indexes give the same position; for an id at rows 4 and 9 the first index says 4 and this
    // one 9.
    std::vector<DataTypeIdIndex> YVDBToDBMSDataTypeMapLastIndex;
    // One entry per call of the two Register functions below, in call order. Tables and sheaves
    // share this list and are told apart by the first field, false for a parameter table and true
    // for a sheaf.
    std::vector<DataTypeRegistrationStep> steps;
    // The registration's span: from the first step's first use of the registry
    // to the end of the last step.
    std::chrono::steady_clock::time_point created = std::chrono::steady_clock::now();
    // Members are initialized in the order they are declared, so created already has its value
    // here. Starting both at the same time point makes the span 0 until a step has ended.
    std::chrono::steady_clock::time_point lastStepEnded = created;
};

// The one way to reach the shared state. Getters, registration functions and lookups in this
// source file all come through here, so no caller has to care whether the registry exists yet.
Registry& registry()
{
    // Construction of the local static is thread safe, but later changes to its members take no
    // lock, so registration must not run beside other users of the registry. A static object whose
    // constructor calls this function finishes after the registry does and is therefore destroyed
    // before it, which lets its destructor still use the registry.
    static Registry instance;
    return instance;
}

// A kind outside 0..130 has no slot. It gets this shared table, which stays
// empty: a caller that wrote into it is undone on the next lookup. Reading an
// empty table writes nothing, so concurrent readers do not race on it.
DBMSDataTypeInfo& outOfRangeTable()
{
    // The table is added to the store on the first call only, and the reference then stays bound
    // to it. Later calls return the same table, so asking for many invalid kinds does not make the
    // store grow.
    static DBMSDataTypeInfo& empty = tableStore().emplace_back();
    // Each of the three containers is tested on its own, because a caller gets them through
    // separate getters and may have filled just one. The test comes before clear so that a lookup
    // of an already empty table stays a pure read.
    if (!empty.paramsList.empty())
        empty.paramsList.clear();
    if (!empty.mapFirst.empty())
        empty.mapFirst.clear();
    if (!empty.mapLast.empty())
        empty.mapLast.clear();
    return empty;
}

// Returns the table of a slot entry and makes one if the entry is null. The pointer is taken by
// reference because the new address must be stored in the slot's map; with a copy, each call would
// add another table and the rows put into the earlier ones would be lost to lookups.
DBMSDataTypeInfo& createTable(DBMSDataTypeInfo*& entry)
{
    // A table that exists is returned as it is, rows included, so calling this twice for one entry
    // is harmless.
    if (entry == nullptr)
        entry = &tableStore().emplace_back();
    return *entry;
}

// The table of a kind and subtype, else the kind's YVDB_DB_SUB_TYPE_UNKNOWN table (created
// empty the first time a kind without tables is asked for).
DBMSDataTypeInfo& selectTable(int64_t dbType, int64_t subType)
{
    // This must come before the array is indexed. A caller with an invalid kind still gets a
    // usable reference, just to a table without rows.
    if (!isKnownDbType(dbType))
        return outOfRangeTable();
    // Bound by reference: the fallback below may insert an entry, and in a copy of the map that
    // entry would vanish on return.
    auto& slot = registry().listDataTypesParams[static_cast<std::size_t>(dbType)];
    // find is used instead of operator[] so that asking for a subtype without a table leaves no
    // null entry behind for it.
    auto found = slot.find(subTypeKey(subType));
    // An entry that holds no table counts as absent, so both cases end in the fallback.
    if (found != slot.end() && found->second != nullptr)
        return *found->second;
    // Here operator[] is wanted: it yields the kind's default entry or inserts a null one, which
    // createTable then fills. DB2 shows the fallback: the list below has parameter tables for its
    // unknown subtype and for AS400, so a request for the z/OS subtype gets the unknown one. The
    // result is the shared default table itself, so writing through it changes what the other
    // subtypes without a table see.
    return createTable(slot[subTypeKey(YVDB_DB_SUB_TYPE_UNKNOWN)]);
}

} // namespace
} // namespace YVDBHelpers

using namespace YVDBHelpers;

// The catalogue's containers live here, so every reader of the catalogue also
// links the registration objects below.
std::vector<SDataTypeParams>& GetYVDBDataTypeParamsList()
{
    // The caller gets the container itself and can add rows to it. Growth can move the rows, so a
    // pointer to a row is good only once the list no longer changes.
    return registry().listYVDBDataTypesParams;
}

// Writable like the list it belongs to. Nothing here ties the two together, so code that adds a
// row must also set the index entry of its id to the new row's position.
GenericDataTypeIndex& GetYVDBDataTypeParamsMap()
{
    return registry().mapYVDBDataTypeParams;
}

// Walks the keys from newest to oldest and keeps one candidate. The first key of the kind is
// accepted whatever its subtype and version; an older one replaces it only for the asked subtype,
// then for a major that is not below the asked one, then for the exact minor. Say 8.3, 9.2 and
// 10.2 are declared in that order and YVDBVersionFieldLess orders them as plain numbers: a request
// for 9.0 gets 9.2, one for 11.1 gets 10.2 and one for 7.0 gets 8.3.
bool FindDataTypeSheaf(const std::vector<DB_VERSION_INFO>& keys, int64_t dbType, int64_t subType, int64_t major,
                       int64_t minor, uint64_t& index)
{
    // Stays false only if no key has the asked kind. A kind with any sheaf at all therefore gets
    // an answer, even when neither subtype nor version fits.
    bool haveCandidate = false;
    bool sameSubType = false, sameMajor = false, sameMinor = false;
    // The counter is unsigned, so it is tested before it is decremented: the body sees size - 1
    // down to 0, and an empty list skips the loop.
    for (std::size_t i = keys.size(); i-- > 0;) {
        const DB_VERSION_INFO& key = keys[i];
        if (key.dbType != dbType)
            continue;
        // The first key met, which is the last one declared for the kind, passes without further
        // tests. It is the answer for a subtype that has no sheaf, so the sheaf declared last for
        // a kind is also that kind's default.
        if (haveCandidate) {
            // Once there is a candidate, a key of another subtype cannot improve on it, whatever
            // its version.
            if (key.subType != subType)
                continue;
            // While the candidate still has the wrong subtype, the first key with the right one
            // replaces it at any version. Versions are compared only from then on.
            if (sameSubType) {
                // An older sheaf whose major lies below the asked one is passed over, so a request
                // above every declared version keeps the newest sheaf. Otherwise the walk steps
                // down towards the smallest major that still covers the request.
                if (YVDBVersionFieldLess(key.major, major))
                    continue;
                // With the asked major already found, only the exact minor may replace the
                // candidate, and an exact match stays for good. With 5.0 and 5.1 declared, asking
                // for 5.0 moves from 5.1 to 5.0, while asking for 5.7 keeps 5.1. This counts on
                // ascending declaration: if 6.0 came before 5.1, a request for 5.0 would move on
                // from 5.1 to 6.0, because only the minor is compared for equality here.
                if (sameMajor && (key.minor != minor || sameMinor))
                    continue;
            }
        }
        haveCandidate = true;
        // Written only when a key is accepted, so the caller's value is untouched if the function
        // returns false.
        index = i;
        // The three flags describe the new candidate and must be refreshed together with it. A
        // matching major under the wrong subtype does no harm, since the version flags are read
        // only when sameSubType is set.
        sameSubType = key.subType == subType;
        sameMajor = key.major == major;
        sameMinor = key.minor == minor;
    }
    return haveCandidate;
}

// Gives a kind and subtype a table of their own. From then on selectTable no longer falls back for
// that pair, even while the new table has no rows. Existing rows are kept, so this does not reset
// a table.
void SetDBMSDataTypeParamsList(int64_t dbType, int64_t subType)
{
    // A kind without a slot is ignored silently. The getters later answer such a kind with the
    // shared empty table.
    if (!isKnownDbType(dbType))
        return;
    // operator[] adds a null entry for a new subtype and createTable replaces the null with a
    // table. For a known subtype both steps change nothing.
    createTable(registry().listDataTypesParams[static_cast<std::size_t>(dbType)][subTypeKey(subType)]);
}

// Convenience form for callers that hold a whole key. Parameter tables are not versioned, so major
// and minor play no part.
void SetDBMSDataTypeParamsList(DB_VERSION_INFO key)
{
    SetDBMSDataTypeParamsList(key.dbType, key.subType);
}

// Returns the live list and not a copy. A subtype without its own table yields the kind's default
// list, so code that wants to add rows for a subtype must call SetDBMSDataTypeParamsList first.
std::vector<SDataTypeParams>& GetDBMSDataTypeParamsList(int64_t dbType, int64_t subType)
{
    return selectTable(dbType, subType).paramsList;
}

// Two keys that differ only in version give the same list.
std::vector<SDataTypeParams>& GetDBMSDataTypeParamsList(DB_VERSION_INFO key)
{
    return GetDBMSDataTypeParamsList(key.dbType, key.subType);
}

// Type name -> position of the first row with that name. The positions belong to the list that
// GetDBMSDataTypeParamsList returns for the same kind and subtype; both go through selectTable and
// so fall back to the same table.
DataTypeNameIndex& GetDBMSDataTypeParamsMapFirst(int64_t dbType, int64_t subType)
{
    return selectTable(dbType, subType).mapFirst;
}

DataTypeNameIndex& GetDBMSDataTypeParamsMapFirst(DB_VERSION_INFO key)
{
    return GetDBMSDataTypeParamsMapFirst(key.dbType, key.subType);
}

// Type name -> position of the last row with that name, for callers that want a later row to win
// over an earlier one of the same name.
DataTypeNameIndex& GetDBMSDataTypeParamsMapLast(int64_t dbType, int64_t subType)
{
    return selectTable(dbType, subType).mapLast;
}

// As with the other forms that take a key, the version is dropped here.
DataTypeNameIndex& GetDBMSDataTypeParamsMapLast(DB_VERSION_INFO key)
{
    return GetDBMSDataTypeParamsMapLast(key.dbType, key.subType);
}

// Adds an empty sheaf at the end. It does not look for an equal key: declaring one twice gives two
// sheaves, and an exact request finds the newer one because FindDataTypeSheaf starts at the end.
void DeclareYVDBToDBMSDataTypeSheaf(const DB_VERSION_INFO& key)
{
    Registry& r = registry();
    // All four vectors must grow by one in the same call, since one index is used for all of them.
    // Leaving one out would shift the rows or the indexes of every later sheaf.
    r.dbVersionInfoList.push_back(key);
    r.YVDBToDBMSDataTypeVecList.emplace_back();
    r.YVDBToDBMSDataTypeMapFirstIndex.emplace_back();
    r.YVDBToDBMSDataTypeMapLastIndex.emplace_back();
}

// Turns a key into a sheaf number in three stages: the nearest sheaf of the asked kind, else the
// common sheaf, else a new empty common sheaf. The result can therefore index the four sheaf
// vectors without a check, but the last stage changes the registry although the call looks like a
// lookup.
uint64_t GetIndex(DB_VERSION_INFO key)
{
    // A reference to the registry's own vector, so it also shows the key that the last stage
    // appends.
    const std::vector<DB_VERSION_INFO>& keys = registry().dbVersionInfoList;
    uint64_t index = 0;
    // This fails only for a kind with no sheaf at all. An unknown subtype or version of a kind
    // that has one is settled inside FindDataTypeSheaf and never reaches the common sheaf.
    if (FindDataTypeSheaf(keys, key.dbType, key.subType, key.major, key.minor, index))
        return index;
    // The asked version is -1.-1. Where an empty common sheaf and a later real one both exist, the
    // later one is kept only because YVDBVersionFieldLess must rank 0 below -1; if it did not, the
    // walk would move on to the older, empty one.
    if (FindDataTypeSheaf(keys, YVDB_DB_COMMON, YVDB_DB_SUB_TYPE_UNKNOWN, -1, -1, index))
        return index;
    // No YVDB_DB_COMMON sheaf yet: that happens only while start-up has not
    // reached it. Declare an empty one (version 0.0, so the real one, declared
    // later with the same key, is preferred), so the answer is always a sheaf.
    DeclareYVDBToDBMSDataTypeSheaf(YVDBMakeVersionInfo(YVDB_DB_COMMON, YVDB_DB_SUB_TYPE_UNKNOWN, 0, 0));
    // The sheaf just declared is the last one, and after the append the size is at least 1, so the
    // subtraction cannot wrap.
    return keys.size() - 1;
}

// Entry i is the key of sheaf i, in declaration order. Keys may repeat, and an empty common sheaf
// made by GetIndex is listed too.
const std::vector<DB_VERSION_INFO>& GetYVDBToDBMSDataTypeSheafKeys()
{
    return registry().dbVersionInfoList;
}

const std::vector<SYVDBToDBMSDataType>& GetYVDBToDBMSDataTypeList(DB_VERSION_INFO key)
{
    // The element is picked only after GetIndex has returned, so a sheaf that GetIndex itself had
    // to declare is already in the vector. The reference lasts until the next declaration, which
    // may move the lists.
    return registry().YVDBToDBMSDataTypeVecList[GetIndex(key)];
}

// Positions in this index fit the list that GetYVDBToDBMSDataTypeList returns for the same key, as
// both use GetIndex. Take list and index with one and the same key, or the positions may belong to
// another sheaf.
const DataTypeIdIndex& GetYVDBToDBMSDataTypeMapFirst(DB_VERSION_INFO key)
{
    return registry().YVDBToDBMSDataTypeMapFirstIndex[GetIndex(key)];
}

// Differs from the first index only for ids that have more than one row in the sheaf. The sheaf
// may be that of another subtype, another version or the common kind, as GetIndex decides.
const DataTypeIdIndex& GetYVDBToDBMSDataTypeMapLast(DB_VERSION_INFO key)
{
    return registry().YVDBToDBMSDataTypeMapLastIndex[GetIndex(key)];
}

// Lets a caller see which tables and sheaves were registered, in what order and with how many
// rows. The count is the number passed in, not the size of the list afterwards.
const std::vector<DataTypeRegistrationStep>& GetDataTypeRegistrationSteps()
{
    return registry().steps;
}

// Measures from the creation of the registry to the end of the latest registration call, including
// whatever ran between the steps. If no step has run, the answer is 0.
int64_t GetDataTypeRegistrationNanoseconds()
{
    // If this is the first use of the registry, the call creates it, and the span starts here.
    const Registry& r = registry();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(r.lastStepEnded - r.created).count();
}

// Copies count rows into the table of a kind and subtype and indexes them by name. A second call
// for the same pair appends, and the indexes then cover the rows of both calls. A count of 0 still
// creates the table, which hides the kind's default table from that subtype. The rows pointer must
// give at least count rows.
void RegisterDataTypeParamsTable(int64_t dbType, int64_t subType, const SDataTypeParams* rows, std::size_t count)
{
    // Noted before any row is copied, and also for a kind without a slot. The two -1 values fill
    // the version fields, which a parameter table does not have.
    registry().steps.push_back({false, dbType, subType, -1, -1, count});
    // Must come before the three getters. Without it a subtype seen for the first time would get
    // the kind's default table: the AS400 rows of DB2, registered after the default ones, would be
    // appended to the default table.
    SetDBMSDataTypeParamsList(dbType, subType);
    // These references stay good through the loop, because the table sits in a deque that does not
    // move its elements. For a kind without a slot they lead to the shared empty table, whose new
    // rows are dropped at the next such lookup.
    std::vector<SDataTypeParams>& list = GetDBMSDataTypeParamsList(dbType, subType);
    DataTypeNameIndex& first = GetDBMSDataTypeParamsMapFirst(dbType, subType);
    DataTypeNameIndex& last = GetDBMSDataTypeParamsMapLast(dbType, subType);
    first.reserve(kIndexBuckets);
    last.reserve(kIndexBuckets);
    // Adds to the present size because the table may already have rows from an earlier call. One
    // reservation replaces repeated growth during the loop.
    list.reserve(list.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        list.push_back(rows[i]);
        // Taken after the append, so it is the position of the row just added. It differs from i
        // when the list was not empty at the start: with 10 old rows, i = 0 gives 10.
        const uint64_t index = list.size() - 1;
        const Yve::U8CString name(rows[i].typeName);
        // emplace does nothing if the name is already there, which is what keeps the first
        // position, while the assignment below overwrites and so keeps the last. A name at rows 2
        // and 5 ends up as 2 here and as 5 there.
        first.emplace(name, index);
        last[name] = index;
    }
    registry().lastStepEnded = std::chrono::steady_clock::now();
}

// The versioned counterpart: each call declares a new sheaf, so rows are never appended to an
// earlier one, even with an equal key. The indexes use the generic type id as key instead of a
// name.
void RegisterYVDBToDBMSDataTypeSheaf(int64_t dbType, int64_t subType, int64_t major, int64_t minor,
                                     const SYVDBToDBMSDataType* rows, std::size_t count)
{
    // The registry is a single static object, so this reference stays valid while the vectors
    // inside it grow.
    Registry& r = registry();
    r.steps.push_back({true, dbType, subType, major, minor, count});
    const DB_VERSION_INFO key = YVDBMakeVersionInfo(dbType, subType, major, minor);
    DeclareYVDBToDBMSDataTypeSheaf(key);
    // The newest sheaf of a kind is seen first and an exact match is never
    // replaced, so GetIndex selects the sheaf just declared; nothing is declared
    // while the rows go in, so its index stays the same throughout.
    const uint64_t sheaf = GetIndex(key);
    // These references are taken only after the declaration, because the append there may move the
    // elements of the outer vectors and leave earlier references dangling.
    std::vector<SYVDBToDBMSDataType>& list = r.YVDBToDBMSDataTypeVecList[sheaf];
    DataTypeIdIndex& first = r.YVDBToDBMSDataTypeMapFirstIndex[sheaf];
    DataTypeIdIndex& last = r.YVDBToDBMSDataTypeMapLastIndex[sheaf];
    first.reserve(kIndexBuckets);
    last.reserve(kIndexBuckets);
    list.reserve(list.size() + count);
    for (std::size_t i = 0; i < count; ++i) {
        list.push_back(rows[i]);
        const uint64_t index = list.size() - 1;
        // Same pairing as for the parameter tables: emplace keeps the first row of an id and the
        // assignment after it the last. Where several rows share one generic type, their order in
        // the source table thus decides which row each index gives.
        first.emplace(rows[i].dataType, index);
        last[rows[i].dataType] = index;
    }
    // Overwritten by each step, so the value that remains belongs to the last one.
    r.lastStepEnded = std::chrono::steady_clock::now();
}

// The registration objects, in registration order. C++ constructs the objects
// of one source file in the order they are defined, so this list is the
// start-up order of the data-type registry: the catalogue, the parameter
// tables, then the maps, each DBMS's maps in ascending version.

CYVDBDataTypeParamsMapInitializer g_YVDBDataTypeParamsMapInitializer; // step 1
// Start of the parameter tables. Their order among themselves does not affect lookups, since each
// pair of kind and subtype has its own table; it shows only in the recorded steps.
CDataTypeParamsMapInitializer<YVDB_DB_ACCESS, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ACCESSYVDB_DB_SUB_TYPE_UNKNOWN; // step 2
CDataTypeParamsMapInitializer<YVDB_DB_ANSI, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ANSIYVDB_DB_SUB_TYPE_UNKNOWN; // step 3
CDataTypeParamsMapInitializer<YVDB_DB_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN; // step 4
CDataTypeParamsMapInitializer<YVDB_DB_ADABAS, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ADABASYVDB_DB_SUB_TYPE_UNKNOWN; // step 5
CDataTypeParamsMapInitializer<YVDB_DB_4DSQLSERVER, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_4DSQLSERVERYVDB_DB_SUB_TYPE_UNKNOWN; // step 6
CDataTypeParamsMapInitializer<YVDB_DB_SQR, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_SQRYVDB_DB_SUB_TYPE_UNKNOWN; // step 7
CDataTypeParamsMapInitializer<YVDB_DB_DB2, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_DB2YVDB_DB_SUB_TYPE_UNKNOWN; // step 8
// A second table under the DB2 kind. Only this subtype gets it; the other DB2 subtypes use the
// table of the object above.
CDataTypeParamsMapInitializer<YVDB_DB_DB2, YVDB_DB2_UDB_FOR_AS400_AND_iSERIES>
    g_DataTypeParamsMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_AS400_AND_iSERIES; // step 9
CDataTypeParamsMapInitializer<YVDB_DB_SAP_HANA, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_SAP_HANAYVDB_DB_SUB_TYPE_UNKNOWN; // step 10
CDataTypeParamsMapInitializer<YVDB_DB_HIRDB, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_HIRDBYVDB_DB_SUB_TYPE_UNKNOWN; // step 11
CDataTypeParamsMapInitializer<YVDB_DB_ORA, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN; // step 12
CDataTypeParamsMapInitializer<YVDB_DB_MSSQL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN; // step 13
CDataTypeParamsMapInitializer<YVDB_DB_CACHE, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_CACHEYVDB_DB_SUB_TYPE_UNKNOWN; // step 14
CDataTypeParamsMapInitializer<YVDB_DB_SYBASE, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN; // step 15
// The only Sybase subtype with a parameter table of its own. The Anywhere and IQ subtypes have
// maps further down but share the kind's default parameter table.
CDataTypeParamsMapInitializer<YVDB_DB_SYBASE, YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE>
    g_DataTypeParamsMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE; // step 16
CDataTypeParamsMapInitializer<YVDB_DB_MySQL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN; // step 17
CDataTypeParamsMapInitializer<YVDB_DB_SingleStoreDB, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN; // step 18
// Registered under the MySQL kind with its own subtype, so a MariaDB request does not fall back to
// the MySQL table. SingleStoreDB above is a kind of its own and shares nothing with MySQL here.
CDataTypeParamsMapInitializer<YVDB_DB_MySQL, YVDB_MySQL_FOR_MariaDB>
    g_DataTypeParamsMapInitializerYVDB_DB_MySQLYVDB_MySQL_FOR_MariaDB; // step 19
CDataTypeParamsMapInitializer<YVDB_DB_GBASE, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_GBASEYVDB_DB_SUB_TYPE_UNKNOWN; // step 20
CDataTypeParamsMapInitializer<YVDB_DB_REDSHIFT, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_REDSHIFTYVDB_DB_SUB_TYPE_UNKNOWN; // step 21
CDataTypeParamsMapInitializer<YVDB_DB_SPLICE_MACHINE, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_SPLICE_MACHINEYVDB_DB_SUB_TYPE_UNKNOWN; // step 22
CDataTypeParamsMapInitializer<YVDB_DB_INGRES, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_INGRESYVDB_DB_SUB_TYPE_UNKNOWN; // step 23
CDataTypeParamsMapInitializer<YVDB_DB_PERVASIVE, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_PERVASIVEYVDB_DB_SUB_TYPE_UNKNOWN; // step 24
CDataTypeParamsMapInitializer<YVDB_DB_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN; // step 25
CDataTypeParamsMapInitializer<YVDB_DB_4GL_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_4GL_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN; // step 26
CDataTypeParamsMapInitializer<YVDB_DB_4GL_SEA, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_4GL_SEAYVDB_DB_SUB_TYPE_UNKNOWN; // step 27
CDataTypeParamsMapInitializer<YVDB_DB_GUPTA_SAL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_GUPTA_SALYVDB_DB_SUB_TYPE_UNKNOWN; // step 28
CDataTypeParamsMapInitializer<YVDB_DB_4GL_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_4GL_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN; // step 29
CDataTypeParamsMapInitializer<YVDB_DB_OPENEDGE_ABL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_OPENEDGE_ABLYVDB_DB_SUB_TYPE_UNKNOWN; // step 30
CDataTypeParamsMapInitializer<YVDB_DB_4D, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_4DYVDB_DB_SUB_TYPE_UNKNOWN; // step 31
CDataTypeParamsMapInitializer<YVDB_DB_POSTGRESQL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN; // step 32
CDataTypeParamsMapInitializer<YVDB_DB_VPOSTGRES, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_VPOSTGRESYVDB_DB_SUB_TYPE_UNKNOWN; // step 33
CDataTypeParamsMapInitializer<YVDB_DB_GREENPLUM, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_GREENPLUMYVDB_DB_SUB_TYPE_UNKNOWN; // step 34
CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ENTERPRISEDBYVDB_DB_SUB_TYPE_UNKNOWN; // step 35
// This subtype and the next one have their own tables, so the default table above serves only the
// unknown subtype and subtypes not listed here.
CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPSS>
    g_DataTypeParamsMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPSS; // step 36
CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPAS>
    g_DataTypeParamsMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPAS; // step 37
CDataTypeParamsMapInitializer<YVDB_DB_NETEZZA, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_NETEZZAYVDB_DB_SUB_TYPE_UNKNOWN; // step 38
CDataTypeParamsMapInitializer<YVDB_DB_ANTS, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ANTSYVDB_DB_SUB_TYPE_UNKNOWN; // step 39
CDataTypeParamsMapInitializer<YVDB_DB_SOLID, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_SOLIDYVDB_DB_SUB_TYPE_UNKNOWN; // step 40
CDataTypeParamsMapInitializer<YVDB_DB_PARADOX, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_PARADOXYVDB_DB_SUB_TYPE_UNKNOWN; // step 41
CDataTypeParamsMapInitializer<YVDB_DB_JAVA, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_JAVAYVDB_DB_SUB_TYPE_UNKNOWN; // step 42
CDataTypeParamsMapInitializer<YVDB_DB_ANDROID, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ANDROIDYVDB_DB_SUB_TYPE_UNKNOWN; // step 43
CDataTypeParamsMapInitializer<YVDB_DB_JPL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_JPLYVDB_DB_SUB_TYPE_UNKNOWN; // step 44
CDataTypeParamsMapInitializer<YVDB_DB_CPP, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_CPPYVDB_DB_SUB_TYPE_UNKNOWN; // step 45
CDataTypeParamsMapInitializer<YVDB_DB_CPP_RC, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_CPP_RCYVDB_DB_SUB_TYPE_UNKNOWN; // step 46
CDataTypeParamsMapInitializer<YVDB_DB_C, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_CYVDB_DB_SUB_TYPE_UNKNOWN; // step 47
CDataTypeParamsMapInitializer<YVDB_DB_OBJECTIVEC, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_OBJECTIVECYVDB_DB_SUB_TYPE_UNKNOWN; // step 48
CDataTypeParamsMapInitializer<YVDB_DB_IPHONE, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_IPHONEYVDB_DB_SUB_TYPE_UNKNOWN; // step 49
CDataTypeParamsMapInitializer<YVDB_DB_VB, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_VBYVDB_DB_SUB_TYPE_UNKNOWN; // step 50
CDataTypeParamsMapInitializer<YVDB_DB_VBFORCRYSTAL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_VBFORCRYSTALYVDB_DB_SUB_TYPE_UNKNOWN; // step 51
CDataTypeParamsMapInitializer<YVDB_DB_VBNET, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_VBNETYVDB_DB_SUB_TYPE_UNKNOWN; // step 52
CDataTypeParamsMapInitializer<YVDB_DB_CS, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_CSYVDB_DB_SUB_TYPE_UNKNOWN; // step 53
CDataTypeParamsMapInitializer<YVDB_DB_JAVASCRIPT, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_JAVASCRIPTYVDB_DB_SUB_TYPE_UNKNOWN; // step 54
CDataTypeParamsMapInitializer<YVDB_DB_POWERSHELL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_POWERSHELLYVDB_DB_SUB_TYPE_UNKNOWN; // step 55
CDataTypeParamsMapInitializer<YVDB_DB_WINDOWS_PHONE_XNA, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_WINDOWS_PHONE_XNAYVDB_DB_SUB_TYPE_UNKNOWN; // step 56
CDataTypeParamsMapInitializer<YVDB_DB_WINDOWS_PHONE_SILVERLIGHT, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_WINDOWS_PHONE_SILVERLIGHTYVDB_DB_SUB_TYPE_UNKNOWN; // step 57
CDataTypeParamsMapInitializer<YVDB_DB_INTERBASE, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_INTERBASEYVDB_DB_SUB_TYPE_UNKNOWN; // step 58
CDataTypeParamsMapInitializer<YVDB_DB_FIREBIRD, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_FIREBIRDYVDB_DB_SUB_TYPE_UNKNOWN; // step 59
CDataTypeParamsMapInitializer<YVDB_DB_NEOVIEW, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_NEOVIEWYVDB_DB_SUB_TYPE_UNKNOWN; // step 60
CDataTypeParamsMapInitializer<YVDB_DB_TERADATA, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_TERADATAYVDB_DB_SUB_TYPE_UNKNOWN; // step 61
CDataTypeParamsMapInitializer<YVDB_DB_SEABASE, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_SEABASEYVDB_DB_SUB_TYPE_UNKNOWN; // step 62
CDataTypeParamsMapInitializer<YVDB_DB_NUODB, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_NUODBYVDB_DB_SUB_TYPE_UNKNOWN; // step 63
// This kind has a parameter table but no map object in the list below, so GetIndex answers its map
// requests with the YVDB_DB_COMMON sheaf.
CDataTypeParamsMapInitializer<YVDB_DB_SAS, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_SASYVDB_DB_SUB_TYPE_UNKNOWN; // step 64
CDataTypeParamsMapInitializer<YVDB_DB_PERL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_PERLYVDB_DB_SUB_TYPE_UNKNOWN; // step 65
CDataTypeParamsMapInitializer<YVDB_DB_PYTHON, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_PYTHONYVDB_DB_SUB_TYPE_UNKNOWN; // step 66
CDataTypeParamsMapInitializer<YVDB_DB_AUTOLISP, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_AUTOLISPYVDB_DB_SUB_TYPE_UNKNOWN; // step 67
CDataTypeParamsMapInitializer<YVDB_DB_FOXPRO_REPORTS, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_FOXPRO_REPORTSYVDB_DB_SUB_TYPE_UNKNOWN; // step 68
CDataTypeParamsMapInitializer<YVDB_DB_VISUAL_FOXPRO, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_VISUAL_FOXPROYVDB_DB_SUB_TYPE_UNKNOWN; // step 69
CDataTypeParamsMapInitializer<YVDB_DB_KSH, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_KSHYVDB_DB_SUB_TYPE_UNKNOWN; // step 70
CDataTypeParamsMapInitializer<YVDB_DB_PBScripts, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_PBScriptsYVDB_DB_SUB_TYPE_UNKNOWN; // step 71
CDataTypeParamsMapInitializer<YVDB_DB_OracleCTL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_OracleCTLYVDB_DB_SUB_TYPE_UNKNOWN; // step 72
CDataTypeParamsMapInitializer<YVDB_DB_OracleUtilCL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_OracleUtilCLYVDB_DB_SUB_TYPE_UNKNOWN; // step 73
CDataTypeParamsMapInitializer<YVDB_DB_ProgressDF, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ProgressDFYVDB_DB_SUB_TYPE_UNKNOWN; // step 74
CDataTypeParamsMapInitializer<YVDB_DB_SQLBase, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_SQLBaseYVDB_DB_SUB_TYPE_UNKNOWN; // step 75
CDataTypeParamsMapInitializer<YVDB_DB_HTML, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_HTMLYVDB_DB_SUB_TYPE_UNKNOWN; // step 76
CDataTypeParamsMapInitializer<YVDB_DB_ASP, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ASPYVDB_DB_SUB_TYPE_UNKNOWN; // step 77
CDataTypeParamsMapInitializer<YVDB_DB_4DWEB, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_4DWEBYVDB_DB_SUB_TYPE_UNKNOWN; // step 78
CDataTypeParamsMapInitializer<YVDB_DB_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_COBOLYVDB_DB_SUB_TYPE_UNKNOWN; // step 79
CDataTypeParamsMapInitializer<YVDB_DB_PACBASE, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_PACBASEYVDB_DB_SUB_TYPE_UNKNOWN; // step 80
CDataTypeParamsMapInitializer<YVDB_DB_IBM_RPG, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_IBM_RPGYVDB_DB_SUB_TYPE_UNKNOWN; // step 81
CDataTypeParamsMapInitializer<YVDB_DB_TELON_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_TELON_COBOLYVDB_DB_SUB_TYPE_UNKNOWN; // step 82
CDataTypeParamsMapInitializer<YVDB_DB_NATURAL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_NATURALYVDB_DB_SUB_TYPE_UNKNOWN; // step 83
CDataTypeParamsMapInitializer<YVDB_DB_ABAP4, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ABAP4YVDB_DB_SUB_TYPE_UNKNOWN; // step 84
CDataTypeParamsMapInitializer<YVDB_DB_JCL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_JCLYVDB_DB_SUB_TYPE_UNKNOWN; // step 85
CDataTypeParamsMapInitializer<YVDB_DB_IBM_CL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_IBM_CLYVDB_DB_SUB_TYPE_UNKNOWN; // step 86
CDataTypeParamsMapInitializer<YVDB_DB_HPNonStop, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_HPNonStopYVDB_DB_SUB_TYPE_UNKNOWN; // step 87
CDataTypeParamsMapInitializer<YVDB_DB_VERTICA_ANALYTIC_DATABASE, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_VERTICA_ANALYTIC_DATABASEYVDB_DB_SUB_TYPE_UNKNOWN; // step 88
CDataTypeParamsMapInitializer<YVDB_DB_WSDL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_WSDLYVDB_DB_SUB_TYPE_UNKNOWN; // step 89
CDataTypeParamsMapInitializer<YVDB_DB_XML, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_XMLYVDB_DB_SUB_TYPE_UNKNOWN; // step 90
CDataTypeParamsMapInitializer<YVDB_DB_ORACLE_FORMS, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ORACLE_FORMSYVDB_DB_SUB_TYPE_UNKNOWN; // step 91
CDataTypeParamsMapInitializer<YVDB_DB_ProgressWSM, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_ProgressWSMYVDB_DB_SUB_TYPE_UNKNOWN; // step 92
CDataTypeParamsMapInitializer<YVDB_DB_PHP, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_PHPYVDB_DB_SUB_TYPE_UNKNOWN; // step 93
CDataTypeParamsMapInitializer<YVDB_DB_4GL_ACCELL, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_4GL_ACCELLYVDB_DB_SUB_TYPE_UNKNOWN; // step 94
CDataTypeParamsMapInitializer<YVDB_DB_4GL_ACCELL_FORM, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_4GL_ACCELL_FORMYVDB_DB_SUB_TYPE_UNKNOWN; // step 95
CDataTypeParamsMapInitializer<YVDB_DB_SNOWFLAKE, YVDB_DB_SUB_TYPE_UNKNOWN>
    g_DataTypeParamsMapInitializerYVDB_DB_SNOWFLAKEYVDB_DB_SUB_TYPE_UNKNOWN; // step 96
// Start of the maps. From here on the order matters for lookups: within one kind and subtype the
// versions must ascend, and the last object of a kind supplies the answer for subtypes that have
// no sheaf.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ACCESSYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ACCESSYVDB_DB_SUB_TYPE_UNKNOWN00; // step 97
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANSIYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ANSIYVDB_DB_SUB_TYPE_UNKNOWN00; // step 98
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00; // step 99
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ADABASYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ADABASYVDB_DB_SUB_TYPE_UNKNOWN00; // step 100
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DSQLSERVERYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_4DSQLSERVERYVDB_DB_SUB_TYPE_UNKNOWN00; // step 101
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SQRYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SQRYVDB_DB_SUB_TYPE_UNKNOWN00; // step 102
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00; // step 103
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OPENEDGE_ABLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_OPENEDGE_ABLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 104
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_4DYVDB_DB_SUB_TYPE_UNKNOWN00; // step 105
// The z/OS subtype has a map but no parameter table, so its map comes from here while its
// parameters come from the default DB2 table.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_zOS_AND_OS39081
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_zOS_AND_OS39081; // step 106
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_AS400_AND_iSERIES81
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_AS400_AND_iSERIES81; // step 107
// Placed last among the DB2 maps, which makes it the sheaf for DB2 subtypes without a map. Moving
// one of the two objects above below it would change that answer.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB_SUB_TYPE_UNKNOWN81
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB_SUB_TYPE_UNKNOWN81; // step 108
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SAP_HANAYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SAP_HANAYVDB_DB_SUB_TYPE_UNKNOWN00; // step 109
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HIRDBYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_HIRDBYVDB_DB_SUB_TYPE_UNKNOWN00; // step 110
// First of three sheaves for one kind and subtype, in ascending version. A request older than all
// of them ends here, because the walk from the newest keeps stepping down while the major is not
// below the asked one.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN83
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN83; // step 111
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN92
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN92; // step 112
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN102
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN102; // step 113
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN80
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN80; // step 114
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN90
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN90; // step 115
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN100
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN100; // step 116
// The newest of the four SQL Server sheaves. A request for a higher major version stays here, so a
// sheaf for a later version belongs directly after this one.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN110
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN110; // step 117
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CACHEYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_CACHEYVDB_DB_SUB_TYPE_UNKNOWN00; // step 118
// The Sybase maps are grouped by subtype, and the versions ascend only inside each group. That is
// enough, as FindDataTypeSheaf compares versions only between sheaves of the asked subtype.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE90
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE90; // step 119
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE120
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE120; // step 120
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_IQ90
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_IQ90; // step 121
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE125
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE125; // step 122
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN90
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN90; // step 123
// As the last Sybase map it also serves Sybase subtypes that have no map, whatever version they
// ask for.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN125
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN125; // step 124
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN40
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN40; // step 125
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN41
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN41; // step 126
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN50
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN50; // step 127
// Still the newest sheaf for the unknown MySQL subtype, although the MariaDB map follows later:
// once the asked subtype is found, sheaves of other subtypes are ignored.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN51
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN51; // step 128
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN00; // step 129
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN70
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN70; // step 130
// The last map of the MySQL kind, so a MySQL subtype without a map gets this sheaf and not the one
// of the unknown subtype.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_MySQL_FOR_MariaDB00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_MySQL_FOR_MariaDB00; // step 131
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GBASEYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_GBASEYVDB_DB_SUB_TYPE_UNKNOWN00; // step 132
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_REDSHIFTYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_REDSHIFTYVDB_DB_SUB_TYPE_UNKNOWN00; // step 133
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SPLICE_MACHINEYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SPLICE_MACHINEYVDB_DB_SUB_TYPE_UNKNOWN00; // step 134
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INGRESYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_INGRESYVDB_DB_SUB_TYPE_UNKNOWN00; // step 135
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERVASIVEYVDB_DB_SUB_TYPE_UNKNOWN80
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_PERVASIVEYVDB_DB_SUB_TYPE_UNKNOWN80; // step 136
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00; // step 137
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00; // step 138
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_SEAYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_SEAYVDB_DB_SUB_TYPE_UNKNOWN00; // step 139
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GUPTA_SALYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_GUPTA_SALYVDB_DB_SUB_TYPE_UNKNOWN00; // step 140
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN82
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN82; // step 141
// Later PostgreSQL versions are answered from here, being above every declared major. A minor that
// is not declared also ends here when the major matches, since the newest sheaf of that major is
// met first.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN84
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN84; // step 142
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VPOSTGRESYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_VPOSTGRESYVDB_DB_SUB_TYPE_UNKNOWN00; // step 143
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GREENPLUMYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_GREENPLUMYVDB_DB_SUB_TYPE_UNKNOWN00; // step 144
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_DB_SUB_TYPE_UNKNOWN00; // step 145
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPSS00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPSS00; // step 146
// The last EnterpriseDB map and thus the answer for an EnterpriseDB subtype without a sheaf. The
// unknown subtype has its own sheaf two objects above.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPAS00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPAS00; // step 147
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NETEZZAYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_NETEZZAYVDB_DB_SUB_TYPE_UNKNOWN00; // step 148
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANTSYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ANTSYVDB_DB_SUB_TYPE_UNKNOWN00; // step 149
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SOLIDYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SOLIDYVDB_DB_SUB_TYPE_UNKNOWN00; // step 150
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PARADOXYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_PARADOXYVDB_DB_SUB_TYPE_UNKNOWN00; // step 151
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVAYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVAYVDB_DB_SUB_TYPE_UNKNOWN00; // step 152
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANDROIDYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ANDROIDYVDB_DB_SUB_TYPE_UNKNOWN00; // step 153
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JPLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_JPLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 154
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPPYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_CPPYVDB_DB_SUB_TYPE_UNKNOWN00; // step 155
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPP_RCYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_CPP_RCYVDB_DB_SUB_TYPE_UNKNOWN00; // step 156
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_CYVDB_DB_SUB_TYPE_UNKNOWN00; // step 157
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OBJECTIVECYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_OBJECTIVECYVDB_DB_SUB_TYPE_UNKNOWN00; // step 158
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IPHONEYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_IPHONEYVDB_DB_SUB_TYPE_UNKNOWN00; // step 159
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_VBYVDB_DB_SUB_TYPE_UNKNOWN00; // step 160
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBFORCRYSTALYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_VBFORCRYSTALYVDB_DB_SUB_TYPE_UNKNOWN00; // step 161
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBNETYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_VBNETYVDB_DB_SUB_TYPE_UNKNOWN00; // step 162
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CSYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_CSYVDB_DB_SUB_TYPE_UNKNOWN00; // step 163
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVASCRIPTYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVASCRIPTYVDB_DB_SUB_TYPE_UNKNOWN00; // step 164
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POWERSHELLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_POWERSHELLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 165
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_XNAYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_XNAYVDB_DB_SUB_TYPE_UNKNOWN00; // step 166
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_SILVERLIGHTYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_SILVERLIGHTYVDB_DB_SUB_TYPE_UNKNOWN00; // step 167
// The fallback for each kind without a sheaf. If a kind without one is looked up before this
// object is constructed, GetIndex makes an empty common sheaf; this one is then added as a second,
// later sheaf.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COMMONYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_COMMONYVDB_DB_SUB_TYPE_UNKNOWN00; // step 168
// This kind has a map but no parameter table in the list above. Asking for its parameters creates
// an empty table on first use.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_SQL_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_SQL_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00; // step 169
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INTERBASEYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_INTERBASEYVDB_DB_SUB_TYPE_UNKNOWN00; // step 170
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FIREBIRDYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_FIREBIRDYVDB_DB_SUB_TYPE_UNKNOWN00; // step 171
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NEOVIEWYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_NEOVIEWYVDB_DB_SUB_TYPE_UNKNOWN00; // step 172
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_TERADATAYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_TERADATAYVDB_DB_SUB_TYPE_UNKNOWN00; // step 173
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SEABASEYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SEABASEYVDB_DB_SUB_TYPE_UNKNOWN00; // step 174
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NUODBYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_NUODBYVDB_DB_SUB_TYPE_UNKNOWN00; // step 175
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_PERLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 176
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PYTHONYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_PYTHONYVDB_DB_SUB_TYPE_UNKNOWN00; // step 177
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_AUTOLISPYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_AUTOLISPYVDB_DB_SUB_TYPE_UNKNOWN00; // step 178
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_REPORTSYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_REPORTSYVDB_DB_SUB_TYPE_UNKNOWN00; // step 179
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VISUAL_FOXPROYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_VISUAL_FOXPROYVDB_DB_SUB_TYPE_UNKNOWN00; // step 180
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_KSHYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_KSHYVDB_DB_SUB_TYPE_UNKNOWN00; // step 181
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PBScriptsYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_PBScriptsYVDB_DB_SUB_TYPE_UNKNOWN00; // step 182
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleCTLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleCTLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 183
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleUtilCLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleUtilCLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 184
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressDFYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressDFYVDB_DB_SUB_TYPE_UNKNOWN00; // step 185
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SQLBaseYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SQLBaseYVDB_DB_SUB_TYPE_UNKNOWN00; // step 186
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HTMLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_HTMLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 187
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ASPYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ASPYVDB_DB_SUB_TYPE_UNKNOWN00; // step 188
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DWEBYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_4DWEBYVDB_DB_SUB_TYPE_UNKNOWN00; // step 189
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 190
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PACBASEYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_PACBASEYVDB_DB_SUB_TYPE_UNKNOWN00; // step 191
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_RPGYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_RPGYVDB_DB_SUB_TYPE_UNKNOWN00; // step 192
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_TELON_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_TELON_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 193
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NATURALYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_NATURALYVDB_DB_SUB_TYPE_UNKNOWN00; // step 194
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ABAP4YVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ABAP4YVDB_DB_SUB_TYPE_UNKNOWN00; // step 195
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JCLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_JCLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 196
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_CLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_CLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 197
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HPNonStopYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_HPNonStopYVDB_DB_SUB_TYPE_UNKNOWN00; // step 198
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VERTICA_ANALYTIC_DATABASEYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_VERTICA_ANALYTIC_DATABASEYVDB_DB_SUB_TYPE_UNKNOWN00; // step 199
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WSDLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_WSDLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 200
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_XMLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_XMLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 201
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00; // step 202
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressWSMYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressWSMYVDB_DB_SUB_TYPE_UNKNOWN00; // step 203
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PHPYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_PHPYVDB_DB_SUB_TYPE_UNKNOWN00; // step 204
// Like the common and SQL Forms kinds, this one has only a map; the two other FoxPro kinds are
// separate and have both. Its parameter list is empty unless something else fills it.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_PROGRAMSYVDB_DB_SUB_TYPE_UNKNOWN110
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_PROGRAMSYVDB_DB_SUB_TYPE_UNKNOWN110; // step 205
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELLYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELLYVDB_DB_SUB_TYPE_UNKNOWN00; // step 206
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELL_FORMYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELL_FORMYVDB_DB_SUB_TYPE_UNKNOWN00; // step 207
// The last step of this list. A new map for a kind not yet present can follow here, but a further
// version of a listed kind belongs beside its older ones, and the step numbers after it must be
// adjusted.
CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SNOWFLAKEYVDB_DB_SUB_TYPE_UNKNOWN00
    g_YVDBToDBMSDataTypeMapInitializerYVDB_DB_SNOWFLAKEYVDB_DB_SUB_TYPE_UNKNOWN00; // step 208
