// setLanguage: which codes install a catalogue, what the debug log says and
// which texts then appear.

#include "app/language.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QTest>
#include <QTranslator>

namespace {

// A Qt message handler is a plain function pointer and carries no state, so the recorded lines
// have to live outside it.
QStringList g_debugLines;

// While installed, this handler drops messages of other types: they are neither recorded nor
// printed.
void recordMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
        g_debugLines << message;
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void outcomes_data();
    void outcomes();
    void cleanup();
};

// Only the exact code "en" skips the translator. "EN", "en_US", "de" and the empty code each leave
// one installed although loading reports false, and the texts stay English.
void LanguageTest::outcomes_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("installs");
    QTest::addColumn<QString>("debugLine"); // empty: none expected
    QTest::addColumn<QString>("stepTitle");
    QTest::addColumn<QString>("nextButton");

    QTest::newRow("en") << QByteArray("en") << false << ""
                        << "Welcome Page"
                        << "Next >";
    QTest::newRow("EN") << QByteArray("EN") << true << "Load Translations: false"
                        << "Welcome Page"
                        << "Next >";
    QTest::newRow("en_US") << QByteArray("en_US") << true << "Load Translations: false"
                           << "Welcome Page"
                           << "Next >";
    QTest::newRow("de") << QByteArray("de") << true << "Load Translations: false"
                        << "Welcome Page"
                        << "Next >";
    QTest::newRow("empty") << QByteArray() << true << "Load Translations: false"
                           << "Welcome Page"
                           << "Next >";
    QTest::newRow("ru") << QByteArray("ru") << true << "Load Translations: true" << QString::fromUtf8("Начало")
                        << QString::fromUtf8("Далее >");
    // Qt falls back from the full code to the language alone.
    QTest::newRow("ru_RU") << QByteArray("ru_RU") << true << "Load Translations: true" << QString::fromUtf8("Начало")
                           << QString::fromUtf8("Далее >");
}

void LanguageTest::outcomes()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, installs);
    QFETCH(QString, debugLine);
    QFETCH(QString, stepTitle);
    QFETCH(QString, nextButton);

    // The dereference needs the running application to be a QApplication; QTEST_MAIN creates one
    // in a widgets build.
    auto& app = *qobject_cast<QApplication*>(QCoreApplication::instance());
    g_debugLines.clear();
    // The trace is off unless asked for.
    QLoggingCategory::setFilterRules(QStringLiteral("hollisk.language.debug=true"));
    // The handler is swapped only around the call, so QTest's own messages keep their usual
    // handler.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessages);
    setLanguage(app, std::string_view(code.constData(), static_cast<size_t>(code.size())));
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    // Counts translators parented to the application, whether or not their catalogue loaded.
    QCOMPARE(app.findChildren<QTranslator*>().size(), installs ? 1 : 0);
    QCOMPARE(g_debugLines, debugLine.isEmpty() ? QStringList() : QStringList{debugLine});
    // translate returns the source text when no installed catalogue knows it, which is what the
    // English rows rely on.
    QCOMPARE(QCoreApplication::translate("BasePage", "Welcome Page"), stepTitle);
    QCOMPARE(QCoreApplication::translate("Hollisk", "Next >"), nextButton);
}

// Runs after each data row. Without it the translator of "EN" would still be there for "en_US",
// which would then count 2 instead of 1.
void LanguageTest::cleanup()
{
    // findChildren returns a separate list, so deleting children inside the loop does not disturb
    // the iteration.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
