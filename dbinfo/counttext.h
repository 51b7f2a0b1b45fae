#pragma once
// A text with a count, in the plural forms of the person's language. English
// has no catalogue, so its singular is a source text of its own: `one` says
// exactly 1, `many` (with %Ln) every other count, which a catalogue gives in
// its language's forms (Russian's for 21, 101, ... too). Both are marked
// with QT_TR_NOOP and QT_TR_N_NOOP (or their QT_TRANSLATE_ forms) and `tr` is
// the tr() of their context.

#include <QString>

#include <algorithm>
#include <climits>

using TrFunction = QString (*)(const char* sourceText, const char* disambiguation, int n);

inline QString countText(TrFunction tr, qsizetype count, const char* one, const char* many)
{
    return count == 1 ? tr(one, nullptr, -1) : tr(many, nullptr, int(std::min<qsizetype>(count, INT_MAX)));
}
