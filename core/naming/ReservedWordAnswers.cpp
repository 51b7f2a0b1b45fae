#include "naming/ReservedWordAnswers.h"

#include "registry/ReservedWords.h"

bool ReservedWordAnswers::IsReserved(const DB_VERSION_INFO& version, const Yve::U8CString& word)
{
    std::string key(reinterpret_cast<const char*>(&version), sizeof(version));
    key += word.bytes();
    const auto known = m_Answers.find(key);
    if (known != m_Answers.end()) return known->second;
    const bool reserved = IsReservedWord(version, word.c_str());
    m_Answers.emplace(std::move(key), reserved);
    return reserved;
}
