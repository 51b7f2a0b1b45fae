/*
 * Measures a script by its non-blank lines, one token at a time.
 */
#include "YVEScriptSize.h"

#include <string>

namespace Yve {

std::pair<uint64_t, uint64_t> GetScriptQuantityLines(const U8CString& script)
{
    uint64_t lines = 0;
    uint64_t bytes = 0;
    int position = 0;
    while (position >= 0) {
        U8CString line = script.Tokenize("\n", position);
        // A negative position means that no token was delivered, so this test must precede the
        // counting.
        if (position < 0)
            break;
        line.Replace("\t", " ");
        line.Replace("\r", " ");
        line.Trim();
        if (line.IsEmpty())
            continue;
        ++lines;
        bytes += line.GetByteLength();
    }
    // Exact multiples step up too: 32 bytes give 1, 33 give 2.
    const uint64_t quantity = bytes == 0 ? 0 : bytes / 33 + 1;
    return {quantity, lines};
}

} // namespace Yve
