#pragma once
// Room the identifier converter reuses from name to name instead of
// allocating it for each: nothing here outlives the call that fills it.

#include "naming/Repositary2.h"

#include "YVEUnicodeString.h"

#include <deque>
#include <vector>

struct ConversionScratch
{
    // The name path and converted parts of the qualified name being normalised.
    std::vector<int> pathTypes;
    std::vector<Yve::U8CString> pathNames;
    std::vector<Yve::U8CString> convertedParts;
    // The comparison keys of the name made unique, by address, and copies
    // of them where a numbered candidate needs them held.
    std::vector<const Yve::U8CString*> uniqueKeyRefs;
    std::vector<Yve::U8CString> uniqueKeys;
    // A comparison key made for one name and not remembered.
    Yve::U8CString unrememberedKey;
    // The source key of each depth of a path in progress (a deque: growing
    // moves none), and the key of a unique name's candidate.
    std::deque<Repositary2::Key> sourceKeys;
    Repositary2::Key candidateKey;
    // A member's name joined to its parent's, until it is made unique.
    Yve::U8CString joinedName;
};
