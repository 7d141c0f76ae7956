// The core knows nothing of the web floor above it.
#include "api/Session.h"
