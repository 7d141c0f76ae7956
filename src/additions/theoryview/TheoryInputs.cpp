/*
 * Reads, for the theory view, the input of a method's solution as the solve itself read it, and
 * finds which windows show that method's steps. TheoryWindows lists the windows, the one that
 * begins a solution first. TheoryInput converts the page's fields and rounds a and b, or x(0) for
 * the iteration, to the places that TheoryDigits takes from the tolerance text. The tangent is the
 * exception: its ends stay as typed, and its x(0) comes from the start window. LastApproximation
 * turns the latest step a window shows into a TApproximation.
 */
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

// A number of the page as the first step has it: rounded to the shown places.
double Rounded(const TEdit* field, int digits) {
    // Rounded is called only inside TheoryInput's try, so a fault thrown while converting makes
    // the whole input empty.
    double value = ConvertNumber(Text(field));
    RoundedDisplayText(value, static_cast<std::uint8_t>(digits));
    return value;
}

} // namespace

// The tangent has two windows: MetodKas chooses x(0) and MetodKas2 takes the steps.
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
        // The iteration, and any value that no case names, falls through to MetodIter.
        break;
    }
    return {MetodIter};
}

int TheoryDigits(TMethod method) {
    return DigitsRule(Text(Form1->Fields(method).E));
}

std::optional<TTheoryInput> TheoryInput(TMethod method) {
    TTheoryInput in;
    in.Method = method;
    in.Digits = TheoryDigits(method);
    const TForm1::TPageFields& page = Form1->Fields(method);
    try {
        in.Eps = ConvertNumber(Text(page.E));
        in.F = Text(page.F);
        // Only pages that have a derivative field fill DF and D2F; on the other pages they keep
        // their defaults.
        if (page.DF) {
            in.DF = Text(page.DF);
            in.D2F = Text(page.D2F);
        }
        if (method == TMethod::Iteration) {
            in.X0 = Rounded(page.A, in.Digits);
        } else if (method == TMethod::Tangent) {
            // The choice of x(0) tests the ends as they were typed.
            in.A = ConvertNumber(Text(page.A));
            in.B = ConvertNumber(Text(page.B));
            // The start window's x(0) is used, not the page's field, because that window chose it
            // from the ends.
            in.X0 = MetodKas->Start().X0;
        } else {
            in.A = Rounded(page.A, in.Digits);
            in.B = Rounded(page.B, in.Digits);
        }
    } catch (const EFault&) {
        return std::nullopt;
    }
    return in;
}

// The window is matched by pointer. The tangent's first window gives its chosen start, and any
// pointer that matches none is read as MetodIter.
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
