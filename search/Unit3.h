/*
 * Declares the TGet_ab form, with only a constructor, and its global pointer.
 */
#pragma once

#include "platform/Controls.h"
#include "platform/QtPlatform.h"

class TGet_ab : public TForm {
    Q_OBJECT
public:
    TGet_ab();
};

extern TGet_ab* Get_ab;
