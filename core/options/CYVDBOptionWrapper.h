#pragma once
// Typed reads and writes of options. A write creates the option's value on
// its first store and overwrites it in place afterwards. A read that finds
// nothing in the given set falls back to the process-wide defaults set. Only
// text converts: a typed read of a text option parses it, a typed write into
// a text option renders the value; every other type mismatch is refused.
// Every failure is traced ("\nFAILED ...") and reported by the result; a
// failed read leaves the value unchanged, a refused write the option.

#include "options/IYVDBOptionSet.h"
#include "options/OptionHandleTraits.h"
#include "options/OptionValueTraits.h"
#include "options/OptionValueTypeRegistry.h"

#include <string>
#include <type_traits>

class CYVDBOptionWrapper
{
public:
    CYVDBOptionWrapper() = delete;

    // Typed read; true when value received the option.
    template <class T> static bool GetOptSetParam(IYVDBOptionSet* set, std::string name, T& value);
    // Rendering read: the option stored under the tag type, as text.
    static bool GetOptSetParam(IYVDBOptionSet* set, std::string name, Yve::U8CString type, Yve::U8CString& value);

    // Typed write: 0 stored, -1 failed or refused.
    template <class T> static int SetOptSetParam(IYVDBOptionSet* set, std::string name, const T& value);
    // Parsing write: the text converted to the type of the tag type, then written.
    static int SetOptSetParam(IYVDBOptionSet* set, std::string name, Yve::U8CString type, const Yve::U8CString& value);

    // The option read as text, true for "1" or "Yes" in any letter case.
    static bool GetOptSetStrParam(IYVDBOptionSet* set, std::string name, bool& value);
    // Writes "1" or "0" as text.
    static int SetOptSetStrParam(IYVDBOptionSet* set, std::string name, const bool& value);

    // The same on a description object's handle (shared or plain pointer).
    // "BodyXML" is asked of the object itself, which may build it on demand.
    template <class H> static bool GetParam(H handle, std::string name, Yve::U8CString& value);
    template <class T, class H> static bool GetParam(H handle, std::string name, T& value);
    template <class T, class H> static int SetParam(H handle, std::string name, const T& value);
    // Reads the option as text and converts it to T (bool or int).
    template <class T, class H> static bool GetStrParam(H handle, std::string name, T& value);

private:
    enum class Outcome
    {
        Found,
        Missing,
        Failed,
        Clash
    };
    struct Lookup
    {
        Outcome outcome = Outcome::Failed;
        void* address = nullptr;
        Yve::U8CString storedTag; // of the set that answered -1
    };

    static Lookup FindForRead(IYVDBOptionSet* set, const std::string& name, const char* tag);
    static Lookup FindForWrite(IYVDBOptionSet* set, const std::string& name, const char* tag);
    static int StoreFound(IYVDBOptionSet* set, const std::string& name, const char* tag, const void* value);
    static bool IsTextTag(const Yve::U8CString& tag);

    static bool GetText(IYVDBOptionSet* set, const std::string& name, Yve::U8CString& value);
    static int SetText(IYVDBOptionSet* set, const std::string& name, const Yve::U8CString& value);

    template <class T> static bool RenderAs(IYVDBOptionSet* set, const std::string& name, Yve::U8CString& value);
    template <class T>
    static int ParseAndWrite(IYVDBOptionSet* set, const std::string& name, const Yve::U8CString& text);

    template <class H> static IYVDBOptionSet* OptionSetOf(const H& handle)
    {
        if (!handle)
            return nullptr;
        return &*handle;
    }

    static void TraceUnsupportedStrGet(const char* tag);
    static void TraceUnsupportedTypedGet(const char* tag);
    static void TraceUnsupportedStrSet(const char* tag);
    static void TraceUnsupportedTypedSet(const char* tag);
    static void TraceUnparsableText(const std::string& name, const char* tag);
    enum class HandleUse
    {
        GetParam,
        SetParam,
        GetStrParam
    };
    static void TraceEmptyHandle(HandleUse use, const char* printedName);
};

template <class T> bool CYVDBOptionWrapper::GetOptSetParam(IYVDBOptionSet* set, std::string name, T& value)
{
    if constexpr (std::is_same<T, Yve::U8CString>::value) {
        return GetText(set, name, value);
    } else {
        using Traits = OptionValueTraits<T>;
        const Lookup found = FindForRead(set, name, Traits::kTag);
        switch (found.outcome) {
        case Outcome::Found:
            value = *static_cast<const T*>(found.address);
            return true;
        case Outcome::Missing:
        case Outcome::Failed:
            return false;
        case Outcome::Clash:
            break;
        }
        if (!IsTextTag(found.storedTag)) {
            TraceUnsupportedTypedGet(Traits::kTag);
            return false;
        }
        if constexpr (Traits::kFromText) {
            Yve::U8CString text;
            if (!GetText(set, name, text))
                return false;
            T parsed{};
            Traits::FromText(text, parsed); // a read takes even a text without digits (as 0)
            value = parsed;
            return true;
        } else {
            TraceUnsupportedStrGet(Traits::kTag);
            return false;
        }
    }
}

template <class T> int CYVDBOptionWrapper::SetOptSetParam(IYVDBOptionSet* set, std::string name, const T& value)
{
    if constexpr (std::is_same<T, Yve::U8CString>::value) {
        return SetText(set, name, value);
    } else {
        using Traits = OptionValueTraits<T>;
        static_assert(Traits::kTypedWrite, "this value type is read only by the typed accessors");
        OptionValueTypeRegistry::Ensure<T>();
        const Lookup found = FindForWrite(set, name, Traits::kTag);
        switch (found.outcome) {
        case Outcome::Found:
        case Outcome::Missing:
            return StoreFound(set, name, Traits::kTag, &value);
        case Outcome::Failed:
            return -1;
        case Outcome::Clash:
            break;
        }
        if (!IsTextTag(found.storedTag)) {
            TraceUnsupportedTypedSet(Traits::kTag);
            return -1;
        }
        if constexpr (Traits::kToText) {
            return SetText(set, name, Traits::ToText(value));
        } else {
            TraceUnsupportedStrSet(Traits::kTag);
            return -1;
        }
    }
}

template <class T>
bool CYVDBOptionWrapper::RenderAs(IYVDBOptionSet* set, const std::string& name, Yve::U8CString& value)
{
    T typed{};
    if (!GetOptSetParam<T>(set, name, typed))
        return false;
    value = OptionValueTraits<T>::ToText(typed);
    return true;
}

template <class T>
int CYVDBOptionWrapper::ParseAndWrite(IYVDBOptionSet* set, const std::string& name, const Yve::U8CString& text)
{
    T typed{};
    if (!OptionValueTraits<T>::FromText(text, typed)) {
        TraceUnparsableText(name, OptionValueTraits<T>::kTag);
        return -1;
    }
    return SetOptSetParam<T>(set, name, typed);
}

template <class H> bool CYVDBOptionWrapper::GetParam(H handle, std::string name, Yve::U8CString& value)
{
    IYVDBOptionSet* set = OptionSetOf(handle);
    if (!set) {
        TraceEmptyHandle(HandleUse::GetParam, OptionHandleTraits<H>::kPrintedName);
        return false;
    }
    if (name == "BodyXML") {
        Yve::U8CString body;
        if (set->get_BodyXML_Option(body) != 0)
            return false;
        value = body;
        return true;
    }
    return GetText(set, name, value);
}

template <class T, class H> bool CYVDBOptionWrapper::GetParam(H handle, std::string name, T& value)
{
    IYVDBOptionSet* set = OptionSetOf(handle);
    if (!set) {
        TraceEmptyHandle(HandleUse::GetParam, OptionHandleTraits<H>::kPrintedName);
        return false;
    }
    if (name == "BodyXML")
        return false; // only the text read builds the body
    return GetOptSetParam<T>(set, name, value);
}

template <class T, class H> int CYVDBOptionWrapper::SetParam(H handle, std::string name, const T& value)
{
    IYVDBOptionSet* set = OptionSetOf(handle);
    if (!set) {
        TraceEmptyHandle(HandleUse::SetParam, OptionHandleTraits<H>::kPrintedName);
        return -1;
    }
    return SetOptSetParam<T>(set, name, value);
}

template <class T, class H> bool CYVDBOptionWrapper::GetStrParam(H handle, std::string name, T& value)
{
    static_assert(OptionValueTraits<T>::kFromText, "a text option converts only to types read from text");
    IYVDBOptionSet* set = OptionSetOf(handle);
    if (!set) {
        TraceEmptyHandle(HandleUse::GetStrParam, OptionHandleTraits<H>::kPrintedName);
        return false;
    }
    Yve::U8CString text;
    if (!GetText(set, name, text))
        return false;
    T converted{};
    OptionValueTraits<T>::FromText(text, converted);
    value = converted;
    return true;
}
