#pragma once
// What the identifier converter remembers between names, kept apart from the
// conversion itself so the algorithm reads without it. Every answer here can
// be worked out again; each is held only while what it was worked out from
// stays the same. Cache by cache, what empties it:
//
//   characterRules      allowed-character answers per DBMS version, kind and
//                       locale: Init.
//   comparisonKeys      comparison keys of name levels: Init, SetSource,
//                       SetTarget, a re-typed description (ForgetIdentity);
//                       itself when an option is stored, another
//                       reserved-word template or database locale.
//   levelKeys,          the keys of the levels of the name made last unique
//   comparisonRules     and the target's comparison rules: whenever the
//                       comparison keys are forgotten (their epoch).
//   preparedNames       names as a description writes them: ForgetIdentity;
//                       itself on another reserved-word template or
//                       database locale.
//   convertedParts      converted name parts: ForgetIdentity; itself when any
//                       setting the conversion reads differs.
//   sourceOptions       option texts of the source: SetSource; itself when an
//                       option is stored.
//   sessionOptions      the locale option of a session: another session.
//   schemaNames         schema-name validity: itself on another version.
//   lastSplitParent     the parts of the latest parent name: ForgetIdentity.
//   lastParent          the latest parent path's target name: ForgetIdentity;
//                       itself when the source repository changes.

#include "naming/CConvertedName.h"
#include "naming/ComparisonKeyCache.h"
#include "naming/ConvertedIdentifierCache.h"
#include "naming/NotAllowedCharacterCache.h"
#include "naming/PreparedNameCache.h"
#include "naming/SourceOptionCache.h"
#include "registry/DBVersionInfo.h"
#include "registry/IdentifierNormalisation.h"

#include "YVEUnicodeString.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class IYVDBDatabaseInfo;
class IYVDBDatabaseInfo2;

class RememberedAnswers
{
public:
    // Everything worked out for the DBMS of a side: a description was bound
    // or re-typed. The answers keyed by the identity itself (character
    // tests, schema names) stay.
    void ForgetIdentity();
    // A new run (Init): the above and the character tests; binding the
    // source forgets its options too.
    void ForgetRun();

    NotAllowedCharacterCache characterRules;

    ComparisonKeyCache comparisonKeys;
    // The comparison key of one level of the name made unique last.
    struct LevelKey
    {
        uint64_t epoch = ~uint64_t(0); // none held
        int code = 0;
        Yve::U8CString part;
        Yve::U8CString key;
    };
    std::vector<LevelKey> levelKeys;
    // How the target compares names, asked once per epoch of the keys.
    NormalisationRules comparisonRules;
    uint64_t comparisonRulesEpoch = ~uint64_t(0);

    PreparedNameCache preparedNames;
    ConvertedIdentifierCache convertedParts;

    SourceOptionCache sourceOptions;
    SourceOptionCache sessionOptions;
    std::weak_ptr<IYVDBDatabaseInfo> localeSession;

    // YVDBIsValidSchemaName's answers by schema name, for one version.
    struct SchemaNameAnswers
    {
        DB_VERSION_INFO version{};
        std::unordered_map<std::string, bool> valid;
        const std::pair<const std::string, bool>* last = nullptr; // the answer given last
    } schemaNames;

    // The parts of the last parent name split: the members of one object
    // come one after another and share it.
    Yve::U8CString lastSplitParent;
    std::vector<Yve::U8CString> lastSplitParentParts;

    // The parent path of the last member converted and the name the source
    // repository gave for it, while the repository has not changed since.
    struct ParentAnswer
    {
        bool known = false;
        uint64_t generation = 0;
        const IYVDBDatabaseInfo2* source = nullptr;
        std::vector<int> types;
        std::vector<Yve::U8CString> names;
        Yve::U8CString context;
        Yve::U8CString targetSchema;
        CConvertedName result;
    } lastParent;
};
