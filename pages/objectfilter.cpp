/*
 * Reduces an objects map to the (schema, name) pairs that a set of filter rows lets through. For
 * each kind, apply compiles the "All" rows followed by the kind's own rows, and keepsPair tests
 * every pair of that kind against this list. The order of the list matters, because the first row
 * whose schema pattern fits determines which rows may decide on the name.
 */
#include "pages/objectfilter.h"

#include <QRegularExpression>

#include <vector>

using YvQtApp::Hollisk::DbObjectTypeNameToObjectsMap;
using YvQtApp::Hollisk::SchemaToObjectMap;

namespace {

// Has to equal the type text under which the dialog files its rows for all types.
const QString kAllKinds = QStringLiteral("All");

// A filter pattern turned into an anchored regular expression.
class CompiledPattern
{
public:
    CompiledPattern(const QString& pattern, bool caseSensitive)
        : m_caseSensitive(caseSensitive)
    {
        QString expression = caseSensitive ? pattern : pattern.toLower();
        // Dots are escaped before stars are expanded, or the dot of each ".*" would be escaped
        // too. "a.b*" becomes "a\.b.*" and, with the anchors, "^a\.b.*$".
        expression.replace(QLatin1Char('.'), QLatin1String("\\."));
        expression.replace(QLatin1Char('*'), QLatin1String(".*"));
        m_expression.setPattern(QLatin1Char('^') + expression + QLatin1Char('$'));
        m_valid = m_expression.isValid();
        // Prepares the expression up front, as apply runs it against many values.
        if (m_valid)
            m_expression.optimize();
    }

    // `lowered` is `value` in lower case, given by the caller so a value is
    // lowered once however many patterns it meets.
    bool matches(const QString& value, const QString& lowered) const
    {
        if (!m_valid)
            return false;
        return m_expression.match(m_caseSensitive ? value : lowered).hasMatch();
    }

private:
    QRegularExpression m_expression;
    bool m_caseSensitive;
    bool m_valid = false;
};

struct CompiledFilter
{
    // The pattern as entered, used to group rows. The comparison is exact, so "HR" and "hr" form
    // two groups even when neither row is case-sensitive.
    QString schemaText;
    CompiledPattern schema;
    CompiledPattern name;
};

// A (schema, name) pair is decided by the filters that share the schema
// pattern of the first filter whose schema pattern fits.
bool keepsPair(const std::vector<CompiledFilter>& filters, const QString& schema, const QString& name)
{
    const QString lowerSchema = schema.toLower();
    const CompiledFilter* first = nullptr;
    for (const CompiledFilter& filter : filters) {
        if (filter.schema.matches(schema, lowerSchema)) {
            first = &filter;
            break;
        }
    }
    if (!first)
        return false;

    const QString lowerName = name.toLower();
    for (const CompiledFilter& filter : filters) {
        // With the rows ("*", "emp*") and ("hr", "*") in this order, the pair (hr, dept) is
        // dropped: "*" fits the schema first, so the second row has no say, and "emp*" does not
        // fit "dept".
        if (filter.schemaText == first->schemaText && filter.name.matches(name, lowerName))
            return true;
    }
    return false;
}

} // namespace

bool ObjectFilter::patternMatches(const QString& pattern, const QString& value, bool caseSensitive)
{
    return CompiledPattern(pattern, caseSensitive).matches(value, value.toLower());
}

DbObjectTypeNameToObjectsMap ObjectFilter::apply(const DbFilterMap& filters,
                                                 const DbObjectTypeNameToObjectsMap& allObjects)
{
    const QList<QString> keys = filters.uniqueKeys();
    // Without rows the map goes back as it is, including the string in each entry, which the
    // filtered result leaves empty.
    if (keys.isEmpty())
        return allObjects;
    const bool allKinds = keys.contains(kAllKinds);

    auto compile = [&filters](const QString& key, std::vector<CompiledFilter>& out) {
        for (auto it = filters.constFind(key); it != filters.cend() && it.key() == key; ++it)
            out.push_back({it->schema, CompiledPattern(it->schema, it->caseSensitive),
                           CompiledPattern(it->name, it->caseSensitive)});
    };

    DbObjectTypeNameToObjectsMap result;
    for (auto entry = allObjects.cbegin(); entry != allObjects.cend(); ++entry) {
        const QString& kind = entry.key();
        if (!allKinds && !keys.contains(kind)) {
            // A kind that no row covers keeps its key but loses its objects.
            result.insert(kind, {QString(), SchemaToObjectMap()});
            continue;
        }
        std::vector<CompiledFilter> applicable;
        compile(kAllKinds, applicable);
        // A kind that is itself called "All" would otherwise have its rows compiled twice.
        if (kind != kAllKinds)
            compile(kind, applicable);

        SchemaToObjectMap kept;
        const SchemaToObjectMap& list = entry->second;
        for (auto pair = list.cbegin(); pair != list.cend(); ++pair) {
            if (keepsPair(applicable, pair.key(), pair.value()))
                kept.insert(kept.cend(), pair.key(), pair.value()); // keeps the list's order
        }
        result.insert(kind, {QString(), kept});
    }
    return result;
}
