#pragma once
// The identifier helpers' reserved-word answers, remembered per DBMS version
// and word: every prepared name is asked about, many of them many times.

#include "registry/DBVersionInfo.h"

#include "YVEUnicodeString.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class ReservedWordAnswers
{
public:
    bool IsReserved(const DB_VERSION_INFO& version, const Yve::U8CString& word);
    void Clear() { m_Answers.clear(); }

private:
    using Answers = std::unordered_map<std::string, bool>;
    // One table per version (a run asks about one or two), so a lookup
    // hashes the word as it is instead of building a key text.
    std::vector<std::pair<DB_VERSION_INFO, Answers>> m_Answers;
};
