/*
 * Declares the TMetodDel form, with only a constructor, and its global pointer.
 */
#pragma once

#include "platform/Controls.h"
#include "platform/QtPlatform.h"

class TMetodDel : public TForm {
    Q_OBJECT
public:
    TMetodDel();
};

extern TMetodDel* MetodDel;
