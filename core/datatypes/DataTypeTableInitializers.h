/*
 * Declares one class per start-up registration step, so that merely defining an object of the
 * class fills a part of the data-type registry. Control passes from the object definitions in
 * YVDBHelpers.cpp to the constructors in core/datatypes/tables/, and their rows go through the
 * routines of DataTypeRegistration.h into the shared registry. Step 1 is the generic catalogue,
 * steps 2 to 96 fill parameter tables and steps 97 to 208 each declare one map. The objects hold
 * no data themselves. The step numbers follow the object definitions; the order of the
 * declarations here has no effect at run time.
 */
#pragma once
// The registration objects of the data-type tables. Each constructor registers
// one table's rows; the objects themselves are defined in YVDBHelpers.cpp, in
// registration order, and the constructors beside the rows they register
// (core/datatypes/tables/).
//
// Where the rows of each DBMS kind are, by kind (YVDB_DB_ left off): the file
// in tables/ (.cpp left off) and array of its parameter table, then after "|"
// those of its generic-to-DBMS maps; "-" where it has none. A subtype's own
// array is marked (iSeries, ASE ...); kinds with the same files and arrays
// share a line. In kind order.
//   DB2: MajorDbmsParameterTables kDb2Rows, kDb2ISeriesRows (iSeries) | Db2DataTypeMaps kDb2ZosRows (z/OS),
//       kDb2IseriesRows (iSeries), kDb2Rows
//   ORA: MajorDbmsParameterTables kOracleRows | OracleDataTypeMaps kOracle83Rows, kOracle92Rows, kOracle102Rows
//   MSSQL: MajorDbmsParameterTables kSqlServerRows | Mssql10And11DataTypeMaps kMssql100Rows, kMssql110Rows;
//       Mssql8And9AccessDataTypeMaps kMssql80Rows, kMssql90Rows
//   SYBASE: MajorDbmsParameterTables kSybaseRows, kSybaseAseRows (ASE) | SybaseDataTypeMaps kAsa90Rows (ASA),
//       kAsa120Rows (ASA), kIqRows (IQ), kAseRows (ASE), kSybase90Rows, kSybase125Rows
//   MySQL: MajorDbmsParameterTables kMySqlRows, kMariaDbRows (MariaDB) | MariadbSinglestoreGbaseDataTypeMaps
//       kMariadbRows (MariaDB); MysqlDataTypeMaps kMysql40Rows, kMysql41Rows, kMysql50Rows, kMysql51Rows
//   PERVASIVE: OtherDbmsParameterTables kPervasiveRows | OtherDbmsDataTypeMapsB kPervasive80Rows
//   INFORMIX: InformixProgressParameterTables kInformixRows | InformixToolDataTypeMaps kInformixRows
//   POSTGRESQL: PostgresFamilyParameterTables kPostgresqlRows | PostgresqlEnterprisedbDataTypeMaps
//       kPostgresql82Rows, kPostgresql84Rows
//   ENTERPRISEDB: PostgresFamilyParameterTables kPostgresDerivedRows, kPostgresDerivedRows (PPSS),
//       kPostgresDerivedRows (PPAS) | PostgresqlEnterprisedbDataTypeMaps kEnterprisedbRows, kEnterprisedbRows (PPSS),
//       kEnterprisedbRows (PPAS)
//   GREENPLUM: PostgresFamilyParameterTables kPostgresDerivedRows | PostgresDerivedDataTypeMaps kGreenplumRows
//   HIRDB: OtherDbmsParameterTables kHiRdbRows | OtherDbmsDataTypeMapsB kHirdbRows
//   ANSI: OtherDbmsParameterTables kAnsiRows | SharedGenericDataTypeMap kSharedGenericRows
//   SPLICE_MACHINE: OtherDbmsParameterTables kSpliceMachineRows | OtherDbmsDataTypeMapsC kSpliceMachineRows
//   ACCESS: MajorDbmsParameterTables kAccessRows | Mssql8And9AccessDataTypeMaps kAccessRows
//   ANTS, PARADOX: OtherDbmsParameterTables kAntsSolidParadoxRows | OtherDbmsDataTypeMapsA kAntsParadoxRows
//   SOLID: OtherDbmsParameterTables kAntsSolidParadoxRows | OtherDbmsDataTypeMapsA kSolidRows
//   VB: LanguageParameterTables kVisualBasicRows | ProgrammingLanguageDataTypeMaps kVisualBasicRows
//   VBNET: LanguageParameterTables kVbNetRows | ProgrammingLanguageDataTypeMaps kVisualBasicNetRows
//   CS: LanguageParameterTables kCSharpRows | ProgrammingLanguageDataTypeMaps kCSharpRows
//   NEOVIEW: OtherDbmsParameterTables kNeoviewRows | OtherDbmsDataTypeMapsC kNeoviewRows
//   PERL, PYTHON, AUTOLISP, FOXPRO_REPORTS, VISUAL_FOXPRO, KSH, PHP: SharedGenericParameterTable kSharedGenericRows
//       | ScriptingLanguageDataTypeMaps kScriptingLanguageRows
//   CPP_RC, CPP, C, OBJECTIVEC, IPHONE: LanguageParameterTables kCFamilyRows | ProgrammingLanguageDataTypeMaps
//       kCFamilyRows
//   POWERSHELL, WINDOWS_PHONE_XNA, WINDOWS_PHONE_SILVERLIGHT: LanguageParameterTables kCSharpRows |
//       ProgrammingLanguageDataTypeMaps kPowerShellAndWindowsPhoneRows
//   NETEZZA: PostgresFamilyParameterTables kNetezzaRows | PostgresDerivedDataTypeMaps kNetezzaRows
//   HPNonStop: LanguageParameterTables kHpNonStopRows | DesktopLegacyToolDataTypeMaps kHpNonStopRows
//   VERTICA_ANALYTIC_DATABASE: OtherDbmsParameterTables kVerticaRows | AnalyticDbmsDataTypeMaps kVerticaRows
//   TERADATA: OtherDbmsParameterTables kTeradataRows | AnalyticDbmsDataTypeMaps kTeradataRows
//   INTERBASE: OtherDbmsParameterTables kInterBaseRows | OtherDbmsDataTypeMapsA kInterbaseRows
//   FIREBIRD: OtherDbmsParameterTables kFirebirdRows | OtherDbmsDataTypeMapsA kFirebirdRows
//   SAP_HANA: OtherDbmsParameterTables kSapHanaRows | AnalyticDbmsDataTypeMaps kSapHanaRows
//   CACHE: OtherDbmsParameterTables kCacheRows | OtherDbmsDataTypeMapsB kCacheRows
//   VPOSTGRES: PostgresFamilyParameterTables kPostgresDerivedRows | PostgresDerivedDataTypeMaps kVpostgresRows
//   ADABAS, 4DSQLSERVER: LanguageParameterTables kAdabasRows | SharedGenericDataTypeMap kSharedGenericRows
//   INGRES: MajorDbmsParameterTables kGbaseIngresRows | OtherDbmsDataTypeMapsB kIngresRows
//   SEABASE: OtherDbmsParameterTables kSeaBaseRows | OtherDbmsDataTypeMapsC kSeabaseRows
//   NUODB: OtherDbmsParameterTables kNuoDbRows | OtherDbmsDataTypeMapsC kNuodbRows
//   GBASE: MajorDbmsParameterTables kGbaseIngresRows | MariadbSinglestoreGbaseDataTypeMaps kGbaseRows
//   REDSHIFT: PostgresFamilyParameterTables kRedshiftRows | PostgresDerivedDataTypeMaps kRedshiftRows
//   COMMON, ORACLE_SQL_FORMS: - | OtherDbmsDataTypeMapsA kCommonRows
//   JAVA: LanguageParameterTables kJavaRows | ProgrammingLanguageDataTypeMaps kJavaRows
//   JAVASCRIPT: LanguageParameterTables kCSharpRows | ProgrammingLanguageDataTypeMaps kJavaScriptRows
//   4GL_INFORMIX: InformixProgressParameterTables kInformix4glRows | InformixToolDataTypeMaps kInformix4glRows
//   PROGRESS: InformixProgressParameterTables kProgressRows | DesktopLegacyToolDataTypeMaps kProgressRows
//   4GL_PROGRESS, OPENEDGE_ABL, 4D: InformixProgressParameterTables kOpenEdgeAblRows | SharedGenericDataTypeMap
//       kSharedGenericRows
//   GUPTA_SAL, 4GL_SEA: InformixProgressParameterTables kSeaGuptaSalRows | InformixToolDataTypeMaps
//       kGuptaSalAnd4glSeaRows
//   ASP, PBScripts, OracleCTL, OracleUtilCL, ProgressDF, HTML, COBOL, PACBASE, IBM_RPG, NATURAL, ABAP4, JCL, IBM_CL,
//       WSDL, XML, ProgressWSM, 4DWEB, ORACLE_FORMS, TELON_COBOL: SharedGenericParameterTable kSharedGenericRows |
//       SharedGenericDataTypeMap kSharedGenericRows
//   SAS: LanguageParameterTables kSasRows | -
//   SQLBase: MajorDbmsParameterTables kSqlBaseRows | SharedGenericDataTypeMap kSharedGenericRows
//   JPL, ANDROID: LanguageParameterTables kJavaRows | ProgrammingLanguageDataTypeMaps kAndroidAndJplRows
//   SQR: LanguageParameterTables kSqrRows | SharedGenericDataTypeMap kSharedGenericRows
//   VBFORCRYSTAL: LanguageParameterTables kVisualBasicRows | ProgrammingLanguageDataTypeMaps
//       kVisualBasicForCrystalRows
//   FOXPRO_PROGRAMS: - | DesktopLegacyToolDataTypeMaps kFoxProPrograms110Rows
//   4GL_ACCELL, 4GL_ACCELL_FORM: InformixProgressParameterTables kAccellRows | InformixToolDataTypeMaps kAccellRows
//   SNOWFLAKE: OtherDbmsParameterTables kSnowflakeRows | AnalyticDbmsDataTypeMaps kSnowflakeRows
//   SingleStoreDB: MajorDbmsParameterTables kMySqlRows | MariadbSinglestoreGbaseDataTypeMaps kSingleStoreRows

#include "registry/YVDBDatabaseType.h"

#include <cstdint>

// Step 1: the generic data-type catalogue.
class CYVDBDataTypeParamsMapInitializer
{
public:
    // The catalogue's rows use the same SDataTypeParams record as the DBMS tables, but
    // GetDataTypeRegistrationSteps leaves this step out. Entry 0 of that list is therefore step 2,
    // and step n is entry n - 2: step 97, the first map, is entry 95 and step 208 is entry 206. A
    // step put in between shifts all the entries behind it.
    CYVDBDataTypeParamsMapInitializer();
};

// One parameter table per DBMS kind and subtype; only the specialisations below exist.
template <int64_t DbType, int64_t SubType> class CDataTypeParamsMapInitializer
{
public:
    // Declared without a general body, because each pair of kind and subtype has rows of its own
    // to name. An object for a pair that has no specialisation, such as one for YVDB_DB_COMMON,
    // still compiles and is only stopped by the linker as an undefined constructor. Only the
    // constructor is specialised, not the class, so a member added to this template appears in the
    // class of every pair.
    CDataTypeParamsMapInitializer();
};

// The language wants each of these declarations to be seen before the pair's constructor is first
// used; otherwise the program is ill-formed and the compiler need not say so. A full
// specialisation is also an ordinary function that is not implicitly inline. Its body therefore
// belongs in exactly one .cpp file: written in this header, it would be defined again by each
// source file that includes it.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ACCESS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 2
// RegisterDataTypeParamsTable appends, so a second object of one of these classes would double the
// table and not replace it. Take a table of 10 rows with a name whose one row is at index 3: after
// a second registration its first row is still 3 but its last row is 13, and the list has 20 rows.
// One object per class keeps the two name maps in step with the array.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ANSI, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 3
// YVDB_DB_PROGRESS has rows of its own, kProgressRows, although its name is close to
// YVDB_DB_4GL_PROGRESS (step 29), which takes kOpenEdgeAblRows. Their maps differ as well:
// kProgressRows at step 99 against kSharedGenericRows at step 103. A type added for one of the two
// kinds does not reach the other.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_PROGRESS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 4
// Steps 5 and 6 register one array, kAdabasRows, under two kinds. Tables are keyed by kind and
// subtype, so each kind gets its own copy of the rows: an edit to the array reaches both, while at
// run time the two lists are separate.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ADABAS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 5
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4DSQLSERVER, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 6
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SQR, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 7
// The subtype YVDB_DB2_UDB_FOR_zOS_AND_OS390 has a map (step 106) but no parameter table, so its
// lookups are answered from this one. A change to kDb2Rows thus reaches that subtype too, but not
// the iSeries subtype, which has the table of step 9.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_DB2, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 8
// A subtype's own table takes the place of the kind's general table and is not merged with it. A
// type name that stands only in the rows of step 8 has no row for this subtype, and a lookup by
// that name answers kNullSDataTypeParams. The subtype's array therefore has to list each type it
// is to know, including those it has in common with the general one.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_DB2,
                              YVDB_DB2_UDB_FOR_AS400_AND_iSERIES>::CDataTypeParamsMapInitializer(); // step 9
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SAP_HANA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 10
template <>
CDataTypeParamsMapInitializer<YVDB_DB_HIRDB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 11
// Parameter tables are keyed without a version, and SDataTypeParams has no field for one. This
// single table therefore serves the 8.3, 9.2 and 10.2 maps of steps 111 to 113 alike, and a type
// name known to just one of those versions is found for the others too.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ORA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 12
template <>
CDataTypeParamsMapInitializer<YVDB_DB_MSSQL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 13
template <>
CDataTypeParamsMapInitializer<YVDB_DB_CACHE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 14
// The subtypes YVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE and YVDB_SYBASE_IQ have maps (steps 119 to
// 121) but no parameter table, and get this one. The Enterprise subtype has step 16. If that step
// were dropped, nothing would report it: lookups would quietly go to the rows of this table.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SYBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 15
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SYBASE,
                              YVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE>::CDataTypeParamsMapInitializer(); // step 16
// The same kMySqlRows array fills this table and that of YVDB_DB_SingleStoreDB at step 18, while
// YVDB_MySQL_FOR_MariaDB at step 19 has kMariaDbRows. So here a different kind shares the rows and
// a subtype of the same kind does not.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_MySQL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 17
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SingleStoreDB,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 18
template <>
CDataTypeParamsMapInitializer<YVDB_DB_MySQL, YVDB_MySQL_FOR_MariaDB>::CDataTypeParamsMapInitializer(); // step 19
// kGbaseIngresRows serves this kind and YVDB_DB_INGRES (step 23). Their maps are separate,
// kGbaseRows at step 132 and kIngresRows at step 135, so equal parameter rows do not mean that a
// generic type is translated to the same name for both.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_GBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 20
template <>
CDataTypeParamsMapInitializer<YVDB_DB_REDSHIFT, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 21
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SPLICE_MACHINE,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 22
template <>
CDataTypeParamsMapInitializer<YVDB_DB_INGRES, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 23
template <>
CDataTypeParamsMapInitializer<YVDB_DB_PERVASIVE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 24
template <>
CDataTypeParamsMapInitializer<YVDB_DB_INFORMIX, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 25
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4GL_INFORMIX,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 26
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4GL_SEA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 27
template <>
CDataTypeParamsMapInitializer<YVDB_DB_GUPTA_SAL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 28
// Steps 29 to 31 register the same kOpenEdgeAblRows for three kinds. Their maps come at steps 103
// to 105, early in the second half, so a kind's map step cannot be worked out from its table step:
// YVDB_DB_ACCESS goes from 2 to 97, which is 95 apart, but this kind from 29 to 103, which is 74
// apart.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4GL_PROGRESS,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 29
template <>
CDataTypeParamsMapInitializer<YVDB_DB_OPENEDGE_ABL,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 30
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4D, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 31
template <>
CDataTypeParamsMapInitializer<YVDB_DB_POSTGRESQL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 32
// kPostgresDerivedRows is registered five times, at steps 33 to 37. YVDB_DB_POSTGRESQL is not
// among them, as step 32 takes kPostgresqlRows. A type added for that kind has to be added to the
// derived array as well if these five tables are to know it.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_VPOSTGRES, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 33
template <>
CDataTypeParamsMapInitializer<YVDB_DB_GREENPLUM, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 34
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 35
// Steps 36 and 37 register the same rows as step 35, so at present the fall-back to the kind's
// general table would give these subtypes the same answers. Having their own tables matters once
// step 35 is given another array: these two would then keep the present rows.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPSS>::CDataTypeParamsMapInitializer(); // step 36
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ENTERPRISEDB, YVDB_ENTERPRISEDB_PPAS>::CDataTypeParamsMapInitializer(); // step 37
template <>
CDataTypeParamsMapInitializer<YVDB_DB_NETEZZA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 38
// kAntsSolidParadoxRows fills the tables of steps 39 to 41. The grouping is not the same for the
// maps, where YVDB_DB_SOLID has kSolidRows (step 150) and only the other two kinds share
// kAntsParadoxRows.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ANTS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 39
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SOLID, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 40
template <>
CDataTypeParamsMapInitializer<YVDB_DB_PARADOX, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 41
// Two different arrays are called kJavaRows. The one in LanguageParameterTables holds
// SDataTypeParams rows and also serves YVDB_DB_ANDROID and YVDB_DB_JPL; the one in
// ProgrammingLanguageDataTypeMaps holds SYVDBToDBMSDataType rows and serves this kind alone. The
// names do not clash, because a constexpr array at namespace scope is local to its source file.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_JAVA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 42
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ANDROID, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 43
template <>
CDataTypeParamsMapInitializer<YVDB_DB_JPL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 44
// The five kinds of steps 45 to 49 share kCFamilyRows here and the map array of the same name at
// steps 155 to 159. An edit to either array therefore reaches all five; a type meant for one of
// them needs a separate array and a changed constructor body.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_CPP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 45
template <>
CDataTypeParamsMapInitializer<YVDB_DB_CPP_RC, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 46
template <>
CDataTypeParamsMapInitializer<YVDB_DB_C, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 47
template <>
CDataTypeParamsMapInitializer<YVDB_DB_OBJECTIVEC, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 48
template <>
CDataTypeParamsMapInitializer<YVDB_DB_IPHONE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 49
template <>
CDataTypeParamsMapInitializer<YVDB_DB_VB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 50
template <>
CDataTypeParamsMapInitializer<YVDB_DB_VBFORCRYSTAL,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 51
template <>
CDataTypeParamsMapInitializer<YVDB_DB_VBNET, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 52
// kCSharpRows is registered for the five kinds of steps 53 to 57, but those kinds are spread over
// three map arrays: kCSharpRows, kJavaScriptRows and kPowerShellAndWindowsPhoneRows. The type
// names a kind knows and the names that generic types are turned into are thus kept in different
// places and have to be matched by hand.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_CS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 53
template <>
CDataTypeParamsMapInitializer<YVDB_DB_JAVASCRIPT, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 54
template <>
CDataTypeParamsMapInitializer<YVDB_DB_POWERSHELL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 55
template <>
CDataTypeParamsMapInitializer<YVDB_DB_WINDOWS_PHONE_XNA,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 56
template <>
CDataTypeParamsMapInitializer<YVDB_DB_WINDOWS_PHONE_SILVERLIGHT,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 57
template <>
CDataTypeParamsMapInitializer<YVDB_DB_INTERBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 58
template <>
CDataTypeParamsMapInitializer<YVDB_DB_FIREBIRD, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 59
template <>
CDataTypeParamsMapInitializer<YVDB_DB_NEOVIEW, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 60
template <>
CDataTypeParamsMapInitializer<YVDB_DB_TERADATA, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 61
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SEABASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 62
template <>
CDataTypeParamsMapInitializer<YVDB_DB_NUODB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 63
// This is the one kind with a parameter table but no map class in the second half. GetIndex finds
// no sheaf for it and answers the YVDB_DB_COMMON sheaf of step 168, so generic types translated
// for this kind come out under the common names.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SAS, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 64
// First of 26 kinds that register kSharedGenericRows: steps 65 to 74, 76 to 86 and 89 to 93. An
// edit to that array changes all 26 tables. Their maps fall into two groups: seven of the kinds,
// this one included, use kScriptingLanguageRows and the other nineteen use the map array that is
// also called kSharedGenericRows.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_PERL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 65
template <>
CDataTypeParamsMapInitializer<YVDB_DB_PYTHON, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 66
template <>
CDataTypeParamsMapInitializer<YVDB_DB_AUTOLISP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 67
template <>
CDataTypeParamsMapInitializer<YVDB_DB_FOXPRO_REPORTS,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 68
template <>
CDataTypeParamsMapInitializer<YVDB_DB_VISUAL_FOXPRO,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 69
template <>
CDataTypeParamsMapInitializer<YVDB_DB_KSH, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 70
template <>
CDataTypeParamsMapInitializer<YVDB_DB_PBScripts, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 71
template <>
CDataTypeParamsMapInitializer<YVDB_DB_OracleCTL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 72
template <>
CDataTypeParamsMapInitializer<YVDB_DB_OracleUtilCL,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 73
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ProgressDF, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 74
// This step stands in the middle of the shared-generic run but registers kSqlBaseRows, an array of
// its own. Its map at step 186 is the shared generic one, so an edit to the map rows for this kind
// would reach many others, while an edit to its parameter rows stays here.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SQLBase, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 75
template <>
CDataTypeParamsMapInitializer<YVDB_DB_HTML, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 76
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ASP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 77
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4DWEB, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 78
template <>
CDataTypeParamsMapInitializer<YVDB_DB_COBOL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 79
template <>
CDataTypeParamsMapInitializer<YVDB_DB_PACBASE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 80
template <>
CDataTypeParamsMapInitializer<YVDB_DB_IBM_RPG, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 81
template <>
CDataTypeParamsMapInitializer<YVDB_DB_TELON_COBOL,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 82
template <>
CDataTypeParamsMapInitializer<YVDB_DB_NATURAL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 83
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ABAP4, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 84
template <>
CDataTypeParamsMapInitializer<YVDB_DB_JCL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 85
template <>
CDataTypeParamsMapInitializer<YVDB_DB_IBM_CL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 86
template <>
CDataTypeParamsMapInitializer<YVDB_DB_HPNonStop, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 87
template <>
CDataTypeParamsMapInitializer<YVDB_DB_VERTICA_ANALYTIC_DATABASE,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 88
template <>
CDataTypeParamsMapInitializer<YVDB_DB_WSDL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 89
template <>
CDataTypeParamsMapInitializer<YVDB_DB_XML, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 90
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ORACLE_FORMS,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 91
template <>
CDataTypeParamsMapInitializer<YVDB_DB_ProgressWSM,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 92
template <>
CDataTypeParamsMapInitializer<YVDB_DB_PHP, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 93
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4GL_ACCELL, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 94
template <>
CDataTypeParamsMapInitializer<YVDB_DB_4GL_ACCELL_FORM,
                              YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 95
// YVDB_DB_COMMON, YVDB_DB_ORACLE_SQL_FORMS and YVDB_DB_FOXPRO_PROGRAMS have maps but no entry
// among these tables, so their parameter lists are empty and a lookup by type name answers
// kNullSDataTypeParams. A new table needs three things: a declaration here, a body beside its rows
// and an object in YVDBHelpers.cpp. Without the object the program still builds and links, but the
// table is never filled.
template <>
CDataTypeParamsMapInitializer<YVDB_DB_SNOWFLAKE, YVDB_DB_SUB_TYPE_UNKNOWN>::CDataTypeParamsMapInitializer(); // step 96

// One generic-to-DBMS map (sheaf) per DBMS kind, subtype and version.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ACCESSYVDB_DB_SUB_TYPE_UNKNOWN00 // step 97
{
public:
    // Each map registration declares a new sheaf, and a sheaf's index is its place in declaration
    // order. This step makes sheaf 0, step n makes sheaf n - 97 and step 208 makes sheaf 111.
    // Swapping two object definitions in YVDBHelpers.cpp changes the numbers that GetIndex
    // answers, so an index must not be written down as a constant.
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ACCESSYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// In these class names the kind, the subtype and the version digits run together without
// separators, 00 being version 0.0. The name is only text: the constructor takes no arguments, so
// its body has to give the same kind, subtype and version to RegisterYVDBToDBMSDataTypeSheaf, and
// the compiler does not compare the two.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANSIYVDB_DB_SUB_TYPE_UNKNOWN00 // step 98
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANSIYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// A sheaf is indexed by generic type id, where a parameter table is indexed by type name. Several
// rows may translate one id, each with its own maxSize and scale limits, and the first and last of
// them are recorded separately. The order of rows in the array is therefore part of the data, as
// it settles which row is first.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00 // step 99
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ADABASYVDB_DB_SUB_TYPE_UNKNOWN00 // step 100
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ADABASYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DSQLSERVERYVDB_DB_SUB_TYPE_UNKNOWN00 // step 101
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DSQLSERVERYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SQRYVDB_DB_SUB_TYPE_UNKNOWN00 // step 102
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SQRYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00 // step 103
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_PROGRESSYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OPENEDGE_ABLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 104
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OPENEDGE_ABLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DYVDB_DB_SUB_TYPE_UNKNOWN00 // step 105
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// The name ends in the version 81, that is 8.1; the 390 before it belongs to the subtype
// YVDB_DB2_UDB_FOR_zOS_AND_OS390. All three maps of this kind, steps 106 to 108, carry version
// 8.1, so only the subtype tells them apart.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_zOS_AND_OS39081 // step 106
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_zOS_AND_OS39081();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_AS400_AND_iSERIES81 // step 107
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB2_UDB_FOR_AS400_AND_iSERIES81();
};
// FindDataTypeSheaf reports no match only when no sheaf has the kind. A YVDB_DB_DB2 identity with
// a subtype that has no map is therefore still given a sheaf of this kind and never the
// YVDB_DB_COMMON one.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB_SUB_TYPE_UNKNOWN81 // step 108
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_DB2YVDB_DB_SUB_TYPE_UNKNOWN81();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SAP_HANAYVDB_DB_SUB_TYPE_UNKNOWN00 // step 109
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SAP_HANAYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HIRDBYVDB_DB_SUB_TYPE_UNKNOWN00 // step 110
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HIRDBYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// Three sheaves share this kind and subtype and differ in version: 83, 92 and 102 are 8.3, 9.2 and
// 10.2. Major and minor are registered as separate numbers, so the last is major 10 and minor 2.
// Versions compare unsigned in FindDataTypeSheaf, which means that a major of -1 ranks above 10
// and not below 8.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN83 // step 111
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN83();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN92 // step 112
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN92();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN102 // step 113
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORAYVDB_DB_SUB_TYPE_UNKNOWN102();
};
// The four versions of this kind, 8.0, 9.0, 10.0 and 11.0, have one array each, spread over two
// source files. A lookup is given the rows of a single sheaf, and nothing is inherited from a
// lower version. A type first added to kMssql100Rows has to be repeated in kMssql110Rows to be
// offered for 11.0.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN80 // step 114
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN80();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN90 // step 115
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN90();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN100 // step 116
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN100();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN110 // step 117
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MSSQLYVDB_DB_SUB_TYPE_UNKNOWN110();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CACHEYVDB_DB_SUB_TYPE_UNKNOWN00 // step 118
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CACHEYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// Six sheaves of this kind follow, up to step 124, and subtype and version do not form a full
// grid. The Anywhere subtype has 9.0 and 12.0, YVDB_SYBASE_IQ has only 9.0, the Enterprise subtype
// only 12.5, and the unknown subtype 9.0 and 12.5. The name endings 90, 120 and 125 are to be read
// that way.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE90 // step 119
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE90();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE120 // step 120
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ANYWHERE120();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_IQ90 // step 121
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_IQ90();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE125 // step 122
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_SYBASE_ADAPTIVE_SERVER_ENTERPRISE125();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN90 // step 123
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN90();
};
// This sheaf and that of step 122 agree in kind and in version 12.5 and differ only in subtype.
// Their rows are separate, kSybase125Rows here and kAseRows there, so a change meant for 12.5 as a
// whole has to be made in both arrays.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN125 // step 124
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SYBASEYVDB_DB_SUB_TYPE_UNKNOWN125();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN40 // step 125
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN40();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN41 // step 126
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN41();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN50 // step 127
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN50();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN51 // step 128
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_DB_SUB_TYPE_UNKNOWN51();
};
// Steps 129 and 130 register one array, kSingleStoreRows, under the versions 0.0 and 7.0. The two
// sheaves, 32 and 33, hold equal rows, so the version asked for can change the index but not the
// type names. They would part only if one step were given rows of its own.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN00 // step 129
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN70 // step 130
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SingleStoreDBYVDB_DB_SUB_TYPE_UNKNOWN70();
};
// The sheaves of YVDB_DB_MySQL are not adjacent: steps 125 to 128 make 28 to 31, then two sheaves
// of another kind follow, and this one is 34. Code that wants the maps of one kind has to go by
// the keys and not by a range of indexes. This is also the only one of the five with version 0.0.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_MySQL_FOR_MariaDB00 // step 131
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_MySQLYVDB_MySQL_FOR_MariaDB00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GBASEYVDB_DB_SUB_TYPE_UNKNOWN00 // step 132
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GBASEYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_REDSHIFTYVDB_DB_SUB_TYPE_UNKNOWN00 // step 133
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_REDSHIFTYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SPLICE_MACHINEYVDB_DB_SUB_TYPE_UNKNOWN00 // step 134
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SPLICE_MACHINEYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INGRESYVDB_DB_SUB_TYPE_UNKNOWN00 // step 135
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INGRESYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// The only map of its kind, registered for 8.0 and not for 0.0. A request for a lower version is
// still served from it, since the search fails only for a kind that has no sheaf at all.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERVASIVEYVDB_DB_SUB_TYPE_UNKNOWN80 // step 136
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERVASIVEYVDB_DB_SUB_TYPE_UNKNOWN80();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00 // step 137
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00 // step 138
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_INFORMIXYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_SEAYVDB_DB_SUB_TYPE_UNKNOWN00 // step 139
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_SEAYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GUPTA_SALYVDB_DB_SUB_TYPE_UNKNOWN00 // step 140
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GUPTA_SALYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// Versions 8.2 and 8.4 each have a full array, kPostgresql82Rows and kPostgresql84Rows. The kinds
// that follow in steps 143 to 148 use other arrays, so a change to these two does not spread to
// them.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN82 // step 141
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN82();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN84 // step 142
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POSTGRESQLYVDB_DB_SUB_TYPE_UNKNOWN84();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VPOSTGRESYVDB_DB_SUB_TYPE_UNKNOWN00 // step 143
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VPOSTGRESYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GREENPLUMYVDB_DB_SUB_TYPE_UNKNOWN00 // step 144
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_GREENPLUMYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_DB_SUB_TYPE_UNKNOWN00 // step 145
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// Steps 145 to 147 register kEnterprisedbRows three times, for the unknown subtype and for the two
// named ones, all under version 0.0. This makes three sheaves with equal rows, 48 to 50, and an
// edit to the array changes them together.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPSS00 // step 146
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPSS00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPAS00 // step 147
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ENTERPRISEDBYVDB_ENTERPRISEDB_PPAS00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NETEZZAYVDB_DB_SUB_TYPE_UNKNOWN00 // step 148
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NETEZZAYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANTSYVDB_DB_SUB_TYPE_UNKNOWN00 // step 149
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANTSYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SOLIDYVDB_DB_SUB_TYPE_UNKNOWN00 // step 150
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SOLIDYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PARADOXYVDB_DB_SUB_TYPE_UNKNOWN00 // step 151
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PARADOXYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVAYVDB_DB_SUB_TYPE_UNKNOWN00 // step 152
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVAYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANDROIDYVDB_DB_SUB_TYPE_UNKNOWN00 // step 153
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANDROIDYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JPLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 154
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JPLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPPYVDB_DB_SUB_TYPE_UNKNOWN00 // step 155
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPPYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPP_RCYVDB_DB_SUB_TYPE_UNKNOWN00 // step 156
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CPP_RCYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// The kind in this name is YVDB_DB_C, followed at once by YVDB_DB_SUB_TYPE_UNKNOWN, which makes it
// look like a kind ending in CYVDB. A text search for YVDB_DB_C also finds YVDB_DB_CPP,
// YVDB_DB_CS, YVDB_DB_CACHE and others; YVDB_DB_CYVDB_ finds this class alone.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CYVDB_DB_SUB_TYPE_UNKNOWN00 // step 157
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OBJECTIVECYVDB_DB_SUB_TYPE_UNKNOWN00 // step 158
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OBJECTIVECYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IPHONEYVDB_DB_SUB_TYPE_UNKNOWN00 // step 159
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IPHONEYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBYVDB_DB_SUB_TYPE_UNKNOWN00 // step 160
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBFORCRYSTALYVDB_DB_SUB_TYPE_UNKNOWN00 // step 161
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBFORCRYSTALYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBNETYVDB_DB_SUB_TYPE_UNKNOWN00 // step 162
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VBNETYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CSYVDB_DB_SUB_TYPE_UNKNOWN00 // step 163
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_CSYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVASCRIPTYVDB_DB_SUB_TYPE_UNKNOWN00 // step 164
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JAVASCRIPTYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POWERSHELLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 165
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_POWERSHELLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_XNAYVDB_DB_SUB_TYPE_UNKNOWN00 // step 166
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_XNAYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_SILVERLIGHTYVDB_DB_SUB_TYPE_UNKNOWN00 // step 167
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WINDOWS_PHONE_SILVERLIGHTYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// The sheaf that GetIndex falls back to for a kind without a map, such as YVDB_DB_SAS. It has to
// stay even though no parameter table goes with it. Without this step GetIndex would not fail but
// answer an empty YVDB_DB_COMMON sheaf, and the kinds that rely on it would find no row for any
// generic type.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COMMONYVDB_DB_SUB_TYPE_UNKNOWN00 // step 168
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COMMONYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// Registers the same kCommonRows as step 168 under a kind of its own. The rows found are those the
// fall-back would give, but GetIndex answers sheaf 72 here and not 71, and this kind would keep
// its rows if step 168 were given another array.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_SQL_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00 // step 169
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_SQL_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INTERBASEYVDB_DB_SUB_TYPE_UNKNOWN00 // step 170
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_INTERBASEYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FIREBIRDYVDB_DB_SUB_TYPE_UNKNOWN00 // step 171
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FIREBIRDYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NEOVIEWYVDB_DB_SUB_TYPE_UNKNOWN00 // step 172
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NEOVIEWYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_TERADATAYVDB_DB_SUB_TYPE_UNKNOWN00 // step 173
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_TERADATAYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SEABASEYVDB_DB_SUB_TYPE_UNKNOWN00 // step 174
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SEABASEYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NUODBYVDB_DB_SUB_TYPE_UNKNOWN00 // step 175
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NUODBYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// kScriptingLanguageRows serves seven kinds: those of steps 176 to 181 and YVDB_DB_PHP, which
// comes much later at step 204. The gap is easily missed when the array is edited or one of the
// kinds is given its own rows.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 176
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PERLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PYTHONYVDB_DB_SUB_TYPE_UNKNOWN00 // step 177
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PYTHONYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_AUTOLISPYVDB_DB_SUB_TYPE_UNKNOWN00 // step 178
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_AUTOLISPYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_REPORTSYVDB_DB_SUB_TYPE_UNKNOWN00 // step 179
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_REPORTSYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VISUAL_FOXPROYVDB_DB_SUB_TYPE_UNKNOWN00 // step 180
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VISUAL_FOXPROYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_KSHYVDB_DB_SUB_TYPE_UNKNOWN00 // step 181
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_KSHYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// From here on, most steps up to 203 register kSharedGenericRows of SharedGenericDataTypeMap; the
// exceptions are steps 198 and 199. Counting the earlier steps 98 and 100 to 105, the array serves
// 27 kinds. The rows are registered again for each, so these kinds have sheaves of their own and
// do not depend on YVDB_DB_COMMON.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PBScriptsYVDB_DB_SUB_TYPE_UNKNOWN00 // step 182
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PBScriptsYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleCTLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 183
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleCTLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleUtilCLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 184
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_OracleUtilCLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressDFYVDB_DB_SUB_TYPE_UNKNOWN00 // step 185
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressDFYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SQLBaseYVDB_DB_SUB_TYPE_UNKNOWN00 // step 186
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SQLBaseYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HTMLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 187
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HTMLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ASPYVDB_DB_SUB_TYPE_UNKNOWN00 // step 188
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ASPYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DWEBYVDB_DB_SUB_TYPE_UNKNOWN00 // step 189
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4DWEBYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 190
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PACBASEYVDB_DB_SUB_TYPE_UNKNOWN00 // step 191
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PACBASEYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_RPGYVDB_DB_SUB_TYPE_UNKNOWN00 // step 192
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_RPGYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_TELON_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 193
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_TELON_COBOLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NATURALYVDB_DB_SUB_TYPE_UNKNOWN00 // step 194
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_NATURALYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ABAP4YVDB_DB_SUB_TYPE_UNKNOWN00 // step 195
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ABAP4YVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JCLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 196
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_JCLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_CLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 197
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_IBM_CLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// Takes kHpNonStopRows, in the same source file as the maps of YVDB_DB_PROGRESS and
// YVDB_DB_FOXPRO_PROGRAMS. Being in one file does not join them: each of the three kinds has a
// separate array.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HPNonStopYVDB_DB_SUB_TYPE_UNKNOWN00 // step 198
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_HPNonStopYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VERTICA_ANALYTIC_DATABASEYVDB_DB_SUB_TYPE_UNKNOWN00 // step 199
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_VERTICA_ANALYTIC_DATABASEYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WSDLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 200
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_WSDLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_XMLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 201
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_XMLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00 // step 202
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ORACLE_FORMSYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressWSMYVDB_DB_SUB_TYPE_UNKNOWN00 // step 203
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ProgressWSMYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PHPYVDB_DB_SUB_TYPE_UNKNOWN00 // step 204
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_PHPYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// Version 11.0, and the only map of its kind. The kind has no parameter table, so generic types
// can be translated to its type names, but looking one of those names up in its parameter list
// finds nothing. YVDB_DB_VISUAL_FOXPRO is a different kind, with both a table (step 69) and a map
// (step 180).
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_PROGRAMSYVDB_DB_SUB_TYPE_UNKNOWN110 // step 205
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_PROGRAMSYVDB_DB_SUB_TYPE_UNKNOWN110();
};
// Steps 206 and 207 share kAccellRows of InformixToolDataTypeMaps, as steps 94 and 95 share the
// parameter array of that name. The two kinds thus give equal answers in both halves until one of
// them is given its own rows.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELLYVDB_DB_SUB_TYPE_UNKNOWN00 // step 206
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELLYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELL_FORMYVDB_DB_SUB_TYPE_UNKNOWN00 // step 207
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_4GL_ACCELL_FORMYVDB_DB_SUB_TYPE_UNKNOWN00();
};
// The last registration, which makes sheaf 111 and closes the time that
// GetDataTypeRegistrationNanoseconds reports. A map added behind it leaves the existing sheaf
// indexes as they are, whereas one put in earlier moves those after it. The registry is complete
// only once this constructor has returned, so start-up code that runs before it may find tables or
// sheaves not yet filled.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SNOWFLAKEYVDB_DB_SUB_TYPE_UNKNOWN00 // step 208
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SNOWFLAKEYVDB_DB_SUB_TYPE_UNKNOWN00();
};
