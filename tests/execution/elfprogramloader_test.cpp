#include "execution/elfprogramloader.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>

using YvQtTasks::ElfProgramLoader;

namespace {

// The fields of a small ELF program with one program header table; made
// into bytes by `bytes()`, in either word size and byte order.
struct ElfImage
{
    bool wide = true;
    bool bigEndian = false;
    char elfClass = 0; // 0: from `wide`
    char byteOrder = 0; // 0: from `bigEndian`
    quint64 tableOffset = 0; // 0: right after the header
    quint64 entrySize = 0; // 0: the right one
    quint64 entries = 2;
    // The second entry names the loader; the first is a PT_LOAD.
    quint32 loaderEntryType = 3;
    quint64 loaderOffset = 0; // 0: right after the table
    quint64 loaderLength = 0; // 0: the path and its NUL
    QByteArray loader = "/lib/ld-test.so.1";
    bool closingNul = true;

    quint64 headerSize() const { return wide ? 64 : 52; }
    quint64 rightEntrySize() const { return wide ? 56 : 32; }

    void put(QByteArray& to, quint64 offset, quint64 value, int size) const
    {
        if (to.size() < qsizetype(offset) + size)
            to.resize(qsizetype(offset) + size, '\0');
        for (int i = 0; i < size; ++i) {
            const int shift = 8 * (bigEndian ? size - 1 - i : i);
            to[qsizetype(offset) + i] = char((value >> shift) & 0xff);
        }
    }

    QByteArray bytes() const
    {
        QByteArray image(qsizetype(headerSize()), '\0');
        image[0] = '\x7f';
        image[1] = 'E';
        image[2] = 'L';
        image[3] = 'F';
        image[4] = elfClass ? elfClass : char(wide ? 2 : 1);
        image[5] = byteOrder ? byteOrder : char(bigEndian ? 2 : 1);
        image[6] = 1;
        const quint64 table = tableOffset ? tableOffset : headerSize();
        const quint64 size = entrySize ? entrySize : rightEntrySize();
        put(image, 16, 2, 2); // ET_EXEC
        if (wide) {
            put(image, 32, table, 8);
            put(image, 54, size, 2);
            put(image, 56, entries, 2);
        } else {
            put(image, 28, table, 4);
            put(image, 42, size, 2);
            put(image, 44, entries, 2);
        }
        const QByteArray path = closingNul ? loader + '\0' : loader;
        const quint64 pathAt = loaderOffset ? loaderOffset : headerSize() + 2 * rightEntrySize();
        const quint64 pathLength = loaderLength ? loaderLength : quint64(path.size());
        // The table as written: two entries, whatever the header says.
        const quint64 first = headerSize();
        const quint64 second = first + rightEntrySize();
        put(image, first, 1, 4); // PT_LOAD
        put(image, second, loaderEntryType, 4);
        if (wide) {
            put(image, second + 8, pathAt, 8);
            put(image, second + 32, pathLength, 8);
        } else {
            put(image, second + 4, pathAt, 4);
            put(image, second + 16, pathLength, 4);
        }
        image.resize(qsizetype(headerSize() + 2 * rightEntrySize()), '\0');
        return image + path;
    }
};

QByteArray loaderOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return "(not opened)";
    return ElfProgramLoader::namedIn(buffer);
}

} // namespace

TEST(ElfProgramLoaderTest, NamedInEitherWordSizeAndByteOrder)
{
    for (const bool wide : {false, true}) {
        for (const bool bigEndian : {false, true}) {
            ElfImage image;
            image.wide = wide;
            image.bigEndian = bigEndian;
            EXPECT_EQ(loaderOf(image.bytes()), "/lib/ld-test.so.1") << wide << bigEndian;
            // The path ends at its first NUL, as the system reads it.
            image.loader = QByteArray("/lib/ld.so\0tail", 15);
            EXPECT_EQ(loaderOf(image.bytes()), "/lib/ld.so") << wide << bigEndian;
        }
    }
}

TEST(ElfProgramLoaderTest, RealProgramsLoader)
{
    QFile program("/bin/true");
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    const QByteArray loader = ElfProgramLoader::namedIn(program);
    EXPECT_TRUE(loader.startsWith('/')) << loader.toStdString();
    EXPECT_TRUE(QFile::exists(QFile::decodeName(loader))) << loader.toStdString();
}

// Headers that are cut short, malformed or point out of the file name no
// loader, and are read without a fault (the sanitizer build checks the reads).
TEST(ElfProgramLoaderTest, BadHeadersNameNoLoader)
{
    struct Case
    {
        const char* what;
        ElfImage image;
    };
    const auto with = [](auto change) {
        ElfImage image;
        change(image);
        return image;
    };
    const Case cases[] = {
        {"an unknown word size", with([](ElfImage& i) { i.elfClass = 3; })},
        {"a word size of 0xff", with([](ElfImage& i) { i.elfClass = char(0xff); })},
        {"an unknown byte order", with([](ElfImage& i) { i.byteOrder = 3; })},
        {"a wrong table entry size", with([](ElfImage& i) { i.entrySize = 40; })},
        {"no table entries", with([](ElfImage& i) { i.entries = 0; })},
        {"more entries than the file holds", with([](ElfImage& i) { i.entries = 0xffff; })},
        {"a table far beyond the file", with([](ElfImage& i) { i.tableOffset = 0xfffffffffffffff0ULL; })},
        {"a table just past the file's end", with([](ElfImage& i) { i.tableOffset = 4096; })},
        {"a 32-bit table beyond the file", with([](ElfImage& i) {
             i.wide = false;
             i.tableOffset = 0xffffffffULL;
         })},
        {"no loader entry", with([](ElfImage& i) { i.loaderEntryType = 4; })},
        {"a loader path far beyond the file", with([](ElfImage& i) { i.loaderOffset = 0xfffffffffffffff8ULL; })},
        {"a loader path longer than the file", with([](ElfImage& i) { i.loaderLength = 0x7fffffffffffffffULL; })},
        {"a loader path longer than PATH_MAX", with([](ElfImage& i) { i.loader = QByteArray(5000, 'a'); })},
        {"a loader path of one byte", with([](ElfImage& i) { i.loaderLength = 1; })},
        {"a loader path without its NUL", with([](ElfImage& i) { i.closingNul = false; })},
        {"a big-endian path length read as little-endian", with([](ElfImage& i) {
             i.bigEndian = true;
             i.byteOrder = 1;
         })},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loaderOf(c.image.bytes()), QByteArray()) << c.what;
    EXPECT_EQ(loaderOf(QByteArray()), QByteArray());
    EXPECT_EQ(loaderOf("#!/bin/sh\n"), QByteArray());
}

// Every cut of a good program short of its whole loader path names none.
TEST(ElfProgramLoaderTest, EveryCutShortProgramNamesNoLoader)
{
    for (const bool wide : {false, true}) {
        ElfImage image;
        image.wide = wide;
        const QByteArray whole = image.bytes();
        for (qsizetype length = 0; length < whole.size(); ++length)
            EXPECT_EQ(loaderOf(whole.left(length)), QByteArray()) << wide << " cut at " << length;
        EXPECT_EQ(loaderOf(whole), image.loader) << wide;
    }
}
