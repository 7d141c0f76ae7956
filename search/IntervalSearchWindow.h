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
    enum class TRoundResult { Moved, SignChange, Stuck };

    // The current page's function text; on the iteration page g(x) - x.
    static std::string FunctionText();
    // Walks from [a; b]; true when a sign change was found, false when the walk
    // stopped without one (no move, a pair of ends tried before, or the round limit).
    bool Walk(const std::string& function, double& a, double& b);
    // One round: both ends evaluated anew, rounded and listed, then the rule applied.
    TRoundResult Round(const std::string& function, double& a, double& b);
    // The rules on the rounded values: the end with the worse value jumps past the other.
    static TRoundResult ApplyRule(double fa, double fb, double& a, double& b);
    // Shows the interval and writes it into the current page's fields.
    void ShowInterval(double a, double b);
};

extern TSetAB* SetAB;
