/*
 * Reads, writes and inspects whole files. ReadAllText takes the longest path: OpenForReading
 * checks and opens the file, DetectEncoding looks at its first bytes, the stream is moved to just
 * after any mark, and the collected bytes are turned into a string according to the encoding
 * found. The reading calls report failure by throwing std::runtime_error; the other File
 * operations give false or an error code.
 */
#include "YVEFileOperations.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "YVEEncodingUTF8.h"

namespace fs = std::filesystem;

namespace Yve {

namespace {

constexpr const char* kMissingFile = "Unable to open file. File does not exists.";
constexpr const char* kUnopenableFile =
    "Unable to open file. The file does not exist, or there are insufficient read permissions.";
constexpr const char* kUnreadableFile = "Unable to read file.";
constexpr const char* kUnknownEncoding = "Unable to detect file encoding.";

fs::path ToPath(const U8CString& text)
{
    return fs::path(text.bytes());
}

size_t MarkLength(File::Encoding encoding)
{
    switch (encoding) {
    case File::Utf8Bom:
        return 3;
    case File::Utf16LE:
    case File::Utf16BE:
        return 2;
    case File::Utf32LE:
    case File::Utf32BE:
        return 4;
    default:
        return 0;
    }
}

// Opens path for binary reading, with the two messages of a missing or unreadable file.
std::ifstream OpenForReading(const U8CString& path, std::ios::openmode extra)
{
    // This check gives a missing file its own message and also stops a directory, which an
    // ifstream can open on Linux.
    if (!File::Exists(path))
        throw std::runtime_error(kMissingFile);
    std::ifstream stream(ToPath(path), std::ios::binary | extra);
    if (!stream.is_open())
        throw std::runtime_error(kUnopenableFile);
    return stream;
}

} // namespace

std::pair<File::Encoding, size_t> DetectEncoding(std::istream& stream, File::Encoding given)
{
    const auto none = std::make_pair(given, size_t{0});
    unsigned char b[4] = {};
    const auto readByte = [&stream](unsigned char& byte) {
        char c = 0;
        if (!stream.get(c))
            return false;
        byte = static_cast<unsigned char>(c);
        return true;
    };
    if (!readByte(b[0]) || !readByte(b[1]))
        return none;
    if (b[0] == 0xFE && b[1] == 0xFF)
        return {File::Utf16BE, MarkLength(File::Utf16BE)};
    if (b[0] == 0xFF && b[1] == 0xFE) {
        // The UTF-32LE mark starts with the UTF-16LE one, so the longer is tried first: FF FE 00
        // 00 gives UTF-32LE with 4, FF FE 41 00 gives UTF-16LE with 2, as does a file that ends
        // after FF FE.
        if (readByte(b[2]) && readByte(b[3]) && b[2] == 0 && b[3] == 0)
            return {File::Utf32LE, MarkLength(File::Utf32LE)};
        return {File::Utf16LE, MarkLength(File::Utf16LE)};
    }
    if (b[0] == 0xEF && b[1] == 0xBB) {
        if (readByte(b[2]) && b[2] == 0xBF)
            return {File::Utf8Bom, MarkLength(File::Utf8Bom)};
        return none;
    }
    if (b[0] == 0 && b[1] == 0) {
        if (readByte(b[2]) && readByte(b[3]) && b[2] == 0xFE && b[3] == 0xFF)
            return {File::Utf32BE, MarkLength(File::Utf32BE)};
        return none;
    }
    return none;
}

bool File::Exists(const U8CString& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::status(ToPath(path), error));
}

bool File::Delete(const U8CString& path)
{
    if (!Exists(path))
        return false;
    std::error_code error;
    // Exists follows links but remove does not: for a link to a regular file the link goes and its
    // target stays.
    return fs::remove(ToPath(path), error) && !error;
}

std::error_code File::MakeFileExecutable(const U8CString& path)
{
    std::error_code error;
    fs::permissions(ToPath(path), fs::perms::owner_exec, fs::perm_options::add, error);
    return error;
}

bool File::WriteAllText(const U8CString& path, const U8CString& text)
{
    std::ofstream stream(ToPath(path), std::ios::binary | std::ios::trunc);
    if (!stream.is_open())
        return false;
    stream.write(text.c_str(), static_cast<std::streamsize>(text.GetByteLength()));
    // Closing writes out what is still buffered, so the state is tested only afterwards; an error
    // such as a full disk may show up only here.
    stream.close();
    return !stream.fail();
}

U8CString File::ReadAllText(const U8CString& path, Encoding encoding)
{
    std::ifstream stream = OpenForReading(path, std::ios::in);
    stream.seekg(0, std::ios::end);
    const std::streamoff size = stream.tellg();
    stream.seekg(0, std::ios::beg);
    const auto [detected, markLength] = DetectEncoding(stream, encoding);
    // A file shorter than the bytes probed leaves the stream in a failed state, in which seekg and
    // read do nothing; a 1-byte file would come out empty without this.
    stream.clear();
    stream.seekg(static_cast<std::streamoff>(markLength), std::ios::beg);

    std::string bytes;
    if (size > static_cast<std::streamoff>(markLength))
        bytes.reserve(static_cast<size_t>(size) - markLength);
    // Read to the end rather than to the size: files under /proc report none.
    char chunk[65536];
    // The last read usually falls short and fails, so gcount decides whether its bytes still
    // count: 70000 bytes arrive as 65536 and then 4464.
    while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0)
        bytes.append(chunk, static_cast<size_t>(stream.gcount()));
    if (stream.bad())
        throw std::runtime_error(kUnreadableFile);

    using ::Yve::Encoding::UTF8;
    switch (detected) {
    case Utf8:
    case Utf8Bom:
        return U8CString(bytes.c_str());
    case System:
        return UTF8::FromSystem(bytes.data(), bytes.size());
    case Utf16LE:
        return UTF8::FromUTF16LE(bytes.data(), bytes.size());
    case Utf16BE:
        return UTF8::FromUTF16BE(bytes.data(), bytes.size());
    case Utf32LE:
        return UTF8::FromUTF32LE(bytes.data(), bytes.size());
    case Utf32BE:
        return UTF8::FromUTF32BE(bytes.data(), bytes.size());
    }
    // Reached when the file has no mark and the caller passed a value outside the enumeration.
    throw std::runtime_error(kUnknownEncoding);
}

U8CString File::ReadAllText(const U8CString& path)
{
    return ReadAllText(path, Utf8);
}

long File::GetFileSize(const U8CString& path)
{
    std::ifstream stream = OpenForReading(path, std::ios::ate);
    // The ate flag has put the position at the end, so tellg is the size.
    return static_cast<long>(stream.tellg());
}

} // namespace Yve
