#pragma once
// Which object kinds are nested in which, for one DBMS: each child kind with
// the set of kinds it may stand in.

#include <map>
#include <set>

class CDatabaseStructure
{
public:
    void Reset();
    // Gives the kind an entry with no parents; an existing entry is emptied.
    void AddNode(int kind);
    void AddRelation(int parentKind, int childKind);
    // The parents of the kind; empty when it has no entry.
    std::set<int> FindRelations(int kind) const;

private:
    std::map<int, std::set<int>> m_Relations;
};
