// The parameter tables of Informix, Progress and the 4GL tools.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

template <> CDataTypeParamsMapInitializer<71, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(71, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<7, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(7, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<70, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(70, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<118, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(118, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<74, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(74, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<72, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(72, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<73, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(73, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<105, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(105, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<125, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(125, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<126, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(126, -1, nullptr, 0);
}
