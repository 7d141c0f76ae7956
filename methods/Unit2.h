#pragma once

#include "platform/Controls.h"
#include "platform/QtPlatform.h"

class TForm2 : public TForm {
    Q_OBJECT
public:
    TForm2();
    TButton* Button1;

    // The rounded display text of Value, which becomes the number it denotes.
    QString SetFormat(double& Value);
    void Button1Click();
    void MetodHord();
};

extern TForm2* Form2;
