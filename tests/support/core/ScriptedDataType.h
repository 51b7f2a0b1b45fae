#pragma once
// A data-type description whose getters answer scripted codes and values (or
// throw a scripted int): names by the two-step buffer protocol, length,
// precision, scales, leading precision and the generic type id. The setters
// store into the scripted values and count the calls. Always made by
// std::make_shared.

#include "objects/CDataTypeInfo.h"
#include "objects/YVDBGetStrValue.h"

#include <optional>
#include <string>

namespace yvtest {

class ScriptedDataType : public CDataTypeInfo
{
public:
    struct Number
    {
        int code = 0;
        long value = 0;
        std::optional<int> thrown;
    };
    struct Text
    {
        int code = 0;
        std::string value;
        std::optional<int> thrown;
    };

    Text typeName;
    Text originalName;
    Text arrayType;
    Number length;
    Number precision{300, 0, std::nullopt};
    Number maxScale;
    Number leadingPrecision{300, 0, std::nullopt};
    Number genericType{0, -1, std::nullopt};
    int setLengthCalls = 0;
    int setMaxScaleCalls = 0;

    using CDataTypeInfo::get_TypeName;
    int get_TypeName(char* buf, size_t size, size_t* length) override { return Answer(typeName, buf, size, length); }
    int get_OriginalTypeName(char* buf, size_t size, size_t* length) override
    {
        return Answer(originalName, buf, size, length);
    }
    int get_ArrayType(char* buf, size_t size, size_t* length) override { return Answer(arrayType, buf, size, length); }
    int get_Length(long* out) override { return Answer(length, out); }
    int get_Precision(long* out) override { return Answer(precision, out); }
    int get_MaxScale(long* out) override { return Answer(maxScale, out); }
    int get_LeadingPrecision(long* out) override { return Answer(leadingPrecision, out); }
    int get_DataType(long* out) override { return Answer(genericType, out); }
    void set_Length(long value) override
    {
        ++setLengthCalls;
        length = {0, value, std::nullopt};
    }
    void set_MaxScale(long value) override
    {
        ++setMaxScaleCalls;
        maxScale = {0, value, std::nullopt};
    }

private:
    // The value is written only with code 0, as the library's getters do.
    static int Answer(const Number& number, long* out)
    {
        if (number.thrown)
            throw *number.thrown;
        if (number.code == 0 && out)
            *out = number.value;
        return number.code;
    }
    static int Answer(const Text& text, char* buf, size_t size, size_t* length)
    {
        if (text.thrown)
            throw *text.thrown;
        if (text.code != 0)
            return text.code;
        return YVDBGetStrValue(text.value.c_str(), buf, size, length);
    }
};

} // namespace yvtest
