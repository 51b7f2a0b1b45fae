#pragma once
// Result codes of the raw option-set operations. The argument checks run in
// the order of the codes -3 to -6.

namespace YVDB {

enum OptionResultCode : int
{
    OPTION_OK = 0,
    OPTION_ABSENT = 1, // the name is not in the set (reads only)
    OPTION_TYPE_CLASH = -1, // the name is stored under another type tag
    OPTION_NO_TAG = -2, // the name has a value but no tag
    OPTION_NULL_NAME = -3,
    OPTION_EMPTY_NAME = -4,
    OPTION_NULL_TYPE = -5,
    OPTION_EMPTY_TYPE = -6,
    OPTION_UNKNOWN_TYPE = -7, // store refused: no value type is known for the tag
    OPTION_NULL_VALUE = -8, // store refused: no value given
};

} // namespace YVDB
