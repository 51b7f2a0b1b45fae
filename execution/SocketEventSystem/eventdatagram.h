#pragma once

#include <cstddef>

#include "execution/SocketEventSystem/ievent.h"

// Inflates one received datagram and parses its JSON text (a UTF-8 byte-order
// mark and white space around the value are allowed). On failure the reason is
// traced, with a short hex preview of the datagram, and false is returned.
bool parseEventDatagram(const char* data, std::size_t size, EventDocument& document);
