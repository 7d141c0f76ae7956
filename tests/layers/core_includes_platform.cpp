// The core knows no window: the platform's headers must not be found.
#include "platform/Controls.h"
