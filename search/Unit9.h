/*
 * Declares the interval search form, a TForm, and the global SetAB pointer to it.
 */
#pragma once

#include "platform/Controls.h"
#include "platform/QtPlatform.h"

class TSetAB : public TForm {
    Q_OBJECT
public:
    TSetAB();
};

extern TSetAB* SetAB;
