/*
 * Makes the interval search window with a 321 by 192 client area; SetAB stays null until it is
 * assigned.
 */
#include "search/Unit9.h"

TSetAB* SetAB = nullptr;

TSetAB::TSetAB() {
    setWindowTitle("Поиск интервала");
    SetClientSize(321, 192, false);
}

