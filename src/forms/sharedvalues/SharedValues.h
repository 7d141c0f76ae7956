#pragma once
// The program-wide shared values, zero at start: the solve request writes them
// and the step windows read and advance them. They live below the windows so
// that neither the main window nor a step window owns them.

#include "solve/SolveState.h"

#include <string>

extern TSolveState Shared;

// Each shared value under its own name, as the windows use it.
inline double& XFind = Shared.XFind;
inline double& ValA = Shared.ValA;
inline double& ValB = Shared.ValB;
inline double& Eps = Shared.Eps;
inline double& XPrev = Shared.XPrev;
inline double& XCur = Shared.XCur;
inline std::int32_t& StepNo = Shared.StepNo;
inline std::uint8_t& Digits = Shared.Digits;

// The function fields of the main window's pages.
enum class TFunctionField {
    Chord,             // f(x) of the chord page
    Tangent,           // f(x) of the tangent page
    TangentDerivative, // f'(x) of the tangent page
    TangentSecond,     // f''(x) of the tangent page
    Bisection,         // f(x) of the bisection page
    Iteration,         // g(x) of the iteration page
    Secant,            // f(x) of the secant page
    Combined,          // f(x) of the combined method's page
    CombinedFirst,     // f'(x) of the combined method's page
    CombinedSecond,    // f''(x) of the combined method's page
};

// What the windows ask of the main window without knowing it: the page on view,
// the texts of its fields as they stand now, the interval written into a page,
// and the solve request itself. The main window installs it at its creation.
class TRequestSource {
  public:
    virtual ~TRequestSource() = default;
    // The index of the page on view: 0 chord, 1 tangent, 2 bisection, 3 iteration,
    // 4 secant, 5 combined.
    virtual int CurrentPage() const = 0;
    virtual std::string FunctionText(TFunctionField field) const = 0;
    // Writes a and b into the fields of page `page` (the iteration page takes a
    // only, the secant page takes them as x(0) and x(1)).
    virtual void WriteInterval(int page, const std::string& a, const std::string& b) = 0;
    // The solve request of the page on view, as "%РЕШИТЬ%" makes it.
    virtual void Solve() = 0;
};

void SetRequestSource(TRequestSource* source);
TRequestSource& Request();

// The text of a function field as it stands now.
std::string FunctionText(TFunctionField field);
