#pragma once
// One target of the target-directions catalogue: a DBMS, a cloud variant of
// one, or an application platform.

#include "app/targetcontrolset.h"

#include <QMap>
#include <QString>

struct TargetDirection
{
    QString dbmsName; // shown to the user
    QString iniDbmsName; // handed to the engine
    bool application = false; // an application platform, not a DBMS
    QString defaultProduct;
    QMap<QString, QString> products; // shown name -> value handed on
    QString defaultVersion;
    QMap<QString, QString> versions; // shown name -> value handed on
    TargetControlSet controls;
    QMap<QString, TargetControlSet> peculiarControls; // product -> its own controls
    QMap<QString, QString> options; // catalogue option -> page field
    QMap<QString, QString> advanced; // catalogue option -> page field
};
