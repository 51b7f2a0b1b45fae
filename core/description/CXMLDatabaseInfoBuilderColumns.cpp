// Column elements and the identity start they settle.

#include "description/CXMLDatabaseInfoBuilder.h"

#include "description/BuilderText.h"
#include "objects/IYVDBColumnInfo.h"
#include "objects/IYVDBDataTypeInfo.h"
#include "objects/IYVDBDatabaseSession.h"
#include "options/CYVDBOptionWrapper.h"
#include "options/OptionTextConversions.h"
#include "registry/YVDBDatabaseType.h"

#include "LogSystem.h"

#include <cmath>
#include <cstdlib>
#include <locale>
#include <regex>
#include <string>

using YVDBBuilderText::Escape;
using YVDBBuilderText::Read;

namespace {

// The leading blank lets calls follow one another on the same start tag. The name goes in as it
// is, so it must already be valid XML; only the value is escaped, so callers pass raw text, not
// text they have escaped themselves.
void AppendAttribute(Yve::U8CString& head, const char* name, const Yve::U8CString& value)
{
    head += " ";
    head += name;
    head += "=\"";
    head += Escape(value);
    head += "\"";
}

// An empty value leaves the attribute out altogether, where AppendAttribute would write name="".
// GetTableColumn uses both forms, so moving an attribute from one to the other changes the
// document.
void AppendIfNotEmpty(Yve::U8CString& head, const char* name, const Yve::U8CString& value)
{
    if (!value.IsEmpty())
        AppendAttribute(head, name, value);
}

// Every completeName="..." of the element becomes completeName="<value>";
// the value is put in as it is, so "$&" or "$1" in it stay text.
Yve::U8CString ReplaceCompleteName(const Yve::U8CString& element, const Yve::U8CString& value)
{
    // \\b by the classic locale: no byte of a multi-byte character is a letter here.
    static const std::regex kCompleteName = [] {
        // The locale has to be imbued before the pattern is assigned: a regex takes in its locale
        // when the pattern is compiled, and a later imbue drops the pattern. Being a function
        // static, the expression is compiled once, on the first call.
        std::regex built;
        built.imbue(std::locale::classic());
        // The lazy .*? stops at the first closing quote; a greedy one would run on to the last
        // quote of the line and swallow the attributes in between. The word boundary keeps a
        // longer name that merely ends in completeName from matching.
        built.assign("\\bcompleteName=\".*?\"");
        return built;
    }();
    const std::string& text = element.bytes();
    // The value must come in already escaped, since it goes between the quotes unchanged.
    const std::string replacement = "completeName=\"" + value.bytes() + "\"";
    std::string result;
    auto last = text.cbegin();
    // Copies the text between matches and puts the replacement where each match stood: <T
    // completeName="x" a="1"> with the value y becomes <T completeName="y" a="1">. Without a match
    // the loop does not run and the append after it copies the whole element.
    for (std::sregex_iterator it(text.cbegin(), text.cend(), kCompleteName), end; it != end; ++it) {
        result.append(last, (*it)[0].first);
        result += replacement;
        last = (*it)[0].second;
    }
    result.append(last, text.cend());
    return Yve::U8CString(result);
}

} // namespace

// Works out the value from which identity numbering should go on, and writes it both to
// identityStart and to the column's IdentityStart option, so the document and the column agree.
// Settling the same column again gives the same result, as the new start is derived from the old
// one and an unchanged maximum.
void CXMLDatabaseInfoBuilder::SettleIdentityStart(const std::shared_ptr<IYVDBColumnInfo>& column,
                                                  const std::shared_ptr<IYVDBObjectInfo>& table,
                                                  const Yve::U8CString& columnName, Yve::U8CString& identityStart,
                                                  const Yve::U8CString& identityInc, const Yve::U8CString& identityMax,
                                                  const Yve::U8CString& identityMaxVal)
{
    DB_VERSION_INFO target;
    CYVDBOptionWrapper::GetParam<DB_VERSION_INFO>(std::static_pointer_cast<IYVDBDatabaseInfo2>(m_spSession), "TargetDB",
                                                  target);
    // The values are written with '.' whatever the locale of the process.
    const auto number = [](const Yve::U8CString& text) {
        double value = 0;
        OptionTextConversions::ParseDouble(text.c_str(), value);
        return value;
    };
    double start = number(identityStart);
    // For a Redshift target the start is not moved past the existing values: a DB2 source keeps
    // its text as it is, while other sources only have it rewritten as a whole number.
    if (target.dbType != YVDB_DB_REDSHIFT) {
        if (m_DbVersion.dbType != YVDB_DB_DB2) {
            const double a = number(identityStart);
            const double b = number(identityMax) + 1.0;
            // Takes the larger of the given start and the maximum plus one. Start 1 with maximum
            // 41 gives 42; start 100 with maximum 41 stays 100. A start that is not a number
            // yields to the maximum plus one, and a maximum that is not a number leaves the start,
            // because comparing with NaN is false.
            start = std::isnan(a) ? b : (b > a ? b : a);
        } else {
            // DB2 is reckoned in 64-bit integers and steps by the increment rather than by one.
            // strtoll stops at the range limits, so an oversized maximum ends up in the overflow
            // check below instead of wrapping.
            const long long max = std::strtoll(identityMax.c_str(), nullptr, 10);
            const long long maxVal = std::strtoll(identityMaxVal.c_str(), nullptr, 10);
            const long long inc = std::strtoll(identityInc.c_str(), nullptr, 10);
            unsigned long rows = 0;
            CYVDBOptionWrapper::GetParam<unsigned long>(table, "RowsCount", rows);
            const long long oldStart = std::strtoll(identityStart.c_str(), nullptr, 10);
            // Used when the next value would reach or pass the upper limit: the old start if
            // subType is not 0, otherwise the limit itself.
            const long long fallback = m_DbVersion.subType != 0 ? oldStart : maxVal;
            long long next = 0;
            bool settled = true;
            long long value = oldStart;
            // A table without rows keeps its old start. With rows, maximum 40, increment 5 and
            // limit 1000 give 45; maximum 998 gives 1003, which is not below the limit, so the
            // fallback is taken: 1000 when subType is 0.
            if (rows != 0) {
                // An increment past the 64-bit range leaves the start as it was.
                if (__builtin_add_overflow(max, inc, &next))
                    settled = false;
                else
                    value = next < maxVal ? next : fallback;
            }
            if (settled) {
                identityStart.FormatImpl("%lld", value);
                CLogWrapper::WriteTraceF("\n(GetTableColumn) column %s IdentityStart value = %s.", columnName.c_str(),
                                         identityStart.c_str());
                CYVDBOptionWrapper::SetParam<Yve::U8CString>(column, "IdentityStart", identityStart);
            }
        }
    }
    // DB2 has stored its result above; the double start is meant for the other sources only. No
    // decimals are printed, so 42.0 becomes "42".
    if (m_DbVersion.dbType != YVDB_DB_DB2) {
        identityStart.FormatImpl("%.0lf", start);
        CYVDBOptionWrapper::SetParam<Yve::U8CString>(column, "IdentityStart", identityStart);
    }
}

// Fits ChildWriter, so it can be handed to BuildTable. A null object returns -1 with out
// untouched; an object that is not a column returns -1 with out emptied. All attributes are
// gathered in head first, and the data type element goes inside the Column element after them.
int CXMLDatabaseInfoBuilder::GetTableColumn(std::shared_ptr<IYVDBObject> object, std::shared_ptr<IYVDBObjectInfo> table,
                                            Yve::U8CString& out)
{
    if (!object)
        return -1;
    out.Empty();
    try {
        const std::shared_ptr<IYVDBColumnInfo> column = object->cast<IYVDBColumnInfo>();
        if (!column)
            return -1;
        IYVDBColumnInfo& c = *column;
        const Yve::U8CString name = Read([&](char* b, size_t s, size_t* l) { return c.get_ColumnName(b, s, l); });
        const Yve::U8CString defaultValue =
            Read([&](char* b, size_t s, size_t* l) { return c.get_DefaultValue(b, s, l); });
        const Yve::U8CString defaultValueType =
            Read([&](char* b, size_t s, size_t* l) { return c.get_DefaultValueType(b, s, l); });
        const Yve::U8CString defaultColumnType =
            Read([&](char* b, size_t s, size_t* l) { return c.get_DefaultColumnType(b, s, l); });
        const Yve::U8CString identityGenerated =
            Read([&](char* b, size_t s, size_t* l) { return c.get_IdentityGenerated(b, s, l); });
        const Yve::U8CString identityCycle =
            Read([&](char* b, size_t s, size_t* l) { return c.get_IdentityCycl(b, s, l); });
        const Yve::U8CString nestedName = Read([&](char* b, size_t s, size_t* l) { return c.get_NestedName(b, s, l); });
        const Yve::U8CString timeDimension =
            Read([&](char* b, size_t s, size_t* l) { return c.get_TimeDimension(b, s, l); });
        const Yve::U8CString virtualText = Read([&](char* b, size_t s, size_t* l) { return c.get_Virtual(b, s, l); });
        const Yve::U8CString collation = Read([&](char* b, size_t s, size_t* l) { return c.get_Collation(b, s, l); });
        const Yve::U8CString genType = Read([&](char* b, size_t s, size_t* l) { return c.get_GenType(b, s, l); });
        const Yve::U8CString genExpression =
            Read([&](char* b, size_t s, size_t* l) { return c.get_GenExpression(b, s, l); });

        bool isIdentity = false;
        CYVDBOptionWrapper::GetOptSetStrParam(column.get(), "IsIdentity", isIdentity);
        CLogWrapper::WriteTraceF("\n(GetTableColumn) GetStrParam %s OPT_IsIdentity value: %d", name.c_str(),
                                 isIdentity ? 1 : 0);

        // These stay empty for a column that is not an identity, and the attributes built from
        // them are then not written at all.
        Yve::U8CString identityStart;
        Yve::U8CString identityInc;
        Yve::U8CString identityMax;
        Yve::U8CString identityMinVal;
        Yve::U8CString identityMaxVal;
        if (isIdentity) {
            CYVDBOptionWrapper::GetParam(column, "IdentityStart", identityStart);
            CYVDBOptionWrapper::GetParam(column, "IdentityInc", identityInc);
            CYVDBOptionWrapper::GetParam(column, "IdentityMax", identityMax);
            CYVDBOptionWrapper::GetParam(column, "IdentityMinVal", identityMinVal);
            CYVDBOptionWrapper::GetParam(column, "IdentityMaxVal", identityMaxVal);
            // Must come before the identity attributes are appended, because it changes
            // identityStart in place.
            SettleIdentityStart(column, table, name, identityStart, identityInc, identityMax, identityMaxVal);
        }

        Yve::U8CString attributes;
        // The map may be null. for_each copies the AttrBuilder, but the copy points to the same
        // text, so everything lands in attributes.
        if (const YVDBXMLAttributes* map = column->get_XMLAttributes())
            std::for_each(map->begin(), map->end(), AttrBuilder(attributes));
        Yve::U8CString head("<Column ");
        head += attributes;
        head += " name=\"";
        head += Escape(name);
        head += "\"";

        Yve::U8CString nullableText;
        // The attribute appears only if the option is set and is not 2: "1" gives nullable="1",
        // while "2" or an unset option gives none. Text that is not a number reads as 0.
        if (CYVDBOptionWrapper::GetOptSetParam<Yve::U8CString>(column.get(), "Nullable", nullableText)) {
            const long nullable = std::strtol(nullableText.c_str(), nullptr, 10);
            if (nullable != 2)
                head.AppendFormat(" nullable=\"%ld\"", nullable);
        }
        AppendIfNotEmpty(head, "default", defaultValue);
        AppendIfNotEmpty(head, "column_type", defaultColumnType);
        // An identity column gets all five attributes, even those with empty values.
        if (isIdentity) {
            AppendAttribute(head, "identity_start", identityStart);
            AppendAttribute(head, "identity_inc", identityInc);
            AppendAttribute(head, "identity_min_value", identityMinVal);
            AppendAttribute(head, "identity_max_value", identityMaxVal);
            AppendAttribute(head, "identity_max", identityMax);
        }
        AppendIfNotEmpty(head, "identity_generated", identityGenerated);
        AppendIfNotEmpty(head, "identity_cycl", identityCycle);
        AppendIfNotEmpty(head, "nestedName", nestedName);
        AppendIfNotEmpty(head, "timeDimension", timeDimension);
        AppendIfNotEmpty(head, "virtual", virtualText);
        AppendIfNotEmpty(head, "collation", collation);
        AppendIfNotEmpty(head, "generated_type", genType);
        AppendIfNotEmpty(head, "generated_expression", genExpression);

        // Starts at 0 so that a getter which sets nothing leads to no attribute.
        long arrayExtent = 0;
        column->get_ArrayExtent(&arrayExtent);
        if (arrayExtent != 0)
            head.AppendFormat(" array_extent=\"%ld\"", arrayExtent);
        long computed = 0;
        column->get_Computed(&computed);
        if (computed != 0)
            head.AppendFormat(" computed=\"%ld\"", computed);

        // These three come from the catalogue too; they are escaped like every
        // other value so that the element stays well-formed.
        const Yve::U8CString computedColumn =
            Read([&](char* b, size_t s, size_t* l) { return c.get_ComputedColumn(b, s, l); });
        // The prefix is part of the value, leading blank included: QTY*2 is written as
        // computed_column=" COMPUTED BY QTY*2".
        if (!computedColumn.IsEmpty())
            head.AppendFormat(" computed_column=\" COMPUTED BY %s\"", Escape(computedColumn).c_str());
        const Yve::U8CString generatedAlways =
            Read([&](char* b, size_t s, size_t* l) { return c.get_GeneratedAlways(b, s, l); });
        if (!generatedAlways.IsEmpty() && generatedAlways.CollateNoCase("NOT_APPLICABLE") != 0)
            head.AppendFormat(" generated_always=\"%s\"", Escape(generatedAlways).c_str());
        const Yve::U8CString identityGeneration =
            Read([&](char* b, size_t s, size_t* l) { return c.get_IdentityGeneration(b, s, l); });
        // Any value other than ALWAYS, in whatever case, is dropped here; identity_generated above
        // comes from a different getter and carries its text through.
        if (identityGeneration.CollateNoCase("ALWAYS") == 0)
            head += " identity_generation=\"ALWAYS\"";

        std::shared_ptr<IYVDBDataTypeInfo> dataType;
        // Needs both a non-negative result and a non-empty pointer; the same answer later decides
        // whether a data type element is written.
        const bool hasDataType = column->get_DataType(dataType) >= 0 && dataType;
        // A data type whose user type is 1 gets no character_set, nor does a column whose
        // character set is empty or NONE.
        if (hasDataType && dataType->GetUserType() != 1) {
            const Yve::U8CString characterSet =
                Read([&](char* b, size_t s, size_t* l) { return c.get_CharacterSet(b, s, l); });
            if (!characterSet.IsEmpty() && characterSet.CollateNoCase("NONE") != 0)
                head.AppendFormat(" character_set=\"%s\"", Escape(characterSet).c_str());
        }
        head += ">";
        // Nothing reaches out before this point, so an exception while the attributes are read
        // leaves it empty.
        out += head;

        if (hasDataType) {
            Yve::U8CString dataTypeText;
            GetDataTypeInfo(dataType, dataTypeText, true);
            // For MySQL the column's own type text replaces the complete name, so that
            // enum('a','b') keeps its value list. Only a copy is put in upper case for the search;
            // the text written keeps its case. The Column start tag is already in out and is not
            // affected.
            if (m_DbVersion.dbType == YVDB_DB_MySQL && !defaultValueType.IsEmpty()) {
                Yve::U8CString upper = defaultValueType;
                upper.MakeUpper();
                if (upper.Find("ENUM") >= 0)
                    dataTypeText = ReplaceCompleteName(dataTypeText, Escape(defaultValueType));
            }
            out += dataTypeText;
        }
        out += "</Column>";
        return 0;
    } catch (int code) {
        return code;
    } catch (...) {
        return -1;
    }
}

// Leaves out unchanged and reports 0; the default value is written by GetTableColumn as an
// attribute.
int CXMLDatabaseInfoBuilder::GetTableColumnDefaultValue(std::shared_ptr<IYVDBObject> /*column*/,
                                                        std::shared_ptr<IYVDBObjectInfo> /*table*/,
                                                        Yve::U8CString& /*out*/)
{
    return 0;
}

// Adds nothing to out; the identity attributes are part of the element GetTableColumn writes.
int CXMLDatabaseInfoBuilder::GetTableColumnIdentity(std::shared_ptr<IYVDBObject> /*column*/,
                                                    std::shared_ptr<IYVDBObjectInfo> /*table*/, Yve::U8CString& /*out*/)
{
    return 0;
}

int CXMLDatabaseInfoBuilder::GetTableColumnIdentityMax(std::shared_ptr<IYVDBObject> /*column*/,
                                                       std::shared_ptr<IYVDBObjectInfo> /*table*/,
                                                       Yve::U8CString& /*out*/)
{
    return 0;
}
