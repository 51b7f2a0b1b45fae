#include "objects/CDatabaseApi.h"

int CDatabaseApi::SetDbVersion(DB_VERSION_INFO version)
{
    m_DbVersion = version;
    return 0;
}
