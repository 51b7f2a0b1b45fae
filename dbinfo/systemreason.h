#pragma once
// The system's own text for an error number, in the person's language (the
// C library's messages follow LC_MESSAGES), for the reasons the wizard gives.

#include <QString>

#include <cstring>

inline QString systemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}
