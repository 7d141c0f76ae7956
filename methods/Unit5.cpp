/*
 * Gives the TMetodKas window its title and a fixed 415 by 206 client size.
 */
#include "methods/Unit5.h"

TMetodKas* MetodKas = nullptr;

TMetodKas::TMetodKas() {
    setWindowTitle("Решение МЕТОДОМ КАСАТЕЬНЫХ (метод Ньютона)");
    SetClientSize(415, 206, false);
}

