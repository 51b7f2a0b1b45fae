#pragma once
// Streams the option catalogue (root element WzdOptions, one Option element per row).

#include "app/wzdoption.h"

#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <memory>

class QFile;

class XmlOptionReader
{
public:
    explicit XmlOptionReader(const QString& fileName);
    ~XmlOptionReader();

    XmlOptionReader(const XmlOptionReader&) = delete;
    XmlOptionReader& operator=(const XmlOptionReader&) = delete;

    // Reads the rest of the catalogue; the list stays valid while the reader lives.
    const QList<WzdOption>& parseOptionFile();
    // Appends the Option element the stream stands on.
    void addWzdOption();

    bool isOpen() const;
    // Empty while the file opened and parsed cleanly.
    QString errorString() const;

private:
    QXmlStreamReader m_xml;
    std::unique_ptr<QFile> m_device;
    QList<WzdOption> m_options;
};
