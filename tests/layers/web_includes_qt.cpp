// The web floor stands over the core alone: the Qt platform must not be found.
#include "platform/Controls.h"
