/*
 * Runs a method's whole solution without showing it. SolveWhole converts the typed numbers and,
 * for the methods that check the interval, refuses one whose ends give f the same sign. It then
 * hands RunSteps a counting evaluator and a view that only catches the root text. TKeep files each
 * step's record into the matching list of the result, and TRootView's captured root is kept only
 * when the stop test ended the run.
 */
#include "solve/WholeSolution.h"

#include "texts/NumberTexts.h"
#include "texts/Words.h"

const char* const WrongInterval = TR_NOOP("Forms", "Отрезок [a ; b] задан НЕПРАВИЛЬНО:\r"
                                                   "- там корня нет;\r"
                                                   "- на этом отрезке несколько корней.");

namespace {

// A view that keeps the root the end of a solution shows.
class TRootView : public TNoView {
  public:
    // Only the end text is kept: "x = " followed by the root in Label26. Every other write is
    // dropped.
    void Write(const char* control, const std::string& text) override {
        if (std::string(control) == "Label26" && text.rfind("x = ", 0) == 0)
            Root = text.substr(4);
    }
    std::string Root;
};

// Keeps each step's numbers in the list of its kind.
struct TKeep {
    TWholeSolution& S;
    void operator()(const TTangentStart& step) const { S.Start = step; }
    void operator()(const TChordStep& step) const { S.ChordSteps.push_back(step); }
    void operator()(const TTangentStep& step) const { S.TangentSteps.push_back(step); }
    void operator()(const TBisectionStep& step) const { S.BisectionSteps.push_back(step); }
    void operator()(const TIterationStep& step) const { S.IterationSteps.push_back(step); }
    void operator()(const TSecantStep& step) const { S.SecantSteps.push_back(step); }
    void operator()(const TCombinedStep& step) const { S.CombinedSteps.push_back(step); }
};

} // namespace

bool SignsDiffer(const std::string& f, double a, double b, const TEvaluate& evaluate) {
    // Each end is evaluated up to twice. A zero at either end fails both tests and returns true:
    // f(a) = 0 with f(b) = -2 passes, while f(a) = -1 with f(b) = -2 does not.
    if (evaluate(f, a) < 0 && evaluate(f, b) < 0)
        return false;
    if (evaluate(f, a) > 0 && evaluate(f, b) > 0)
        return false;
    return true;
}

std::optional<TWholeSolution> SolveWhole(const TSolveRequest& request, int limit) {
    TWholeSolution s;
    TEvaluatorTable table;
    const TEvaluate private_ = PrivateEvaluation(table);
    const TEvaluate evaluate = [&](const std::string& text, double x) {
        // Any text other than F or DF counts as f''. If F and DF are the same text, every call of
        // it counts as f.
        ++(text == request.F ? s.FValues : text == request.DF ? s.DFValues : s.D2FValues);
        return private_(text, x);
    };
    s.State.ValA = ConvertNumber(request.A);
    if (request.Method != TMethod::Iteration)
        s.State.ValB = ConvertNumber(request.B);
    s.State.Eps = ConvertNumber(request.E);
    if (ChecksSigns(request.Method)) {
        try {
            if (!SignsDiffer(request.F, s.State.ValA, s.State.ValB, evaluate))
                return std::nullopt;
        } catch (const EFault& fault) {
            s.Fault = fault.Message();
            return s;
        }
    }
    s.State.Digits = DigitsRule(request.E);
    TRootView view;
    const TStepRun run =
        RunSteps(request.Method, {request.F, request.DF, request.D2F}, s.State, evaluate, view,
                 limit, [&](const TAnyStep& step) { std::visit(TKeep{s}, step); });
    s.Steps = run.Steps;
    s.Ended = run.Ended;
    s.Fault = run.Fault;
    if (s.Ended)
        s.Root = view.Root;
    return s;
}
