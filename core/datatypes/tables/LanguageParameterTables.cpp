// The parameter tables of programming and legacy languages.
// Rows are constant data, transcribed as given; a table without rows yet
// registers an empty table at its step.

#include "datatypes/DataTypeRegistration.h"
#include "datatypes/DataTypeTableInitializers.h"

template <> CDataTypeParamsMapInitializer<40, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(40, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<41, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(41, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<102, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(102, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<66, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(66, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<111, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(111, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<101, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(101, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<68, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(68, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<27, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(27, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<69, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(69, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<109, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(109, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<110, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(110, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<17, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(17, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<103, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(103, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<18, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(18, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<19, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(19, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<67, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(67, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<28, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(28, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<112, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(112, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<113, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(113, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<81, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(81, -1, nullptr, 0);
}

template <> CDataTypeParamsMapInitializer<31, -1>::CDataTypeParamsMapInitializer()
{
    RegisterDataTypeParamsTable(31, -1, nullptr, 0);
}
