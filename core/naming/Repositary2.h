#pragma once
// The names a converter has already given, for one DBMS: which kinds nest in
// which, which kinds share a name space, and the converted name recorded for
// each object path. A path is two parallel lists, the kinds of its levels
// from the outermost inwards and the names of those levels.

#include "naming/CConvertedName.h"
#include "naming/CDatabaseStructure.h"
#include "naming/TextStore.h"
#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Repositary2
{
public:
    // Forgets every recorded name and loads the layout of the DBMS.
    void Init(DB_VERSION_INFO version, int quotedCase, bool progressOpenEdge);

    // The readable key of a path (each level's marker "_/kind/_" and name,
    // then '|' and the qualifier); the caller passes lists of equal length.
    // A name holding a marker's text makes it ambiguous: lookups and records
    // use keys of their own (PathKeyWithoutLastKind).
    bool GetValidKey(const std::vector<int>& types, const std::vector<Yve::U8CString>& names, Yve::U8CString& key,
                     std::string_view qualifier) const;
    // The first name-space group that holds the kind; empty when none does.
    std::set<int> GetGroup(int kind) const;
    // Whether some name-space group holds the kind (GetGroup without the copy).
    bool HasGroup(int kind) const;
    // Looks the path up under every kind of the last level's name space.
    bool GetObjectStr(const std::vector<int>& types, const std::vector<Yve::U8CString>& names, CConvertedName& found,
                      std::string_view qualifier) const;
    // The same search; the kind that held the name, or -1.
    int GetObjectType(const std::vector<int>& types, const std::vector<Yve::U8CString>& names, CConvertedName& found,
                      std::string_view qualifier) const;
    // Records (or replaces) the name of the path under its own kinds.
    bool SetObject(const std::vector<int>& types, const std::vector<Yve::U8CString>& names, const CConvertedName& value,
                   std::string_view qualifier);
    // A path's lookup key, built once for a lookup and the record that
    // follows it; it does not depend on the last level's kind.
    struct Key
    {
        std::string text;
        size_t hash = 0;
        size_t outerEnd = 0;
        bool valid = false; // false for lists of different or no length
    };
    void BuildKey(const std::vector<int>& types, const std::vector<Yve::U8CString>& names, std::string_view qualifier,
                  Key& key) const;
    // The same with the names given by address, one per kind: callers that
    // hold a path's names in several places need not copy them into a list.
    using NameRefs = const Yve::U8CString* const*;
    void BuildKey(const std::vector<int>& types, NameRefs names, std::string_view qualifier, Key& key) const;
    bool GetObjectStr(const std::vector<int>& types, NameRefs names, CConvertedName& found,
                      std::string_view qualifier) const;
    int GetObjectType(const std::vector<int>& types, NameRefs names, CConvertedName& found,
                      std::string_view qualifier) const;
    // GetObjectStr and SetObject with the key built for the path's names.
    // SetObject spends the key (a new record keeps a copy of its text; the
    // key's room serves the next key built in it), and takes the value too
    // when the caller has no more use for it.
    bool GetObjectStr(const std::vector<int>& types, const Key& key, CConvertedName& found) const;
    bool SetObject(const std::vector<int>& types, Key&& key, const CConvertedName& value);
    bool SetObject(const std::vector<int>& types, Key&& key, CConvertedName&& value);
    // Forgets every name recorded for a path that passes through the kind.
    void RemoveRecords(int kind);

    void SetIdentifierCase(int identifierCase) { m_IdentifierCase = identifierCase; }
    int GetIdentifierCase() const { return m_IdentifierCase; }
    int GetQuotedIdentifierCase() const { return m_QuotedIdentifierCase; }
    const CDatabaseStructure& GetStructure() const { return m_Structure; }
    size_t GetRecordCount() const { return m_RecordCount; }
    // Changes whenever a name found before may be found differently (or not
    // at all); adding the first record of a path does not change it.
    uint64_t GetGeneration() const { return m_Generation; }

private:
    // A recorded name, its text kept with the path keys: most paths are
    // recorded once, and a name of its own on the heap cost as much again.
    struct RecordedName
    {
        std::string_view name;
        uint64_t reasons = 0;
    };
    // The records of one path key (a path without its last level's kind):
    // the kinds recorded under it, in the order they were recorded, with
    // their names. Paths that differ only in that kind share one bucket, so
    // a lookup builds one key and asks one table.
    struct Bucket
    {
        std::string_view pathKey; // kept in m_KeyTexts
        size_t hash = 0;
        uint32_t outerEnd = 0; // where the outer levels end in the path key
        // Nearly every path has one kind recorded: its record lives in the
        // bucket, and only further kinds take room of their own. Records
        // have no order; a kind is recorded once.
        static constexpr int kNoRecord = -2147483647 - 1;
        int firstKind = kNoRecord;
        RecordedName first;
        std::unique_ptr<std::vector<std::pair<int, RecordedName>>> more; // null: none

        bool Empty() const { return firstKind == kNoRecord; }
        const RecordedName* Find(int kind) const;
        // Records the value under the kind; false when it replaced one.
        bool Set(int kind, RecordedName value);
        // Removes the records of the kinds for which remove answers true;
        // how many went.
        template <class Remove> size_t RemoveIf(Remove remove);
    };
    // An open-addressing index over the buckets: each slot holds a bucket's
    // position plus one and the upper half of its hash, so a probe touches
    // a bucket only when its hash matches. A map node per path key cost a
    // cache miss per probe and a rehash through every node as it grew.
    struct Slot
    {
        uint32_t bucket = 0; // 0: empty
        uint32_t hashTag = 0;
    };

    // A name as keys hold it: folded when the DBMS ignores case.
    void AppendKeyName(std::string& key, const Yve::U8CString& name) const;
    // The same after its byte count in decimal and ':'.
    void AppendMarkedName(std::string& key, const Yve::U8CString& name) const;
    // The readable key of GetValidKey.
    std::string FullKey(const std::vector<int>& types, const std::vector<Yve::U8CString>& names,
                        std::string_view qualifier) const;
    // The key of the path without the last level's kind: each outer level's
    // marker and its name, then '|' and the last name, then the qualifier.
    // Every name is led by its byte count and ':', so no byte a name holds
    // can pass for a boundary: two paths share a key only when their outer
    // kinds, their names and their qualifiers are the same. outerEnd tells
    // where the outer levels end.
    void PathKeyWithoutLastKind(const std::vector<int>& types, NameRefs names, std::string_view qualifier,
                                std::string& pathKey, size_t* outerEnd) const;
    int Search(const std::vector<int>& types, NameRefs names, CConvertedName& found, std::string_view qualifier) const;
    int Search(const std::vector<int>& types, const Key& key, CConvertedName& found) const;
    // The bucket of a path key, or null.
    const Bucket* FindBucket(std::string_view pathKey, size_t hash) const;
    Bucket& FindOrAddBucket(std::string_view pathKey, size_t hash);
    bool Record(Bucket& bucket, int kind, const Key& key, CConvertedName value);
    void RebuildIndex(size_t slotCount);
    // The name-space group of a kind, or null when no group holds it.
    const std::set<int>* GroupOf(int kind) const;

    CDatabaseStructure m_Structure;
    std::vector<std::set<int>> m_Groups;
    // The first group of each small kind code, -1 for none.
    std::vector<int> m_GroupOfKind;
    // A deque: growing never moves the buckets already there.
    std::deque<Bucket> m_Buckets;
    TextStore m_KeyTexts; // the buckets' path keys and recorded names
    std::vector<Slot> m_Slots; // a power of two in size, at most half full
    size_t m_RecordCount = 0;
    uint64_t m_Generation = 0;
    // The key of the latest lookup: reused so a lookup allocates nothing.
    mutable Key m_KeyScratch;
    int m_QuotedIdentifierCase = 3;
    int m_IdentifierCase = 3;
};

// Each level's decimal kind, "+" and name, concatenated; empty when the lists
// differ in length or are empty.
Yve::U8CString MakeKey(const std::vector<int>& types, const std::vector<Yve::U8CString>& names);
// True when a single-byte code point of the text is a lower-case letter.
bool ContainsLower(const Yve::U8CString& text);
