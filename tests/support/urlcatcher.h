#pragma once
// Takes the place of the desktop for a test: set as the handler of a URL
// scheme (QDesktopServices::setUrlHandler(scheme, catcher, "open")), it keeps
// each URL the program hands over instead of opening it.

#include <QList>
#include <QObject>
#include <QUrl>

namespace HolliskTest {

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace HolliskTest
