#pragma once
// The program-wide shared values, zero at start: the solve request writes them
// and the step windows read and advance them. They live below the windows so
// that neither the main window nor a step window owns them.

#include "solve/Method.h"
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

// Which function text of a page: f (g of x = g(x) on the iteration page),
// f' or f''.
enum class TFunctionPart { F, DF, D2F };

// What the windows ask of the main window without knowing it: the page on view,
// the texts of its fields as they stand now, the interval written into a page,
// and the solve request itself. The main window installs it at its creation.
class TRequestSource {
  public:
    virtual ~TRequestSource() = default;
    // The method of the page on view.
    virtual TMethod CurrentPage() const = 0;
    virtual std::string FunctionText(TMethod page, TFunctionPart part) const = 0;
    // Writes a and b into the fields of `page` (the iteration page takes a
    // only, the secant page takes them as x(0) and x(1)).
    virtual void WriteInterval(TMethod page, const std::string& a, const std::string& b) = 0;
    // The solve request of the page on view, as "%РЕШИТЬ%" makes it.
    virtual void Solve() = 0;
};

void SetRequestSource(TRequestSource* source);
TRequestSource& Request();

// The text of a function field as it stands now.
std::string FunctionText(TMethod page, TFunctionPart part = TFunctionPart::F);
