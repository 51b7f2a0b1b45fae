/*
 * Builds and evaluates trees of conditions on a source and a target DBMS. The operators put deep
 * copies of their operands under a new node, so the expressions combined can be changed or
 * destroyed afterwards. IsValid walks the tree and, at a leaf, gives the first four numbers to
 * m_Source and the last four to m_Target.
 */
#include "registry/Exp.h"

Exp::Exp(OPER oper, bool inactive)
    : m_Oper(oper)
    , m_Inactive(inactive)
{
}

Exp::Exp(const Ver& source, const Ver& target, bool inactive)
    : m_Oper(OPER_VER)
    , m_Source(std::make_unique<Ver>(source))
    , m_Target(std::make_unique<Ver>(target))
    , m_Inactive(inactive)
{
}

// With its default argument this is the copy constructor, so a plain copy of an inactive node
// comes out active.
Exp::Exp(const Exp& other, bool inactive)
    : m_Oper(other.m_Oper)
    , m_Inactive(inactive)
{
    CopyContentFrom(other);
}

Exp& Exp::operator=(const Exp& other)
{
    if (this == &other)
        return *this;
    // Build the copies before releasing anything, so that assigning a node
    // from inside its own subtree stays valid.
    Exp copy(other);
    m_Oper = copy.m_Oper;
    m_Source = std::move(copy.m_Source);
    m_Target = std::move(copy.m_Target);
    m_Left = std::move(copy.m_Left);
    m_Right = std::move(copy.m_Right);
    return *this;
}

// Recurses through the copying constructor, which calls back here for each operand; the stack
// depth follows the height of the tree.
void Exp::CopyContentFrom(const Exp& other)
{
    m_Source = other.m_Source ? std::make_unique<Ver>(*other.m_Source) : nullptr;
    m_Target = other.m_Target ? std::make_unique<Ver>(*other.m_Target) : nullptr;
    m_Left = other.m_Left ? std::make_unique<Exp>(*other.m_Left, false) : nullptr;
    m_Right = other.m_Right ? std::make_unique<Exp>(*other.m_Right, false) : nullptr;
}

Exp Exp::operator||(const Exp& other) const
{
    Exp node(OPER_OR);
    node.m_Left = std::make_unique<Exp>(*this, false);
    node.m_Right = std::make_unique<Exp>(other, false);
    return node;
}

Exp Exp::operator&&(const Exp& other) const
{
    Exp node(OPER_AND);
    node.m_Left = std::make_unique<Exp>(*this, false);
    node.m_Right = std::make_unique<Exp>(other, false);
    return node;
}

Exp Exp::operator!() const
{
    Exp node(OPER_NOT);
    node.m_Left = std::make_unique<Exp>(*this, false);
    return node;
}

bool Exp::IsValid(uint64_t sourceType, uint64_t sourceSubType, uint64_t sourceMajor, uint64_t sourceMinor,
                  uint64_t targetType, uint64_t targetSubType, uint64_t targetMajor, uint64_t targetMinor,
                  bool includeInactive) const
{
    if (m_Inactive && !includeInactive)
        return false;

    // A node that lacks the parts its kind needs answers false.
    auto operand = [&](const std::unique_ptr<Exp>& node) {
        // An operand that is inactive counts as false here, so a NOT above it yields true.
        return node->IsValid(sourceType, sourceSubType, sourceMajor, sourceMinor, targetType, targetSubType,
                             targetMajor, targetMinor, false);
    };
    switch (m_Oper) {
    case OPER_FALSE:
        return false;
    case OPER_TRUE:
        return true;
    case OPER_VER:
        if (!m_Source || !m_Target)
            return false;
        if (!m_Source->IsValid(sourceType, sourceSubType, sourceMajor, sourceMinor))
            return false;
        return m_Target->IsValid(targetType, targetSubType, targetMajor, targetMinor);
    case OPER_NOT:
        // Without its operand a NOT is false, not the negation of something missing.
        if (!m_Left)
            return false;
        return !operand(m_Left);
    case OPER_AND:
        if (!m_Left || !m_Right)
            return false;
        // The right operand is asked only when the left one holds.
        return operand(m_Left) && operand(m_Right);
    case OPER_OR:
        if (!m_Left || !m_Right)
            return false;
        return operand(m_Left) || operand(m_Right);
    }
    // Reached only by an m_Oper value outside the enumeration.
    return false;
}
