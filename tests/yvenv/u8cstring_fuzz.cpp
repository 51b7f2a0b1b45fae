// libFuzzer target: every U8CString member on arbitrary bytes. Positions are
// checked against the definition of code-point starts; the sanitizers catch
// any read or write outside the text.

#include "YVEUnicodeString.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Aborts instead of using assert, so the checks also work when NDEBUG is defined and libFuzzer
// records the input as a crash.
void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A single byte would make the modulo below divide by zero.
    if (size < 2)
        return 0;
    // First byte: where the text ends and the operand begins.
    const size_t split = 1 + data[0] % (size - 1);
    // With 6 bytes and a first byte of 7, split is 1 + 7 % 5 = 3: the text gets bytes 1 and 2, the
    // operand bytes 3 to 5.
    const std::string text(reinterpret_cast<const char*>(data + 1), split - 1);
    const std::string operand(reinterpret_cast<const char*>(data + split), size - split);
    // The members below take C strings, which end at the first NUL.
    const std::string operandText = operand.substr(0, operand.find('\0'));

    // Byte 0 always starts a code point, even a continuation byte. The end offset is added last,
    // so starts[length] is valid and is the terminator.
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if (i == 0 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(text.size());
    const int length = static_cast<int>(starts.size()) - 1;

    Yve::U8CString s(text);
    check(s.GetLength() == length);
    // Random order driven by the operand, then both sweeps.
    for (unsigned char b : operand) {
        const int index = length ? b % (length + 1) : 0;
        check(s.GetUTF8At(index).second == s.c_str() + starts[index]);
    }
    for (int i = 0; i <= length; ++i)
        check(s.GetUTF8At(i).second == s.c_str() + starts[i]);
    for (int i = length; i >= 0; --i)
        check(s.GetUTF8At(i).second == s.c_str() + starts[i]);

    const int at = operand.empty() ? 0 : static_cast<signed char>(operand[0]);
    const int found = s.Find(operandText.c_str(), at);
    check(found >= -1 && found <= length);
    s.ReverseFind(operandText.c_str());
    s.FindOneOf(operandText.c_str());
    s.ReverseFindOneOf(operandText.c_str(), at);
    check(s.Mid(at, 3).GetByteLength() <= text.size());
    check(s.Left(at).GetByteLength() <= text.size());
    check(s.Right(at).GetByteLength() <= text.size());
    int position = 0;
    // Tokenize may leave position unchanged when there are no delimiters, so the loop needs its
    // own limit.
    for (int guard = 0; guard < 64 && position >= 0; ++guard)
        s.Tokenize(operandText.c_str(), position);

    Yve::U8CString edited(text);
    edited.Insert(at, operandText.c_str());
    edited.Delete(at, 2);
    edited.Replace(operandText.c_str(), "x");
    edited.Trim().Trim(operandText.c_str()).TrimLeft("a").TrimRight("\xE2\x82\xAC");
    edited.MakeUpper().MakeLower().MakeReverse();
    edited.GetLength();

    Yve::U8CString reversed(text);
    reversed.MakeReverse();
    check(reversed.GetByteLength() == text.size());

    Yve::U8CString appended(text);
    // Asking for the length first means the appends work on a string that may have cached it.
    // Adding lengths would be wrong: "a" and "\x82" have length 1 each, but joined they still have
    // length 1.
    appended.GetLength();
    appended.AppendImpl(operandText.c_str(), at);
    appended += operandText.c_str();
    check(appended.GetLength() == Yve::U8CString(appended.bytes()).GetLength());
    return 0;
}
