/*
 * Keeps the defaulted constructor and destructor out of the including files.
 */
#include "options/YVDBOptionSet.h"

YVDBOptionSet::YVDBOptionSet() = default;
YVDBOptionSet::~YVDBOptionSet() = default;
