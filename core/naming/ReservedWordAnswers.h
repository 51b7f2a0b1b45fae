#pragma once
// The identifier helpers' reserved-word answers, remembered per DBMS version
// and word: every prepared name is asked about, many of them many times.

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <string>
#include <unordered_map>

class ReservedWordAnswers
{
public:
    bool IsReserved(const DB_VERSION_INFO& version, const Yve::U8CString& word);
    void Clear() { m_Answers.clear(); }

private:
    std::unordered_map<std::string, bool> m_Answers;
};
