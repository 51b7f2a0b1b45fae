// Benchmark: a 50 MB mixed-script UTF-8 text converted to UTF-16 and back and
// normalised to NFC, against Qt's QString and, when installed, ICU's uconv.
// Prints the times and the ratios (ours / theirs; below 1 means faster).

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "YVETextConversions.h"
#include "YVEUnicodeChar.h"

namespace {

// A floor, not an exact size: the builder stops after the first piece that reaches 52,428,800
// bytes.
constexpr std::size_t kTextBytes = 50u * 1024u * 1024u;

// Appends whole pieces picked by a generator with a fixed seed, so each run of the program
// measures the same bytes. Since no piece is ever cut, the text stays well-formed UTF-8, which the
// byte-for-byte round-trip check in main relies on.
std::string MixedScriptText()
{
    // Latin with precomposed and decomposed accents, Greek, Cyrillic, Arabic,
    // Devanagari, Han, Hangul syllables and jamo, emoji, ASCII punctuation.
    const char* const pieces[] = {
        "The quick brown fox jumps over the lazy dog. ",
        "Voix ambiguë d'un cœur qui, au zéphyr, préfère les jattes de kiwis. ",
        "Cafe\xCC\x81 cre\xCC\x80"
        "me bru\xCC\x82"
        "le\xCC\x81"
        "e, A\xCC\x8A"
        "ngstro\xCC\x88"
        "m. ",
        "Ξεσκεπάζω την ψυχοφθόρα βδελυγμία. ",
        "Съешь же ещё этих мягких французских булок, да выпей чаю. ",
        "نص حكيم له سر قاطع وذو شأن عظيم مكتوب على ثوب أخضر. ",
        "ऋषियों को सताने वाले दुष्ट राक्षसों के राजा रावण का सर्वनाश करने वाले. ",
        "天地玄黄，宇宙洪荒。日月盈昃，辰宿列张。 ",
        "다람쥐 헌 쳇바퀴에 타고파. \xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB. ",
        "\xF0\x9F\x98\x80\xF0\x9F\x8E\x89 \xEF\xAC\x81"
        "nance \xE2\x84\xAB 123-456. ",
    };
    std::string text;
    // The last piece may overshoot the target. Each piece is shorter than 256 bytes, so the margin
    // covers it and the string never reallocates.
    text.reserve(kTextBytes + 256);
    unsigned state = 12345;
    while (text.size() < kTextBytes) {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on; a signed state
        // would overflow with undefined behaviour.
        state = state * 1103515245u + 12345u;
        // The low bits of such a generator repeat with short periods, so the upper 16 choose the
        // piece. The first state is 3554416254; shifted it gives 54236, and modulo 10 that is 6,
        // the Devanagari piece.
        text += pieces[(state >> 16) % (sizeof(pieces) / sizeof(pieces[0]))];
    }
    return text;
}

// Returns the fastest run, which is the one least disturbed by the rest of the system. The work
// runs several times, so it must reset whatever it accumulates; the caller then sees the state
// left by the last run.
double Seconds(const std::function<void()>& work, int repeats = 3)
{
    double best = 1e30;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
        if (d.count() < best)
            best = d.count();
    }
    return best;
}

void Report(const char* what, double ours, double theirs, const char* whom)
{
    std::printf("%-28s ours %7.3f s  %-12s %7.3f s  ratio %5.2f\n", what, ours, whom, theirs, ours / theirs);
}

// The options stay unquoted so that the shell splits them into separate arguments, while the
// quotes keep a path with spaces whole. One run is enough for a comparison that includes process
// start.
double RunUconv(const std::string& args, const std::string& input, const std::string& output)
{
    const std::string command = "uconv " + args + " -o '" + output + "' '" + input + "'";
    return Seconds(
        [&] {
            if (std::system(command.c_str()) != 0)
                std::fprintf(stderr, "uconv failed: %s\n", command.c_str());
        },
        1);
}

} // namespace

int main()
{
    const std::string text = MixedScriptText();
    // Must come before the first output on stdout. With line buffering each result shows up as
    // soon as it is measured, even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("text: %zu bytes of mixed-script UTF-8\n", text.size());

    // UTF-8 -> UTF-16
    std::vector<unsigned char> utf16(text.size() * 2 + 16);
    long utf16Bytes = 0;
    const double oursTo16 = Seconds([&] {
        // The length goes in as the buffer's capacity and comes back as the bytes written, so both
        // lengths are set afresh for each run. Two output bytes per input byte suffice, as no
        // UTF-8 byte yields more than one 16-bit unit.
        long outlen = static_cast<long>(utf16.size());
        long inlen = static_cast<long>(text.size());
        YVDB::UTF8ToUTF16LE(utf16.data(), &outlen, reinterpret_cast<const unsigned char*>(text.data()), &inlen);
        utf16Bytes = outlen;
    });
    QString qtString;
    const double qtTo16 =
        Seconds([&] { qtString = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); });
    // QString counts 16-bit units, hence the doubling. Comparing lengths first keeps memcmp inside
    // both buffers; the byte comparison assumes a little-endian host, since QString holds units in
    // native order.
    if (qtString.size() * 2 != utf16Bytes ||
        std::memcmp(qtString.utf16(), utf16.data(), static_cast<std::size_t>(utf16Bytes)) != 0) {
        std::fprintf(stderr, "UTF-16 results differ from Qt's\n");
        return 1;
    }
    Report("UTF-8 -> UTF-16", oursTo16, qtTo16, "Qt fromUtf8");

    // UTF-16 -> UTF-8
    std::vector<unsigned char> utf8(static_cast<std::size_t>(utf16Bytes) * 2 + 16);
    long utf8Bytes = 0;
    const double oursTo8 = Seconds([&] {
        // A 16-bit unit becomes at most three UTF-8 bytes, so twice the UTF-16 byte count is ample
        // room.
        long outlen = static_cast<long>(utf8.size());
        long inlen = utf16Bytes;
        YVDB::UTF16LEToUTF8(utf8.data(), &outlen, utf16.data(), &inlen);
        utf8Bytes = outlen;
    });
    QByteArray qtUtf8;
    const double qtTo8 = Seconds([&] { qtUtf8 = qtString.toUtf8(); });
    if (static_cast<std::size_t>(utf8Bytes) != text.size() || std::memcmp(utf8.data(), text.data(), text.size()) != 0) {
        std::fprintf(stderr, "UTF-8 round trip lost data\n");
        return 1;
    }
    Report("UTF-16 -> UTF-8", oursTo8, qtTo8, "Qt toUtf8");

    // NFC, UTF-8 in and out (Qt pays its own UTF-16 round trip here).
    char* nfc = nullptr;
    const double oursNfc = Seconds([&] {
        // Frees the previous run's result, null on the first run, so repeats do not pile up
        // buffers. The last result stays alive for the comparison with Qt.
        Yve::utf8_buffer_free(nfc);
        nfc = Yve::utf8_normalize(text.data(), static_cast<std::ptrdiff_t>(text.size()), Yve::NORMALIZE_NFC);
    });
    // QString::normalized grows quadratically on one huge string, so Qt gets the
    // text in 16 KB pieces cut before a space (a starter, so NFC is unchanged).
    std::vector<std::pair<std::size_t, std::size_t>> pieces;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t stop = std::min(text.size(), start + 16384);
        // Moves the cut forward to a space, a byte that never occurs inside a multi-byte sequence.
        // If the next space after 16384 is at 16390, the first piece is (0, 16390) and the second
        // begins with that space.
        while (stop < text.size() && text[stop] != ' ')
            ++stop;
        pieces.emplace_back(start, stop - start);
        start = stop;
    }
    QByteArray qtNfc;
    const double qtNfcRoundTrip = Seconds([&] {
        qtNfc.clear();
        for (const auto& piece : pieces) {
            qtNfc += QString::fromUtf8(text.data() + piece.first, static_cast<qsizetype>(piece.second))
                         .normalized(QString::NormalizationForm_C)
                         .toUtf8();
        }
    });
    // Decoded outside the timed work, so the second Qt figure covers normalisation alone, while
    // ours still includes reading and writing UTF-8.
    std::vector<QString> qtPieces;
    for (const auto& piece : pieces) {
        qtPieces.push_back(QString::fromUtf8(text.data() + piece.first, static_cast<qsizetype>(piece.second)));
    }
    qsizetype normalizedLength = 0;
    const double qtNfcOnly = Seconds([&] {
        normalizedLength = 0;
        for (const QString& piece : qtPieces)
            normalizedLength += piece.normalized(QString::NormalizationForm_C).size();
    });
    if (nfc == nullptr || qtNfc != QByteArray(nfc)) {
        std::fprintf(stderr, "NFC results differ from Qt's (Qt may use a newer Unicode version)\n");
    }
    Report("NFC (UTF-8 -> UTF-8)", oursNfc, qtNfcRoundTrip, "Qt (+UTF-16)");
    Report("NFC vs Qt normalized only", oursNfc, qtNfcOnly, "Qt QString");
    Yve::utf8_buffer_free(nfc);

    // ICU's command-line converter, when it is installed (process start and file I/O included).
    if (std::system("command -v uconv >/dev/null 2>&1") == 0) {
        // mkdtemp overwrites the six X's in place, so the file names can be built only after it
        // succeeds.
        std::string dir = (std::filesystem::temp_directory_path() / "hollisk-bench-XXXXXX").string();
        if (mkdtemp(dir.data()) != nullptr) {
            const std::string in = dir + "/in.txt";
            const std::string out = dir + "/out.txt";
            // The temporary stream is destroyed at the end of this statement, which flushes and
            // closes the file before uconv opens it.
            std::ofstream(in, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
            Report("UTF-8 -> UTF-16 (uconv)", oursTo16, RunUconv("-f utf-8 -t utf-16le", in, out), "uconv");
            Report("NFC (uconv)", oursNfc, RunUconv("-f utf-8 -t utf-8 -x any-nfc", in, out), "uconv");
            // The files go first because rmdir removes only an empty directory.
            std::remove(in.c_str());
            std::remove(out.c_str());
            rmdir(dir.c_str());
        }
    } else {
        std::printf("uconv not installed: ICU comparison skipped\n");
    }
    return 0;
}
