#pragma once

#include <cstddef>
#include <string>

// One event per datagram: the JSON text as a zlib stream (compress2, level 9).
constexpr std::size_t kMaxCompressedEventSize = 65535;
constexpr std::size_t kMaxInflatedEventSize = 524288;

// Both return an empty string on failure and write a trace line with zlib's code.
std::string compressEvent(const char* data, std::size_t length);
// Bytes after the end of the zlib stream are ignored.
std::string decompressEvent(const char* data, std::size_t length);
