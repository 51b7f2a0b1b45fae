#pragma once
// The removals the clean-up of Export/ makes, watched by a test: a function
// of the test runs in the clean-up's thread before each unlinkat() of this
// program, to make it as slow as on a network share, or to move a folder
// away at a chosen removal.

#include <functional>

namespace HolliskTest {

// `before` is told whether a folder is removed; an empty function ends the watch.
void watchRemovals(std::function<void(bool folder)> before);

// The removals of this program under way now: in `before` or in the system's
// call, watched or not.
int removalsUnderWay();

} // namespace HolliskTest
