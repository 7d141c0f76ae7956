// The additions lie below the start that attaches them.
#include "app/Program.h"
