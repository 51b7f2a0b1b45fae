// The whole description of a small database (tables with columns, keys and
// indexes, views, procedures, synonyms, sequences) compared with the
// committed golden file. HOLLISK_UPDATE_GOLDEN=1 rewrites the file instead.
#include "DescriptionFixtures.h"

#include "datatypes/GenericDataTypeCatalogue.h"
#include "description/CXMLDatabaseInfoBuilder.h"
#include "objects/CPartitionInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using namespace desctest;

// Makes a key, index or foreign key in the schema SALES. The name argument sets just the object's
// name; a generic element shows its attributes alone, which is why the callers give the name again
// as an attribute.
std::shared_ptr<CPlainObjectInfo> Part(const char* xmlName, const char* name,
                                       std::vector<std::pair<const char*, const char*>> attributes)
{
    auto part = MakePlain(xmlName, "SALES", name);
    for (const auto& attribute : attributes)
        (*part->get_XMLAttributes())[attribute.first] = attribute.second;
    return part;
}

// The id is an attribute and so appears in the head of the table, while the columns become the
// answer for kind 17. Kinds that are not scripted here produce empty collections in the full form.
std::shared_ptr<yvtest::ScriptedTable> Table(const char* name, int id, std::vector<ObjectHandle> columns)
{
    auto table = MakeTable("SALES", name);
    (*table->get_XMLAttributes())["id"] = std::to_string(id).c_str();
    table->tableObjects[17] = {0, ListOf<ObjectHandle>(std::move(columns))};
    return table;
}

// Builds the session and all objects anew on each call. This matters because writing a column may
// store a settled identity start back into it, and a list may have been read to its end.
std::string Describe(bool shortForm)
{
    auto session = MakeSession(YVDB_DB_ACCESS);
    session->SetSessionTexts("shop & co", "Access", "4.0", "odbcjt32", "4.00", "03.80");
    auto integer = MakeDataType("INTEGER", GetYVDBDataType("INTEGER"));
    auto money = MakeDataType("DECIMAL", GetYVDBDataType("DECIMAL"), 12, 2);
    auto text = MakeDataType("VARCHAR", GetYVDBDataType("VARCHAR"), 80);
    // These steps feed the DataTypes element, which Build writes whatever bits are selected.
    session->dataTypes->steps.push_back({0, integer, std::nullopt});
    session->dataTypes->steps.push_back({0, money, std::nullopt});
    session->dataTypes->steps.push_back({0, text, std::nullopt});

    auto customerId = MakeColumn("ID", integer);
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(customerId.get(), "Nullable", "0");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(customerId.get(), "IsIdentity", "1");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(customerId.get(), "IdentityStart", "1");
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(customerId.get(), "IdentityInc", "1");
    // For SQL Server the column tests settle start 1 with maximum 41 to 42. The golden file holds
    // what this DBMS writes for the same pair, so a change of that rule shows up here.
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(customerId.get(), "IdentityMax", "41");
    auto customerName = MakeColumn("NAME", text);
    // Quotes and angle brackets in the default value bring escaping into the golden file.
    customerName->m_DefaultValue = "'<unknown>'";
    auto customers = Table("CUSTOMERS", 1, {customerId, customerName});
    // Keys and indexes are added as child objects and not as listings of kinds 21 or 33. Child
    // objects are written in the short form too, whereas listings belong to the full form.
    customers->ChildObjects_insert(Part("PrimaryKey", "PK_CUSTOMERS", {{"name", "PK_CUSTOMERS"}, {"columns", "ID"}}));
    customers->ChildObjects_insert(Part("Index", "IX_NAME", {{"name", "IX_NAME"}, {"columns", "NAME"}}));

    auto orderId = MakeColumn("ID", integer);
    auto orderCustomer = MakeColumn("CUSTOMER_ID", integer);
    auto total = MakeColumn("TOTAL", money);
    total->m_ComputedColumn = "QTY * PRICE";
    auto orders = Table("ORDERS", 2, {orderId, orderCustomer, total});
    auto partition = std::make_shared<CPartitionInfo>();
    partition->m_PartitionType = "RANGE";
    partition->m_PartitionColumn = "ID";
    partition->m_PartitionName = "P_LOW";
    partition->m_PartitionText = "ID < 1000";
    // Partitions are read through the listing of kind 26; their text holds a "<" that has to come
    // out escaped.
    orders->tableObjects[26] = {0, ListOf<ObjectHandle>({partition})};
    orders->ChildObjects_insert(
        Part("ForeignKey", "FK_ORDERS_CUSTOMERS", {{"name", "FK_ORDERS_CUSTOMERS"}, {"refTable", "CUSTOMERS"}}));
    session->cachedLists[0] = {0, ListOf<InfoHandle>({customers, orders})};

    auto view = MakePlain("View", "SALES", "BIG_ORDERS", 3);
    // A body that parses is copied as it is, so the text in it must already be escaped, as with
    // the &gt; here.
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(
        view.get(), "BodyXML", "<View name=\"BIG_ORDERS\">SELECT * FROM ORDERS WHERE TOTAL &gt; 100</View>");
    session->cachedLists[2] = {0, ListOf<InfoHandle>({view})};
    auto procedure = MakePlain("StoredProcedure", "SALES", "CLOSE_ORDER", 4);
    (*procedure->get_XMLAttributes())["params"] = "@id INT";
    session->cachedLists[6] = {0, ListOf<InfoHandle>({procedure})};
    auto sequence = MakePlain("Sequence", "SALES", "ORDER_SEQ", 5);
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(sequence.get(), "RESTART_OPTION", "1000");
    session->cachedLists[5] = {0, ListOf<InfoHandle>({sequence})};
    auto synonym = MakePlain("Synonym", "PUBLIC", "CLIENTS", 6);
    CYVDBOptionWrapper::SetOptSetParam<Yve::U8CString>(synonym.get(), "BodyXML",
                                                       "<Synonym>CREATE SYNONYM CLIENTS FOR SALES.CUSTOMERS</Synonym>");
    session->cachedLists[3] = {0, ListOf<InfoHandle>({synonym})};

    CXMLDatabaseInfoBuilder builder(session);
    // The mask selects kinds 0, 2, 3, 5 and 6: tables, views, synonyms, sequences and procedures.
    // An object of another kind added above would not show up until its bit is set as well.
    EXPECT_EQ(builder.Build(0x1 | 0x4 | 0x8 | 0x20 | 0x40, shortForm), 0);
    EXPECT_STREQ(builder.get_Errors(), "<Errors></Errors>");
    // The return type makes a copy of the text, which is needed because the builder ends with this
    // function.
    return builder.get_Xml();
}

// Binary mode keeps line ends as they are in the file, so the comparison is the same on all
// platforms. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(GoldenDescription, SmallDatabaseInBothForms)
{
    for (bool shortForm : {false, true}) {
        const std::string path =
            std::string(DESCRIPTION_TEST_DATA_DIR) + (shortForm ? "/small_database_short.xml" : "/small_database.xml");
        const std::string described = Describe(shortForm);
        EXPECT_TRUE(ParsesAsDocument(described)) << described;
        // The value has to be exactly "1"; with any other value the files are compared, not
        // written.
        const char* update = std::getenv("HOLLISK_UPDATE_GOLDEN");
        if (update && std::string(update) == "1") {
            // The golden files end in a line break that the description itself does not have. In
            // this mode nothing is compared, but the checks inside Describe and the parse check
            // above still run.
            std::ofstream(path, std::ios::binary) << described << "\n";
            continue;
        }
        std::string golden = ReadFile(path);
        // Stops on an unreadable file with its path in the message, and also protects the call of
        // back() below, which is undefined for an empty string.
        ASSERT_FALSE(golden.empty()) << path;
        // Removes a single line break, the counterpart of the one added when the file is written.
        if (golden.back() == '\n')
            golden.pop_back();
        EXPECT_EQ(described, golden);
    }
}

} // namespace
