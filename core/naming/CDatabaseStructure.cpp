#include "naming/CDatabaseStructure.h"

void CDatabaseStructure::Reset()
{
    m_Relations.clear();
}

void CDatabaseStructure::AddNode(int kind)
{
    m_Relations[kind].clear();
}

void CDatabaseStructure::AddRelation(int parentKind, int childKind)
{
    m_Relations[childKind].insert(parentKind);
}

std::set<int> CDatabaseStructure::FindRelations(int kind) const
{
    const auto found = m_Relations.find(kind);
    if (found == m_Relations.end())
        return {};
    return found->second;
}
