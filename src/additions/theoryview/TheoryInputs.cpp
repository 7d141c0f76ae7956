#include "theoryview/TheoryInputs.h"

#include "faults/Faults.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "texts/NumberTexts.h"
#include "theory/StepNumbers.h"

namespace {

std::string Text(const TEdit* field) {
    return field->text().toStdString();
}

const TEdit* ToleranceField(TMethod method) {
    switch (method) {
    case TMethod::Chord:
        return Form1->Edit5;
    case TMethod::Tangent:
        return Form1->Edit13;
    case TMethod::Bisection:
        return Form1->Edit14;
    case TMethod::Secant:
        return Form1->Edit21;
    case TMethod::Combined:
        return Form1->Edit25;
    case TMethod::Iteration:
        break;
    }
    return Form1->Edit17;
}

// A number of the page as the first step has it: rounded to the shown places.
double Rounded(const TEdit* field, int digits) {
    double value = ConvertNumber(Text(field));
    RoundedDisplayText(value, static_cast<std::uint8_t>(digits));
    return value;
}

} // namespace

QList<TStepForm*> TheoryWindows(TMethod method) {
    switch (method) {
    case TMethod::Chord:
        return {Form2};
    case TMethod::Tangent:
        return {MetodKas, MetodKas2};
    case TMethod::Bisection:
        return {MetodDel};
    case TMethod::Secant:
        return {MetodSek};
    case TMethod::Combined:
        return {MetodKomb};
    case TMethod::Iteration:
        break;
    }
    return {MetodIter};
}

int TheoryDigits(TMethod method) {
    return DigitsRule(Text(ToleranceField(method)));
}

std::optional<TTheoryInput> TheoryInput(TMethod method) {
    TTheoryInput in;
    in.Method = method;
    in.Digits = TheoryDigits(method);
    try {
        in.Eps = ConvertNumber(Text(ToleranceField(method)));
        switch (method) {
        case TMethod::Chord:
            in.F = Text(Form1->Edit3);
            in.A = Rounded(Form1->Edit1, in.Digits);
            in.B = Rounded(Form1->Edit2, in.Digits);
            break;
        case TMethod::Tangent:
            // The choice of x(0) tests the ends as they were typed.
            in.F = Text(Form1->Edit7);
            in.DF = Text(Form1->Edit8);
            in.D2F = Text(Form1->Edit6);
            in.A = ConvertNumber(Text(Form1->Edit11));
            in.B = ConvertNumber(Text(Form1->Edit12));
            in.X0 = MetodKas->Start().X0;
            break;
        case TMethod::Bisection:
            in.F = Text(Form1->Edit15);
            in.A = Rounded(Form1->Edit9, in.Digits);
            in.B = Rounded(Form1->Edit10, in.Digits);
            break;
        case TMethod::Iteration:
            in.F = Text(Form1->Edit18);
            in.X0 = Rounded(Form1->Edit16, in.Digits);
            break;
        case TMethod::Secant:
            in.F = Text(Form1->Edit22);
            in.A = Rounded(Form1->Edit19, in.Digits);
            in.B = Rounded(Form1->Edit20, in.Digits);
            break;
        case TMethod::Combined:
            in.F = Text(Form1->Edit26);
            in.DF = Text(Form1->Edit27);
            in.D2F = Text(Form1->Edit28);
            in.A = Rounded(Form1->Edit23, in.Digits);
            in.B = Rounded(Form1->Edit24, in.Digits);
            break;
        }
    } catch (const EFault&) {
        return std::nullopt;
    }
    return in;
}

TApproximation LastApproximation(const TStepForm* window, int digits) {
    if (window == Form2)
        return Approximation(Form2->LastStep(), digits);
    if (window == MetodKas)
        return Approximation(MetodKas->Start(), digits);
    if (window == MetodKas2)
        return Approximation(MetodKas2->LastStep(), digits);
    if (window == MetodDel)
        return Approximation(MetodDel->LastStep(), digits);
    if (window == MetodSek)
        return Approximation(MetodSek->LastStep(), digits);
    if (window == MetodKomb)
        return Approximation(MetodKomb->LastStep(), digits);
    return Approximation(MetodIter->LastStep(), digits);
}
