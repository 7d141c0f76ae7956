/*
 * Builds the tangent method's first window and, when it is activated, passes the shared values,
 * the texts of f and f'', the program's evaluation and the window itself to TangentStart, which
 * keeps its numbers in start_. OKBtn then closes it and opens the steps window.
 */
#include "stepwindows/TangentStartWindow.h"

#include "sharedvalues/SharedValues.h"
#include "stepwindows/TangentWindow.h"
#include "texts/Words.h"

TMetodKas* MetodKas = nullptr;

TMetodKas::TMetodKas() {
    setWindowTitle(TR_NOOP("Forms", "Решение МЕТОДОМ КАСАТЕЬНЫХ (метод Ньютона)"));
    SetClientSize(415, 206, false);

    OKBtn = NextButton(this, 128, 168, 161);
    OKBtn->setDefault(true);
    Label1 = new TLabel(this, 24, 8, TR_NOOP("Forms", "Находим начальное приближение   x"));
    SetFontStyle(Label1, 16, true);
    Label2 = StepNumberLabel(this, 336, 0, "(0)");
    // The design text sets the width GivenRect measures, whatever TangentStart writes later.
    Label3 = new TLabel(this, 16, 48, "f(1,5) * f''(1,5) =42425421    > 0");
    Label4 = new TLabel(this, 16, 80, "f(1,5) * f''(1,5) =42425421    > 0");
    Label5 = new TLabel(this, 96, 128, "x    =");
    SetFontStyle(Label5, 19, true);
    Label6 = StepNumberLabel(this, 106, 120, "(0)");
    NameControls({{"Label3", Label3}, {"Label4", Label4}, {"Label5", Label5}});

    Bind(OKBtn, &QPushButton::clicked, this, &TMetodKas::OKBtnClick);
}

void TMetodKas::FormActivate() {
    emit SolutionStarted();
    RunStep([this] { ChooseStart(); });
}

void TMetodKas::ChooseStart() {
    // Uses f'' (D2F), where the steps window uses f'.
    TangentStart(Shared, FunctionText(TMethod::Tangent),
                 FunctionText(TMethod::Tangent, TFunctionPart::D2F), ProgramEvaluation(), *this,
                 start_);
}

void TMetodKas::OKBtnClick() {
    // MetodKas2 must already exist; this window closes before the steps window is shown.
    Close();
    MetodKas2->ShowModal();
}

std::vector<TRow> TMetodKas::Rows() const {
    return {
        {{Label1}, {Label2, nullptr, nullptr, true}},
        {{Label3}},
        {{Label4}},
        {{Label5}, {Label6, nullptr, nullptr, true}},
    };
}
