#pragma once
// Every match of a Perl-style regular expression in a text, as a node set:
// "<Items>", one "<Item res0='...' res1='...' ></Item>" per match (the whole
// match, then each capture group up to the last one that took part), then
// "</Items>". Matching is always multi-line; flags "i" (ignore case) and "s"
// (dot matches line breaks) add to it. Text and pattern are taken as bytes.
// A pattern that does not compile gives an empty node set.
//
// A search that a limit cuts short (PCRE's match limit, its stack limits, or
// a text longer than 2 GB) is never answered as "no match": the root element
// then carries an error attribute naming the limit, <Items error='match limit
// 10000000'>, holding the matches found before it, and a "FAILED" trace names
// the pattern and the limit. Patterns that repeat a group once per byte, like
// (ab)+ or (a|b)*, match texts of well over 64 KB.

#include "YVEUnicodeString.h"

Yve::U8CString YVDBRegExp2Nodeset(const Yve::U8CString& text, const Yve::U8CString& pattern,
                                  const Yve::U8CString& flags);
