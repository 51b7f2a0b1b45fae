#include "execution/SocketEventSystem/eventcompression.h"

#include <memory>

#include <zlib.h>

#include "execution/SocketEventSystem/eventtrace.h"

std::string compressEvent(const char* data, std::size_t length)
{
    // Uninitialised on purpose: zlib writes before anything is read.
    std::unique_ptr<Bytef[]> out(new Bytef[kMaxCompressedEventSize]);
    uLongf outLength = static_cast<uLongf>(kMaxCompressedEventSize);
    const int result = compress2(out.get(), &outLength,
                                 reinterpret_cast<const Bytef*>(data), static_cast<uLong>(length), 9);
    if (result != Z_OK) {
        EventTrace::writeF("\nEvent can not be zipped! Error code - %d", result);
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(out.get()), outLength);
}

std::string decompressEvent(const char* data, std::size_t length)
{
    std::unique_ptr<Bytef[]> out(new Bytef[kMaxInflatedEventSize]);
    uLongf outLength = static_cast<uLongf>(kMaxInflatedEventSize);
    uLong inLength = static_cast<uLong>(length);
    // An empty input still needs a valid pointer for zlib.
    static const Bytef kNothing = 0;
    const Bytef* input = length ? reinterpret_cast<const Bytef*>(data) : &kNothing;
    const int result = uncompress2(out.get(), &outLength, input, &inLength);
    if (result != Z_OK) {
        EventTrace::writeF("\nEvent can not be unzipped! Error code - %d", result);
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(out.get()), outLength);
}
