#pragma once
// The identifier converter a database description owns. It is bound to its
// source and target descriptions through its own operations; until then it
// converts nothing.

class CNormalizeName {
public:
    CNormalizeName() = default;
    CNormalizeName(const CNormalizeName&) = delete;
    CNormalizeName& operator=(const CNormalizeName&) = delete;
    virtual ~CNormalizeName() = default;
};
