/*
 * Gives the TGet_ab window an empty title and a fixed 318 by 385 client size.
 */
#include "search/Unit3.h"

TGet_ab* Get_ab = nullptr;

TGet_ab::TGet_ab() {
    setWindowTitle("");
    SetClientSize(318, 385, false);
}

