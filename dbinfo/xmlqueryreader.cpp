/*
 * Walks the query XML forward with a stream reader, without building a tree. findQuery rewinds,
 * looks for the wanted group and asks checkParams, which asks checkVersion first, about each Query
 * start it meets there; the first that passes goes to buildQuery, which reads the rest of that
 * element and stores the filled text in query. These helpers read the reader's current element, so
 * they must run before the next readNext. Reader position and result are members, so lookups on
 * one object cannot overlap.
 */
#include "dbinfo/xmlqueryreader.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QRegularExpression>

// Off unless asked for (QT_LOGGING_RULES="hollisk.queries.debug=true").
Q_LOGGING_CATEGORY(lcQueries, "hollisk.queries", QtInfoMsg)

XmlQueryReader::XmlQueryReader(QString filePath, int major)
    : file(filePath)
    , path(std::move(filePath))
    , majorVersion(major)
{
    // A file that cannot be opened makes every lookup empty.
    file.open(QIODevice::ReadOnly | QIODevice::Text);
}

void XmlQueryReader::init()
{
    // Drops the state and any error of the previous pass; without this and the seek, a second
    // lookup would go on from where the last one stopped.
    xml.clear();
    if (file.isOpen())
        file.seek(0);
    xml.setDevice(file.isOpen() ? &file : nullptr);
    // A lookup that finds nothing returns this member, so it must not still hold the previous
    // result.
    query.clear();
}

QString XmlQueryReader::findQuery(QMap<QString, QString>& params)
{
    init();
    if (!file.isOpen())
        return query;
    const QString wanted = params.value(QStringLiteral("QueryName"));

    bool inQuerySet = false;
    bool inGroup = false;
    // atEnd also turns true on malformed XML, so a broken file ends the search instead of looping.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Leaving the group does not end the search: a later group of the same name is tried
            // as well when nothing held in this one.
            if (inGroup && xml.name() == QLatin1String("Queries"))
                inGroup = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        qCDebug(lcQueries).noquote() << "name: " + xml.name().toString();
        if (!inQuerySet) {
            inQuerySet = xml.name() == QLatin1String("QuerySet");
            continue;
        }
        if (xml.name() == QLatin1String("Queries")) {
            const QString groupName = xml.attributes().value(QLatin1String("name")).toString();
            qCDebug(lcQueries).noquote() << "attrName: " + groupName;
            inGroup = groupName == wanted;
            continue;
        }
        // The first match wins, so the order of alternatives in the file matters: a general one
        // placed before a specific one hides it. A rejected Query is not skipped as a whole; its
        // children pass through this loop and are ignored by name.
        if (inGroup && xml.name() == QLatin1String("Query") && checkParams(params)) {
            buildQuery(params);
            return query;
        }
    }
    return query;
}

// The attribute holds an operator word, one white-space character and a number. With
// "less_or_equal 9", server version 9 passes and 10 does not. No attribute means any version.
bool XmlQueryReader::checkVersion()
{
    const QXmlStreamAttributes attributes = xml.attributes();
    if (!attributes.hasAttribute(QLatin1String("major")))
        return true;
    const QString value = attributes.value(QLatin1String("major")).toString();
    qCDebug(lcQueries).noquote() << "major: " + value;
    static const QRegularExpression condition(QStringLiteral("(\\w+)\\s(\\d+)"));
    const QRegularExpressionMatch match = condition.match(value);
    const QString op = match.hasMatch() ? match.captured(1) : QString();
    bool ok = false;
    int number = match.hasMatch() ? match.captured(2).toInt(&ok) : 0;
    if (!ok)
        number = 0;
    if (op == QLatin1String("equal"))
        return majorVersion == number;
    if (op == QLatin1String("unequal"))
        return majorVersion != number;
    if (op == QLatin1String("less"))
        return majorVersion < number;
    if (op == QLatin1String("less_or_equal"))
        return majorVersion <= number;
    if (op == QLatin1String("greater"))
        return majorVersion > number;
    if (op == QLatin1String("greater_or_equal"))
        return majorVersion >= number;
    // An unknown operator or text that does not fit the pattern rejects the alternative rather
    // than opening it to every version.
    return false;
}

// All conditions must hold, and an attribute that is absent sets none. The reader must stand on
// the Query's start element.
bool XmlQueryReader::checkParams(const QMap<QString, QString>& params)
{
    if (!checkVersion())
        return false;

    const QXmlStreamAttributes attributes = xml.attributes();
    auto has = [&](const char* name) { return attributes.hasAttribute(QLatin1String(name)); };
    auto attribute = [&](const char* name) {
        const QString value = attributes.value(QLatin1String(name)).toString();
        qCDebug(lcQueries).noquote() << QLatin1String(name) + QStringLiteral(": ") + value;
        return value;
    };
    // A parameter the caller did not set reads as an empty string, so it fails a "nonempty"
    // condition.
    auto param = [&](const char* name) { return params.value(QLatin1String(name)); };
    const QString nonEmpty = QStringLiteral("nonempty");
    const QString equalSign = QStringLiteral("equal '='");
    const QString unequalSign = QStringLiteral("unequal '='");

    if (has("ObjectPattern") && attribute("ObjectPattern") == nonEmpty && param("ObjectPattern").isEmpty())
        return false;
    if (has("SchemaPattern") && attribute("SchemaPattern") == nonEmpty && param("SchemaPattern").isEmpty())
        return false;
    if (has("ObjectPatternOperator")) {
        const QString value = attribute("ObjectPatternOperator");
        const bool isEqual = param("ObjectPatternOperator") == QLatin1String("=");
        // With the parameter at "LIKE", "equal '='" rejects and "unequal '='" passes; an unset
        // parameter counts as unequal too.
        if ((value == equalSign && !isEqual) || (value == unequalSign && isEqual))
            return false;
    }
    if (has("SchemaPatternOperator") && attribute("SchemaPatternOperator") == equalSign &&
        param("SchemaPatternOperator") != QLatin1String("="))
        return false;
    // "true" holds unless the parameter says "false", and the other way round.
    for (const char* flag : {"cache", "withbody"}) {
        if (!has(flag))
            continue;
        const QString value = attribute(flag);
        // An unset parameter passes both "true" and "false", so the file order then decides
        // between the two alternatives.
        if ((value == QLatin1String("true") && param(flag) == QLatin1String("false")) ||
            (value == QLatin1String("false") && param(flag) == QLatin1String("true")))
            return false;
    }
    // Compared exactly, unlike the flags above: an unset parameter does not match an attribute
    // that has a value.
    if (has("subtype") && attribute("subtype") != param("subtype"))
        return false;
    if (has("DatabaseName") && attribute("DatabaseName") == nonEmpty && param("DatabaseName").isEmpty())
        return false;
    if (has("useNextvalForSequence") && attribute("useNextvalForSequence") != param("useNextvalForSequence"))
        return false;
    if (has("PrecacheMode")) {
        const QString value = attribute("PrecacheMode");
        if ((value == QLatin1String("true") && param("PrecacheMode") == QLatin1String("false")) ||
            (value == QLatin1String("false") && param("PrecacheMode") == QLatin1String("true")))
            return false;
    }
    return true;
}

void XmlQueryReader::buildQuery(const QMap<QString, QString>& params)
{
    // The reader stands on the selected Query: its body first, then the
    // param elements up to the end of this Query.
    QString body;
    QList<QPair<QString, QString>> placeholders;
    // Counts open elements, starting with the Query whose start tag is already read. A param
    // raises it to 2 and its end tag lowers it to 1; the Query's own end tag gives 0 and stops the
    // loop before the next alternative.
    int depth = 1;
    bool bodyRead = false;
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The first child element is taken as the body whatever its name, so a param must not come
        // before it. Its end tag is consumed here, which is why depth is not raised for it.
        if (!bodyRead) {
            // readElementText leaves the reader on the body's end element.
            body = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            bodyRead = true;
            qCDebug(lcQueries).noquote() << "resultQueryStr: " + body;
            continue;
        }
        ++depth;
        if (xml.name() == QLatin1String("param")) {
            const QString num = xml.attributes().value(QLatin1String("num")).toString();
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            qCDebug(lcQueries).noquote() << "num: " + num << "name: " + name;
            // The param element maps a number in the body to a parameter name; a name the caller
            // did not set fills its placeholder with nothing.
            placeholders.append({num, params.value(name)});
        }
    }
    // Filling waits until here because the param elements follow the body.
    query = fillPlaceholders(body, placeholders);
}

QString XmlQueryReader::fillPlaceholders(const QString& body, const QList<QPair<QString, QString>>& placeholders)
{
    QString result;
    result.reserve(body.size());
    for (qsizetype i = 0; i < body.size();) {
        if (body.at(i) == QLatin1Char('%')) {
            // The longest placeholder number that stands here; the first
            // param of a number wins, as it did when each was replaced in turn.
            const QPair<QString, QString>* best = nullptr;
            for (const auto& placeholder : placeholders) {
                const QString& num = placeholder.first;
                // An empty number would match after every percent sign and swallow it.
                if (num.isEmpty() || !QStringView(body).mid(i + 1).startsWith(num))
                    continue;
                // Strictly longer, so the earlier entry stays when a number is repeated.
                if (!best || num.size() > best->first.size())
                    best = &placeholder;
            }
            if (best) {
                result += best->second;
                // Skips the sign and the number: for "%10" at index 4, i becomes 7. The inserted
                // value is already in result and is not scanned.
                i += 1 + best->first.size();
                continue;
            }
        }
        // A percent sign with no known number after it is copied as it stands, so a LIKE pattern
        // such as 'a%' survives.
        result += body.at(i);
        ++i;
    }
    return result;
}
