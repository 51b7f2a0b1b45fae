#!/usr/bin/env python3
"""Generate the Unicode 13.0 character tables of the utility library.

Source: the Unicode Character Database installed by the Debian package
`unicode-data` under /usr/share/unicode (UCD 15.0.0). Every code point that
DerivedAge.txt does not date at Unicode 13.0 or earlier is treated as
unassigned, so the tables describe Unicode 13.0 (U+1FAE0, added in 14.0, is
unassigned here).

Files read: DerivedAge.txt, UnicodeData.txt, SpecialCasing.txt, CaseFolding.txt,
DerivedNormalizationProps.txt and, for the test fixture, NormalizationTest.txt.bz2.

Outputs (committed; rerun after changing this script):
  Sources/Libraries/Static/YVEnvironment/YVEUnicodeTables.h
  Sources/Libraries/Static/YVEnvironment/YVEUnicodeTables.cpp
  tests/yvenv/data/NormalizationTest-13.0-subset.txt

Usage: tools/gen_unicode_tables.py [--ucd DIR] [--repo DIR]
Python 3 standard library only.
"""

import argparse
import bz2
import os
import re
import sys

TARGET_AGE = (13, 0)

CATEGORIES = ["Cc", "Cf", "Cn", "Co", "Cs", "Ll", "Lm", "Lo", "Lt", "Lu",
              "Mc", "Me", "Mn", "Nd", "Nl", "No", "Pc", "Pd", "Pe", "Pf",
              "Pi", "Po", "Ps", "Sc", "Sk", "Sm", "So", "Zl", "Zp", "Zs"]
CAT = {name: i for i, name in enumerate(CATEGORIES)}

PART1_END = 0x31400          # U+0000..U+313FF
PART2_START = 0xE0000        # U+E0000..U+10FFFF
PART1_PAGES = PART1_END >> 8
PART2_PAGES = (0x110000 - PART2_START) >> 8
PAGE_LIMIT = 10000           # category and attribute page entries
CCLASS_PAGE_LIMIT = 4352     # combining-class page entries
COMPOSE_END = 0x11A00        # composition index covers U+0000..U+119FF

SBASE, LBASE, VBASE, TBASE = 0xAC00, 0x1100, 0x1161, 0x11A7
LCOUNT, VCOUNT, TCOUNT = 19, 21, 28
NCOUNT = VCOUNT * TCOUNT
SCOUNT = LCOUNT * NCOUNT


def parse_ranges(line):
    field = line.split(";")[0].strip()
    if ".." in field:
        a, b = field.split("..")
        return int(a, 16), int(b, 16)
    return int(field, 16), int(field, 16)


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if line:
                yield line


def header_version(path):
    with open(path, encoding="utf-8") as f:
        first = f.readline().strip()
    m = re.match(r"#\s*(\S+)-(\d+\.\d+\.\d+)\.txt", first)
    return m.group(2) if m else "unknown"


class Ucd:
    def __init__(self, ucd_dir):
        self.dir = ucd_dir
        self.version = header_version(self.path("DerivedAge.txt"))
        self.assigned = bytearray(0x110000)
        for line in read_lines(self.path("DerivedAge.txt")):
            lo, hi = parse_ranges(line)
            age = tuple(int(x) for x in line.split(";")[1].strip().split("."))
            if age <= TARGET_AGE:
                for cp in range(lo, hi + 1):
                    self.assigned[cp] = 1

        self.category = bytearray([CAT["Cn"]]) * 0x110000
        self.ccc = bytearray(0x110000)
        self.decomp = {}        # cp -> (is_compat, [cps]) one level, as listed
        self.upper = {}
        self.lower = {}
        self.title = {}
        self.digit = {}
        range_start = None
        with open(self.path("UnicodeData.txt"), encoding="utf-8") as f:
            for raw in f:
                fields = raw.rstrip("\n").split(";")
                cp = int(fields[0], 16)
                name = fields[1]
                if name.endswith(", First>"):
                    range_start = cp
                    continue
                if name.endswith(", Last>"):
                    cps = range(range_start, cp + 1)
                else:
                    cps = (cp,)
                for c in cps:
                    if not self.assigned[c]:
                        continue
                    self.category[c] = CAT[fields[2]]
                    self.ccc[c] = int(fields[3])
                    if fields[5]:
                        parts = fields[5].split()
                        compat = parts[0].startswith("<")
                        if compat:
                            parts = parts[1:]
                        self.decomp[c] = (compat, [int(p, 16) for p in parts])
                    if fields[6]:
                        self.digit[c] = int(fields[6])
                    if fields[12]:
                        self.upper[c] = int(fields[12], 16)
                    if fields[13]:
                        self.lower[c] = int(fields[13], 16)
                    if fields[14]:
                        self.title[c] = int(fields[14], 16)

        # Unconditional full case mappings.
        self.special = {}       # cp -> (lower, title, upper) lists
        for line in read_lines(self.path("SpecialCasing.txt")):
            fields = [x.strip() for x in line.split(";")]
            if len(fields) > 4 and fields[4]:
                continue            # language or context condition
            cp = int(fields[0], 16)
            if not self.assigned[cp]:
                continue
            conv = lambda s: [int(x, 16) for x in s.split()]
            self.special[cp] = (conv(fields[1]), conv(fields[2]), conv(fields[3]))

        self.full_fold = {}     # statuses C and F
        for line in read_lines(self.path("CaseFolding.txt")):
            fields = [x.strip() for x in line.split(";")]
            cp = int(fields[0], 16)
            if fields[1] in ("C", "F") and self.assigned[cp]:
                self.full_fold[cp] = [int(x, 16) for x in fields[2].split()]

        self.comp_excl = set()
        for line in read_lines(self.path("DerivedNormalizationProps.txt")):
            if line.split(";")[1].strip() == "Full_Composition_Exclusion":
                lo, hi = parse_ranges(line)
                self.comp_excl.update(range(lo, hi + 1))

    def path(self, name):
        return os.path.join(self.dir, name)

    # Full (recursive) decompositions, Hangul syllables included.
    def full_decomposition(self, cp, compat):
        if SBASE <= cp < SBASE + SCOUNT:
            s = cp - SBASE
            out = [LBASE + s // NCOUNT, VBASE + (s % NCOUNT) // TCOUNT]
            if s % TCOUNT:
                out.append(TBASE + s % TCOUNT)
            return out
        d = self.decomp.get(cp)
        if d is None or (d[0] and not compat):
            return [cp]
        out = []
        for c in d[1]:
            out.extend(self.full_decomposition(c, compat))
        return out


def utf8(cps):
    return "".join(chr(c) for c in cps).encode("utf-8")


def c_string(data):
    """Bytes as a C string literal body (octal escapes, safe against hex run-on)."""
    out = []
    for b in data:
        if 0x20 <= b < 0x7F and chr(b) not in '"\\?':
            out.append(chr(b))
        else:
            out.append("\\%03o" % b)
    return "".join(out)


def two_stage(values, default, limit):
    """Pages of 256 values; uniform pages become limit + value."""
    blocks = []
    block_index = {}
    part1, part2 = [], []

    def page_entry(page):
        chunk = tuple(values(page * 256 + i) for i in range(256))
        if all(v == chunk[0] for v in chunk) and chunk[0] + limit <= 0xFFFF:
            return limit + chunk[0]
        if chunk not in block_index:
            block_index[chunk] = len(blocks)
            blocks.append(chunk)
        assert len(blocks) < limit
        return block_index[chunk]

    for page in range(PART1_PAGES):
        part1.append(page_entry(page))
    for page in range(PART2_PAGES):
        part2.append(page_entry((PART2_START >> 8) + page))
    return blocks, part1, part2


def fmt_array(values, per_line, width=0):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append("  " + ", ".join(
            ("0x%0*X" % (width, v)) if width else str(v)
            for v in values[i:i + per_line]) + ",")
    return "\n".join(lines)


def generate(ucd, out_h, out_cpp):
    src = "Unicode Character Database %s (Debian unicode-data, /usr/share/unicode), " \
          "filtered by DerivedAge.txt to code points assigned in Unicode %d.%d" % (
              ucd.version, TARGET_AGE[0], TARGET_AGE[1])

    # Special casing pool; attribute values refer into it.
    special_pool = bytearray()
    special_offset = {}
    for cp in sorted(ucd.special):
        cat = CATEGORIES[ucd.category[cp]]
        lower, title, upper = ucd.special[cp]
        if cat == "Lu":
            simple = ucd.lower.get(cp)
            differs = lower != [simple if simple is not None else cp]
        elif cat == "Ll":
            simple = ucd.upper.get(cp)
            differs = upper != [simple if simple is not None else cp] or \
                title != [ucd.title.get(cp, simple if simple is not None else cp)]
        elif cat == "Lt":
            simple = ucd.lower.get(cp)
            differs = upper != [ucd.upper.get(cp, cp)] or lower != [ucd.lower.get(cp, cp)]
        else:
            continue
        if not differs:
            continue
        special_offset[cp] = len(special_pool)
        special_pool += (utf8([simple]) if simple is not None else b"") + b"\0"
        for seq in (upper, lower, title):
            special_pool += utf8(seq) + b"\0"

    def attribute(cp):
        cat = CATEGORIES[ucd.category[cp]]
        if cp in special_offset:
            return 0x1000000 + special_offset[cp]
        if cat == "Lu":
            return ucd.lower.get(cp, 0)
        if cat == "Ll":
            return ucd.upper.get(cp, 0)
        if cat == "Nd":
            return ucd.digit.get(cp, 0)
        return 0

    def category(cp):
        return ucd.category[cp]

    def cclass(cp):
        return ucd.ccc[cp]

    type_blocks, type_p1, type_p2 = two_stage(category, CAT["Cn"], PAGE_LIMIT)
    attr_blocks, attr_p1, attr_p2 = two_stage(attribute, 0, PAGE_LIMIT)
    cc_blocks, cc_p1, cc_p2 = two_stage(cclass, 0, CCLASS_PAGE_LIMIT)

    titles = [cp for cp in range(0x110000) if CATEGORIES[ucd.category[cp]] == "Lt"]
    title_rows = [(cp, ucd.upper.get(cp, 0), ucd.lower.get(cp, 0)) for cp in titles]

    # Case folding entries where the full folding is not what the library's
    # lower-case lookup gives (it maps letters of categories Lu and Lt only).
    def library_lower(cp):
        if CATEGORIES[ucd.category[cp]] in ("Lu", "Lt"):
            return ucd.lower.get(cp, cp)
        return cp

    # Letters that fold to themselves while having a lower-case mapping (the
    # Cherokee capitals fold to upper case) are listed too, so that a letter
    # and its lower-case form always fold alike.
    fold_rows = []
    for cp in range(0xB5, 0xFB18):
        if ucd.assigned[cp]:
            fold = ucd.full_fold.get(cp, [cp])
            if fold != [library_lower(cp)]:
                data = utf8(fold)
                assert len(data) < 8 and cp <= 0xFFFF
                fold_rows.append((cp, data))

    # Decompositions: canonical and compatibility, fully expanded.
    pool = bytearray()
    pool_index = {}

    def pool_add(data):
        if data not in pool_index:
            pool_index[data] = len(pool)
            pool.extend(data + b"\0")
        return pool_index[data]

    decomp_rows = []
    for cp in sorted(ucd.decomp):
        canon = ucd.full_decomposition(cp, False)
        compat = ucd.full_decomposition(cp, True)
        c_off = pool_add(utf8(canon)) if canon != [cp] else 0xFFFF
        k_off = pool_add(utf8(compat)) if compat != canon else 0xFFFF
        decomp_rows.append((cp, c_off, k_off))
    assert len(pool) < 0xFFFF, len(pool)

    # Primary composites.
    pairs = {}
    for cp, (compat, parts) in ucd.decomp.items():
        if compat or len(parts) != 2 or cp in ucd.comp_excl:
            continue
        assert parts[0] < COMPOSE_END and parts[1] < COMPOSE_END, hex(cp)
        pairs[(parts[0], parts[1])] = cp
    firsts = {}
    seconds = {}
    for (a, b), c in pairs.items():
        firsts.setdefault(a, []).append((b, c))
        seconds.setdefault(b, []).append((a, c))
    assert not set(firsts) & set(seconds), "a code point is both first and second"
    multi_first = sorted(a for a in firsts if len(firsts[a]) > 1)
    single_first = sorted(a for a in firsts if len(firsts[a]) == 1)
    multi_second = sorted(b for b in seconds if len(seconds[b]) > 1)
    single_second = sorted(b for b in seconds if len(seconds[b]) == 1)
    first_start = 1
    first_single_start = first_start + len(multi_first)
    second_start = first_single_start + len(single_first)
    second_single_start = second_start + len(multi_second)
    compose_last = second_single_start + len(single_second)
    assert compose_last < 0xFFFF
    compose_index = {}
    for i, a in enumerate(multi_first):
        compose_index[a] = first_start + i
    for i, a in enumerate(single_first):
        compose_index[a] = first_single_start + i
    for i, b in enumerate(multi_second):
        compose_index[b] = second_start + i
    for i, b in enumerate(single_second):
        compose_index[b] = second_single_start + i
    col = {b: i for i, b in enumerate(multi_second)}
    matrix = []
    for a in multi_first:
        row = [0] * len(multi_second)
        for b, c in firsts[a]:
            if b in col:        # otherwise found through the second's single entry
                row[col[b]] = c
        matrix.append(row)
    compose_blocks = []
    compose_block_index = {}
    compose_pages = []
    for page in range(COMPOSE_END >> 8):
        chunk = tuple(compose_index.get(page * 256 + i, 0) for i in range(256))
        if not any(chunk):
            compose_pages.append(0xFFFF)
            continue
        if chunk not in compose_block_index:
            compose_block_index[chunk] = len(compose_blocks)
            compose_blocks.append(chunk)
        compose_pages.append(compose_block_index[chunk])

    banner = ("// clang-format off\n"
              "// Generated by tools/gen_unicode_tables.py from the\n"
              "// %s.\n// Do not edit by hand: change the script and run it again.\n" % src)

    h = []
    h.append(banner)
    h.append("#pragma once\n\n#include <cstdint>\n\nnamespace Yve {\n")
    h.append('// Where the tables come from, for diagnostics.\nextern const char kUnicodeTablesSource[];\n')
    h.append("constexpr std::uint32_t kUnicodePart1End = 0x%X;\n" % PART1_END)
    h.append("constexpr std::uint32_t kUnicodePart2Start = 0x%X;\n" % PART2_START)
    h.append("constexpr std::uint16_t kUnicodePageLimit = %d;\n" % PAGE_LIMIT)
    h.append("constexpr std::uint16_t kCombiningClassPageLimit = %d;\n" % CCLASS_PAGE_LIMIT)
    h.append("constexpr int kUnicodePart1Pages = %d;\n" % PART1_PAGES)
    h.append("constexpr int kUnicodePart2Pages = %d;\n\n" % PART2_PAGES)
    h.append("extern const std::uint8_t type_data[%d][256];\n" % len(type_blocks))
    h.append("extern const std::uint16_t type_table_part1[%d];\n" % PART1_PAGES)
    h.append("extern const std::uint16_t type_table_part2[%d];\n\n" % PART2_PAGES)
    h.append("extern const std::uint32_t attr_data[%d][256];\n" % len(attr_blocks))
    h.append("extern const std::uint16_t attr_table_part1[%d];\n" % PART1_PAGES)
    h.append("extern const std::uint16_t attr_table_part2[%d];\n\n" % PART2_PAGES)
    h.append("extern const std::uint8_t cclass_data[%d][256];\n" % len(cc_blocks))
    h.append("extern const std::uint16_t combining_class_table_part1[%d];\n" % PART1_PAGES)
    h.append("extern const std::uint16_t combining_class_table_part2[%d];\n\n" % PART2_PAGES)
    h.append("// {title-case letter, upper-case mapping or 0, lower-case mapping or 0}\n")
    h.append("constexpr int kTitleTableSize = %d;\n" % len(title_rows))
    h.append("extern const std::uint32_t title_table[kTitleTableSize][3];\n\n")
    h.append("// Entries: simple mapping, full upper, full lower, full title; each NUL-terminated.\n")
    h.append("constexpr std::uint32_t kSpecialCaseAttributeBase = 0x1000000;\n")
    h.append("extern const char special_case_table[%d];\n\n" % (len(special_pool) + 1))
    h.append("struct CaseFoldEntry {\n  std::uint16_t ch;\n  char data[8];\n};\n")
    h.append("constexpr int kCaseFoldTableSize = %d;\n" % len(fold_rows))
    h.append("extern const CaseFoldEntry casefold_table[kCaseFoldTableSize];\n\n")
    h.append("struct DecompositionEntry {\n  std::uint32_t ch;\n  std::uint16_t canon_offset;\n"
             "  std::uint16_t compat_offset;\n};\n")
    h.append("constexpr std::uint16_t kNoDecomposition = 0xFFFF;\n")
    h.append("constexpr int kDecompositionTableSize = %d;\n" % len(decomp_rows))
    h.append("extern const DecompositionEntry decomp_table[kDecompositionTableSize];\n")
    h.append("extern const char decomp_expansion_string[%d];\n\n" % (len(pool) + 1))
    h.append("// Composition index values: 0 none, then the four ranges below.\n")
    h.append("constexpr std::uint32_t kComposeEnd = 0x%X;\n" % COMPOSE_END)
    h.append("constexpr std::uint16_t kComposeNoPage = 0xFFFF;\n")
    h.append("constexpr std::uint16_t kComposeFirstStart = %d;\n" % first_start)
    h.append("constexpr std::uint16_t kComposeFirstSingleStart = %d;\n" % first_single_start)
    h.append("constexpr std::uint16_t kComposeSecondStart = %d;\n" % second_start)
    h.append("constexpr std::uint16_t kComposeSecondSingleStart = %d;\n" % second_single_start)
    h.append("constexpr std::uint16_t kComposeTableLast = %d;\n" % compose_last)
    h.append("extern const std::uint16_t compose_table[%d];\n" % len(compose_pages))
    h.append("extern const std::uint16_t compose_data[%d][256];\n" % len(compose_blocks))
    h.append("// {partner, composite}\n")
    h.append("extern const std::uint32_t compose_first_single[%d][2];\n" % max(1, len(single_first)))
    h.append("extern const std::uint32_t compose_second_single[%d][2];\n" % max(1, len(single_second)))
    h.append("extern const std::uint32_t compose_array[%d][%d];\n\n" % (len(multi_first), len(multi_second)))
    h.append("}  // namespace Yve\n")

    c = []
    c.append(banner)
    c.append('#include "YVEUnicodeTables.h"\n\nnamespace Yve {\n\n')
    c.append('const char kUnicodeTablesSource[] = "%s";\n\n' % src)

    def emit_blocks(name, ctype, blocks, width):
        c.append("const %s %s[%d][256] = {\n" % (ctype, name, len(blocks)))
        for block in blocks:
            c.append("{\n" + fmt_array(list(block), 16 if width <= 2 else 8, width) + "\n},\n")
        c.append("};\n\n")

    def emit_list(name, ctype, values, per_line=12, width=0):
        c.append("const %s %s[%d] = {\n%s\n};\n\n" % (ctype, name, len(values),
                                                  fmt_array(values, per_line, width)))

    emit_blocks("type_data", "std::uint8_t", type_blocks, 0)
    emit_list("type_table_part1", "std::uint16_t", type_p1)
    emit_list("type_table_part2", "std::uint16_t", type_p2)
    emit_blocks("attr_data", "std::uint32_t", attr_blocks, 4)
    emit_list("attr_table_part1", "std::uint16_t", attr_p1)
    emit_list("attr_table_part2", "std::uint16_t", attr_p2)
    emit_blocks("cclass_data", "std::uint8_t", cc_blocks, 0)
    emit_list("combining_class_table_part1", "std::uint16_t", cc_p1)
    emit_list("combining_class_table_part2", "std::uint16_t", cc_p2)

    c.append("const std::uint32_t title_table[kTitleTableSize][3] = {\n")
    for row in title_rows:
        c.append("  {0x%04X, 0x%04X, 0x%04X},\n" % row)
    c.append("};\n\n")

    c.append("const char special_case_table[%d] =\n" % (len(special_pool) + 1))
    offsets = sorted(special_offset.values()) + [len(special_pool)]
    for a, b in zip(offsets, offsets[1:]):
        c.append('  "%s"  // %d\n' % (c_string(special_pool[a:b]), a))
    c.append("  ;\n\n")

    c.append("const CaseFoldEntry casefold_table[kCaseFoldTableSize] = {\n")
    for cp, data in fold_rows:
        c.append('  {0x%04X, "%s"},\n' % (cp, c_string(data)))
    c.append("};\n\n")

    c.append("const DecompositionEntry decomp_table[kDecompositionTableSize] = {\n")
    for row in decomp_rows:
        c.append("  {0x%05X, 0x%04X, 0x%04X},\n" % row)
    c.append("};\n\n")
    c.append("const char decomp_expansion_string[%d] =\n" % (len(pool) + 1))
    starts = sorted(pool_index.values()) + [len(pool)]
    line = ""
    for a, b in zip(starts, starts[1:]):
        piece = c_string(pool[a:b])
        if len(line) + len(piece) > 90:
            c.append('  "%s"\n' % line)
            line = ""
        line += piece
    if line:
        c.append('  "%s"\n' % line)
    c.append("  ;\n\n")

    emit_list("compose_table", "std::uint16_t", compose_pages)
    emit_blocks("compose_data", "std::uint16_t", compose_blocks, 0)
    c.append("const std::uint32_t compose_first_single[%d][2] = {\n" % max(1, len(single_first)))
    for a in single_first:
        c.append("  {0x%04X, 0x%04X},\n" % firsts[a][0])
    c.append("};\n\n")
    c.append("const std::uint32_t compose_second_single[%d][2] = {\n" % max(1, len(single_second)))
    for b in single_second:
        c.append("  {0x%04X, 0x%04X},\n" % seconds[b][0])
    c.append("};\n\n")
    c.append("const std::uint32_t compose_array[%d][%d] = {\n" % (len(multi_first), len(multi_second)))
    for row in matrix:
        c.append("  {" + ", ".join("0x%X" % v if v else "0" for v in row) + "},\n")
    c.append("};\n\n}  // namespace Yve\n")

    with open(out_h, "w", encoding="utf-8") as f:
        f.write("".join(h))
    with open(out_cpp, "w", encoding="utf-8") as f:
        f.write("".join(c))
    print("categories: %d blocks; attributes: %d blocks; classes: %d blocks" %
          (len(type_blocks), len(attr_blocks), len(cc_blocks)))
    print("title rows %d, special entries %d (%d bytes), fold rows %d" %
          (len(title_rows), len(special_offset), len(special_pool), len(fold_rows)))
    print("decomposition rows %d (first U+%04X, last U+%04X), pool %d bytes" %
          (len(decomp_rows), decomp_rows[0][0], decomp_rows[-1][0], len(pool)))
    print("composites %d: firsts %d+%d, seconds %d+%d, index blocks %d" %
          (len(pairs), len(multi_first), len(single_first), len(multi_second),
           len(single_second), len(compose_blocks)))


def generate_fixture(ucd, out_path):
    """NormalizationTest lines whose code points are all assigned in 13.0."""
    kept = dropped = 0
    out = ["# NormalizationTest-%s lines restricted to code points assigned in Unicode %d.%d.\n"
           % (ucd.version, TARGET_AGE[0], TARGET_AGE[1]),
           "# Generated by tools/gen_unicode_tables.py from %s.\n"
           % ucd.path("NormalizationTest.txt.bz2"),
           "# Columns: source; NFC; NFD; NFKC; NFKD (code points in hex).\n"]
    with bz2.open(ucd.path("NormalizationTest.txt.bz2"), "rt", encoding="utf-8") as f:
        for raw in f:
            if raw.startswith("@"):
                out.append(raw.split("#")[0].strip() + "\n")
                continue
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            cols = [c.split() for c in line.split(";")[:5]]
            cps = [int(x, 16) for col in cols for x in col]
            if all(ucd.assigned[cp] and ucd.category[cp] != CAT["Cn"] for cp in cps):
                out.append(";".join(" ".join(col) for col in cols) + "\n")
                kept += 1
            else:
                dropped += 1
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("".join(out))
    print("normalisation fixture: %d lines kept, %d dropped" % (kept, dropped))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ucd", default="/usr/share/unicode")
    parser.add_argument("--repo", default=os.path.dirname(here))
    args = parser.parse_args()
    ucd = Ucd(args.ucd)
    lib = os.path.join(args.repo, "Sources/Libraries/Static/YVEnvironment")
    generate(ucd, os.path.join(lib, "YVEUnicodeTables.h"), os.path.join(lib, "YVEUnicodeTables.cpp"))
    data_dir = os.path.join(args.repo, "tests/yvenv/data")
    os.makedirs(data_dir, exist_ok=True)
    generate_fixture(ucd, os.path.join(data_dir, "NormalizationTest-13.0-subset.txt"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
