#pragma once
// A boolean expression over pairs of version conditions (one on a source
// DBMS, one on a target DBMS). Every node owns its conditions and operands;
// copies are deep, so a tree never shares nodes with the expressions it was
// built from.

#include "registry/Ver.h"

#include <cstdint>
#include <memory>

class Exp
{
public:
    enum OPER : int32_t
    {
        OPER_FALSE = 0,
        OPER_VER = 1,
        OPER_NOT = 2,
        OPER_AND = 3,
        OPER_OR = 4,
        OPER_TRUE = 5,
    };

    // Meant for the constants OPER_FALSE and OPER_TRUE.
    explicit Exp(OPER oper, bool inactive = false);
    Exp(const Ver& source, const Ver& target, bool inactive = false);
    // Deep copy; the copy's own activity is given, every operand beneath it is
    // active.
    Exp(const Exp& other, bool inactive = false);
    // Deep copy of kind, conditions and operands; keeps this node's activity.
    Exp& operator=(const Exp& other);
    ~Exp() = default;

    Exp operator||(const Exp& other) const;
    Exp operator&&(const Exp& other) const;
    Exp operator!() const;

    // An inactive node answers false unless includeInactive is set; operands
    // are always asked with includeInactive false.
    bool IsValid(uint64_t sourceType, uint64_t sourceSubType, uint64_t sourceMajor, uint64_t sourceMinor,
                 uint64_t targetType, uint64_t targetSubType, uint64_t targetMajor, uint64_t targetMinor,
                 bool includeInactive = false) const;

    OPER m_Oper;
    std::unique_ptr<Ver> m_Source;
    std::unique_ptr<Ver> m_Target;
    std::unique_ptr<Exp> m_Left;
    std::unique_ptr<Exp> m_Right;
    bool m_Inactive;

private:
    void CopyContentFrom(const Exp& other);
};
