#pragma once
// The registration objects of the data-type tables. Each constructor registers
// one table's rows; the objects themselves are defined in YVDBHelpers.cpp, in
// registration order, and the constructors beside the rows they register
// (core/datatypes/tables/).

#include <cstdint>

// Step 1: the generic data-type catalogue.
class CYVDBDataTypeParamsMapInitializer
{
public:
    CYVDBDataTypeParamsMapInitializer();
};

// One parameter table per DBMS kind and subtype; only the specialisations below exist.
template <int64_t DbType, int64_t SubType>
class CDataTypeParamsMapInitializer
{
public:
    CDataTypeParamsMapInitializer();
};

template <> CDataTypeParamsMapInitializer<14, -1>::CDataTypeParamsMapInitializer(); // step 2
template <> CDataTypeParamsMapInitializer<12, -1>::CDataTypeParamsMapInitializer(); // step 3
template <> CDataTypeParamsMapInitializer<71, -1>::CDataTypeParamsMapInitializer(); // step 4
template <> CDataTypeParamsMapInitializer<40, -1>::CDataTypeParamsMapInitializer(); // step 5
template <> CDataTypeParamsMapInitializer<41, -1>::CDataTypeParamsMapInitializer(); // step 6
template <> CDataTypeParamsMapInitializer<102, -1>::CDataTypeParamsMapInitializer(); // step 7
template <> CDataTypeParamsMapInitializer<0, -1>::CDataTypeParamsMapInitializer(); // step 8
template <> CDataTypeParamsMapInitializer<0, 2>::CDataTypeParamsMapInitializer(); // step 9
template <> CDataTypeParamsMapInitializer<37, -1>::CDataTypeParamsMapInitializer(); // step 10
template <> CDataTypeParamsMapInitializer<11, -1>::CDataTypeParamsMapInitializer(); // step 11
template <> CDataTypeParamsMapInitializer<1, -1>::CDataTypeParamsMapInitializer(); // step 12
template <> CDataTypeParamsMapInitializer<2, -1>::CDataTypeParamsMapInitializer(); // step 13
template <> CDataTypeParamsMapInitializer<38, -1>::CDataTypeParamsMapInitializer(); // step 14
template <> CDataTypeParamsMapInitializer<4, -1>::CDataTypeParamsMapInitializer(); // step 15
template <> CDataTypeParamsMapInitializer<4, 1>::CDataTypeParamsMapInitializer(); // step 16
template <> CDataTypeParamsMapInitializer<5, -1>::CDataTypeParamsMapInitializer(); // step 17
template <> CDataTypeParamsMapInitializer<130, -1>::CDataTypeParamsMapInitializer(); // step 18
template <> CDataTypeParamsMapInitializer<5, 1>::CDataTypeParamsMapInitializer(); // step 19
template <> CDataTypeParamsMapInitializer<50, -1>::CDataTypeParamsMapInitializer(); // step 20
template <> CDataTypeParamsMapInitializer<58, -1>::CDataTypeParamsMapInitializer(); // step 21
template <> CDataTypeParamsMapInitializer<13, -1>::CDataTypeParamsMapInitializer(); // step 22
template <> CDataTypeParamsMapInitializer<42, -1>::CDataTypeParamsMapInitializer(); // step 23
template <> CDataTypeParamsMapInitializer<6, -1>::CDataTypeParamsMapInitializer(); // step 24
template <> CDataTypeParamsMapInitializer<7, -1>::CDataTypeParamsMapInitializer(); // step 25
template <> CDataTypeParamsMapInitializer<70, -1>::CDataTypeParamsMapInitializer(); // step 26
template <> CDataTypeParamsMapInitializer<118, -1>::CDataTypeParamsMapInitializer(); // step 27
template <> CDataTypeParamsMapInitializer<74, -1>::CDataTypeParamsMapInitializer(); // step 28
template <> CDataTypeParamsMapInitializer<72, -1>::CDataTypeParamsMapInitializer(); // step 29
template <> CDataTypeParamsMapInitializer<73, -1>::CDataTypeParamsMapInitializer(); // step 30
template <> CDataTypeParamsMapInitializer<105, -1>::CDataTypeParamsMapInitializer(); // step 31
template <> CDataTypeParamsMapInitializer<8, -1>::CDataTypeParamsMapInitializer(); // step 32
template <> CDataTypeParamsMapInitializer<39, -1>::CDataTypeParamsMapInitializer(); // step 33
template <> CDataTypeParamsMapInitializer<10, -1>::CDataTypeParamsMapInitializer(); // step 34
template <> CDataTypeParamsMapInitializer<9, -1>::CDataTypeParamsMapInitializer(); // step 35
template <> CDataTypeParamsMapInitializer<9, 0>::CDataTypeParamsMapInitializer(); // step 36
template <> CDataTypeParamsMapInitializer<9, 1>::CDataTypeParamsMapInitializer(); // step 37
template <> CDataTypeParamsMapInitializer<30, -1>::CDataTypeParamsMapInitializer(); // step 38
template <> CDataTypeParamsMapInitializer<15, -1>::CDataTypeParamsMapInitializer(); // step 39
template <> CDataTypeParamsMapInitializer<16, -1>::CDataTypeParamsMapInitializer(); // step 40
template <> CDataTypeParamsMapInitializer<75, -1>::CDataTypeParamsMapInitializer(); // step 41
template <> CDataTypeParamsMapInitializer<66, -1>::CDataTypeParamsMapInitializer(); // step 42
template <> CDataTypeParamsMapInitializer<111, -1>::CDataTypeParamsMapInitializer(); // step 43
template <> CDataTypeParamsMapInitializer<101, -1>::CDataTypeParamsMapInitializer(); // step 44
template <> CDataTypeParamsMapInitializer<68, -1>::CDataTypeParamsMapInitializer(); // step 45
template <> CDataTypeParamsMapInitializer<27, -1>::CDataTypeParamsMapInitializer(); // step 46
template <> CDataTypeParamsMapInitializer<69, -1>::CDataTypeParamsMapInitializer(); // step 47
template <> CDataTypeParamsMapInitializer<109, -1>::CDataTypeParamsMapInitializer(); // step 48
template <> CDataTypeParamsMapInitializer<110, -1>::CDataTypeParamsMapInitializer(); // step 49
template <> CDataTypeParamsMapInitializer<17, -1>::CDataTypeParamsMapInitializer(); // step 50
template <> CDataTypeParamsMapInitializer<103, -1>::CDataTypeParamsMapInitializer(); // step 51
template <> CDataTypeParamsMapInitializer<18, -1>::CDataTypeParamsMapInitializer(); // step 52
template <> CDataTypeParamsMapInitializer<19, -1>::CDataTypeParamsMapInitializer(); // step 53
template <> CDataTypeParamsMapInitializer<67, -1>::CDataTypeParamsMapInitializer(); // step 54
template <> CDataTypeParamsMapInitializer<28, -1>::CDataTypeParamsMapInitializer(); // step 55
template <> CDataTypeParamsMapInitializer<112, -1>::CDataTypeParamsMapInitializer(); // step 56
template <> CDataTypeParamsMapInitializer<113, -1>::CDataTypeParamsMapInitializer(); // step 57
template <> CDataTypeParamsMapInitializer<35, -1>::CDataTypeParamsMapInitializer(); // step 58
template <> CDataTypeParamsMapInitializer<36, -1>::CDataTypeParamsMapInitializer(); // step 59
template <> CDataTypeParamsMapInitializer<21, -1>::CDataTypeParamsMapInitializer(); // step 60
template <> CDataTypeParamsMapInitializer<34, -1>::CDataTypeParamsMapInitializer(); // step 61
template <> CDataTypeParamsMapInitializer<43, -1>::CDataTypeParamsMapInitializer(); // step 62
template <> CDataTypeParamsMapInitializer<44, -1>::CDataTypeParamsMapInitializer(); // step 63
template <> CDataTypeParamsMapInitializer<81, -1>::CDataTypeParamsMapInitializer(); // step 64
template <> CDataTypeParamsMapInitializer<22, -1>::CDataTypeParamsMapInitializer(); // step 65
template <> CDataTypeParamsMapInitializer<23, -1>::CDataTypeParamsMapInitializer(); // step 66
template <> CDataTypeParamsMapInitializer<24, -1>::CDataTypeParamsMapInitializer(); // step 67
template <> CDataTypeParamsMapInitializer<25, -1>::CDataTypeParamsMapInitializer(); // step 68
template <> CDataTypeParamsMapInitializer<26, -1>::CDataTypeParamsMapInitializer(); // step 69
template <> CDataTypeParamsMapInitializer<29, -1>::CDataTypeParamsMapInitializer(); // step 70
template <> CDataTypeParamsMapInitializer<84, -1>::CDataTypeParamsMapInitializer(); // step 71
template <> CDataTypeParamsMapInitializer<85, -1>::CDataTypeParamsMapInitializer(); // step 72
template <> CDataTypeParamsMapInitializer<86, -1>::CDataTypeParamsMapInitializer(); // step 73
template <> CDataTypeParamsMapInitializer<87, -1>::CDataTypeParamsMapInitializer(); // step 74
template <> CDataTypeParamsMapInitializer<88, -1>::CDataTypeParamsMapInitializer(); // step 75
template <> CDataTypeParamsMapInitializer<89, -1>::CDataTypeParamsMapInitializer(); // step 76
template <> CDataTypeParamsMapInitializer<80, -1>::CDataTypeParamsMapInitializer(); // step 77
template <> CDataTypeParamsMapInitializer<106, -1>::CDataTypeParamsMapInitializer(); // step 78
template <> CDataTypeParamsMapInitializer<90, -1>::CDataTypeParamsMapInitializer(); // step 79
template <> CDataTypeParamsMapInitializer<91, -1>::CDataTypeParamsMapInitializer(); // step 80
template <> CDataTypeParamsMapInitializer<92, -1>::CDataTypeParamsMapInitializer(); // step 81
template <> CDataTypeParamsMapInitializer<114, -1>::CDataTypeParamsMapInitializer(); // step 82
template <> CDataTypeParamsMapInitializer<93, -1>::CDataTypeParamsMapInitializer(); // step 83
template <> CDataTypeParamsMapInitializer<95, -1>::CDataTypeParamsMapInitializer(); // step 84
template <> CDataTypeParamsMapInitializer<96, -1>::CDataTypeParamsMapInitializer(); // step 85
template <> CDataTypeParamsMapInitializer<97, -1>::CDataTypeParamsMapInitializer(); // step 86
template <> CDataTypeParamsMapInitializer<31, -1>::CDataTypeParamsMapInitializer(); // step 87
template <> CDataTypeParamsMapInitializer<32, -1>::CDataTypeParamsMapInitializer(); // step 88
template <> CDataTypeParamsMapInitializer<98, -1>::CDataTypeParamsMapInitializer(); // step 89
template <> CDataTypeParamsMapInitializer<99, -1>::CDataTypeParamsMapInitializer(); // step 90
template <> CDataTypeParamsMapInitializer<107, -1>::CDataTypeParamsMapInitializer(); // step 91
template <> CDataTypeParamsMapInitializer<100, -1>::CDataTypeParamsMapInitializer(); // step 92
template <> CDataTypeParamsMapInitializer<33, -1>::CDataTypeParamsMapInitializer(); // step 93
template <> CDataTypeParamsMapInitializer<125, -1>::CDataTypeParamsMapInitializer(); // step 94
template <> CDataTypeParamsMapInitializer<126, -1>::CDataTypeParamsMapInitializer(); // step 95
template <> CDataTypeParamsMapInitializer<127, -1>::CDataTypeParamsMapInitializer(); // step 96

// One generic-to-DBMS map (sheaf) per DBMS kind, subtype and version.
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ACCESSYVDB_DB_SUB_TYPE_UNKNOWN00 // step 97
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ACCESSYVDB_DB_SUB_TYPE_UNKNOWN00();
};
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANSIYVDB_DB_SUB_TYPE_UNKNOWN00 // step 98
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_ANSIYVDB_DB_SUB_TYPE_UNKNOWN00();
};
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
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COMMONYVDB_DB_SUB_TYPE_UNKNOWN00 // step 168
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_COMMONYVDB_DB_SUB_TYPE_UNKNOWN00();
};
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
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_PROGRAMSYVDB_DB_SUB_TYPE_UNKNOWN110 // step 205
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_FOXPRO_PROGRAMSYVDB_DB_SUB_TYPE_UNKNOWN110();
};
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
class CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SNOWFLAKEYVDB_DB_SUB_TYPE_UNKNOWN00 // step 208
{
public:
    CYVDBToDBMSDataTypeMapInitializerYVDB_DB_SNOWFLAKEYVDB_DB_SUB_TYPE_UNKNOWN00();
};
