/*
 * Titles the TMetodKas2 window, fixes it at 518 by 310, and defines XCur starting at 0.
 */
#include "methods/Unit6.h"

TMetodKas2* MetodKas2 = nullptr;

TMetodKas2::TMetodKas2() {
    setWindowTitle("Решение МЕТОДОМ КАСАТЕЬНЫХ (метод Ньютона)");
    SetClientSize(518, 310, false);
}

double XCur = 0;
