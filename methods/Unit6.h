#pragma once

#include "platform/Controls.h"
#include "platform/QtPlatform.h"

class TMetodKas2 : public TForm {
    Q_OBJECT
public:
    TMetodKas2();
};

extern TMetodKas2* MetodKas2;

// The tangent method's current approximation.
extern double XCur;
