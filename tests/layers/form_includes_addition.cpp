// A given window includes nothing of the additions beside it.
#include "graph/Graphs.h"
