/*
 * Declares the TMetodIter form, with only a constructor, and its global pointer.
 */
#pragma once

#include "platform/Controls.h"
#include "platform/QtPlatform.h"

class TMetodIter : public TForm {
    Q_OBJECT
public:
    TMetodIter();
};

extern TMetodIter* MetodIter;
