/*
 * Loads a language's catalogue from the program's resources, installs it on the application and
 * logs whether the load succeeded.
 */
#include "app/language.h"

#include <QApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QTranslator>

// Off unless asked for (QT_LOGGING_RULES="hollisk.language.debug=true").
Q_LOGGING_CATEGORY(lcLanguage, "hollisk.language", QtInfoMsg)

void setLanguage(QApplication& app, std::string_view language)
{
    if (language == "en")
        return;
    // The application owns the translator, which has to outlive this function because
    // installTranslator() keeps only the pointer.
    auto* translator = new QTranslator(&app);
    const QString code = QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
    const bool loaded = translator->load(QStringLiteral("dunmerehollisk_%1").arg(code),
                                         QStringLiteral(":/translations"), QString(), QString());
    qCDebug(lcLanguage).noquote() << "Load Translations: " + QString::fromLatin1(loaded ? "true" : "false");
    QCoreApplication::installTranslator(translator);
}
