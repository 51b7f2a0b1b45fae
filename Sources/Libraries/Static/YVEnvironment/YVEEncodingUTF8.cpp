#include "YVEEncodingUTF8.h"

#include "YVEUTF8.h"

namespace Yve {
namespace Encoding {

char* UTF8::cp2UTF8(uint32_t cp, char* out)
{
    return utf8_from_codepoint(cp, out);
}

} // namespace Encoding
} // namespace Yve
