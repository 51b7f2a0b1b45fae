#include "options/INIProfileReader.h"

#include "YVECompat.h"

void CCompatINIProfileReader::GetString(const Yve::U8CString& section, const Yve::U8CString& key,
                                        const Yve::U8CString& defaultValue, Yve::U8CString& result,
                                        const Yve::U8CString& file)
{
    Yve::Compat::GetPrivateProfileString(section, key, defaultValue, result, file);
}

int CCompatINIProfileReader::GetInt(const Yve::U8CString& section, const Yve::U8CString& key, int defaultValue,
                                    const Yve::U8CString& file)
{
    return Yve::Compat::GetPrivateProfileInt(section, key, defaultValue, file);
}
