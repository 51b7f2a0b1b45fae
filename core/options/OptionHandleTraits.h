#pragma once
// The handles of description objects that the typed option accessors accept,
// with the type name their failure messages print. A further handle type is
// added by specialising OptionHandleTraits for it.

#include <memory>

class IYVDBObjectInfo;
class IYVDBColumnInfo;
class IYVDBTableInfo;
class IYVDBDatabaseInfo2;
class IYVDBDatabaseSession;
class CPlainObjectInfo;
class CColumnInfoBase;
template <class TDatabase, class TObject, class TColumn> class CDatabaseInfoT;

template <class H> struct OptionHandleTraits;

template <> struct OptionHandleTraits<std::shared_ptr<IYVDBObjectInfo>>
{
    static constexpr const char* kPrintedName = "St10shared_ptrI15IYVDBObjectInfoE";
};

template <> struct OptionHandleTraits<std::shared_ptr<IYVDBColumnInfo>>
{
    static constexpr const char* kPrintedName = "St10shared_ptrI15IYVDBColumnInfoE";
};

template <> struct OptionHandleTraits<std::shared_ptr<IYVDBTableInfo>>
{
    static constexpr const char* kPrintedName = "St10shared_ptrI14IYVDBTableInfoE";
};

template <> struct OptionHandleTraits<std::shared_ptr<IYVDBDatabaseInfo2>>
{
    static constexpr const char* kPrintedName = "St10shared_ptrI18IYVDBDatabaseInfo2E";
};

template <> struct OptionHandleTraits<IYVDBDatabaseInfo2*>
{
    static constexpr const char* kPrintedName = "P18IYVDBDatabaseInfo2";
};

template <> struct OptionHandleTraits<CDatabaseInfoT<IYVDBDatabaseSession, CPlainObjectInfo, CColumnInfoBase>*>
{
    static constexpr const char* kPrintedName =
        "P14CDatabaseInfoTI20IYVDBDatabaseSession16CPlainObjectInfo15CColumnInfoBaseE";
};
