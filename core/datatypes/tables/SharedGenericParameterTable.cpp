// The parameter tables of the source kinds that share one generic table.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

template <> CDataTypeParamsMapInitializer<22, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(22, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<23, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(23, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<24, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(24, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<25, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(25, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<26, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(26, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<29, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(29, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<84, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(84, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<85, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(85, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<86, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(86, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<87, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(87, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<89, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(89, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<80, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(80, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<106, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(106, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<90, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(90, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<91, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(91, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<92, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(92, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<114, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(114, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<93, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(93, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<95, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(95, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<96, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(96, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<97, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(97, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<98, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(98, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<99, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(99, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<107, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(107, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<100, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(100, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<33, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(33, -1, nullptr, 0);
}
