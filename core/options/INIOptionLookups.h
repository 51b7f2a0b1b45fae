#pragma once
// Lookups over the INI option keys and section names: which values may be
// preprocessed, which sections are common to every DBMS or tied to one, the
// DBMS identity of a target choice, and the read of one option from a file.

#include "YVEUnicodeString.h"
#include "options/INIProfileReader.h"
#include "options/YVOptionInfo.h"
#include "registry/DBVersionInfo.h"

// False for the keys whose values pass unprocessed (exact, case-sensitive).
bool IsAllowedValuePreprocessing(const Yve::U8CString& key);

// Whether the section (any letter case) is one of the common sections.
bool IsSectionCommon(const Yve::U8CString& section);

// Whether the options of the section apply to a DBMS of this kind and subtype
// (subtype -1 arrives with all bits set). A section tied to no DBMS applies
// to every one.
bool IsSectionValid(const Yve::U8CString& section, unsigned long kind, unsigned long subtype);

// Whether the section is that of a target DBMS of this kind and subtype; a
// section tied to no DBMS is never one.
bool IsSectionTarget(const Yve::U8CString& section, unsigned long kind, unsigned long subtype);

// The identity of target choice index with the version text "major.minor";
// choices past the table give no DBMS. info must not be null.
void GetTargetDbmsInfo(unsigned int index, Yve::U8CString version, DB_VERSION_INFO* info);

// Number of target choices the table holds.
constexpr unsigned int kTargetDbmsChoiceCount = 44;

// Reads the option *info describes from iniFile and leaves its value as text
// in value; info must not be null and is not changed. False when the read
// failed (traced); value is then unchanged. The form without a reader uses
// the compatibility layer's INI reads.
bool ReadOption(YVOptionInfo* info, Yve::U8CString& value, Yve::U8CString& iniFile);
bool ReadOption(YVOptionInfo* info, Yve::U8CString& value, Yve::U8CString& iniFile, IINIProfileReader& reader);
