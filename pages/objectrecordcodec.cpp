#include "pages/objectrecordcodec.h"

#include <QDataStream>
#include <QIODevice>

const QString kMimeType = QStringLiteral("application/vnd.text.list");

QByteArray ObjectRecordCodec::encode(const QList<MimeFormat>& records)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    // The level goes as text, the row as a 32-bit number.
    for (const MimeFormat& record : records)
        stream << QString::number(record.level) << record.type << record.schema << record.name << record.summary
               << qint32(record.row);
    return payload;
}

QList<MimeFormat> ObjectRecordCodec::decode(const QByteArray& payload)
{
    QList<MimeFormat> records;
    QDataStream stream(payload);
    while (!stream.atEnd()) {
        MimeFormat record;
        QString level;
        qint32 row = 0;
        stream >> level >> record.type >> record.schema >> record.name >> record.summary >> row;
        bool ok = false;
        record.level = level.toInt(&ok);
        if (!ok)
            record.level = 0;
        record.row = row;
        records.append(record);
        // A record cut short is still taken; a damaged stream ends the list.
        if (stream.status() != QDataStream::Ok)
            break;
    }
    return records;
}
