// Whole solutions of random function texts, ends and tolerances through every
// method's steps, each on a private state and a private evaluator table, as a
// user would press "Далее >>>" again after a fault: at most 200 steps, until
// one ends the solution. Every value stored stays finite, only the program's
// own faults leave a step, the step number goes up by one a step, no box is
// shown and the program's cell table is never touched.
//
// Input: a byte choosing the method (chord, tangent, bisection, iteration,
// secant, combined), a byte of places (Digits), then a, b and e as eight bytes
// each (see ReadDouble), then the function texts f, f', f'' separated by zero
// bytes.

#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "faults/Faults.h"
#include "fuzz/FuzzChecks.h"
#include "solve/Method.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int StepLimit = 200;
constexpr std::size_t HeaderSize = 2 + 3 * 8;

std::string Input;

// Takes what the steps show; a number text never reads as an infinity or a NaN.
class TCheckingView : public TStepView {
  public:
    // A row that copies a function text itself.
    const char* Verbatim = nullptr;

    void Write(const char* control, const std::string& text) override {
        if (Verbatim && std::string(control) == Verbatim)
            return;
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        Require(lower.find("inf") == std::string::npos && lower.find("nan") == std::string::npos,
                "a step showed an infinity or a NaN", Input + ": " + control + " " + text);
    }
    void Show(std::initializer_list<const char*>, bool) override {}
    void Enable(const char*, bool) override {}
};

void RequireFinite(std::initializer_list<double> values, const char* what) {
    for (const double value : values)
        Require(std::isfinite(value), what, Input);
}

void RequireFinite(const TSolveState& s) {
    RequireFinite({s.XFind, s.ValA, s.ValB, s.Eps, s.XPrev, s.XCur},
                  "a shared value became an infinity or a NaN");
}

void RequireFinite(const TChordStep& s) {
    RequireFinite({s.A, s.B, s.FA, s.FB, s.P, s.Q, s.X, s.D, s.FX},
                  "a chord step's number is an infinity or a NaN");
}

void RequireFinite(const TTangentStart& s) {
    RequireFinite({s.A.X, s.A.F, s.A.F2, s.A.Product, s.B.X, s.B.F, s.B.F2, s.B.Product, s.X0},
                  "a number of the choice of x(0) is an infinity or a NaN");
}

void RequireFinite(const TTangentStep& s) {
    RequireFinite({s.X, s.F, s.DF, s.XN, s.D}, "a tangent step's number is an infinity or a NaN");
}

void RequireFinite(const TBisectionStep& s) {
    RequireFinite({s.A, s.B, s.C, s.W, s.FA, s.FC, s.NewA, s.NewB},
                  "a bisection step's number is an infinity or a NaN");
}

void RequireFinite(const TIterationStep& s) {
    RequireFinite({s.X, s.G, s.D}, "an iteration step's number is an infinity or a NaN");
}

void RequireFinite(const TSecantStep& s) {
    RequireFinite({s.X0, s.X1, s.F0, s.F1, s.P, s.Q, s.X, s.D},
                  "a secant step's number is an infinity or a NaN");
}

void RequireFinite(const TCombinedStep& s) {
    RequireFinite({s.A.X, s.A.F, s.A.F2, s.A.Product, s.B.X, s.B.F, s.B.F2, s.B.Product, s.DF,
                   s.TangentX, s.P, s.Q, s.ChordX, s.NewA, s.NewB, s.W, s.Root},
                  "a combined step's number is an infinity or a NaN");
}

bool IsProgramFault(const EFault& fault) {
    return dynamic_cast<const EZeroDivide*>(&fault) || dynamic_cast<const EInvalidOp*>(&fault) ||
           dynamic_cast<const EOverflow*>(&fault) || dynamic_cast<const EConvertError*>(&fault) ||
           dynamic_cast<const ERefusedText*>(&fault);
}

// Performs one step; true when it ran through.
template <class Perform> bool Step(const Perform& perform) {
    try {
        perform();
        return true;
    } catch (const EFault& fault) {
        Require(IsProgramFault(fault), "a step raised a fault the program does not define",
                Input + ": " + fault.Message());
    } catch (const std::exception& error) {
        Fail("a step raised something other than the program's faults",
             Input + ": " + error.what());
    }
    return false;
}

// Steps until one ends the solution, at most StepLimit; the step number goes
// up by one every step, or to 0 when the bisection's width test ends it. After
// a fault in the tangent's choice of x(0) the user may still go on to the steps.
void Steps(TMethod method, const TMethodTexts& texts, TSolveState& state, const TEvaluate& evaluate,
           TStepView& view) {
    bool first = true;
    for (int i = 0; i < StepLimit; ++i) {
        const std::int32_t before = state.StepNo;
        TAnyStep step = NewStep(method, first);
        first = false;
        const bool ran = Step([&] { PerformStep(step, texts, state, evaluate, view); });
        RequireFinite(state);
        std::visit([](const auto& done) { RequireFinite(done); }, step);
        if (std::holds_alternative<TTangentStart>(step))
            continue;
        const bool ended = ran && StepEnded(step);
        Require(state.StepNo == before + 1 || (ended && state.StepNo == 0),
                "the step number did not go up by one", Input);
        if (ended)
            return;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    SetDialogHandler([](const DialogRequest& request) {
        Fail("a private solution showed a box", request.Text);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < HeaderSize)
        return 0;
    TSolveState state;
    state.Digits = data[1];
    if (!ReadDouble(data + 2, 8, state.ValA) || !ReadDouble(data + 10, 8, state.ValB) ||
        !ReadDouble(data + 18, 8, state.Eps))
        return 0;
    std::vector<std::string> texts(3);
    std::size_t next = 0;
    for (std::size_t i = HeaderSize; i < size; ++i) {
        if (data[i] == 0 && next < 2)
            ++next;
        else
            texts[next] += static_cast<char>(data[i]);
    }
    const std::string& f = texts[0];
    const TMethod method = AllMethods[data[0] % AllMethods.size()];
    Input = "method " + std::to_string(data[0] % AllMethods.size()) + ", digits " +
            std::to_string(state.Digits) + ", a " + Show(state.ValA) + ", b " + Show(state.ValB) +
            ", e " + Show(state.Eps) + ", texts \"" + f + "\" \"" + texts[1] + "\" \"" + texts[2] +
            "\"";

    TEvaluatorTable table;
    const TEvaluate evaluate = PrivateEvaluation(table);
    TCheckingView view;
    // The iteration's formula row copies the function text itself.
    if (method == TMethod::Iteration)
        view.Verbatim = "Label4";
    Steps(method, {f, texts[1], texts[2]}, state, evaluate, view);
    Require(Position == 0 &&
                std::all_of(Cells.begin(), Cells.end(),
                            [](const TCell& c) { return c.Kind == ckEmpty && c.Value == 0; }),
            "a private solution wrote into the program's cell table", Input);
    return 0;
}
