#pragma once
// Reads the target-directions catalogue (root Directions, one Direction per target).

#include "app/targetdirection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <memory>

class QFile;

class XmlTargetReader
{
public:
    static constexpr char kBuiltInCatalog[] = ":/options/targetdirections.xml";

    explicit XmlTargetReader(const QString& path);
    ~XmlTargetReader();

    XmlTargetReader(const XmlTargetReader&) = delete;
    XmlTargetReader& operator=(const XmlTargetReader&) = delete;

    // Every direction, in catalogue order. The file is read by the first call
    // of either list operation; later calls return the same list.
    const QList<TargetDirection>& getTargetList();
    // The same, without the directions marked as applications.
    const QList<TargetDirection>& getTargetDbmsList();

    // Replace `directions` with every direction of the catalogue at `path` and
    // return their names; the window's getTargetDirections forwards here.
    static QStringList readTargetDirections(QList<TargetDirection>& directions,
                                            const QString& path = QLatin1String(kBuiltInCatalog));
    // The same for the DBMS directions only; forwarded by getDbmsDirections.
    static QStringList readDbmsDirections(QList<TargetDirection>& directions,
                                          const QString& path = QLatin1String(kBuiltInCatalog));

    // Empty while the file opened and parsed cleanly.
    QString errorString() const;

private:
    const QList<TargetDirection>& readCatalog(bool withApplications);
    void addTarget();
    void readProducts(TargetDirection& direction);
    void readVersions(TargetDirection& direction);
    void readControls(TargetControlSet& controls);
    void readOptions(TargetDirection& direction);
    void readAdvanced(TargetDirection& direction);
    void readOptionRows(QMap<QString, QString>& rows);

    std::unique_ptr<QFile> m_file;
    QXmlStreamReader m_xml;
    QList<TargetDirection> m_directions;
    bool m_read = false;
};
