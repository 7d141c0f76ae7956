// Every method's steps without a window: whole solutions on a private state, a
// private evaluator table and a view that records what the steps show, from the
// pages' defaults and the worked examples; and a fault at each point where one
// can happen, with the part of the step it ended and what the view had received
// before it. A private solution never shows a box and leaves the program's own
// cell table as it was.

#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "faults/Faults.h"
#include "solve/Method.h"
#include "texts/NumberTexts.h"

#include <QtTest>

#include <map>
#include <string>

namespace {

// A method's whole solution, or the tangent's choice of x(0) alone.
enum class TSolved { Chord, TangentStart, Tangent, Bisection, Iteration, Secant, Combined };

// Records each thing a step shows, in order: "Label2=(1)" for a text, "+Label7"
// and "-Label7" for a control shown and hidden, "Button1 off" for one disabled.
class TRecordingView : public TStepView {
  public:
    // Append-only; Solve cuts it at the size it had after the previous step's callback, so each
    // step's share is a contiguous slice in call order.
    QStringList Events;
    std::map<std::string, std::string> Texts; // the last text of each control

    // Every write is kept in Events, but Texts keeps only the latest per control, so a control
    // written twice in a solution shows only its last text to solutions().
    void Write(const char* control, const std::string& text) override {
        Events << QString(control) + "=" + QString::fromStdString(text);
        Texts[control] = text;
    }
    // Adds one event per control in the list's order; an empty list adds nothing.
    void Show(std::initializer_list<const char*> controls, bool shown) override {
        for (const char* control : controls)
            Events << (shown ? "+" : "-") + QString(control);
    }
    // Only recorded in Events; there is no per-control state for enabling, so solutions() looks
    // for "Button1 off" in the last step's events.
    void Enable(const char* control, bool enabled) override {
        Events << QString(control) + (enabled ? " on" : " off");
    }
};

// What one solution showed and left.
struct TSolution {
    // Starts from Request's values; after the run the tests read StepNo and the carried value from
    // it.
    TSolveState State;
    TRecordingView View;
    // Also what faults() compares in full, so the order and count of events matter.
    QStringList LastStep; // what the last step showed
    // The tangent's choice of x(0) is counted only when it is run alone, so a tangent solution
    // counts iterations only.
    int Steps = 0;        // the steps performed, a faulted one included
    int Stage = -1;       // the part in which the last step ended
    // Left empty when the run ended without a fault, which solutions() checks against an empty
    // QString.
    QString Fault;        // the text of the fault that ended the solution
};

// Both tangent cases map to TMethod::Tangent; they differ only in the step limit and step counting
// in Solve. Combined breaks out and reaches the return after the switch.
TMethod MethodOf(TSolved solved) {
    switch (solved) {
    case TSolved::Chord:
        return TMethod::Chord;
    case TSolved::TangentStart:
    case TSolved::Tangent:
        return TMethod::Tangent;
    case TSolved::Bisection:
        return TMethod::Bisection;
    case TSolved::Iteration:
        return TMethod::Iteration;
    case TSolved::Secant:
        return TMethod::Secant;
    case TSolved::Combined:
        break;
    }
    return TMethod::Combined;
}

// What the solve request leaves for a page: a, b (empty on the iteration page)
// and e, as typed.
TSolveState Request(const QStringList& request) {
    TSolveState state;
    state.ValA = ConvertNumber(request[0].toStdString());
    // An empty b leaves ValB as the state's default, since the iteration page has one start value.
    if (!request[1].isEmpty())
        state.ValB = ConvertNumber(request[1].toStdString());
    state.Eps = ConvertNumber(request[2].toStdString());
    // The digit rule comes from e's text, not its value; the expected texts show 0,001 giving four
    // decimals (1,8437) and 0,01 giving three (1,417).
    state.Digits = DigitsRule(request[2].toStdString());
    return state;
}

// A whole solution of `method`; `texts` are f (chord, bisection, secant), g
// (iteration) or f, f', f'' (tangent, combined).
TSolution Solve(TSolved method, const QStringList& request, const QStringList& texts) {
    TSolution s;
    s.State = Request(request);
    // A fresh evaluator table for each solution, so the program's own Cells and Position stay as
    // cleanup() expects.
    TEvaluatorTable table;
    const TEvaluate evaluate = PrivateEvaluation(table);
    // QStringList::value gives an empty string past the end, so a one-text method gets empty f'
    // and f'' texts.
    const std::string f = texts.value(0).toStdString();
    const std::string df = texts.value(1).toStdString();
    const std::string d2f = texts.value(2).toStdString();
    const bool choiceAlone = method == TSolved::TangentStart;
    const TMethod solved = MethodOf(method);
    // Index into View.Events where the current step's events begin.
    qsizetype from = 0;
    // The choice alone runs with a limit of 0 and the rest with 100; the tests expect the choice
    // alone to report one step and leave StepNo at 0.
    const TStepRun run =
        RunSteps(solved, {f, df, d2f}, s.State, evaluate, s.View, choiceAlone ? 0 : 100,
                 [&](const TAnyStep& step) {
                     // Counting the tangent start only when it is the whole run makes Steps equal
                     // Label2's number in a tangent solution, 8 for the defaults.
                     if (choiceAlone || !std::holds_alternative<TTangentStart>(step))
                         ++s.Steps;
                     s.LastStep = s.View.Events.mid(from);
                     from = s.View.Events.size();
                     // Each step alternative carries a Stage enum; visit reads it whatever the
                     // alternative and turns it into an int for the stage column.
                     s.Stage = std::visit(
                         [](const auto& done) { return static_cast<int>(done.Stage); }, step);
                 });
    s.Fault = QString::fromStdString(run.Fault);
    return s;
}

// The value each method carries from step to step: x(n−1) for the secant, a
// for the combined method.
double Carried(TSolved method, const TSolveState& state) {
    // The state field the tests compare after a run: XPrev for the chord, XCur for the tangent,
    // ValA for the rest. The chord defaults end with XPrev 1.8434 while x is shown as 1,8437.
    switch (method) {
    case TSolved::Chord:
        return state.XPrev;
    case TSolved::TangentStart:
    case TSolved::Tangent:
        return state.XCur;
    case TSolved::Bisection:
    case TSolved::Iteration:
    case TSolved::Secant:
    case TSolved::Combined:
        break;
    }
    return state.ValA;
}

// An em dash padded by two spaces each side, put between the two numbers of a difference or
// product text.
const QString kDash = "  \u2014  ";
// The sign the difference rows show for e in the stop comparison.
const QString kTol = "\u20AC";

// Typed with the decimal comma the expected texts also use; the order is a, b, e.
const QStringList kChordDefaults = {"1,5", "2", "0,001"};
const QStringList kTangentDefaults = {"1,5", "2", "0,001"};
// f, f' and f'' in that order, as RunSteps receives them.
const QStringList kTangentTexts = {"lg(x)-x*x+3", "ln(10)/x-2*x", "0-ln(10)/x*x-2"};
const QStringList kBisectionDefaults = {"0", "1", "0,001"};
// b is empty; Request then leaves ValB at its default.
const QStringList kIterationDefaults = {"2", "", "0,001"};
const QStringList kCombinedDefaults = {"1,5", "2", "0,001"};
const QStringList kCombinedTexts = {"x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"};

// The first chord step hides the difference row and the end of the last solution.
const QStringList kChordFirstRows = {"-Label21", "-Label20", "-Label22", "-Label18", "-Label25",
                                     "-Label26", "+Label16", "+Label17", "+Label24", "+Label19"};
// The first secant and combined step hide the end of the last solution.
const QStringList kSecantFirstRows = {"-Label25", "-Label26"};
// Also hides Label27, the row where a finished combined solution shows x = (a + b) / 2.
const QStringList kCombinedFirstRows = {"-Label25", "-Label26", "-Label27"};
// Shown by each bisection step after its head rows and before f is evaluated, so they appear in
// every bisection fault that passes the width test.
const QStringList kBisectionRows = {"+Label7",  "+Label8", "+Label16",
                                    "+Label24", "+Label6", "+Label19"};

} // namespace

// Lets QTest::addColumn and QFETCH carry the TSolved enum through the data tables.
Q_DECLARE_METATYPE(TSolved)

class TestSolve : public QObject {
    Q_OBJECT

    int boxes_ = 0;
    // Snapshot of the program's cell table, taken after one evaluation of its own in initTestCase,
    // which cleanup() compares each row against.
    TCellTable cells_{};
    int position_ = 0;

    // Both data functions add these three columns first, so each row's first three values are
    // method, request and texts.
    void AddColumns() {
        QTest::addColumn<TSolved>("method");
        QTest::addColumn<QStringList>("request");
        QTest::addColumn<QStringList>("texts");
    }

  private slots:
    // Runs once before any row; the dialog handler stays installed for the whole test.
    void initTestCase() {
        SetDialogHandler([this](const DialogRequest&) { ++boxes_; });
        // The program's table as an evaluation of its own has left it.
        CalcExpr("x^3-2*x^2+3*x-5", 1.5);
        // Snapshot taken after CalcExpr, so the baseline is the table a real evaluation leaves.
        cells_ = Cells;
        position_ = Position;
    }

    // Runs before each data row, so boxes_ counts one row's dialogs only.
    void init() { boxes_ = 0; }

    // Runs after each data row: any dialog, any changed cell kind or value, or a moved Position
    // fails that row.
    void cleanup() {
        QCOMPARE(boxes_, 0);
        // The bound is inclusive, so indices 0 through MaxCells are compared.
        for (int i = 0; i <= MaxCells; ++i) {
            QCOMPARE(Cells[i].Kind, cells_[i].Kind);
            QCOMPARE(Cells[i].Value, cells_[i].Value);
        }
        QCOMPARE(Position, position_);
    }

    // steps is the callback count, shown lists control=text pairs checked against each control's
    // last text, stepNo and carried are read from the final state.
    void solutions_data() {
        AddColumns();
        QTest::addColumn<int>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("stepNo");
        QTest::addColumn<double>("carried");
        // The chord's fourth step gives 1,8437, whose distance to 1,8434 is 0,0003 < e, so the
        // solution stops there.
        QTest::newRow("chord: defaults")
            << TSolved::Chord << kChordDefaults << QStringList{"x^3-2*x^2+3*x-5"} << 4
            << QStringList{"Label2=(4)", "Label15=1,8437",
                           "Label18=1,8434" + kDash + "1,8437 = 0,0003   <  " + kTol,
                           "Label26=x = 1,8437"}
            << 4 << 1.8434;
        // f(a)·f''(a) < 0 and f(b)·f''(b) > 0, so x(0) is b = 2, which XCur holds.
        QTest::newRow("tangent start: defaults")
            << TSolved::TangentStart << kTangentDefaults << kTangentTexts << 1
            << QStringList{"Label3=f(1,5) * f''(1,5) = 0,9261  *  -3,0234 = -2,7999   < 0 ",
                           "Label4=f(2) * f''(2) = -0,699  *  -2,5756 = 1,8003   > 0 ",
                           "Label5=x   = 2"}
            << 0 << 2.0;
        // With f = 1,5 − x and f'' = 1, f(1) = 0,5 > 0 picks a = 1; f' is left empty since the
        // choice does not use it.
        QTest::newRow("tangent start: a above, b below")
            << TSolved::TangentStart << QStringList{"1", "2", "0,01"}
            << QStringList{"1,5-x", "", "1"} << 1
            << QStringList{"Label3=f(1) * f''(1) = 0,5  *  1 = 0,5   > 0 ",
                           "Label4=f(2) * f''(2) = -0,5  *  1 = -0,5   < 0 ", "Label5=x   = 1"}
            << 0 << 1.0;
        // XCur keeps 1,8041, the point the last step started from, while Label26 shows the new
        // 1,8047.
        QTest::newRow("tangent: defaults")
            << TSolved::Tangent << kTangentDefaults << kTangentTexts << 8
            << QStringList{"Label2=(8)", "Label18=1,8047" + kDash + "1,8041 = 0,0006   <  " + kTol,
                           "Label26=x = 1,8047"}
            << 8 << 1.8041;
        // x² − 2 from x(0) = 2: x(1) = 1,5, x(2) ≈ 1,417; step 3 gives f(1,417) ≈ 0,008, f' =
        // 2,834, x(3) ≈ 1,414, and 0,003 < 0,01 ends it.
        QTest::newRow("tangent: worked example")
            << TSolved::Tangent << QStringList{"1", "2", "0,01"} << QStringList{"x*x-2", "2*x", "2"}
            << 3 << QStringList{"Label2=(3)",
                                "Label13=1,417",
                                "Label8=0,008",
                                "Label10=2,834",
                                "Label15=1,414",
                                "Label18=1,414" + kDash + "1,417 = 0,003   <  " + kTol,
                                "Label26=x = 1,414"}
            << 3 << 1.417;
        // Ten halvings of [0 ; 1] for x² − 0,6 leave a width of 0,0019 < 2·e = 0,002; x is the
        // midpoint 0,7743. The expected StepNo is 0 though Label2 shows (10).
        QTest::newRow("bisection: defaults")
            << TSolved::Bisection << kBisectionDefaults << QStringList{"x*x-0,6"} << 10
            << QStringList{"Label2=(10)",
                           "Label18=0,7734" + kDash + "0,7753 = 0,0019   <  2*" + kTol,
                           "Label26=x = 0,7743"}
            << 0 << 0.7734;
        // f(0,5) = 0 ends after one step with x = 0,5; a is still 0 and the interval shown is [0 ;
        // 0,5].
        QTest::newRow("bisection: zero at the midpoint")
            << TSolved::Bisection << kBisectionDefaults << QStringList{"x-0,5"} << 1
            << QStringList{"Label2=(1)", "Label8=f(0) = -0,5  < 0", "Label24=f(0,5) = 0  < 0",
                           "Label19==>   [0 ; 0,5]", "Label26=x = 0,5"}
            << 1 << 0.0;
        // Label4 shows g with the previous approximation put in for x; ValA holds the newest
        // value, 1,8046.
        QTest::newRow("iteration: defaults")
            << TSolved::Iteration << kIterationDefaults << QStringList{"(lg(x)+3)^(1/2)"} << 3
            << QStringList{"Label2=(3)", "Label4=(lg( 1,8054 )+3)^(1/2)", "Label7=1,8046",
                           "Label18=1,8046" + kDash + "1,8054 = 0,0008   <  " + kTol,
                           "Label26=x = 1,8046"}
            << 3 << 1.8046;
        // The last step's p rounds to 0: x(5) = x(4), and the pair is not moved on.
        QTest::newRow("secant: defaults")
            << TSolved::Secant << kChordDefaults << QStringList{"x^3-2*x^2+3*x-5"} << 4
            << QStringList{"Label2=(5)", "Label12=0", "Label15=1,844",
                           "Label18=1,844" + kDash + "1,844 = 0   <  " + kTol, "Label26=x = 1,844"}
            << 4 << 1.8406;
        // The secant's step labels start at (2), since a and b are x(0) and x(1); four steps end
        // at x(5) = 1,416, and x(4) = 1,4 is carried.
        QTest::newRow("secant: worked example")
            << TSolved::Secant << QStringList{"1", "2", "0,01"} << QStringList{"x*x-2"} << 4
            << QStringList{"Label2=(5)",
                           "Label13=1,416",
                           "Label8=0,005 * (1,416" + kDash + "1,4)",
                           "Label10=0,005" + kDash + "-0,04",
                           "Label14=0,045",
                           "Label15=1,416",
                           "Label26=x = 1,416"}
            << 4 << 1.4;
        // f(b)·f''(b) > 0, so the tangent starts from b and the chord from a; two steps narrow to
        // [1,8433 ; 1,8438], width 0,0005 < 2·e, and x is the midpoint 1,8436.
        QTest::newRow("combined: defaults, tangent from b")
            << TSolved::Combined << kCombinedDefaults << kCombinedTexts << 2
            << QStringList{"Label1=b",
                           "Label29=a",
                           "Label15=1,8438",
                           "Label42=1,8433",
                           "Label19==>   [1,8433 ; 1,8438]",
                           "Label18=1,8433" + kDash + "1,8438 = 0,0005   <  2*" + kTol,
                           "Label27=x = (a + b) / 2 = (1,8433  +  1,8438) / 2",
                           "Label26=x = 1,8436"}
            << 2 << 1.8433;
        // For x² − 2 on [−2 ; −1], f(−2)·f''(−2) = 2·2 > 0, so the tangent starts from a and the
        // root shown is −1,414.
        QTest::newRow("combined: tangent from a")
            << TSolved::Combined << QStringList{"-2", "-1", "0,01"}
            << QStringList{"x*x-2", "2*x", "2"} << 2
            << QStringList{"Label1=a",
                           "Label29=b",
                           "Label15=-1,417",
                           "Label42=-1,412",
                           "Label19==>   [-1,417 ; -1,412]",
                           "Label26=x = -1,414"}
            << 2 << -1.417;
    }

    void solutions() {
        QFETCH(TSolved, method);
        QFETCH(QStringList, request);
        QFETCH(QStringList, texts);
        QFETCH(int, steps);
        QFETCH(QStringList, shown);
        QFETCH(int, stepNo);
        QFETCH(double, carried);
        const TSolution s = Solve(method, request, texts);
        QCOMPARE(s.Fault, QString());
        QCOMPARE(s.Steps, steps);
        for (const QString& text : shown) {
            // Splits at the first '=' only; the expected text itself may contain more.
            const QString control = text.section('=', 0, 0);
            // std::map::at throws for a control the solution never wrote.
            QCOMPARE(control + "=" + QString::fromStdString(s.View.Texts.at(control.toStdString())),
                     text);
        }
        // Every solution but the choice of x(0) ends with the button disabled.
        QCOMPARE(s.LastStep.contains("Button1 off"), method != TSolved::TangentStart);
        QCOMPARE(s.State.StepNo, stepNo);
        // QCOMPARE on doubles is a fuzzy compare at about twelve significant digits, so values
        // such as 1.8434 match only if the state keeps them rounded to the shown places.
        QCOMPARE(Carried(method, s.State), carried);
    }

    // fault is the run's fault text, step the step it ended in, stage the int of that method's
    // stage enum, and shown the last step's exact events.
    void faults_data() {
        AddColumns();
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("stage");
        QTest::addColumn<QStringList>("shown");
        // The evaluator's refusal text; refusalIsAFault checks it against CrookedExpression.
        const QString refused = "Выражение КРИВОЕ. Перепиши!";
        const QString zero = "Floating point division by zero";
        const QString invalid = "Invalid floating point operation";
        const QString overflow = "Floating point overflow";

        // What a first chord step shows before f is evaluated at the ends; faults at the ends stop
        // the step with exactly these events.
        const QStringList chordEnds = kChordFirstRows + QStringList{
                                                            "Label2=(1)",
                                                            "Label4=1,5* f(2)  -  2* f(1,5)",
                                                            "Label5=f(2)  -  f(1,5)",
                                                        };
        QTest::newRow("chord: f refused") << TSolved::Chord << kChordDefaults << QStringList{"2x"}
                                          << refused << 1 << int(TChordStage::Values) << chordEnds;
        // f = 1/(x − 1,5) divides by zero at a = 1,5; the events match the refusal's, so no value
        // is shown before both ends are evaluated.
        QTest::newRow("chord: division by zero in f at an end")
            << TSolved::Chord << kChordDefaults << QStringList{"1/(x-1,5)"} << zero << 1
            << int(TChordStage::Values) << chordEnds;
        // f = 1 gives a numerator of 1,5·1 − 2·1 = −0,5 and a denominator of 0, so Point faults
        // after both are shown.
        QTest::newRow("chord: equal values at the ends")
            << TSolved::Chord << kChordDefaults << QStringList{"1"} << zero << 1
            << int(TChordStage::Point)
            << chordEnds + QStringList{"Label8=1,5 * 1" + kDash + "2 * 1",
                                       "Label10=1" + kDash + "1", "Label12=-0,5", "Label14=0"};
        // Both values 0 give 0/0, reported as an invalid operation rather than division by zero.
        QTest::newRow("chord: zero values at the ends")
            << TSolved::Chord << kChordDefaults << QStringList{"0"} << invalid << 1
            << int(TChordStage::Point)
            << chordEnds + QStringList{"Label8=1,5 * 0" + kDash + "2 * 0",
                                       "Label10=0" + kDash + "0", "Label12=0", "Label14=0"};
        // f(1) = −2 and f(2) = 2 give x = 6 / 4 = 1,5, where f itself divides by zero in
        // FunctionValue.
        QTest::newRow("chord: f faults at the new approximation")
            << TSolved::Chord << QStringList{"1", "2", "0,001"} << QStringList{"1/(x-1,5)"} << zero
            << 1 << int(TChordStage::FunctionValue)
            << kChordFirstRows + QStringList{"Label2=(1)",
                                             "Label4=1* f(2)  -  2* f(1)",
                                             "Label5=f(2)  -  f(1)",
                                             "Label8=1 * 2" + kDash + "2 * -2",
                                             "Label10=2" + kDash + "-2",
                                             "Label12=6",
                                             "Label14=4",
                                             "Label15=1,5",
                                             "Label17=(1)"};
        // The added 0/(x − 1,4) is 0 except at 1,4: step 1 gives 1,333, step 2 gives 3,112 / 2,223
        // = 1,4, where 0/0 faults. Step 2 shows the difference rows instead of hiding the first
        // rows.
        QTest::newRow("chord: f faults in the second step")
            << TSolved::Chord << QStringList{"1", "2", "0,01"} << QStringList{"x*x-2+0/(x-1,4)"}
            << invalid << 2 << int(TChordStage::FunctionValue)
            << QStringList{"Label2=(2)",
                           "Label4=1,333* f(2)  -  2* f(1,333)",
                           "Label5=f(2)  -  f(1,333)",
                           "Label8=1,333 * 2" + kDash + "2 * -0,223",
                           "Label10=2" + kDash + "-0,223",
                           "Label12=3,112",
                           "Label14=2,223",
                           "Label15=1,4",
                           "+Label21",
                           "+Label20",
                           "+Label22",
                           "+Label18",
                           "Label22=(2)",
                           "Label20=(1)",
                           "Label18=1,333" + kDash + "1,4 = 0,067   >  " + kTol,
                           "Label17=(2)"};

        // Nothing is shown before the fault, so f is evaluated at a before Label3 is written.
        QTest::newRow("tangent start: f refused at a")
            << TSolved::TangentStart << kTangentDefaults << QStringList{"2x", "", "1"} << refused
            << 1 << int(TTangentStartStage::EndA) << QStringList{};
        // f(a)·f''(a) = 1E200 · 1E200 exceeds the double range at EndA.
        QTest::newRow("tangent start: product beyond the range")
            << TSolved::TangentStart << QStringList{"1E200", "2", "0,01"}
            << QStringList{"x", "", "x"} << overflow << 1 << int(TTangentStartStage::EndA)
            << QStringList{};
        // Row a is shown, f(1)·f''(1) = −1·−1 = 1, before f'' divides by zero at b.
        QTest::newRow("tangent start: f'' faults at b")
            << TSolved::TangentStart << QStringList{"1", "2", "0,01"}
            << QStringList{"x*x-2", "", "1/(x-2)"} << zero << 1 << int(TTangentStartStage::EndB)
            << QStringList{"Label3=f(1) * f''(1) = -1  *  -1 = 1   > 0 "};
        // 1,76E308 is itself a finite double and both products are 1; the overflow is reported in
        // the Choice stage after both rows are shown.
        QTest::newRow("tangent start: x(0) beyond the shown range")
            << TSolved::TangentStart << QStringList{"1,76E308", "1", "0,01"}
            << QStringList{"1", "", "1"} << overflow << 1 << int(TTangentStartStage::Choice)
            << QStringList{"Label3=f(1,76E308) * f''(1,76E308) = 1  *  1 = 1   > 0 ",
                           "Label4=f(1) * f''(1) = 1  *  1 = 1   > 0 "};

        // The start of a first tangent step from x(0) = b = 2, shown before f and f' are
        // evaluated.
        const QStringList tangentFormula = {"Label2=(1)", "Label13=2", "Label4=f(2)",
                                            "Label5=f'(2)"};
        QTest::newRow("tangent: f' refused")
            << TSolved::Tangent << QStringList{"1", "2", "0,01"} << QStringList{"x*x-2", "2x", "2"}
            << refused << 1 << int(TTangentStage::Values) << tangentFormula;
        // f(2) = 2 over f'(2) = 0 divides by zero in Point.
        QTest::newRow("tangent: zero derivative")
            << TSolved::Tangent << QStringList{"1", "2", "0,01"} << QStringList{"x*x-2", "0", "2"}
            << zero << 1 << int(TTangentStage::Point)
            << tangentFormula + QStringList{"Label16=2", "Label8=2", "Label10=0"};
        // f(2) = 0 and f'(2) = 0 give 0/0, an invalid operation.
        QTest::newRow("tangent: zero value and derivative")
            << TSolved::Tangent << QStringList{"1", "2", "0,01"} << QStringList{"x*x-4", "0", "2"}
            << invalid << 1 << int(TTangentStage::Point)
            << tangentFormula + QStringList{"Label16=2", "Label8=0", "Label10=0"};
        // x(1) = 1E308 − 1E308 / 0,1 needs 1E309, beyond the double range.
        QTest::newRow("tangent: new approximation beyond the range")
            << TSolved::Tangent << QStringList{"1E308", "1E308", "0,01"}
            << QStringList{"x", "0,1", "1"} << overflow << 1 << int(TTangentStage::Point)
            << QStringList{"Label2=(1)",           "Label13=1,0E+0308", "Label4=f(1,0E+0308)",
                           "Label5=f'(1,0E+0308)", "Label16=1,0E+0308", "Label8=1,0E+0308",
                           "Label10=0,1"};
        // x(1) = 1,7E308 − 3,4E308 = −1,7E308 is shown, but the distance 3,4E308 overflows.
        QTest::newRow("tangent: distance beyond the range")
            << TSolved::Tangent << QStringList{"1,7E308", "1,7E308", "0,01"}
            << QStringList{"x", "0,5", "1"} << overflow << 1 << int(TTangentStage::Distance)
            << QStringList{"Label2=(1)",           "Label13=1,7E+0308",  "Label4=f(1,7E+0308)",
                           "Label5=f'(1,7E+0308)", "Label16=1,7E+0308",  "Label8=1,7E+0308",
                           "Label10=0,5",          "Label15=-1,7E+0308", "Label22=(1)",
                           "Label20=(0)"};
        // x(0) = 2, f'(2) = 2 and x(1) = 2 − 1/2 = 1,5, where step 2's f' divides by zero.
        QTest::newRow("tangent: f' faults in the second step")
            << TSolved::Tangent << QStringList{"1", "2", "0,01"}
            << QStringList{"x-1", "1/(x-1,5)", "1"} << zero << 2 << int(TTangentStage::Values)
            << QStringList{"Label2=(2)", "Label13=1,5", "Label4=f(1,5)", "Label5=f'(1,5)"};

        // First bisection step on [0 ; 1]: midpoint 0,5, width 1 > 2·e.
        const QStringList bisectionHead = {"Label2=(1)", "Label4=0  +  1", "Label15=0,5",
                                           "Label18=0" + kDash + "1 = 1   >  2*" + kTol};
        QTest::newRow("bisection: end beyond the shown range")
            << TSolved::Bisection << QStringList{"1,76E308", "1", "0,001"} << QStringList{"x*x-0,6"}
            << overflow << 1 << int(TBisectionStage::Midpoint) << QStringList{"Label2=(1)"};
        // The midpoint sum is 0, but the width b − a = 3,4E308 overflows.
        QTest::newRow("bisection: width beyond the range")
            << TSolved::Bisection << QStringList{"-1,7E308", "1,7E308", "0,001"}
            << QStringList{"x*x-0,6"} << overflow << 1 << int(TBisectionStage::Width)
            << QStringList{"Label2=(1)", "Label4=-1,7E+0308  +  1,7E+0308", "Label15=0"};
        QTest::newRow("bisection: f refused")
            << TSolved::Bisection << kBisectionDefaults << QStringList{"2x"} << refused << 1
            << int(TBisectionStage::FunctionA) << bisectionHead + kBisectionRows;
        // f(0) = −2 is shown; f at the midpoint 0,5 divides by zero.
        QTest::newRow("bisection: f faults at the midpoint")
            << TSolved::Bisection << kBisectionDefaults << QStringList{"1/(x-0,5)"} << zero << 1
            << int(TBisectionStage::FunctionC)
            << bisectionHead + kBisectionRows + QStringList{"Label8=f(0) = -2  < 0", "Label6=(1)"};
        // f(0) ≈ −1,33 and f(0,5) = −4 share a sign, so step 2 works on [0,5 ; 1] and its midpoint
        // 0,75 divides by zero.
        QTest::newRow("bisection: f faults in the second step")
            << TSolved::Bisection << kBisectionDefaults << QStringList{"1/(x-0,75)"} << zero << 2
            << int(TBisectionStage::FunctionC)
            << QStringList{"Label2=(2)", "Label4=0,5  +  1", "Label15=0,75",
                           "Label18=0,5" + kDash + "1 = 0,5   >  2*" + kTol} +
                   kBisectionRows + QStringList{"Label8=f(0,5) = -4  < 0", "Label6=(2)"};

        QTest::newRow("iteration: start beyond the shown range")
            << TSolved::Iteration << QStringList{"1,76E308", "", "0,001"} << QStringList{"x"}
            << overflow << 1 << int(TIterationStage::Formula) << QStringList{"Label2=(1)"};
        // Label4 shows the substituted text before g is evaluated and refused.
        QTest::newRow("iteration: g refused")
            << TSolved::Iteration << kIterationDefaults << QStringList{"2x"} << refused << 1
            << int(TIterationStage::Value) << QStringList{"Label2=(1)", "Label4=2 2 "};
        // x(1) = lg(1) = 0, so step 2 takes lg(0), reported as division by zero.
        QTest::newRow("iteration: g faults in the second step")
            << TSolved::Iteration << QStringList{"1", "", "0,001"} << QStringList{"lg(x)"} << zero
            << 2 << int(TIterationStage::Value) << QStringList{"Label2=(2)", "Label4=lg( 0 )"};
        // x(1) = −1,7E308 is shown; its distance from the start, 3,4E308, overflows.
        QTest::newRow("iteration: distance beyond the range")
            << TSolved::Iteration << QStringList{"1,7E308", "", "0,001"} << QStringList{"0-x"}
            << overflow << 1 << int(TIterationStage::Distance)
            << QStringList{"Label2=(1)", "Label4=0- 1,7E+0308 ", "Label7=-1,7E+0308", "Label22=(1)",
                           "Label20=(0)"};

        // First secant step: current x = b = 2, previous x = a = 1,5.
        const QStringList secantPoints = kSecantFirstRows + QStringList{
                                                                "Label2=(2)",
                                                                "Label13=2",
                                                                "Label4=f(2) * (2  -  1,5)",
                                                                "Label5=f(2)  -  f(1,5)",
                                                            };
        QTest::newRow("secant: f refused")
            << TSolved::Secant << kChordDefaults << QStringList{"2x"} << refused << 1
            << int(TSecantStage::Values) << secantPoints;
        // f = 1 gives p's numerator 1·(2 − 1,5) = 0,5 over 1 − 1 = 0.
        QTest::newRow("secant: equal values")
            << TSolved::Secant << kChordDefaults << QStringList{"1"} << zero << 1
            << int(TSecantStage::Point)
            << secantPoints + QStringList{"Label16=2",
                                          "Label8=1 * (2" + kDash + "1,5)",
                                          "Label10=1" + kDash + "1",
                                          "Label17=2",
                                          "Label12=0,5",
                                          "Label14=0"};
        // Zero values give 0/0, an invalid operation.
        QTest::newRow("secant: zero values")
            << TSolved::Secant << kChordDefaults << QStringList{"0"} << invalid << 1
            << int(TSecantStage::Point)
            << secantPoints + QStringList{"Label16=2",
                                          "Label8=0 * (2" + kDash + "1,5)",
                                          "Label10=0" + kDash + "0",
                                          "Label17=2",
                                          "Label12=0",
                                          "Label14=0"};
        // 1E308 − (−1E308) alone exceeds the double range.
        QTest::newRow("secant: product beyond the range")
            << TSolved::Secant << QStringList{"-1E308", "1E308", "0,01"} << QStringList{"x"}
            << overflow << 1 << int(TSecantStage::Point)
            << kSecantFirstRows +
                   QStringList{"Label2=(2)",
                               "Label13=1,0E+0308",
                               "Label4=f(1,0E+0308) * (1,0E+0308  -  -1,0E+0308)",
                               "Label5=f(1,0E+0308)  -  f(-1,0E+0308)",
                               "Label16=1,0E+0308",
                               "Label8=1,0E+0308 * (1,0E+0308" + kDash + "-1,0E+0308)",
                               "Label10=1,0E+0308" + kDash + "-1,0E+0308"};
        // Step 1 goes left of 0, where step 2 takes lg.
        QTest::newRow("secant: f faults in the second step")
            << TSolved::Secant << QStringList{"2", "10", "0,001"} << QStringList{"lg(x)"} << invalid
            << 2 << int(TSecantStage::Values)
            << QStringList{"Label2=(3)", "Label13=-1,4449", "Label4=f(-1,4449) * (-1,4449  -  10)",
                           "Label5=f(-1,4449)  -  f(10)"};

        // Only the hidden end rows precede the refusal in the end tests.
        QTest::newRow("combined: f refused at a")
            << TSolved::Combined << kCombinedDefaults << QStringList{"2x", "1", "1"} << refused << 1
            << int(TCombinedStage::Tests) << kCombinedFirstRows;
        // Row a is shown before f'' divides by zero at b.
        QTest::newRow("combined: f'' faults at b")
            << TSolved::Combined << QStringList{"1", "2", "0,01"}
            << QStringList{"x*x-2", "2*x", "1/(x-2)"} << zero << 1 << int(TCombinedStage::Tests)
            << kCombinedFirstRows + QStringList{"Label3=f(1) * f''(1) = -1  *  -1 = 1   > 0 "};
        // For x² − 2 with f'' = 2 on [1 ; 2], f(1)·2 < 0 and f(2)·2 > 0, so the tangent runs from
        // b and the chord from a.
        const QStringList combinedTests =
            kCombinedFirstRows + QStringList{"Label3=f(1) * f''(1) = -1  *  2 = -2   < 0 ",
                                             "Label4=f(2) * f''(2) = 2  *  2 = 4   > 0 ",
                                             "Label1=b",
                                             "Label2=(1)",
                                             "Label29=a",
                                             "Label30=(1)",
                                             "Label13=2",
                                             "Label6=f(2)",
                                             "Label7=f'(2)",
                                             "Label16=2",
                                             "Label9=2"};
        QTest::newRow("combined: zero derivative")
            << TSolved::Combined << QStringList{"1", "2", "0,01"} << QStringList{"x*x-2", "0", "2"}
            << zero << 1 << int(TCombinedStage::Tangent)
            << combinedTests + QStringList{"Label10=0"};
        // f = 1 and f'' = 0 give both products 0; the tangent still runs from b, 2 − 1/1 = 1, and
        // the chord's denominator f(2) − f(1) = 0 faults.
        QTest::newRow("combined: equal values at the ends")
            << TSolved::Combined << QStringList{"1", "2", "0,01"} << QStringList{"1", "1", "0"}
            << zero << 1 << int(TCombinedStage::Chord)
            << kCombinedFirstRows + QStringList{"Label3=f(1) * f''(1) = 1  *  0 = 0   < 0 ",
                                                "Label4=f(2) * f''(2) = 1  *  0 = 0   < 0 ",
                                                "Label1=b",
                                                "Label2=(1)",
                                                "Label29=a",
                                                "Label30=(1)",
                                                "Label13=2",
                                                "Label6=f(2)",
                                                "Label7=f'(2)",
                                                "Label16=2",
                                                "Label9=1",
                                                "Label10=1",
                                                "Label15=1",
                                                "Label31=1* f(2)  -  2* f(1)",
                                                "Label32=f(2)  -  f(1)",
                                                "Label35=1 * 1" + kDash + "2 * 1",
                                                "Label36=1" + kDash + "1",
                                                "Label39=-1",
                                                "Label40=0"};
        // f'' = 2 / (x − 1,5)² faults at 1,5, the end that step 1 leaves.
        QTest::newRow("combined: f'' faults in the second step")
            << TSolved::Combined << QStringList{"1", "2", "0,001"}
            << QStringList{"x*x-2", "2*x", "2/(x-1,5)*(x-1,5)"} << zero << 2
            << int(TCombinedStage::Tests)
            << QStringList{"Label3=f(1,3333) * f''(1,3333) = -0,2223  *  71,9712 = -16   < 0 "};
    }

    // The step ends at the fault; what it showed before stays shown, and the
    // step number stays raised.
    void faults() {
        QFETCH(TSolved, method);
        QFETCH(QStringList, request);
        QFETCH(QStringList, texts);
        QFETCH(QString, fault);
        QFETCH(int, step);
        QFETCH(int, stage);
        QFETCH(QStringList, shown);
        const TSolution s = Solve(method, request, texts);
        QCOMPARE(s.Fault, fault);
        QCOMPARE(s.Steps, step);
        QCOMPARE(s.Stage, stage);
        // The whole event list of the faulted step, in order, must match.
        QCOMPARE(s.LastStep, shown);
        // Skipped for the choice alone, which leaves StepNo at 0.
        if (method != TSolved::TangentStart)
            QCOMPARE(s.State.StepNo, step);
    }

    // The refusal is a fault of the program's own with the evaluator's text.
    void refusalIsAFault() {
        TEvaluatorTable table;
        try {
            // The private evaluator is called with a text and an x; "2x" is refused before any
            // value is returned.
            PrivateEvaluation(table)("2x", 1);
            QFAIL("the refused text gave a value");
        } catch (const ERefusedText& fault) {
            QCOMPARE(fault.Message(), std::string(CrookedExpression));
        }
    }
};

// No application object is created, as the steps run without a window.
QTEST_APPLESS_MAIN(TestSolve)
#include "tst_solve.moc"
