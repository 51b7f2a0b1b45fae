#pragma once
// Reserved words of the DBMSs that have a list, and the test whether a word is
// one of them. A reserved word must be quoted or renamed before it is written
// as an identifier for that DBMS.

#include "registry/DBVersionInfo.h"

// Each list is a constant array of NUL-terminated ASCII words ended by a null
// pointer; only membership counts.
extern const char* const g_DB2ReservedWords[];
extern const char* const g_NuoDBReservedWords[];
extern const char* const g_HiRDBReservedWords[];
extern const char* const g_OraReservedWords[];
extern const char* const g_MSSQLReservedWords[];
extern const char* const g_ASEReservedWords[];
extern const char* const g_ASAReservedWords[];
extern const char* const g_MySQLReservedWords[];
extern const char* const g_MariaDBReservedWords[];
extern const char* const g_GBaseReservedWords[];
extern const char* const g_IngresReservedWords[];
extern const char* const g_PervasiveReservedWords[];
extern const char* const g_EnterpriseDBPPASReservedWords[];
extern const char* const g_EnterpriseDBPPSSReservedWords[];
extern const char* const g_GreenplumReservedWords[];
extern const char* const g_VPostgresReservedWords[];
extern const char* const g_RedshiftReservedWords[];
extern const char* const g_SolidReservedWords[];
extern const char* const g_ANTSReservedWords[];
extern const char* const g_PostgreReservedWords[];
extern const char* const g_HPNonStopReservedWords[];
extern const char* const g_VerticaAnalyticDatabaseReservedWords[];
extern const char* const g_NeoviewReservedWords[];
extern const char* const g_SpliceMachineReservedWords[];
extern const char* const g_TeradataReservedWords[];
extern const char* const g_SeaBaseReservedWords[];
extern const char* const g_InterbaseReservedWords[];
extern const char* const g_FirebirdReservedWords[];
extern const char* const g_SQRReservedWords[];
extern const char* const g_SAPHANAReservedWords[];
extern const char* const g_ProgressReservedWords[];
extern const char* const g_AccessReservedWords[];
extern const char* const g_CSReservedWords[];
extern const char* const g_PARADOXReservedWords[];

// The list of the identity's DBMS (kind and subtype decide), or null when the
// DBMS has none.
const char* const* GetReservedWords(DB_VERSION_INFO identity);

// Whole-word comparison, A-Z and a-z without regard to case whatever the
// process locale; false when the DBMS has no list, and for an empty or null word.
bool IsReservedWord(DB_VERSION_INFO identity, const char* word);
