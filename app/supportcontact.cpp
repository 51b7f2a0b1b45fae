#include "app/supportcontact.h"

// Deployment setting.
const char* const kSupportContact = "support@yvoran.com";
