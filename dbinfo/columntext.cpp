// Column reads: the bytes of one column gathered and decoded once.

#include "dbinfo/columntext.h"

#include "dbinfo/databaseinfoshared.h"

#include "YVEUtf8Codec.h"

#include <QStringDecoder>

#include <vector>

using DatabaseInfoShared::succeeded;

namespace {

constexpr SQLLEN kMinimumPieceBytes = 256;

} // namespace

QString escapedNotUtf8(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    QString text;
    while (p < end) {
        const Yve::Utf8Codec::Decoded decoded = Yve::Utf8Codec::DecodeNext(p, end);
        if (decoded.status != Yve::Utf8Codec::DecodeStatus::Ok) {
            // Each byte of a sequence that is not UTF-8 is shown by its value.
            for (std::size_t i = 0; i < decoded.length; ++i)
                text += QStringLiteral("\\x") + QString::number(p[i], 16).toUpper().rightJustified(2, QLatin1Char('0'));
        } else if (*p == '\\') {
            text += QStringLiteral("\\\\");
        } else {
            text += QString::fromUtf8(reinterpret_cast<const char*>(p), qsizetype(decoded.length));
        }
        p += decoded.length;
    }
    return text;
}

// Narrow reads: the drivers hand UTF-8 through unixODBC unchanged, while
// SQL_C_WCHAR fails on PostgreSQL ANSI ("Received an unsupported type") and,
// outside a UTF-8 locale, on PostgreSQL Unicode.
ColumnText qGetStringData(SQLHSTMT statement, int column)
{
    const SQLUSMALLINT columnNumber = static_cast<SQLUSMALLINT>(column + 1);
    // The bytes are gathered first and decoded once, so a character split
    // between two pieces stays whole. Names are short: one piece on the stack
    // is the common case.
    char piece[kMinimumPieceBytes];
    std::vector<char> longer;
    QByteArray bytes;
    char* buffer = piece;
    SQLLEN bufferBytes = kMinimumPieceBytes;
    ColumnText result;
    // Stateless: a sequence cut off at the end counts as an error too; a
    // leading byte-order mark is part of the name.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(statement, columnNumber, SQL_C_CHAR, buffer, bufferBytes, &indicator);
        if (rc == SQL_NO_DATA)
            break;
        if (!succeeded(rc))
            return result;
        if (indicator == SQL_NULL_DATA) {
            result.isNull = true;
            result.read = true;
            return result;
        }
        const bool lengthUnknownOrTooLong = indicator == SQL_NO_TOTAL || indicator >= bufferBytes;
        if (rc == SQL_SUCCESS_WITH_INFO && lengthUnknownOrTooLong) {
            // The buffer is full but for its terminating zero byte.
            bytes.append(buffer, bufferBytes - 1);
            if (indicator != SQL_NO_TOTAL && indicator - (bufferBytes - 1) + 1 > bufferBytes) {
                longer.assign(static_cast<size_t>(indicator - (bufferBytes - 1) + 1), 0);
                buffer = longer.data();
                bufferBytes = static_cast<SQLLEN>(longer.size());
            }
            continue;
        }
        // The last piece; a driver that cannot tell its length leaves it
        // zero-terminated.
        const qsizetype read =
            lengthUnknownOrTooLong ? qsizetype(qstrnlen(buffer, uint(bufferBytes - 1))) : qsizetype(indicator);
        if (bytes.isEmpty()) {
            // The usual single piece is decoded where it lies.
            result.text = decoder(QByteArrayView(buffer, read));
            result.utf8 = !decoder.hasError();
            if (!result.utf8)
                result.escaped = escapedNotUtf8(QByteArrayView(buffer, read));
            result.read = true;
            return result;
        }
        bytes.append(buffer, read);
        break;
    }
    result.text = decoder(bytes);
    result.utf8 = !decoder.hasError();
    if (!result.utf8)
        result.escaped = escapedNotUtf8(bytes);
    result.read = true;
    return result;
}
