// The changed-names report: every recorded name whose target differs from
// its source, with the reasons of the change.

#include "naming/CNormalizeName.h"

#include "registry/XmlTextFileHelpers.h"
#include "registry/YVDBObjectKinds.h"

namespace {

struct ReasonText
{
    uint64_t bit;
    const char* text;
};

// One value can carry several reasons, and their texts are joined in table order, each ending in
// the space that parts it from the next: reasons 20 (4 + 16) gives "Not allowed characters Made
// unique ".
const ReasonText kReasonTexts[] = {
    {1, "Omit schema option "},     {2, "Not allowed character at the first position "},
    {4, "Not allowed characters "}, {8, "Identifier too long "},
    {16, "Made unique "},           {32, "Changed by User "},
    {64, "Omit schema option "},    {128, "Temporary table "},
    {256, "Quoted by Dunmere"},
};

Yve::U8CString Escaped(const Yve::U8CString& text)
{
    return YVDBEscapeXML(text.c_str());
}

// Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back.
Yve::U8CString AfterLastDot(const Yve::U8CString& text)
{
    const size_t dot = text.bytes().rfind('.');
    return Yve::U8CString(text.bytes().substr(dot + 1));
}

} // namespace

Yve::U8CString CNormalizeName::GetNormalizeNameReport()
{
    const Operation operation(*this);
    Yve::U8CString report("<IdentifierNames>");
    // The map is unordered, so the order of the Identifier elements is not fixed.
    for (const auto& entry : m_ReportMap) {
        const CObjects& key = entry.first;
        const CConvertedName& value = entry.second;

        Yve::U8CString reasonText;
        for (const ReasonText& reason : kReasonTexts)
            if (value.reasons & reason.bit)
                reasonText += reason.text;

        const Yve::U8CString typeName = TypeToString(key.type);
        Yve::U8CString source = key.name;
        Yve::U8CString target = value.name;
        Yve::U8CString tableAttribute;
        // A column is reported by its bare name: source "dbo.T.C" becomes table="dbo.T" and
        // source="C", and target "x.T2.D" becomes "D".
        if (key.type == YVDB_DBO_COLUMN) {
            const size_t dot = source.bytes().rfind('.');
            if (dot != std::string::npos) {
                tableAttribute =
                    Yve::U8CString(" table=\"") + Escaped(Yve::U8CString(source.bytes().substr(0, dot))) + "\"";
                source = AfterLastDot(source);
            }
            if (target.bytes().find('.') != std::string::npos)
                target = AfterLastDot(target);
        } else if (key.type == YVDB_DBO_INDEX && !key.table.IsEmpty()) {
            tableAttribute = Yve::U8CString(" table=\"") + Escaped(key.table) + "\"";
        }

        // Compared after the cut, so a column for which only the qualifier changed is left out
        // here.
        if (source.bytes() == target.bytes())
            continue;
        // The test is for exactly this one reason: such an entry is reported without the checks
        // below, while one with a further reason bit goes through them.
        if (value.reasons != kReasonQuoted) {
            // Prepared without recording: the report must not change the map it reads.
            const Yve::U8CString preparedSource = Prepare(source, key.type, m_Target, 0, false);
            const Yve::U8CString preparedTarget = Prepare(target, key.type, m_Target, 0, false);
            // A difference that vanishes once both names are prepared for the target is not
            // reported.
            if (preparedSource.bytes() == preparedTarget.bytes())
                continue;
            if (value.reasons == 0)
                continue;
            // Again an exact match: reasons 16 alone needs m_NonZeroLevel, while 20 (4 + 16) is
            // reported either way.
            if (value.reasons == kReasonMadeUnique && !m_NonZeroLevel)
                continue;
        }

        Yve::U8CString reasonAttribute;
        if (!reasonText.IsEmpty())
            reasonAttribute = Yve::U8CString(" reason=\"") + Escaped(reasonText) + "\"";
        Yve::U8CString line;
        // The two attributes are passed as they are because their values were escaped when built,
        // and escaping them again would spoil their quotes. The escaped temporaries last until the
        // whole call ends, so their c_str() pointers hold while the line is formatted.
        line.FormatImpl("<Identifier type=\"%s\" source=\"%s\" target=\"%s\" %s%s/>", Escaped(typeName).c_str(),
                        Escaped(source).c_str(), Escaped(target).c_str(), reasonAttribute.c_str(),
                        tableAttribute.c_str());
        report += line;
    }
    report += "</IdentifierNames>";
    return report;
}
