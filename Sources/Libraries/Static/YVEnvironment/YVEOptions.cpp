/*
 * Keeps named settings as typed byte records and hands them back by type. SetOption replaces an
 * entry's type tag and bytes together, so a name can change type from one call to the next;
 * GetOption looks at the tag before it touches the bytes. The two text types share one stored
 * form, which is why either can answer for the other. The sized GetOption goes through the virtual
 * one, so an override of that one serves both.
 */
#include "YVEOptions.h"

#include <cstdint>

#include "YVEException.h"

namespace Yve {

namespace {

bool IsTextType(YVOptionType type)
{
    return type == YVOptionText || type == YVOptionString;
}

} // namespace

YVOptions::~YVOptions() = default;

size_t YVOptions::GetValueSize(YVOptionType type)
{
    switch (type) {
    case YVOptionBool:
        return 1;
    case YVOptionInt:
        return 4;
    default:
        return 0;
    }
}

int YVOptions::SetOption(YVOptionType type, const char* name, void* value)
{
    // Types outside 0 to 3 are accepted even with a null value; they leave an entry with no bytes,
    // so IsValid finds the name.
    const bool known = type >= YVOptionBool && type <= YVOptionString;
    if (!name || (known && !value))
        return -1;

    auto found = m_options.find(name);
    if (found == m_options.end())
        found = m_options.emplace(name, std::make_unique<YVOption>()).first;
    YVOption& option = *found->second;
    option.type = type;
    switch (type) {
    case YVOptionBool: {
        const uint8_t byte = *static_cast<const bool*>(value) ? 1 : 0;
        option.value.Assign(&byte, 1);
        break;
    }
    case YVOptionInt:
        option.value.Assign(value, 4);
        break;
    case YVOptionText: {
        const char* text = static_cast<const char*>(value);
        // The NUL is stored too: "ab" takes 3 bytes and an empty text takes 1.
        option.value.Assign(text, std::strlen(text) + 1);
        break;
    }
    case YVOptionString: {
        const std::string& text = *static_cast<const std::string*>(value);
        // size() also counts bytes behind an embedded NUL, so they are stored, but GetOption hands
        // back only the part before it.
        option.value.Assign(text.c_str(), text.size() + 1);
        break;
    }
    default:
        option.value.Assign(nullptr, 0);
        break;
    }
    return 0;
}

int YVOptions::SetOptionSafe(YVOptionType type, const char* name, void* value)
{
    const int result = SetOption(type, name, value);
    if (result < 0)
        YVE_THROW(YVERR_SET_OPTION, "cannot set option: %s", name ? name : "(null)");
    return result;
}

int YVOptions::GetOption(YVOptionType type, const char* name, void* out)
{
    if (!name)
        return -2;
    const auto found = m_options.find(name);
    if (found == m_options.end())
        return -2;
    const YVOption& option = *found->second;
    if (option.type == type && !IsTextType(type)) {
        // A null out turns the call into a check of name and type that still answers 0.
        if (out && option.value.length > 0) {
            if (type == YVOptionBool)
                *static_cast<bool*>(out) = option.value.data[0] != 0;
            else
                std::memcpy(out, option.value.data, option.value.length);
        }
        return 0;
    }
    if (IsTextType(option.type) && IsTextType(type)) {
        if (out) {
            const char* text = option.value.length > 0 ? option.value.data : "";
            // The stored length bounds the search for the NUL, so the read cannot run past the
            // record.
            static_cast<std::string*>(out)->assign(text, strnlen(text, option.value.length));
        }
        return 0;
    }
    return -3;
}

int YVOptions::GetOption(YVOptionType type, const char* name, char* out, size_t size)
{
    std::string text;
    // The type is tested before the name, so asking for an int gives -3 even when no such option
    // exists.
    if (!IsTextType(type))
        return -3;
    const int result = GetOption(type, name, static_cast<void*>(&text));
    if (result != 0)
        return result;
    if (!out || size == 0)
        return -4;
    // Equality fails as well because the NUL needs a byte: a text of 4 bytes needs a size of at
    // least 5.
    if (text.size() >= size) {
        out[0] = '\0';
        return -4;
    }
    std::memcpy(out, text.c_str(), text.size() + 1);
    return 0;
}

bool YVOptions::IsEmpty()
{
    return m_options.empty();
}

bool YVOptions::IsValid(const char* name)
{
    return name && m_options.find(name) != m_options.end();
}

} // namespace Yve
