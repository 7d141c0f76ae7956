#pragma once
// The interval search: walks two ends in steps of 0,5 until the function of the
// main window's current page changes sign between them, writes the interval
// into the page's fields and goes on to solve on it.

#include "platform/Controls.h"
#include "platform/QtPlatform.h"

#include <string>

class TSetAB : public TForm {
    Q_OBJECT
  public:
    TSetAB();

    TMemo* Memo1;
    TLabel* Label1;
    TLabel* Label2;
    TButton* Button1;

    // The whole search, each time the window is shown.
    void FormActivate() override;
    // Closes the window and makes the solve request on the interval found.
    void Button1Click();

  private:
    // The current page's function text; on the iteration page g(x) - x.
    static std::string FunctionText();
    // Shows the interval and writes it into the current page's fields.
    void ShowInterval(double a, double b);
};

extern TSetAB* SetAB;
