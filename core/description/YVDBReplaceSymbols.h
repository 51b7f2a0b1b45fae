#pragma once
// Placeholder words for ASCII control characters inside double-quoted
// literals become concatenations with named separator constants:
// "abc<separator one>def" turns into ("abc" + Sep.A + "def"). Text outside
// double-quoted literals is never touched; bytes are taken as they are.

#include <string>

namespace YVDB {

void HandleDunmereReplaceSymbols(std::string& text);

} // namespace YVDB
