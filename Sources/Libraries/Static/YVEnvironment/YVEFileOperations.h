#pragma once
// Whole-file operations on UTF-8 paths through the standard file-system
// facility, and the reader of text files with byte-order-mark detection.

#include <cstddef>
#include <iosfwd>
#include <system_error>
#include <utility>

#include "YVEUnicodeString.h"

namespace Yve {

class File
{
public:
    File() = delete;

    // The encoding of a text file.
    enum Encoding : int
    {
        System = 0, // the system encoding, UTF-8 here
        Utf8 = 1,
        Utf8Bom = 2,
        Utf16LE = 3,
        Utf16BE = 4,
        Utf32LE = 5,
        Utf32BE = 6,
    };

    // True when the path (links followed) is a regular file; errors give false.
    static bool Exists(const U8CString& path);
    // False when Exists is false; otherwise whether the file was removed.
    static bool Delete(const U8CString& path);
    // Adds the owner-execute permission; the facility's error code (0 when done).
    static std::error_code MakeFileExecutable(const U8CString& path);
    // Writes the bytes of text unchanged into the file, created or truncated.
    // False when the file cannot be opened or not every byte reached it.
    static bool WriteAllText(const U8CString& path, const U8CString& text);
    // The whole file as UTF-8. A byte-order mark in the file decides the
    // encoding and is skipped; without one the bytes are read in the given
    // encoding from the first byte on. UTF-8 text ends at its first NUL byte.
    // Throws std::runtime_error when the file is missing, unreadable or the
    // encoding is unknown.
    static U8CString ReadAllText(const U8CString& path, Encoding encoding);
    static U8CString ReadAllText(const U8CString& path);
    // The size in bytes; throws std::runtime_error as ReadAllText does.
    static long GetFileSize(const U8CString& path);
};

// Reads up to four bytes from the stream's position (not put back) and
// recognises a byte-order mark: its encoding and length. Without a mark the
// answer is the given encoding with length 0, as nothing is to be skipped.
std::pair<File::Encoding, size_t> DetectEncoding(std::istream& stream, File::Encoding given);

} // namespace Yve
