// The platform lies below the windows: their headers must not be found.
#include "mainwindow/MainWindow.h"
