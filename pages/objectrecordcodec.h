#pragma once
// The drag-and-drop records that carry objects from the source tree to the
// target tree: one record per database, object-type, schema or object row.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

// The MIME type of the object records.
extern const QString kMimeType;

// One decoded object record.
struct MimeFormat
{
    int32_t level = 0;
    QString type;
    QString schema;
    QString name;
    QString summary;
    int32_t row = 0;
};

class ObjectRecordCodec
{
public:
    // The payload of kMimeType holding `records` in this order.
    static QByteArray encode(const QList<MimeFormat>& records);
    // The records of a payload, in stream order. A record cut short is still
    // taken; a damaged stream ends the list.
    static QList<MimeFormat> decode(const QByteArray& payload);
};
