#include "DatabaseInfoHelper.h"

#include <array>

namespace {

constexpr int64_t kDb2 = 0;
constexpr int64_t kOracle = 1;
constexpr int64_t kNoDbms = 60;

constexpr int64_t kDb2Unknown = -1;
constexpr int64_t kDb2Luw = 0;
constexpr int64_t kDb2ZOs = 1;
constexpr int64_t kDb2ISeries = 2;

const std::array<const char*, 1> kOracleMinimal{{"SYS"}};

// Ascending byte order.
const std::array<const char*, 57> kOracleFull{{
    "ANONYMOUS", "APEX_PUBLIC_USER", "APPQOSSYS", "AUDSYS", "AURORA$JIS$UTILITY$",
    "AURORA$ORB$UNAUTHENTICATED", "BI", "CTXSYS", "DBSFWUSER", "DBSNMP", "DIP", "DMSYS", "DVF", "DVSYS",
    "EXFSYS", "FLOWS_FILES", "GGSYS", "GSMADMIN_INTERNAL", "GSMCATUSER", "GSMUSER", "LBACSYS", "MDDATA",
    "MDSYS", "MGMT_VIEW", "MTSSYS", "OASPUBLIC", "ODM", "ODM_MTR", "OLAPSYS", "ORACLE_OCM", "ORDDATA",
    "ORDPLUGINS", "ORDSYS", "OSE$HTTP$ADMIN", "OUTLN", "OWBSYS", "OWBSYS_AUDIT", "REMOTE_SCHEDULER_AGENT",
    "SI_INFORMTN_SCHEMA", "SPATIAL_CSW_ADMIN_USR", "SPATIAL_WFS_ADMIN_USR", "SYS", "SYS$UMF", "SYSBACKUP",
    "SYSDG", "SYSKM", "SYSMAN", "SYSRAC", "SYSTEM", "TRACESRV", "WEBSYS", "WKSYS", "WK_PROXY", "WK_TEST",
    "WMSYS", "XDB", "XS$NULL",
}};

// Not sorted: this order is the one callers have always written.
const std::array<const char*, 3> kDb2Short{{"SYSIBM", "SYSCAT", "SYSSTAT"}};

const std::array<const char*, 10> kDb2LuwList{{
    "SYSCAT", "SYSFUN", "SYSIBM", "SYSIBMADM", "SYSIBMINTERNAL", "SYSIBMTS", "SYSPROC", "SYSPUBLIC",
    "SYSSTAT", "SYSTOOLS",
}};

const std::array<const char*, 9> kDb2ZOsList{{
    "SYSADM", "SYSCAT", "SYSFUN", "SYSIBM", "SYSIBMADM", "SYSPROC", "SYSPUBLIC", "SYSSTAT", "SYSTOOLS",
}};

const std::array<const char*, 11> kDb2ISeriesList{{
    "QSYS", "QSYS2", "SYSCAT", "SYSFUN", "SYSIBM", "SYSIBMADM", "SYSPROC", "SYSPUBLIC", "SYSSTAT", "SYSTEM",
    "SYSTOOLS",
}};

template <size_t N>
CDatabaseInfoHelper::SchemaList toList(const std::array<const char*, N>& names)
{
    return CDatabaseInfoHelper::SchemaList(names.begin(), names.end());
}

} // namespace

CDatabaseInfoHelper::SchemaList CDatabaseInfoHelper::GetDefaultSystemSchemas(DB_VERSION_INFO version,
                                                                              bool minimal)
{
    if (version.dbType == kOracle)
        return minimal ? toList(kOracleMinimal) : toList(kOracleFull);
    if (version.dbType != kDb2)
        return {};
    if (version.subType == kDb2Unknown || minimal)
        return toList(kDb2Short);
    switch (version.subType) {
    case kDb2Luw:
        return toList(kDb2LuwList);
    case kDb2ZOs:
        return toList(kDb2ZOsList);
    case kDb2ISeries:
        return toList(kDb2ISeriesList);
    default:
        return {};
    }
}

namespace DatabaseInfoHelper {

CDatabaseInfoHelper::SchemaList GetDefaultSystemSchemas(uint64_t kind, uint64_t subtype, uint64_t major,
                                                        bool minimal)
{
    const DB_VERSION_INFO version{static_cast<int64_t>(kind), static_cast<int64_t>(subtype),
                                  static_cast<int64_t>(major), -1, -1, -1, kNoDbms, -1, -1, -1, -1, -1};
    return CDatabaseInfoHelper::GetDefaultSystemSchemas(version, minimal);
}

} // namespace DatabaseInfoHelper
