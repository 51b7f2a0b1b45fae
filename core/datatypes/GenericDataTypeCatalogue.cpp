// The generic data-type catalogue: registration step 1.

#include "datatypes/DataTypeTableInitializers.h"

CYVDBDataTypeParamsMapInitializer::CYVDBDataTypeParamsMapInitializer()
{
}
