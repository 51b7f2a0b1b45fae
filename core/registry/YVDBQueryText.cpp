#include "registry/YVDBQueryText.h"

#include "registry/YVDBDatabaseType.h"

#include <string>

namespace {

bool BackslashEscapes(int64_t kind)
{
    return kind == YVDB_DB_MySQL || kind == YVDB_DB_SingleStoreDB || kind == YVDB_DB_MARIADB || kind == YVDB_DB_GBASE ||
           kind == YVDB_DB_MySQL_AMAZON_AURORA || kind == YVDB_DB_MySQL_GOOGLE_CLOUD_SQL;
}

bool PostgresFamily(int64_t kind)
{
    return kind == YVDB_DB_POSTGRESQL || kind == YVDB_DB_ENTERPRISEDB || kind == YVDB_DB_GREENPLUM ||
           kind == YVDB_DB_VPOSTGRES || kind == YVDB_DB_PostgresPro || kind == YVDB_DB_PostgreSQL_AMAZON_AURORA ||
           kind == YVDB_DB_PostgreSQL_GOOGLE_CLOUD_SQL;
}

} // namespace

Yve::U8CString YVDBSqlLiteral(const char* value, const DB_VERSION_INFO& dbms)
{
    const std::string text(value ? value : "");
    const bool hasBackslash = text.find('\\') != std::string::npos;
    const bool doubleBackslashes = BackslashEscapes(dbms.dbType) || (hasBackslash && PostgresFamily(dbms.dbType));
    std::string literal = hasBackslash && PostgresFamily(dbms.dbType) ? "E'" : "'";
    for (const char ch : text) {
        if (ch == '\'')
            literal += "''";
        else if (ch == '\\' && doubleBackslashes)
            literal += "\\\\";
        else
            literal += ch;
    }
    literal += '\'';
    return Yve::U8CString(literal);
}

Yve::U8CString YVDBSqlIdentifier(const char* name, const DB_VERSION_INFO& dbms)
{
    char open = '"';
    char close = '"';
    if (dbms.dbType == YVDB_DB_MSSQL || dbms.dbType == YVDB_DB_SYBASE) {
        open = '[';
        close = ']';
    } else if (BackslashEscapes(dbms.dbType)) {
        open = close = '`';
    }
    std::string quoted(1, open);
    for (const char* p = name ? name : ""; *p; ++p) {
        quoted += *p;
        if (*p == close)
            quoted += close;
    }
    quoted += close;
    return Yve::U8CString(quoted);
}

Yve::U8CString YVDBFormatQueryText(const char* pattern, const std::vector<Yve::U8CString>& values,
                                   const DB_VERSION_INFO& dbms)
{
    const std::string text(pattern ? pattern : "");
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool placeholder = text[i] == '{' && i + 3 < text.size() && (text[i + 1] == 'L' || text[i + 1] == 'I') &&
                                 text[i + 2] >= '1' && text[i + 2] <= '9' && text[i + 3] == '}';
        if (!placeholder) {
            out += text[i];
            continue;
        }
        const size_t index = static_cast<size_t>(text[i + 2] - '1');
        const char* value = index < values.size() ? values[index].c_str() : "";
        out += (text[i + 1] == 'L' ? YVDBSqlLiteral(value, dbms) : YVDBSqlIdentifier(value, dbms)).bytes();
        i += 3;
    }
    return Yve::U8CString(out);
}
