#pragma once
// The product support's mail address that failure messages name.

extern const char* const kSupportContact;
