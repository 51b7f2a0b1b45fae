#pragma once
// The pattern preprocessor plug-in ("PatternPreprocessor.dll").

class IYVDBSQLPreprocessor
{
public:
    virtual ~IYVDBSQLPreprocessor() = default;
    virtual int Init(const char* options) = 0;
};
