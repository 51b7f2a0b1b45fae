#pragma once
// The running operating system's description for the wizard's information text.

#include <string>

#include "YVEString.h"

namespace Yve {

// The value of the line PRETTY_NAME="..." of /etc/os-release: the text
// between the double quote after the '=' and the double quote that ends the
// line, with the os-release escapes \" \\ \$ \` decoded; the first such line
// wins. Empty when the file cannot be read or has no such line (a value
// without double quotes, or a line ending in a carriage return, is none).
YVEstring GetOSVersion();
// The same for another os-release file (tests, other roots).
YVEstring GetOSVersion(const std::string& osReleasePath);

} // namespace Yve
