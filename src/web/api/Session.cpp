/*
 * Runs one step-by-step solution for the page. Start resets everything, reads the request's texts,
 * checks the interval where the method needs it and opens the method's window with its first step.
 * Next copies the whole state onto a history before each further step, and Back pops that history.
 * Every action goes through Run, which collects dialogs and thrown errors into boxes_; TWebView
 * keeps each label's text and visibility by name and whether the next button is enabled. Write and
 * WriteTheory turn the current state into the JSON the page reads.
 */
#include "api/Session.h"

#include "faults/Dialogs.h"
#include "faults/Faults.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"
#include "theory/StepNumbers.h"

#include <functional>
#include <variant>

namespace {

// Write indexes this by the window's enum value, so its order must follow TStepWindow's.
const char* const WindowNames[] = {"chord",     "tangentStart", "tangent", "bisection",
                                   "iteration", "secant",       "combined"};

// Tangent maps to its steps' window, not to TangentStart, which Start opens itself; Combined
// leaves the switch and takes the final return.
TStepWindow StepsWindowOf(TMethod method) {
    switch (method) {
    case TMethod::Chord:
        return TStepWindow::Chord;
    case TMethod::Tangent:
        return TStepWindow::Tangent;
    case TMethod::Bisection:
        return TStepWindow::Bisection;
    case TMethod::Iteration:
        return TStepWindow::Iteration;
    case TMethod::Secant:
        return TStepWindow::Secant;
    case TMethod::Combined:
        break;
    }
    return TStepWindow::Combined;
}

// A number of the page as the first step has it: rounded to the shown places.
double RoundedNumber(const std::string& text, int digits) {
    // An error thrown here reaches WriteTheory, the only caller, which writes null for an EFault.
    double value = ConvertNumber(text);
    RoundedDisplayText(value, static_cast<std::uint8_t>(digits));
    return value;
}

} // namespace

// Each piece's name gets its text, translated in the Forms context when marked so, and is shown
// unless hidden at start; a piece with Under also sets that label to UnderText, equally visible.
TWebView::TWebView(TStepWindow window) : Window(window) {
    for (const TPieceRow& row : StepWindowRows(window).Rows)
        for (const TPiece& piece : row) {
            const std::string text = piece.Translated ? Tr("Forms", piece.Text) : piece.Text;
            Labels[piece.Name] = {text, !piece.HiddenAtStart};
            if (piece.Under)
                Labels[piece.Under] = {piece.UnderText, !piece.HiddenAtStart};
        }
}

void TWebView::Write(const char* control, const std::string& text) {
    Labels[control].Text = text;
}

void TWebView::Show(std::initializer_list<const char*> controls, bool shown) {
    for (const char* control : controls)
        Labels[control].Shown = shown;
}

// The control is ignored: whatever is enabled or disabled sets the next button's state.
void TWebView::Enable(const char*, bool enabled) {
    NextEnabled = enabled;
}

bool TSession::Run(const std::function<void()>& action) {
    // Each dialog the action raises is kept as a box, error dialogs titled Error; the handler in
    // place before is restored afterwards.
    const DialogHandler previous = SetDialogHandler([this](const DialogRequest& dialog) {
        boxes_.push_back({dialog.Kind == DialogKind::ErrorDialog ? "Error" : dialog.Title,
                          dialog.Text});
    });
    // A dialog without an exception still ends with ran true, as when Start's interval check
    // fails; only a caught exception leaves it false.
    bool ran = false;
    try {
        action();
        ran = true;
    } catch (const std::exception& error) {
        boxes_.push_back({ApplicationTitle(), DefaultErrorBoxText(std::string(ErrorMessage(error)))});
    }
    SetDialogHandler(previous);
    return ran;
}

// A fresh view drops the labels of the window before.
void TSession::OpenWindow(TStepWindow window) {
    state_.Window = window;
    state_.View = TWebView(window);
    state_.Open = true;
}

// Returns state_.Open, which TState{} starts false: a failed interval check or a fault before
// OpenWindow leaves it so, and so does a chord whose first step faults.
bool TSession::Start(const TSolveRequest& request) {
    request_ = request;
    state_ = TState{};
    back_.clear();
    boxes_.clear();
    Run([this] {
        TSolveState& s = state_.Values;
        const TMethod method = request_.Method;
        s.ValA = ConvertNumber(request_.A);
        // Iteration has no b: ValB keeps its default and no sign check is made.
        if (method != TMethod::Iteration)
            s.ValB = ConvertNumber(request_.B);
        s.Eps = ConvertNumber(request_.E);
        // Only these three methods check the interval's signs before a window opens.
        const bool checked = method == TMethod::Chord || method == TMethod::Bisection ||
                             method == TMethod::Combined;
        if (checked && !SignsDiffer(request_.F, s.ValA, s.ValB, ProgramEvaluation())) {
            ShowErrorDialog(Tr("Forms", WrongInterval));
            return;
        }
        s.Digits = DigitsRule(request_.E);
        // Steps then begins with the TTangentStart that Choice finds.
        if (method == TMethod::Tangent) {
            OpenWindow(TStepWindow::TangentStart);
            Step(true);
            return;
        }
        OpenWindow(StepsWindowOf(method));
        // The chord's first step runs before its window is shown: a fault keeps it hidden.
        state_.Open = method != TMethod::Chord;
        Step();
        state_.Open = true;
    });
    return state_.Open;
}

void TSession::Step(bool first) {
    TState& st = state_;
    // The record is appended before PerformStep fills it, so a step that throws stays in Steps but
    // adds no approximation.
    st.Steps.push_back(NewStep(request_.Method, first));
    PerformStep(st.Steps.back(), {request_.F, request_.DF, request_.D2F}, st.Values,
                ProgramEvaluation(), st.View);
    // Only a step that ran through is an approximation.
    const int digits = st.Values.Digits;
    st.Approximations.push_back(
        std::visit([digits](const auto& step) { return Approximation(step, digits); },
                   st.Steps.back()));
}

const TTangentStart* TSession::Choice() const {
    // The choice is looked for only at the front; null before any step or for another method.
    return state_.Steps.empty() ? nullptr : std::get_if<TTangentStart>(&state_.Steps.front());
}

void TSession::Next() {
    boxes_.clear();
    if (!state_.Open)
        return;
    if (state_.Window == TStepWindow::TangentStart) {
        // Its button closes it and shows the steps' window, whose showing takes step 1.
        OpenWindow(TStepWindow::Tangent);
        Run([this] { Step(); });
        return;
    }
    // A disabled button does nothing and saves nothing.
    if (!state_.View.NextEnabled)
        return;
    // Cells and Position are saved too, so Back undoes them; the snapshot precedes the step, so a
    // faulting step can be undone.
    TState saved = state_;
    saved.Cells = Cells;
    saved.Position = Position;
    back_.push_back(std::move(saved));
    Run([this] { Step(); });
}

void TSession::Back() {
    boxes_.clear();
    if (back_.empty())
        return;
    state_ = std::move(back_.back());
    back_.pop_back();
    Cells = state_.Cells;
    Position = state_.Position;
}

namespace {

// One overload per step type, chosen by std::visit in Write; done tells whether the step's stage
// has reached Done.
void WriteStep(TJson& j, const TChordStep& s) {
    j.Open().Member("n", s.N).Member("a", s.A).Member("b", s.B).Member("fa", s.FA)
        .Member("fb", s.FB).Member("x", s.X).Member("fx", s.FX).Member("end", s.End)
        .Member("done", s.Stage == TChordStage::Done).Close();
}

void WriteStep(TJson& j, const TTangentStep& s) {
    j.Open().Member("n", s.N).Member("x", s.X).Member("f", s.F).Member("df", s.DF)
        .Member("xn", s.XN).Member("end", s.End)
        .Member("done", s.Stage == TTangentStage::Done).Close();
}

void WriteStep(TJson& j, const TBisectionStep& s) {
    j.Open().Member("n", s.N).Member("a", s.A).Member("b", s.B).Member("c", s.C)
        .Member("fa", s.FA).Member("fc", s.FC).Member("newA", s.NewA).Member("newB", s.NewB)
        .Member("end", s.End).Member("done", s.Stage == TBisectionStage::Done).Close();
}

void WriteStep(TJson& j, const TIterationStep& s) {
    j.Open().Member("n", s.N).Member("x", s.X).Member("g", s.G).Member("end", s.End)
        .Member("done", s.Stage == TIterationStage::Done).Close();
}

void WriteStep(TJson& j, const TSecantStep& s) {
    j.Open().Member("n", s.N).Member("x0", s.X0).Member("x1", s.X1).Member("f0", s.F0)
        .Member("f1", s.F1).Member("x", s.X).Member("end", s.End)
        .Member("done", s.Stage == TSecantStage::Done).Close();
}

void WriteStep(TJson& j, const TCombinedStep& s) {
    j.Open().Member("n", s.N).Member("a", s.A.X).Member("b", s.B.X).Member("fa", s.A.F)
        .Member("fb", s.B.F).Member("tangentAtA", s.TangentAtA).Member("df", s.DF)
        .Member("tangentX", s.TangentX).Member("chordX", s.ChordX).Member("newA", s.NewA)
        .Member("newB", s.NewB).Member("root", s.Root).Member("end", s.End)
        .Member("done", s.Stage == TCombinedStage::Done).Close();
}

void WriteStep(TJson& j, const TTangentStart& s) {
    j.Open().Member("a", s.A.X).Member("b", s.B.X).Member("x0", s.X0)
        .Member("done", s.Stage == TTangentStartStage::Done).Close();
}

} // namespace

// With steps false the object ends after the boxes, leaving out start and steps.
void TSession::Write(TJson& j, bool steps) const {
    const TState& st = state_;
    j.Open().Member("window", WindowNames[static_cast<int>(st.Window)]);
    j.Member("title", Tr("Forms", StepWindowRows(st.Window).Title));
    j.Member("open", st.Open).Member("next", st.View.NextEnabled);
    // back is the count of saved states, so how many presses of Back will act.
    j.Member("back", static_cast<int>(back_.size())).Member("digits", int(st.Values.Digits));
    j.Key("labels").Open();
    for (const auto& [name, label] : st.View.Labels)
        j.Key(name.c_str()).Open().Member("t", label.Text).Member("s", label.Shown).Close();
    j.Close();
    j.Key("boxes").OpenList();
    for (const TBox& box : boxes_)
        j.Open().Member("title", box.Title).Member("text", box.Text).Close();
    j.CloseList();
    if (!steps) {
        j.Close();
        return;
    }
    j.Key("start");
    // start holds the tangent's choice of x(0), null otherwise; the steps list below leaves it
    // out.
    if (Choice())
        WriteStep(j, *Choice());
    else
        j.Null();
    j.Key("steps").OpenList();
    for (const TAnyStep& step : st.Steps)
        if (!std::holds_alternative<TTangentStart>(step))
            std::visit([&j](const auto& s) { WriteStep(j, s); }, step);
    j.CloseList().Close();
}

// Reads the request's texts again rather than the solved state; an EFault while reading them makes
// the answer a bare null.
void TSession::WriteTheory(TJson& j, bool numbers) {
    TTheoryInput in;
    in.Method = request_.Method;
    const TMethod m = request_.Method;
    try {
        in.Digits = DigitsRule(request_.E);
        in.Eps = ConvertNumber(request_.E);
        in.F = request_.F;
        if (m == TMethod::Tangent || m == TMethod::Combined) {
            in.DF = request_.DF;
            in.D2F = request_.D2F;
        }
        if (m == TMethod::Tangent) {
            // The choice of x(0) tests the ends as they were typed.
            in.A = ConvertNumber(request_.A);
            in.B = ConvertNumber(request_.B);
            in.X0 = Choice() ? Choice()->X0 : 0;
        } else if (m == TMethod::Iteration) {
            // The iteration's start is the a field rounded to the places.
            in.X0 = RoundedNumber(request_.A, in.Digits);
        } else {
            in.A = RoundedNumber(request_.A, in.Digits);
            in.B = RoundedNumber(request_.B, in.Digits);
        }
    } catch (const EFault&) {
        j.Null();
        return;
    }
    TTheory theory(in);
    for (const TApproximation& a : state_.Approximations)
        theory.Add(a);
    const TConditions conditions = theory.Conditions();
    const TEstimate& root = theory.Root();
    const auto shown = [](const std::optional<double>& value, std::string (*text)(double)) {
        return value ? text(*value) : std::string();
    };
    j.Open().Member("conditions", conditions.Lines);
    j.Key("root").Open().Member("text", shown(root.Value, GeneralNumberText))
        .Member("why", root.Why).Member("method", theory.RootMethod()).Close();
    j.Key("steps").OpenList();
    for (const TStepTheory& t : theory.Steps()) {
        j.Open().Member("n", t.N).Member("xText", ValueText(t.X))
            .Member("boundText", t.BoundText).Member("residualText", t.ResidualText)
            .Member("note", t.Note).Member("bound", shown(t.Bound, BoundNumberText))
            .Member("errorText", shown(t.Error, ValueText))
            .Member("orderText", shown(t.Order, ValueText));
        if (numbers)
            j.Key("numbers").Open().Member("bound", t.Bound).Member("error", t.Error).Close();
        j.Close();
    }
    j.CloseList().Close();
}
