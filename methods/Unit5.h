/*
 * Declares the TMetodKas form, with only a constructor, and its global pointer.
 */
#pragma once

#include "platform/Controls.h"
#include "platform/QtPlatform.h"

class TMetodKas : public TForm {
    Q_OBJECT
public:
    TMetodKas();
};

extern TMetodKas* MetodKas;
