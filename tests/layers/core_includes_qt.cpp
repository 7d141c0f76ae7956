// The core is the standard library only: a Qt header must not be found.
#include <QString>
