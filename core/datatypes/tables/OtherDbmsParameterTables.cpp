// The parameter tables of other DBMSs.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

template <> CDataTypeParamsMapInitializer<12, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(12, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<37, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(37, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<11, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(11, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<38, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(38, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<13, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(13, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<6, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(6, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<15, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(15, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<16, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(16, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<75, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(75, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<35, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(35, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<36, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(36, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<21, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(21, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<34, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(34, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<43, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(43, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<44, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(44, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<32, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(32, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<127, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(127, -1, nullptr, 0);
}
