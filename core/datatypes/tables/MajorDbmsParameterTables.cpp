// The parameter tables of major DBMSs.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

template <> CDataTypeParamsMapInitializer<14, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(14, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<0, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(0, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<0, 2>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(0, 2, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<1, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(1, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<2, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(2, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<4, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(4, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<4, 1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(4, 1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<5, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(5, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<130, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(130, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<5, 1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(5, 1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<50, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(50, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<42, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(42, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<88, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(88, -1, nullptr, 0);
}
