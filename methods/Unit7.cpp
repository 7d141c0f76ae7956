/*
 * Gives the TMetodDel window its title and a fixed 518 by 249 client size.
 */
#include "methods/Unit7.h"

TMetodDel* MetodDel = nullptr;

TMetodDel::TMetodDel() {
    setWindowTitle("Решение МЕТОДОМ ПОЛОВИННОГО ДЕЛЕНИЯ");
    SetClientSize(518, 249, false);
}

