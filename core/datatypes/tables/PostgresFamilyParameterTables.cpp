// The parameter tables of the PostgreSQL family.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

template <> CDataTypeParamsMapInitializer<58, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(58, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<8, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(8, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<39, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(39, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<10, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(10, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<9, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(9, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<9, 0>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(9, 0, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<9, 1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(9, 1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<30, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(30, -1, nullptr, 0);
}
