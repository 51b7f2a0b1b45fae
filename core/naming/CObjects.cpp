#include "naming/CObjects.h"

void updateHashValue(CObjects& key)
{
    key.hashText.assign(key.name.c_str());
    key.hashText += std::to_string(key.type);
}
