/*
 * A resizable window whose one button runs MetodHord. Its SetFormat gives the display text other
 * windows use for numbers, passing the shared Digits to RoundedDisplayText.
 */
#include "methods/Unit2.h"

#include "main/Unit1.h"
#include "texts/NumberTexts.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() {
    setWindowTitle("Решение МЕТОДОМ ХОРД");
    SetClientSize(520, 391, true);
    Button1 = new TButton(this, 184, 344, 161, 33, "Далее >>>");
    Bind(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

QString TForm2::SetFormat(double& Value) {
    return QString::fromStdString(RoundedDisplayText(Value, Digits));
}

void TForm2::Button1Click() { MetodHord(); }

void TForm2::MetodHord() {}

