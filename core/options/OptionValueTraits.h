#pragma once
// The value types of options: each has its type tag (the platform's mangled
// type name, written out so it does not depend on the compiler) and says
// whether it converts from and to text. A further value type is added by
// specialising OptionValueTraits for it, nothing else.
//
// A specialisation gives:
//   static constexpr const char* kTag;
//   static constexpr bool kFromText, kToText; // text conversions
//   static constexpr bool kTypedWrite;        // offered by the typed write
//   static bool FromText(const Yve::U8CString&, T&);   when kFromText;
//                                                       false: the text is no value
//   static Yve::U8CString ToText(const T&);             when kToText

#include "YVECStringHash.h"
#include "YVEUnicodeString.h"
#include "options/OptionTextConversions.h"
#include "options/YVOptionInfo.h"
#include "registry/DBVersionInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class IYVDBDatabaseSession;

namespace YVDB {
using TextToTextMap = std::unordered_map<Yve::U8CString, Yve::U8CString, CStringHash>;
} // namespace YVDB

template <class T> struct OptionValueTraits;

// Values that never convert to or from text.
struct OptionValueWithoutText
{
    static constexpr bool kFromText = false;
    static constexpr bool kToText = false;
    static constexpr bool kTypedWrite = true;
};

// Integer values: a decimal text, cut to the type's width the way a C cast does.
template <class T> struct OptionIntegerValue
{
    static constexpr bool kFromText = true;
    static constexpr bool kToText = true;
    static constexpr bool kTypedWrite = true;
    static bool FromText(const Yve::U8CString& text, T& value)
    {
        int64_t parsed = 0;
        const bool parses = OptionTextConversions::ParseDecimal(text.c_str(), parsed);
        value = static_cast<T>(parsed);
        return parses;
    }
};

// The text type; the typed accessors treat it specially.
template <> struct OptionValueTraits<Yve::U8CString> : OptionValueWithoutText
{
    static constexpr const char* kTag = "N3Yve9U8CStringE";
};

template <> struct OptionValueTraits<bool>
{
    static constexpr const char* kTag = "b";
    static constexpr bool kFromText = true;
    static constexpr bool kToText = true;
    static constexpr bool kTypedWrite = true;
    static bool FromText(const Yve::U8CString& text, bool& value)
    {
        value = OptionTextConversions::ParseBool(text);
        return true;
    }
    static Yve::U8CString ToText(const bool& value) { return Yve::U8CString(value ? "1" : "0"); }
};

template <> struct OptionValueTraits<int> : OptionIntegerValue<int>
{
    static constexpr const char* kTag = "i";
    static Yve::U8CString ToText(const int& value)
    {
        Yve::U8CString text;
        text.FormatImpl("%d", value);
        return text;
    }
};

template <> struct OptionValueTraits<unsigned int> : OptionIntegerValue<unsigned int>
{
    static constexpr const char* kTag = "j";
    static Yve::U8CString ToText(const unsigned int& value)
    {
        Yve::U8CString text;
        text.FormatImpl("%u", value);
        return text;
    }
};

template <> struct OptionValueTraits<long> : OptionIntegerValue<long>
{
    static constexpr const char* kTag = "l";
    static Yve::U8CString ToText(const long& value)
    {
        Yve::U8CString text;
        text.FormatImpl("%ld", value);
        return text;
    }
};

template <> struct OptionValueTraits<unsigned long> : OptionIntegerValue<unsigned long>
{
    static constexpr const char* kTag = "m";
    static Yve::U8CString ToText(const unsigned long& value)
    {
        Yve::U8CString text;
        text.FormatImpl("%lu", value);
        return text;
    }
};

// Read and rendered, but never written by the typed accessors.
template <> struct OptionValueTraits<unsigned long long> : OptionIntegerValue<unsigned long long>
{
    static constexpr const char* kTag = "y";
    static constexpr bool kTypedWrite = false;
    static Yve::U8CString ToText(const unsigned long long& value)
    {
        Yve::U8CString text;
        text.FormatImpl("%llu", value);
        return text;
    }
};

template <> struct OptionValueTraits<double>
{
    static constexpr const char* kTag = "d";
    static constexpr bool kFromText = true;
    static constexpr bool kToText = true;
    static constexpr bool kTypedWrite = true;
    static bool FromText(const Yve::U8CString& text, double& value)
    {
        return OptionTextConversions::ParseDouble(text.c_str(), value);
    }
    static Yve::U8CString ToText(const double& value) { return OptionTextConversions::FormatDouble(value); }
};

template <> struct OptionValueTraits<DB_VERSION_INFO> : OptionValueWithoutText
{
    static constexpr const char* kTag = "15DB_VERSION_INFO";
};

template <> struct OptionValueTraits<YVOptionInfo> : OptionValueWithoutText
{
    static constexpr const char* kTag = "12YVOptionInfo";
};

template <> struct OptionValueTraits<std::shared_ptr<IYVDBDatabaseSession>> : OptionValueWithoutText
{
    static constexpr const char* kTag = "St10shared_ptrI20IYVDBDatabaseSessionE";
};

// The "DatabaseInfo" option of a described object: the description that made
// it, held weakly so an object never keeps its description alive.
template <> struct OptionValueTraits<std::weak_ptr<IYVDBDatabaseSession>> : OptionValueWithoutText
{
    static constexpr const char* kTag = "St8weak_ptrI20IYVDBDatabaseSessionE";
};

template <> struct OptionValueTraits<std::string> : OptionValueWithoutText
{
    static constexpr const char* kTag = "NSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE";
};

template <> struct OptionValueTraits<YVDB::TextToTextMap> : OptionValueWithoutText
{
    static constexpr const char* kTag =
        "St13unordered_mapIN3Yve9U8CStringES1_N4YVDB11CStringHashESt8equal_toIS1_ESaISt4pairIKS1_S1_EEE";
};
