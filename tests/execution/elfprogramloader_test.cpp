#include "execution/elfprogramloader.h"

#include "programwithloader.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdint>

#include <elf.h>

using YvQtTasks::ElfProgramLoader;

namespace {

// The machine of the made programs, one no real system has.
constexpr quint16 kTestMachine = 0x7e57;

// The fields of a small ELF program with one program header table; made
// into bytes by `bytes()`, in either word size and byte order.
struct ElfImage
{
    bool wide = true;
    bool bigEndian = false;
    char elfClass = 0; // 0: from `wide`
    char byteOrder = 0; // 0: from `bigEndian`
    quint16 type = ET_EXEC;
    quint16 machine = kTestMachine;
    quint64 tableOffset = 0; // 0: right after the header
    qint64 entrySize = -1; // -1: the right one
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
        const quint64 size = entrySize >= 0 ? quint64(entrySize) : rightEntrySize();
        put(image, 16, type, 2);
        put(image, 18, machine, 2);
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

// Programs for the test machine in either word size and byte order.
const QList<ElfProgramLoader::Kind> kTestKinds = {
    {ELFCLASS32, ELFDATA2LSB, kTestMachine},
    {ELFCLASS32, ELFDATA2MSB, kTestMachine},
    {ELFCLASS64, ELFDATA2LSB, kTestMachine},
    {ELFCLASS64, ELFDATA2MSB, kTestMachine},
};

QByteArray loaderOf(const QByteArray& bytes, const QList<ElfProgramLoader::Kind>& kinds = kTestKinds)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return "(not opened)";
    return ElfProgramLoader::namedIn(buffer, kinds);
}

QByteArray loaderOfReal(const QByteArray& bytes)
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

// Only a program of a kind the system runs names its loader: the system
// refuses any other by its header before it looks for one.
TEST(ElfProgramLoaderTest, OnlyAProgramTheSystemRunsNamesItsLoader)
{
    const QList<ElfProgramLoader::Kind> system = {{ELFCLASS64, ELFDATA2LSB, kTestMachine}};
    struct Case
    {
        const char* what;
        ElfImage image;
        QByteArray loader;
    };
    const auto with = [](auto change) {
        ElfImage image;
        change(image);
        return image;
    };
    const QByteArray named = ElfImage().loader;
    const Case cases[] = {
        {"the system's own program", ElfImage(), named},
        {"a position-independent program", with([](ElfImage& i) { i.type = ET_DYN; }), named},
        {"another machine", with([](ElfImage& i) { i.machine = EM_AARCH64; }), ""},
        {"another word size", with([](ElfImage& i) { i.wide = false; }), ""},
        {"another byte order", with([](ElfImage& i) { i.bigEndian = true; }), ""},
        {"a relocatable object", with([](ElfImage& i) { i.type = ET_REL; }), ""},
        {"a core file", with([](ElfImage& i) { i.type = ET_CORE; }), ""},
        {"no file type", with([](ElfImage& i) { i.type = ET_NONE; }), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loaderOf(c.image.bytes(), system).toStdString(), c.loader.toStdString()) << c.what;
    EXPECT_EQ(loaderOf(ElfImage().bytes(), {}).toStdString(), "") << "a system of no known kind";
}

// This system's real program names its loader; the same program marked for
// another machine, as no program or with table entries of the wrong size
// names none, as the system never looks for the loader of such a file.
TEST(ElfProgramLoaderTest, RealProgramNamesItsLoaderOnlyAsTheSystemRunsIt)
{
    QFile file("/bin/true");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray program = file.readAll();
    const QByteArray loader = loaderOfReal(program);
    ASSERT_TRUE(loader.startsWith('/')) << loader.toStdString();
    const bool wide = program.at(EI_CLASS) == ELFCLASS64;
    struct Case
    {
        const char* what;
        ElfHeaderField field;
        quint16 value;
        QByteArray loader;
    };
    const Case cases[] = {
        {"a fixed-address program", ElfHeaderField::Type, ET_EXEC, loader},
        {"AArch64", ElfHeaderField::Machine, EM_AARCH64, ""},
        {"RISC-V", ElfHeaderField::Machine, EM_RISCV, ""},
        {"PowerPC64", ElfHeaderField::Machine, EM_PPC64, ""},
        {"a relocatable object", ElfHeaderField::Type, ET_REL, ""},
        {"table entries of the other word size", ElfHeaderField::ProgramHeaderEntrySize,
         quint16(wide ? sizeof(Elf32_Phdr) : sizeof(Elf64_Phdr)), ""},
        {"table entries larger than needed", ElfHeaderField::ProgramHeaderEntrySize, 64, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loaderOfReal(withElfHeaderField(program, c.field, c.value)).toStdString(), c.loader.toStdString())
            << c.what;
}

// This machine's 32-bit program, which its 64-bit system runs too, names
// its loader like a 64-bit one: the system looks for it to start the
// program. A 32-bit program of another machine names none.
TEST(ElfProgramLoaderTest, ThisMachines32BitProgramNamesItsLoader)
{
    if (ownMachine32() == EM_NONE)
        GTEST_SKIP() << "this machine's system runs no 32-bit programs of another kind";
    const QByteArray loader = "/lib/ld-linux.so.2";
    EXPECT_EQ(loaderOfReal(program32WithLoader(loader, ownMachine32())).toStdString(), loader.toStdString());
    EXPECT_EQ(loaderOfReal(program32WithLoader(loader, EM_MIPS)).toStdString(), "");
    EXPECT_EQ(loaderOfReal(program32WithLoader(loader, EM_PPC)).toStdString(), "");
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
        {"a table entry size of 0", with([](ElfImage& i) { i.entrySize = 0; })},
        {"the 32-bit table entry size in a 64-bit program", with([](ElfImage& i) { i.entrySize = 32; })},
        {"the 64-bit table entry size in a 32-bit program", with([](ElfImage& i) {
             i.wide = false;
             i.entrySize = 56;
         })},
        {"a table entry size beyond the table", with([](ElfImage& i) { i.entrySize = 4096; })},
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
