#pragma once
// The SQL converter plug-in ("libYVDBSQLConverter.so"); nothing but its
// lifetime is used here.

#include "plugins/IYVDBSQLConverter.h"

class IYVDBSQLConverter2 : public IYVDBSQLConverter
{
};
