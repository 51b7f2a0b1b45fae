#pragma once
// A condition on one DBMS: its kind (-1: any kind), its subtype (-2: any
// subtype; -1 is an ordinary value, the unknown subtype) and a version range
// "FROM-TO", where FROM may end in ">" (exclusive) and TO may start with "<"
// (exclusive), and each bound is "*" or MAJOR.MINOR.
//
// Versions compare as unsigned 64-bit numbers, so an unknown version (-1)
// lies above every real one unless unknownMatches says it matches.

#include "YVEUnicodeString.h"
#include "registry/CDBVersionValue.h"

#include <cstdint>

class Ver
{
public:
    static constexpr uint64_t kAnyType = static_cast<uint64_t>(-1);
    static constexpr uint64_t kAnySubType = static_cast<uint64_t>(-2);

    Ver(uint64_t type, uint64_t subType, const Yve::U8CString& range, bool unknownMatches = false);

    bool IsValid(uint64_t type, uint64_t subType, uint64_t major, uint64_t minor) const;

    // The same condition with every answer inverted.
    Ver operator!() const;

    uint64_t m_Type;
    uint64_t m_SubType;
    bool m_Negate = false;
    bool m_UnknownMatches;
    CDBVersionValue m_From;
    CDBVersionValue m_To;

private:
    bool Matches(uint64_t type, uint64_t subType, uint64_t major, uint64_t minor) const;
};
