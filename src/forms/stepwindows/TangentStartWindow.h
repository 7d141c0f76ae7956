#pragma once
// The tangent method's first window: chooses the initial approximation x(0)
// from the signs of f·f'' at the ends a and b.

#include "solve/TangentSteps.h"
#include "stepwindows/StepWindow.h"

class TMetodKas : public TStepForm {
    Q_OBJECT
  public:
    TMetodKas();

    TButton* OKBtn;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;

    // Chooses x(0) into XCur and writes the two tests and the choice.
    void FormActivate() override;
    void ChooseStart();
    // Leads on to the steps window; this window closes after it.
    void OKBtnClick();

    std::vector<TRow> Rows() const override;

    // The numbers of the last choice of x(0), as far as it got.
    const TTangentStart& Start() const { return start_; }

  private:
    TTangentStart start_;
};

extern TMetodKas* MetodKas;
