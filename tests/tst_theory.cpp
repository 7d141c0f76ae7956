// The theory beside the steps, without a window: the conditions of the pages'
// defaults against values worked out by hand, quantities that cannot be
// computed given as sentences, and whole solutions of textbook cases, run on a
// private state and table, where every stated bound holds against the true
// error and the estimated order is that of the method. Nothing of it touches
// the program's own cell table.

#include "evaluator/Evaluator.h"
#include "solve/StepEngine.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"
#include "theory/Extremes.h"
#include "theory/StepNumbers.h"

#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

#include <cmath>

namespace {

struct TRun {
    TTheoryInput Input;
    int Steps = 0;
    QString Fault;
};

TSolveState State(double a, double b, const char* eps) {
    TSolveState s;
    s.ValA = a;
    s.ValB = b;
    s.Eps = ConvertNumber(eps);
    s.Digits = DigitsRule(eps);
    return s;
}

// A whole solution by `method` on a private state and table, followed by `theory`.
void RunSolution(TTheory& theory, const char* eps, const std::string& f2 = "") {
    const TTheoryInput& in = theory.Input();
    TSolveState s = State(in.A, in.B, eps);
    TEvaluatorTable table;
    const TEvaluate evaluate = PrivateEvaluation(table);
    TNoView view;
    if (in.Method == TMethod::Iteration)
        s.ValA = in.X0;
    const TStepRun run = RunSteps(
        in.Method, {in.F, in.DF, f2.empty() ? in.D2F : f2}, s, evaluate, view, 200,
        [&](const TAnyStep& step) {
            std::visit([&](const auto& done) { theory.Add(Approximation(done, s.Digits)); }, step);
        });
    QVERIFY2(run.Fault.empty(), run.Fault.c_str());
}

TTheoryInput Input(TMethod method, const char* f, double a, double b, const char* eps) {
    TTheoryInput in;
    in.Method = method;
    in.F = f;
    in.A = a;
    in.B = b;
    in.X0 = a;
    in.Eps = ConvertNumber(eps);
    in.Digits = DigitsRule(eps);
    return in;
}

bool HasLine(const TConditions& k, const std::string& part) {
    for (const std::string& line : k.Lines)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

QString Lines(const TConditions& k) {
    QStringList lines;
    for (const std::string& line : k.Lines)
        lines << QString::fromStdString(line);
    return lines.join('\n');
}

// Every sentence the theory of a solution shows, with its numbers, in order.
QStringList Sentences(TTheory& theory) {
    QStringList all;
    for (const std::string& line : theory.Conditions().Lines)
        all << QString::fromStdString(line);
    for (const TStepTheory& t : theory.Steps())
        for (const std::string* text : {&t.BoundText, &t.ResidualText, &t.Note})
            all << QString::fromStdString(*text);
    all << QString::fromStdString(theory.Root().Why) << QString::fromStdString(theory.RootMethod());
    return all;
}

// The core speaks the program's compiled English while it lives, and its own
// Russian again after, a failed check included.
class English {
  public:
    English() {
#ifdef THEORY_ENGLISH_QM
        loaded_ = translator_.load(QStringLiteral(THEORY_ENGLISH_QM));
#endif
        if (loaded_)
            SetTranslate([this](const char* context, const char* text) {
                const QString english = translator_.translate(context, text);
                return english.isEmpty() ? std::string(text) : english.toStdString();
            });
    }
    ~English() {
        SetTranslate({});
    }
    English(const English&) = delete;
    English& operator=(const English&) = delete;
    bool Loaded() const {
        return loaded_;
    }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

} // namespace

Q_DECLARE_METATYPE(TMethod)

class TestTheory : public QObject {
    Q_OBJECT
  private slots:
    void chordDefaultsByHand();
    void bisectionCounts();
    void iterationQ();
    void tangentDefaultsTypedDerivativesChecked();
    void tangentStartCondition();
    void secantDefaultsByHand();
    void combinedDefaultsByHand();
    void uncomputableQuantitiesAreSentences_data();
    void uncomputableQuantitiesAreSentences();
    void noFixedEndWhenSecondDerivativeChangesSign();
    void boundsHold_data();
    void boundsHold();
    void stopNotes();
    void undoForgetsTheStep();
    void boundTextsRoundUp();
    void programTableUntouched();
    void englishSentences_data();
    void englishSentences();
};

// The chord page's defaults: f' = 3x² − 4x + 3, f'' = 6x − 4 on [1,5; 2].
void TestTheory::chordDefaultsByHand() {
    TTheory theory(Input(TMethod::Chord, "x^3-2*x^2+3*x-5", 1.5, 2, "0,001"));
    const TConditions k = theory.Conditions();
    QCOMPARE(k.DF, std::string("3*x^2-4*x+3"));
    QVERIFY(k.SignChange.value_or(false));
    QVERIFY(k.FirstKeepsSign.value_or(false));
    QVERIFY(k.SecondKeepsSign.value_or(false));
    QVERIFY(k.M1Min.Value && k.M1Max.Value && k.M2Max.Value);
    QCOMPARE(*k.M1Min.Value, 3.75);
    QCOMPARE(k.M1Min.At, 1.5);
    QCOMPARE(*k.M1Max.Value, 7.0);
    QCOMPARE(k.M1Max.At, 2.0);
    QCOMPARE(*k.M2Max.Value, 8.0);
    QCOMPARE(k.M2Max.At, 2.0);
    QCOMPARE(k.FixedEnd.value_or(0), 2.0);
    QVERIFY2(HasLine(k, "m1 = min|f'| ≈ 3,75 при x ≈ 1,5"), qPrintable(Lines(k)));
    QVERIFY2(HasLine(k, "M1 = max|f'| ≈ 7 при x ≈ 2"), qPrintable(Lines(k)));
    QVERIFY2(HasLine(k, "M2 = max|f''| ≈ 8 при x ≈ 2"), qPrintable(Lines(k)));
    QVERIFY2(HasLine(k, "Неподвижный конец хорд d = 2"), qPrintable(Lines(k)));
    RunSolution(theory, "0,001");
    QVERIFY2(HasLine(theory.Conditions(), "Шаги программы держат неподвижным тот же конец 2"),
             qPrintable(Lines(theory.Conditions())));
    // Chord order about 1 while the errors are far above the rounding.
    const std::vector<TStepTheory> steps = theory.Steps();
    QVERIFY(steps.size() >= 4);
    QVERIFY(steps[1].Order);
    QVERIFY2(std::fabs(*steps[1].Order - 1) < 0.2, qPrintable(QString::number(*steps[1].Order)));
}

// Bisection defaults: log2(1/0,001) ≈ 9,97, so n = 10; the program takes 10 steps.
void TestTheory::bisectionCounts() {
    TTheory theory(Input(TMethod::Bisection, "x*x-0,6", 0, 1, "0,001"));
    QCOMPARE(theory.Conditions().AprioriSteps.value_or(0), 10);
    QVERIFY(HasLine(theory.Conditions(), "на шаге 10 "));
    RunSolution(theory, "0,001");
    QCOMPARE(theory.Count(), 10);
    QVERIFY(HasLine(theory.Conditions(), "Программа сделала шагов: 10 (решение закончено)."));
    QVERIFY(theory.RootMethod().find("делением пополам") != std::string::npos);
    QCOMPARE(*theory.Root().Value, std::sqrt(0.6));
}

// Iteration defaults: g' = 1/(2·x·ln 10·√(lg x + 3)), largest at the smallest x.
void TestTheory::iterationQ() {
    TTheoryInput in = Input(TMethod::Iteration, "(lg(x)+3)^(1/2)", 0, 0, "0,001");
    in.X0 = 2;
    TTheory theory(in);
    RunSolution(theory, "0,001");
    const TConditions k = theory.Conditions();
    QVERIFY(k.Q.Value);
    // Largest at the smallest x, which lies below the last approximation.
    const double x = k.Q.At;
    QVERIFY(x <= theory.Steps().back().X);
    const double expected = 1 / (2 * x * std::log(10.0) * std::sqrt(std::log10(x) + 3));
    QVERIFY2(std::fabs(*k.Q.Value - expected) < 1e-9, qPrintable(Lines(k)));
    QVERIFY(HasLine(k, "q < 1"));
    QVERIFY(k.AprioriSteps && *k.AprioriSteps >= 1 && *k.AprioriSteps <= theory.Count() + 1);
}

// The tangent page's defaults carry derivatives that are not f's: the theory says
// so and takes f's own; the tangent's bound is then no number.
void TestTheory::tangentDefaultsTypedDerivativesChecked() {
    TTheoryInput in = Input(TMethod::Tangent, "lg(x)-x*x+3", 1.5, 2, "0,001");
    in.DF = "ln(10)/x-2*x";
    in.D2F = "0-ln(10)/x*x-2";
    TTheory theory(in);
    RunSolution(theory, "0,001");
    const TConditions k = theory.Conditions();
    QVERIFY2(HasLine(k, "Введённая f' не производная f"), qPrintable(Lines(k)));
    QVERIFY(k.DF != in.DF);
    for (const TStepTheory& t : theory.Steps()) {
        QVERIFY(!t.Bound);
        if (t.N > 0)
            QVERIFY(!t.BoundText.empty());
        QVERIFY(t.ResidualBound && t.Error);
        QVERIFY(*t.ResidualBound >= *t.Error);
    }
}

void TestTheory::tangentStartCondition() {
    TTheoryInput in = Input(TMethod::Tangent, "x^3-2*x^2+3*x-5", 1.5, 2, "0,0001");
    in.DF = "3*x^2-4*x+3";
    in.D2F = "6*x-4";
    in.X0 = 2;
    QVERIFY(TTheory(in).Conditions().StartHolds.value_or(false));
    in.X0 = 1.5;
    TTheory wrong(in);
    QVERIFY(!wrong.Conditions().StartHolds.value_or(true));
    QVERIFY(HasLine(wrong.Conditions(), "не выполнено"));
}

// The secant page's defaults, x(0) = 1,5, x(1) = 2: m1 = f'(1,5) = 3,75 as for
// the chord. Its steps show x(2) = 1,8095, …, x(5) = 1,844 (four places); the
// bound of x(5) is |f(1,844)|/3,75 with f(1,844) = 1,844³ − 2·1,844² + 3·1,844 − 5
// = 6,270204… − 6,800672 + 5,532 − 5 ≈ 0,0015476, so ≈ 0,000413; no rounding share.
void TestTheory::secantDefaultsByHand() {
    TTheory theory(Input(TMethod::Secant, "x^3-2*x^2+3*x-5", 1.5, 2, "0,001"));
    const TConditions k = theory.Conditions();
    QVERIFY(k.SignChange.value_or(false) && k.FirstKeepsSign.value_or(false));
    QCOMPARE(k.M1Min.Value.value_or(0), 3.75);
    QVERIFY2(HasLine(k, "Оценка секущих |x(n) − ξ| ≤ |f(x(n))|/m1"), qPrintable(Lines(k)));
    RunSolution(theory, "0,001");
    const std::vector<TStepTheory> steps = theory.Steps();
    QCOMPARE(steps.size(), std::size_t(4));
    QCOMPARE(steps.front().N, 2);
    QCOMPARE(steps.back().N, 5);
    QCOMPARE(steps.back().X, 1.844);
    const double f = 1.844 * 1.844 * 1.844 - 2 * 1.844 * 1.844 + 3 * 1.844 - 5;
    QVERIFY(std::fabs(f - 0.0015476) < 1e-7);
    QVERIFY(steps.back().Bound);
    QVERIFY(std::fabs(*steps.back().Bound - f / 3.75) < 1e-9);
    QCOMPARE(steps.back().Share, 0.0);
    QCOMPARE(steps.back().ResidualBound, steps.back().Bound);
    QCOMPARE(steps.back().BoundText,
             std::string("|x(n) − ξ| ≤ |f(x(n))|/m1 = 0,0015476/3,75 = 0,000413"));
    QVERIFY(*steps.back().Bound >= *steps.back().Error);
}

// The combined page's defaults, [1,5; 2] with e 0,001: f·f'' > 0 at 2, so the
// tangent starts there. Step 1 gives [1,8095; 1,8571], step 2 [1,8433; 1,8438]
// and the root 1,8436: the bound is 0,0005/2 = 0,00025 with the root's own
// rounding |1,8436 − 1,84355| = 0,00005 and the larger drift of the ends'
// formulas, the chord's: h + h·(1 + 1,8433)/(0,2738 − h) + h·0,0476·(0,1953 +
// 0,0785 + 2h)/(0,2738 − h)² ≈ 0,000578 with h = 0,00005.
void TestTheory::combinedDefaultsByHand() {
    TTheoryInput in = Input(TMethod::Combined, "x^3-2*x^2+3*x-5", 1.5, 2, "0,001");
    in.DF = "3*x^2-4*x+3";
    in.D2F = "6*x-4";
    TTheory theory(in);
    const TConditions k = theory.Conditions();
    QCOMPARE(k.FixedEnd.value_or(0), 2.0);
    QVERIFY2(HasLine(k, "Касательная проводится из конца 2: f(2)·f''(2) = 1 · 8 = 8 > 0"),
             qPrintable(Lines(k)));
    QVERIFY2(HasLine(k, "f' и f'' сохраняют знак"), qPrintable(Lines(k)));
    RunSolution(theory, "0,001");
    const std::vector<TStepTheory> steps = theory.Steps();
    QCOMPARE(steps.size(), std::size_t(2));
    QCOMPARE(steps.front().X, (1.8095 + 1.8571) / 2);
    QCOMPARE(steps.back().X, 1.8436);
    QVERIFY(std::fabs(steps.back().Textbook - 0.00025) < 1e-12);
    QVERIFY(std::fabs(steps.back().Share - 0.000628) < 0.000001);
    // 1,8438 − 1,8433 is a hair above 0,0005 in double: the half shows rounded up.
    QVERIFY2(steps.back().BoundText.rfind("|x(n) − ξ| ≤ |b(n) − a(n)|/2 = 0,0005/2 = 0,000251; с долей "
                                          "округления", 0) == 0,
             steps.back().BoundText.c_str());
    for (const TStepTheory& t : steps)
        QVERIFY(t.Bound && t.Error && *t.Bound >= *t.Error);
}

void TestTheory::uncomputableQuantitiesAreSentences_data() {
    QTest::addColumn<QString>("f");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("f' faults at 0") << "lg(x)+x-1" << 0.0 << 2.0 << "f' не вычисляется при x = 0";
    QTest::newRow("f' vanishes") << "x^3-1" << -1.0 << 2.0 << "f' обращается в нуль около x ≈ 0";
    QTest::newRow("f faults at a") << "ln(x)" << -1.0 << 2.0 << "f не вычисляется при x = -1";
}

void TestTheory::uncomputableQuantitiesAreSentences() {
    QFETCH(QString, f);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, sentence);
    TTheory theory(Input(TMethod::Chord, qPrintable(f), a, b, "0,001"));
    const TConditions k = theory.Conditions();
    QVERIFY2(!k.M1Min.Value, qPrintable(Lines(k)));
    QVERIFY2(HasLine(k, sentence.toStdString()), qPrintable(Lines(k)));
    theory.Add(TApproximation{1, 1.0, std::nullopt, a, b, 0, false, false});
    const TStepTheory t = theory.Steps().front();
    QVERIFY(!t.Bound && !t.ResidualBound);
    QVERIFY(!t.BoundText.empty() && !t.ResidualText.empty());
}

// sin on [2; 4]: f·f'' < 0 at both ends, so no end stays fixed by the theory.
void TestTheory::noFixedEndWhenSecondDerivativeChangesSign() {
    TTheory theory(Input(TMethod::Chord, "sin(x)", 2, 4, "0,001"));
    const TConditions k = theory.Conditions();
    QVERIFY(!k.FixedEnd);
    QVERIFY(!k.SecondKeepsSign.value_or(true));
    QVERIFY2(HasLine(k, "Ни один конец не подходит"), qPrintable(Lines(k)));
}

void TestTheory::boundsHold_data() {
    QTest::addColumn<TMethod>("method");
    QTest::addColumn<QString>("f");
    QTest::addColumn<QString>("df");
    QTest::addColumn<QString>("d2f");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<QString>("eps");
    QTest::addColumn<double>("order"); // 0: not checked
    const auto chord = TMethod::Chord, tangent = TMethod::Tangent, halving = TMethod::Bisection,
               iteration = TMethod::Iteration, secant = TMethod::Secant,
               combined = TMethod::Combined;
    QTest::newRow("chord defaults") << chord << "x^3-2*x^2+3*x-5" << "" << "" << 1.5 << 2.0 << "0,001" << 1.0;
    QTest::newRow("chord x^3-x-1") << chord << "x^3-x-1" << "" << "" << 1.0 << 2.0 << "0,00001" << 1.0;
    QTest::newRow("chord cos") << chord << "cos(x)-x" << "" << "" << 0.0 << 1.0 << "0,0001" << 1.0;
    QTest::newRow("chord e^x") << chord << "2,718281828^x-2" << "" << "" << 0.0 << 1.0 << "0,000001" << 1.0;
    QTest::newRow("chord lg") << chord << "x*lg(x)-1" << "" << "" << 2.0 << 3.0 << "0,0001" << 1.0;
    QTest::newRow("tangent cubic") << tangent << "x^3-2*x^2+3*x-5" << "3*x^2-4*x+3" << "6*x-4" << 1.5 << 2.0 << "0,0000001" << 2.0;
    QTest::newRow("tangent x^3-x-1") << tangent << "x^3-x-1" << "3*x^2-1" << "6*x" << 1.0 << 2.0 << "0,00000001" << 2.0;
    QTest::newRow("tangent cos") << tangent << "cos(x)-x" << "0-sin(x)-1" << "0-cos(x)" << 0.0 << 1.0 << "0,0001" << 0.0;
    QTest::newRow("tangent lg") << tangent << "x*lg(x)-1" << "lg(x)+1/ln(10)" << "1/x/ln(10)" << 2.0 << 3.0 << "0,00001" << 0.0;
    QTest::newRow("bisection defaults") << halving << "x*x-0,6" << "" << "" << 0.0 << 1.0 << "0,001" << 0.0;
    QTest::newRow("bisection cubic") << halving << "x^3-x-1" << "" << "" << 1.0 << 2.0 << "0,00001" << 0.0;
    QTest::newRow("bisection reversed") << halving << "cos(x)-x" << "" << "" << 1.0 << 0.0 << "0,0001" << 0.0;
    QTest::newRow("iteration defaults") << iteration << "(lg(x)+3)^(1/2)" << "" << "" << 2.0 << 0.0 << "0,001" << 0.0;
    QTest::newRow("iteration cos") << iteration << "cos(x)" << "" << "" << 1.0 << 0.0 << "0,00001" << 1.0;
    QTest::newRow("iteration cube root") << iteration << "(x+1)^(1/3)" << "" << "" << 1.0 << 0.0 << "0,000001" << 1.0;
    QTest::newRow("secant defaults") << secant << "x^3-2*x^2+3*x-5" << "" << "" << 1.5 << 2.0 << "0,001" << 0.0;
    QTest::newRow("secant x^3-x-1") << secant << "x^3-x-1" << "" << "" << 1.0 << 2.0 << "0,0000001" << 1.6;
    QTest::newRow("secant cos") << secant << "cos(x)-x" << "" << "" << 0.0 << 1.0 << "0,0001" << 0.0;
    QTest::newRow("combined defaults") << combined << "x^3-2*x^2+3*x-5" << "3*x^2-4*x+3" << "6*x-4" << 1.5 << 2.0 << "0,001" << 0.0;
    QTest::newRow("combined x*x-2 from a") << combined << "x*x-2" << "2*x" << "2" << -2.0 << -1.0 << "0,00001" << 0.0;
    QTest::newRow("combined lg") << combined << "x*lg(x)-1" << "lg(x)+1/ln(10)" << "1/x/ln(10)" << 2.0 << 3.0 << "0,000001" << 0.0;
    QTest::newRow("iteration root of 2") << iteration << "x-(x*x-2)/4" << "" << "" << 1.0 << 0.0 << "0,0001" << 1.0;
}

// Every stated bound is at least the true error, at every step.
void TestTheory::boundsHold() {
    QFETCH(TMethod, method);
    QFETCH(QString, f);
    QFETCH(QString, df);
    QFETCH(QString, d2f);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(QString, eps);
    QFETCH(double, order);
    TTheoryInput in = Input(method, qPrintable(f), a, b, qPrintable(eps));
    in.DF = df.toStdString();
    in.D2F = d2f.toStdString();
    TTheory theory(in);
    RunSolution(theory, qPrintable(eps));
    QVERIFY(theory.Root().Value);
    const std::vector<TStepTheory> steps = theory.Steps();
    QVERIFY(steps.size() >= 2);
    int bounds = 0;
    bool orderSeen = order == 0;
    for (const TStepTheory& t : steps) {
        QVERIFY(t.Error);
        const QString where = QString("step %1: x %2, error %3, %4 / %5")
                                  .arg(t.N)
                                  .arg(t.X, 0, 'g', 17)
                                  .arg(*t.Error, 0, 'g', 6)
                                  .arg(QString::fromStdString(t.BoundText),
                                       QString::fromStdString(t.ResidualText));
        if (t.Bound) {
            ++bounds;
            QVERIFY2(*t.Bound >= *t.Error, qPrintable(where));
        }
        if (t.ResidualBound)
            QVERIFY2(*t.ResidualBound >= *t.Error, qPrintable(where));
        // The order is read where the errors are well above the rounding.
        if (t.Order && *t.Error > 10 * HalfUnit(in.Digits) && std::fabs(*t.Order - order) < 0.3)
            orderSeen = true;
    }
    QVERIFY(bounds >= 1);
    QVERIFY2(orderSeen, "no step shows the method's order");
}

// The chord's bound of the defaults falls below e only with the rounding's share
// above it; the bisection's final width leaves the midpoint within e plus the
// rounding of c.
void TestTheory::stopNotes() {
    TTheory theory(Input(TMethod::Iteration, "cos(x)", 0, 0, "0,01"));
    TTheoryInput in = theory.Input();
    in.X0 = 1;
    TTheory iteration(in);
    RunSolution(iteration, "0,01");
    // cos is slow near its fixed point (q ≈ 0,84): the stop test stops before the bound is below e.
    const std::vector<TStepTheory> steps = iteration.Steps();
    QVERIFY(steps.back().Bound && *steps.back().Bound > in.Eps);
    QCOMPARE(steps.back().Note, std::string("Проверка остановки закончила решение, а оценка ещё больше e."));
    // A fast iteration: the bound is below e one step before the test stops.
    TTheoryInput fast = Input(TMethod::Iteration, "x-(x*x-2)/3", 0, 0, "0,01");
    fast.X0 = 1.4;
    TTheory quick(fast);
    RunSolution(quick, "0,01");
    bool early = false;
    for (const TStepTheory& t : quick.Steps())
        early = early || t.Note == "Оценка уже меньше e, а проверка остановки продолжает шаги.";
    QVERIFY(early);
}

void TestTheory::undoForgetsTheStep() {
    TTheory theory(Input(TMethod::Chord, "x^3-2*x^2+3*x-5", 1.5, 2, "0,001"));
    RunSolution(theory, "0,001");
    const std::vector<TStepTheory> all = theory.Steps();
    theory.Undo();
    QCOMPARE(theory.Steps().size(), all.size() - 1);
    QCOMPARE(theory.Steps().back().X, all[all.size() - 2].X);
}

void TestTheory::boundTextsRoundUp() {
    QCOMPARE(BoundNumberText(0.0012301), std::string("0,00124"));
    QCOMPARE(BoundNumberText(0.00123), std::string("0,00123"));
    QCOMPARE(BoundNumberText(3.0001e-7), std::string("3,01E-7"));
    QCOMPARE(HalfUnit(3), 0.00005);
}

void TestTheory::programTableUntouched() {
    const TCellTable before = Cells;
    const int position = Position;
    TTheoryInput in = Input(TMethod::Tangent, "x^3-2*x^2+3*x-5", 1.5, 2, "0,001");
    in.DF = "3*x^2-4*x+3";
    in.D2F = "6*x-4";
    TTheory theory(in);
    RunSolution(theory, "0,001");
    theory.Conditions();
    theory.Steps();
    QVERIFY(std::memcmp(&before, &Cells, sizeof before) == 0);
    QCOMPARE(Position, position);
}

// Each method's solution, and quantities that cannot be computed, worded in
// English and then in Russian again by the same theory: no Russian letter is
// left in English, and the Russian comes back as it was, numbers included.
void TestTheory::englishSentences_data() {
    QTest::addColumn<TMethod>("method");
    QTest::addColumn<QString>("f");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<bool>("solve"); // else one step from a to the middle
    QTest::addColumn<QString>("phrase");
    const QString cubic = "x^3-2*x^2+3*x-5";
    QTest::newRow("chord") << TMethod::Chord << cubic << 1.5 << 2.0 << true
                           << "The fixed end of the chords is d = 2: f(2)·f''(2) = 1 · 8 = 8 > 0.";
    QTest::newRow("tangent") << TMethod::Tangent << cubic << 1.5 << 2.0 << true
                             << "the convergence condition for x(0) holds.";
    QTest::newRow("bisection") << TMethod::Bisection << "x*x-0,6" << 0.0 << 1.0 << true
                               << "A priori number of steps: n ≥ log2((b − a)/e)";
    QTest::newRow("iteration") << TMethod::Iteration << "0,5*x+1" << 1.0 << 1.0 << true
                               << "q < 1: the iterations converge on this interval.";
    QTest::newRow("secant") << TMethod::Secant << cubic << 1.5 << 2.0 << true
                            << "The secant bound |x(n) − ξ| ≤ |f(x(n))|/m1 holds";
    QTest::newRow("combined") << TMethod::Combined << cubic << 1.5 << 2.0 << true
                              << "The tangent is drawn from the end 2";
    QTest::newRow("no fixed end") << TMethod::Chord << "sin(x)" << 2.0 << 4.0 << true
                                  << "Neither end can serve as the fixed one";
    QTest::newRow("f' faults") << TMethod::Chord << "lg(x)+x-1" << 0.0 << 2.0 << false
                               << "f' cannot be evaluated at x = 0: ";
    QTest::newRow("f' vanishes") << TMethod::Tangent << "x^3-1" << -1.0 << 2.0 << false
                                 << "f' vanishes near x ≈ 0: m1 = 0";
    QTest::newRow("f faults at a") << TMethod::Secant << "ln(x)" << -1.0 << 2.0 << false
                                   << "f cannot be evaluated at x = -1: invalid operation";
    QTest::newRow("q ≥ 1") << TMethod::Iteration << "2*x" << 1.0 << 1.0 << false
                           << "q ≥ 1: convergence is not guaranteed";
}

void TestTheory::englishSentences() {
    QFETCH(TMethod, method);
    QFETCH(QString, f);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(bool, solve);
    QFETCH(QString, phrase);
    TTheoryInput in = Input(method, qPrintable(f), a, b, "0,001");
    if (method == TMethod::Tangent || method == TMethod::Combined) {
        in.DF = f == "x^3-1" ? "3*x^2" : "3*x^2-4*x+3";
        in.D2F = f == "x^3-1" ? "6*x" : "6*x-4";
    }
    if (method == TMethod::Tangent)
        in.X0 = b;
    TTheory theory(in);
    if (solve)
        RunSolution(theory, "0,001");
    else
        theory.Add(TApproximation{1, a + (b - a) / 2, std::fabs(b - a) / 2, a, b, 0, false, false});
    const QStringList russian = Sentences(theory);
    QStringList english;
    {
        const English words;
        if (!words.Loaded())
            QSKIP("no compiled translation in a build without the windows");
        theory.Reword();
        english = Sentences(theory);
    }
    const QString all = english.join('\n');
    QVERIFY2(!all.contains(QRegularExpression("[А-Яа-яЁё]")), qPrintable(all));
    QVERIFY2(all.contains(phrase), qPrintable(all));
    QCOMPARE(english.size(), russian.size());
    theory.Reword();
    QCOMPARE(Sentences(theory), russian);
}

QTEST_APPLESS_MAIN(TestTheory)
#include "tst_theory.moc"
