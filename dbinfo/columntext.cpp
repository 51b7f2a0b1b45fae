// Column reads: the bytes of one column gathered and decoded once.

#include "dbinfo/columntext.h"

#include "dbinfo/databaseinfoshared.h"

#include "YVEUtf8Codec.h"

#include <QStringDecoder>

#include <utility>
#include <vector>

using DatabaseInfoShared::succeeded;

namespace {

constexpr SQLLEN kMinimumPieceBytes = 256;

QString hexByte(unsigned char byte)
{
    return QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

} // namespace

bool xmlCarries(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool xmlCarries(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (!xmlCarries(char32_t(c.unicode())))
            return false;
    }
    return true;
}

QString escapedName(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    QString text;
    while (p < end) {
        const Yve::Utf8Codec::Decoded decoded = Yve::Utf8Codec::DecodeNext(p, end);
        if (decoded.status != Yve::Utf8Codec::DecodeStatus::Ok) {
            // Each byte of a sequence that is not UTF-8 is shown by its value.
            for (std::size_t i = 0; i < decoded.length; ++i)
                text += hexByte(p[i]);
        } else if (*p == '\\') {
            text += QStringLiteral("\\\\");
        } else if (!xmlCarries(char32_t(decoded.value))) {
            // Every such character lies below U+10000.
            text += QStringLiteral("\\u") +
                    QString::number(decoded.value, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        } else {
            text += QString::fromUtf8(reinterpret_cast<const char*>(p), qsizetype(decoded.length));
        }
        p += decoded.length;
    }
    return text;
}

QString storedBytesName(QByteArrayView bytes)
{
    QString text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80)
            text += hexByte(byte);
        else if (byte == '\\')
            text += QStringLiteral("\\\\");
        else if (!xmlCarries(char32_t(byte)))
            text += QStringLiteral("\\u") + QString::number(byte, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else
            text += QLatin1Char(c);
    }
    return text;
}

QString ColumnText::shown(bool storedBytes) const
{
    const QByteArray read = utf8 && xmlCarried ? text.toUtf8() : bytes;
    return storedBytes ? storedBytesName(read) : escapedName(read);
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
            result.xmlCarried = xmlCarries(result.text);
            if (!result.utf8 || !result.xmlCarried)
                result.bytes = QByteArray(buffer, read);
            result.read = true;
            return result;
        }
        bytes.append(buffer, read);
        break;
    }
    result.text = decoder(bytes);
    result.utf8 = !decoder.hasError();
    result.xmlCarried = xmlCarries(result.text);
    if (!result.utf8 || !result.xmlCarried)
        result.bytes = std::move(bytes);
    result.read = true;
    return result;
}
