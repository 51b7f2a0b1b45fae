// The data-type list of a session: one new description per registry row of
// the session's DBMS, alias rows skipped with 400.
#include "core/TestDatabaseSession.h"
#include "datatypes/DataTypeRegistry.h"
#include "objects/CDataTypeInfo.h"
#include "objects/CDataTypeInfoList.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using yvtest::TestDatabaseSession;

// A DBMS (kind, subtype) whose parameter table holds an alias row.
DB_VERSION_INFO DbmsWithAliasRows()
{
    // Takes the first kind that has an alias row, with the subtype left at its default, so the
    // test doesn't depend on a particular DBMS.
    for (int64_t kind = 0; kind <= 130; ++kind) {
        DB_VERSION_INFO dbms;
        dbms.dbType = kind;
        for (const SDataTypeParams& row : GetDBMSDataTypeParamsList(dbms)) {
            if (row.isAlias)
                return dbms;
        }
    }
    // Nothing found: the caller recognises this default value by its kind, 60.
    return DB_VERSION_INFO();
}

// The list wants the base class of the session. The cast pointer shares ownership with the
// caller's, so both mean the same session.
std::shared_ptr<CDataTypeInfoList> ListFor(const std::shared_ptr<TestDatabaseSession>& session)
{
    return std::make_shared<CDataTypeInfoList>(std::static_pointer_cast<CDatabaseSession>(session));
}

TEST(DataTypeList, WalksTheRowsSkippingAliases)
{
    const DB_VERSION_INFO dbms = DbmsWithAliasRows();
    ASSERT_NE(dbms.dbType, 60) << "no DBMS with alias rows in the registry";
    const std::vector<SDataTypeParams>& rows = GetDBMSDataTypeParamsList(dbms);
    auto session = TestDatabaseSession::Create(dbms);
    auto list = ListFor(session);
    EXPECT_EQ(list->Load(), 0);

    // The second pass proves that Reset really goes back to the first row and that the items are
    // built again.
    for (int pass = 0; pass < 2; ++pass) {
        std::set<IYVDBDataTypeInfo*> seen;
        std::vector<std::shared_ptr<CDataTypeInfo>> kept; // so no address is reused
        for (size_t position = 0; position < rows.size(); ++position) {
            // The handle is filled beforehand, so an alias row has to empty it to pass.
            std::shared_ptr<IYVDBDataTypeInfo> item = std::make_shared<CDataTypeInfo>();
            const int rc = list->get_Next(item);
            const SDataTypeParams& row = rows[position];
            if (row.isAlias) {
                // An alias row still uses up a position. 400 means "skipped, go on", so a caller
                // that stops at any nonzero code would lose the rows behind it.
                EXPECT_EQ(rc, 400) << position;
                EXPECT_FALSE(item);
                continue;
            }
            ASSERT_EQ(rc, 0) << position;
            auto type = std::dynamic_pointer_cast<CDataTypeInfo>(item);
            ASSERT_TRUE(type);
            EXPECT_TRUE(seen.insert(type.get()).second); // a new object every time
            kept.push_back(type);
            EXPECT_EQ(type->m_DataType, row.dataType);
            EXPECT_EQ(std::string(type->get_TypeName().c_str()), row.typeName ? row.typeName : "");
            // A purpose of -1 marks a row without a column size, and the size is then not
            // compared.
            EXPECT_EQ(type->m_ColumnSizeSet, row.columnSizePurpose != -1);
            if (type->m_ColumnSizeSet) {
                EXPECT_EQ(static_cast<uint64_t>(type->m_ColumnSize), row.columnSize);
            }
            // One flag in the row governs both scale limits, so they are set or unset together.
            EXPECT_EQ(type->m_MaxScaleSet, row.scaleValid);
            EXPECT_EQ(type->m_MinScaleSet, row.scaleValid);
            if (row.scaleValid) {
                EXPECT_EQ(type->m_MinScale, row.minScale);
                EXPECT_EQ(type->m_MaxScale, row.maxScale);
            }
            EXPECT_EQ(type->m_LeadingPrecisionSet, row.leadingPrecisionValid);
            EXPECT_EQ(std::string(type->m_CreateParams.c_str()), row.createParams ? row.createParams : "");
            // Not copied from the row.
            EXPECT_FALSE(type->m_PrecScaleFixed);
            EXPECT_EQ(type->m_ODBCType, -1);
            // The description refers to its session weakly, hence the lock.
            EXPECT_EQ(type->m_Session.lock(), session);
        }
        std::shared_ptr<IYVDBDataTypeInfo> end;
        EXPECT_EQ(list->get_Next(end), 100);
        // The end is stable: asking again neither wraps round nor fails in another way.
        EXPECT_EQ(list->get_Next(end), 100);
        size_t read = 0;
        size_t cached = 77;
        EXPECT_EQ(list->get_Count(read, cached), 0);
        // The read count includes the alias rows, because they were stepped over and not left out.
        EXPECT_EQ(read, rows.size());
        EXPECT_EQ(list->Reset(), 0);
    }
}

TEST(DataTypeList, ListsForTheDbmsTheSessionReportsNow)
{
    DB_VERSION_INFO oracle;
    oracle.dbType = 1;
    auto session = TestDatabaseSession::Create(oracle);
    auto list = ListFor(session);
    std::shared_ptr<IYVDBDataTypeInfo> item;
    // One successful fetch first, so that the list has already worked with the Oracle rows when
    // the DBMS changes.
    ASSERT_EQ(list->get_Next(item), 0);
    // The session's DBMS changes under the list: the next fetch lists for none.
    session->version = DB_VERSION_INFO();
    // 300 stands for a DBMS without rows. Fetching then reports the plain end, 100, while
    // CreateItem, called directly, has no row to build from and throws.
    EXPECT_EQ(list->Load(), 300);
    EXPECT_EQ(list->get_Next(item), 100);
    EXPECT_THROW(list->CreateItem(item), std::out_of_range);
}

TEST(DataTypeList, WhatItDoesNotSupport)
{
    auto list = ListFor(TestDatabaseSession::Create());
    EXPECT_EQ(list->Load(), 300);
    std::shared_ptr<IYVDBDataTypeInfo> item;
    EXPECT_EQ(list->get_Next(item), 100);
    // Adding, asking for the length and clearing are refused with -3; the rows come from the
    // registry and not from the caller.
    EXPECT_EQ(list->Add(std::make_shared<CDataTypeInfo>()), -3);
    long length = 5;
    EXPECT_EQ(list->get_Length(&length), -3);
    EXPECT_EQ(list->Clear(), -3);

    // A list without a session behaves like one whose DBMS has no rows.
    CDataTypeInfoList withoutSession(nullptr);
    EXPECT_EQ(withoutSession.Load(), 300);
    EXPECT_EQ(withoutSession.get_Next(item), 100);
}

} // namespace
