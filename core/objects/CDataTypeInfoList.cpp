#include "objects/CDataTypeInfoList.h"

#include "datatypes/DataTypeRegistry.h"
#include "objects/CDataTypeInfo.h"
#include "objects/CDatabaseSession.h"

CDataTypeInfoList::CDataTypeInfoList(std::shared_ptr<CDatabaseSession> session)
    : m_Session(std::move(session))
{
}

const std::vector<SDataTypeParams>& CDataTypeInfoList::Rows() const
{
    // Without a session the list is that of no DBMS.
    DB_VERSION_INFO version;
    if (m_Session)
        m_Session->get_DbmsVersion(&version);
    return GetDBMSDataTypeParamsList(version);
}

int CDataTypeInfoList::Load()
{
    return Rows().empty() ? 300 : 0;
}

int CDataTypeInfoList::get_Next(std::shared_ptr<IYVDBDataTypeInfo>& out)
{
    out.reset();
    const std::vector<SDataTypeParams>& rows = Rows();
    if (m_position >= rows.size())
        return 100;
    if (rows[m_position].isAlias) {
        ++m_position;
        return 400;
    }
    const int rc = CreateItem(out);
    ++m_position;
    return rc;
}

int CDataTypeInfoList::Add(std::shared_ptr<IYVDBObject> /*object*/)
{
    return -3;
}

int CDataTypeInfoList::CreateItem(std::shared_ptr<IYVDBDataTypeInfo>& out)
{
    auto item = std::make_shared<CDataTypeInfo>(m_Session);
    const SDataTypeParams& row = Rows().at(m_position);
    if (row.typeName)
        item->set_TypeName(row.typeName);
    if (row.columnSizePurpose != -1) {
        item->m_ColumnSize = static_cast<int64_t>(row.columnSize);
        item->m_ColumnSizeSet = true;
    }
    if (row.scaleValid) {
        item->m_MinScale = row.minScale;
        item->m_MinScaleSet = true;
        item->m_MaxScale = row.maxScale;
        item->m_MaxScaleSet = true;
    }
    if (row.leadingPrecisionValid) {
        item->m_LeadingPrecision = row.leadingPrecision;
        item->m_LeadingPrecisionSet = true;
    }
    if (row.createParams && *row.createParams)
        item->m_CreateParams = row.createParams;
    item->m_DataType = row.dataType;
    out = item;
    return 0;
}
