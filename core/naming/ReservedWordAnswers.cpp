/*
 * Answers whether a word is reserved in a given DBMS version, asking IsReservedWord once per
 * version and exact spelling, then repeating the stored answer until Clear drops the tables.
 */
#include "naming/ReservedWordAnswers.h"

#include "registry/ReservedWords.h"

#include <cstring>

bool ReservedWordAnswers::IsReserved(const DB_VERSION_INFO& version, const Yve::U8CString& word)
{
    Answers* answers = nullptr;
    // The raw fields compare: every field of the version counts.
    for (auto& table : m_Answers) {
        if (std::memcmp(&table.first, &version, sizeof(DB_VERSION_INFO)) == 0) {
            answers = &table.second;
            break;
        }
    }
    if (!answers) {
        m_Answers.emplace_back();
        std::memcpy(&m_Answers.back().first, &version, sizeof(DB_VERSION_INFO));
        // Taken only after emplace_back, which may move the tables and invalidate earlier
        // pointers.
        answers = &m_Answers.back().second;
    }
    const auto known = answers->find(word.bytes());
    if (known != answers->end()) return known->second;
    const bool reserved = IsReservedWord(version, word.c_str());
    answers->emplace(word.bytes(), reserved);
    return reserved;
}
