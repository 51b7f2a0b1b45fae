#pragma once
// The error record a parser or converter plug-in hands out after a failure.

#include <cstdint>
#include <map>
#include <string>

class IYVDBSQLError
{
public:
    // Points *tokens at the record's map of unexpected tokens, or leaves it null.
    virtual int get_UnexpectedTokens(std::map<std::string, int>** tokens) = 0;
    // 1 is a parser error; anything else a conversion error.
    virtual int get_ErrorKind(int64_t* kind) = 0;
    // Copies the text into buffer (size bytes, NUL-terminated).
    virtual int get_Text(char* buffer, uint64_t size, uint64_t* length) = 0;
    virtual ~IYVDBSQLError() = default;
};
