// placeholder
#include <QTest>
class SourcePagePostgresTest : public QObject { Q_OBJECT };
QTEST_MAIN(SourcePagePostgresTest)
#include "sourcepage_postgres_test.moc"
