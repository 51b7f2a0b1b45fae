#include "execution/SocketEventSystem/eventcompression.h"

#include <zlib.h>

#include "execution/SocketEventSystem/eventtrace.h"

std::string compressEvent(const char* data, std::size_t length)
{
    std::string out(kMaxCompressedEventSize, '\0');
    uLongf outLength = static_cast<uLongf>(out.size());
    const int result = compress2(reinterpret_cast<Bytef*>(&out[0]), &outLength,
                                 reinterpret_cast<const Bytef*>(data), static_cast<uLong>(length), 9);
    if (result != Z_OK) {
        EventTrace::writeF("\nEvent can not be zipped! Error code - %d", result);
        return std::string();
    }
    out.resize(outLength);
    return out;
}

std::string decompressEvent(const char* data, std::size_t length)
{
    std::string out(kMaxInflatedEventSize, '\0');
    uLongf outLength = static_cast<uLongf>(out.size());
    uLong inLength = static_cast<uLong>(length);
    // An empty input still needs a valid pointer for zlib.
    static const Bytef kNothing = 0;
    const Bytef* input = length ? reinterpret_cast<const Bytef*>(data) : &kNothing;
    const int result = uncompress2(reinterpret_cast<Bytef*>(&out[0]), &outLength, input, &inLength);
    if (result != Z_OK) {
        EventTrace::writeF("\nEvent can not be unzipped! Error code - %d", result);
        return std::string();
    }
    out.resize(outLength);
    return out;
}
