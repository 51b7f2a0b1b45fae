#include "execution/SocketEventSystem/eventcompression.h"

#include <climits>
#include <memory>

#include <zlib.h>

#include "execution/SocketEventSystem/eventtrace.h"

namespace {

// compress2 and uncompress2 set up and tear down a whole zlib stream and its
// large work areas for every call; at one event per datagram that churn
// (allocation, freeing and the heap growing and shrinking with it) cost far
// more than the compression itself. Each thread keeps one stream of each kind
// and resets it instead, which gives the same bytes and the same result codes.

class Deflater
{
public:
    Deflater()
    {
        m_stream.zalloc = Z_NULL;
        m_stream.zfree = Z_NULL;
        m_stream.opaque = Z_NULL;
        // The parameters of compress2 at level 9.
        m_ready = deflateInit(&m_stream, 9) == Z_OK;
    }
    ~Deflater()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // compress2 with a reused stream: returns its result code.
    int compress(Bytef* dest, uLongf* destLen, const Bytef* source, uLong sourceLen)
    {
        if (!m_ready || deflateReset(&m_stream) != Z_OK)
            return compress2(dest, destLen, source, sourceLen, 9);
        const uInt max = UINT_MAX;
        uLong left = *destLen;
        *destLen = 0;
        m_stream.next_out = dest;
        m_stream.avail_out = 0;
        m_stream.next_in = const_cast<Bytef*>(source);
        m_stream.avail_in = 0;
        int err = Z_OK;
        do {
            if (m_stream.avail_out == 0) {
                m_stream.avail_out = left > uLong(max) ? max : uInt(left);
                left -= m_stream.avail_out;
            }
            if (m_stream.avail_in == 0) {
                m_stream.avail_in = sourceLen > uLong(max) ? max : uInt(sourceLen);
                sourceLen -= m_stream.avail_in;
            }
            err = deflate(&m_stream, sourceLen ? Z_NO_FLUSH : Z_FINISH);
        } while (err == Z_OK);
        *destLen = m_stream.total_out;
        return err == Z_STREAM_END ? Z_OK : err;
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

class Inflater
{
public:
    Inflater()
    {
        m_stream.zalloc = Z_NULL;
        m_stream.zfree = Z_NULL;
        m_stream.opaque = Z_NULL;
        m_stream.next_in = Z_NULL;
        m_stream.avail_in = 0;
        m_ready = inflateInit(&m_stream) == Z_OK;
    }
    ~Inflater()
    {
        if (m_ready)
            inflateEnd(&m_stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // uncompress2 with a reused stream: returns its result code.
    int uncompress(Bytef* dest, uLongf* destLen, const Bytef* source, uLong* sourceLen)
    {
        if (!m_ready || inflateReset(&m_stream) != Z_OK)
            return uncompress2(dest, destLen, source, sourceLen);
        const uInt max = UINT_MAX;
        uLong len = *sourceLen;
        uLong left = 0;
        Byte buf[1]; // detects an incomplete stream when *destLen is 0
        if (*destLen) {
            left = *destLen;
            *destLen = 0;
        } else {
            left = 1;
            dest = buf;
        }
        m_stream.next_in = const_cast<Bytef*>(source);
        m_stream.avail_in = 0;
        m_stream.next_out = dest;
        m_stream.avail_out = 0;
        int err = Z_OK;
        do {
            if (m_stream.avail_out == 0) {
                m_stream.avail_out = left > uLong(max) ? max : uInt(left);
                left -= m_stream.avail_out;
            }
            if (m_stream.avail_in == 0) {
                m_stream.avail_in = len > uLong(max) ? max : uInt(len);
                len -= m_stream.avail_in;
            }
            err = inflate(&m_stream, Z_NO_FLUSH);
        } while (err == Z_OK);
        *sourceLen -= len + m_stream.avail_in;
        if (dest != buf)
            *destLen = m_stream.total_out;
        else if (m_stream.total_out && err == Z_BUF_ERROR)
            left = 1;
        return err == Z_STREAM_END                               ? Z_OK
               : err == Z_NEED_DICT                              ? Z_DATA_ERROR
               : err == Z_BUF_ERROR && left + m_stream.avail_out ? Z_DATA_ERROR
                                                                 : err;
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

// The output areas live as long as the thread, so a datagram costs no large allocation.
struct CompressionWorkspace
{
    Deflater deflater;
    Inflater inflater;
    std::unique_ptr<Bytef[]> compressed;
    std::unique_ptr<Bytef[]> inflated;
};

CompressionWorkspace& workspace()
{
    thread_local CompressionWorkspace space;
    return space;
}

} // namespace

std::string compressEvent(const char* data, std::size_t length)
{
    CompressionWorkspace& space = workspace();
    // Uninitialised on purpose: zlib writes before anything is read.
    if (!space.compressed)
        space.compressed.reset(new Bytef[kMaxCompressedEventSize]);
    uLongf outLength = static_cast<uLongf>(kMaxCompressedEventSize);
    const int result = space.deflater.compress(space.compressed.get(), &outLength, reinterpret_cast<const Bytef*>(data),
                                               static_cast<uLong>(length));
    if (result != Z_OK) {
        EventTrace::writeF("\nEvent can not be zipped! Error code - %d", result);
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(space.compressed.get()), outLength);
}

std::string decompressEvent(const char* data, std::size_t length)
{
    CompressionWorkspace& space = workspace();
    if (!space.inflated)
        space.inflated.reset(new Bytef[kMaxInflatedEventSize]);
    uLongf outLength = static_cast<uLongf>(kMaxInflatedEventSize);
    uLong inLength = static_cast<uLong>(length);
    // An empty input still needs a valid pointer for zlib.
    static const Bytef kNothing = 0;
    const Bytef* input = length ? reinterpret_cast<const Bytef*>(data) : &kNothing;
    const int result = space.inflater.uncompress(space.inflated.get(), &outLength, input, &inLength);
    if (result != Z_OK) {
        EventTrace::writeF("\nEvent can not be unzipped! Error code - %d", result);
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(space.inflated.get()), outLength);
}
