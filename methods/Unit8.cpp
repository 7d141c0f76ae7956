/*
 * Gives the TMetodIter window its title and a fixed 481 by 258 client size.
 */
#include "methods/Unit8.h"

TMetodIter* MetodIter = nullptr;

TMetodIter::TMetodIter() {
    setWindowTitle("Решение МЕТОДОМ ПРОСТОЙ ИТЕРАЦИИ");
    SetClientSize(481, 258, false);
}

