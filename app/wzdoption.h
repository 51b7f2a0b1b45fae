#pragma once
// One row of the option catalogue: a wizard name tied to an engine INI key.

#include <QString>

struct WzdOption
{
    QString wzdName;
    QString dataType; // "STR", "BOOL", "INT" or "UINT"; only "BOOL" changes the written text
    QString defaultValue;
    QString value; // set by a page; empty until then
    QString cmdLineName; // engine switch without its slash, or "NULL"
    QString iniSection;
    QString iniName; // "NULL": never written
    bool enabled = false; // rows read from the catalogue are enabled
};
