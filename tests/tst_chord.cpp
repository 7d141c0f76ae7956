// The chord method window, driven through the main window's solve request: the
// worked example step by step, the end of a solution, faults in the first and
// in a later step, and a new request after an earlier solution.

#include "mainwindow/MainWindow.h"
#include "stepwindows/ChordWindow.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <functional>
#include <initializer_list>

namespace {

// Tests the chord method window (Form2) by solving from the main window's chord page and reading
// its labels into a View after a chosen number of "Далее >>>" presses. The view, the shared step
// state StepNo, ValA, ValB and XPrev, and the message boxes recorded by DialogRecorder are
// compared with hand-traced examples. kDash, kAbove and kWithin are the separators the window puts
// into its difference row, where € stands for e. init clears the recorder and selects page 0.
// cleanup writes back the chord fields captured in initTestCase, so every slot starts from the
// page defaults.
const QString kDash = QStringLiteral("  \u2014  ");
const QString kAbove = QStringLiteral("   >  \u20AC");
const QString kWithin = QStringLiteral("   <  \u20AC");

// The texts of a group of labels that are shown and hidden together: the last
// label's text when all are shown, "" when all are hidden, "mixed" otherwise.
QString Row(std::initializer_list<QLabel*> labels) {
    // Counts the visible labels. The text kept is the last label's, for example Label18 for the
    // difference row, which holds the whole row. An empty list gives "".
    std::size_t shown = 0;
    QString text;
    for (QLabel* label : labels) {
        shown += label->isHidden() ? 0 : 1;
        text = label->text();
    }
    if (shown == 0)
        return {};
    return shown == labels.size() ? text : QString("mixed");
}

// What the chord window shows after a step.
struct View {
    int StepNo = 0;
    // EndsTop and EndsBottom are the formula's numerator and denominator in symbols, ValuesTop and
    // ValuesBottom are the same with numbers put in, and P and Q are their values, so X = P / Q.
    QString Step, EndsTop, EndsBottom, ValuesTop, ValuesBottom, P, Q, X;
    QString Difference, Function, Interval, Root;
    QString DifferenceSteps, FunctionStep; // the raised step numbers of the rows
    // Taken from whether Button1 is enabled.
    bool CanGoOn = false;
    bool Shown = false;
};

View Look() {
    View v;
    // StepNo is the shared step counter, not a label.
    v.StepNo = StepNo;
    v.Step = Form2->Label2->text();
    v.EndsTop = Form2->Label4->text();
    v.EndsBottom = Form2->Label5->text();
    v.ValuesTop = Form2->Label8->text();
    v.ValuesBottom = Form2->Label10->text();
    v.P = Form2->Label12->text();
    v.Q = Form2->Label14->text();
    v.X = Form2->Label15->text();
    v.Difference = Row({Form2->Label21, Form2->Label22, Form2->Label20, Form2->Label18});
    v.Function = Row({Form2->Label16, Form2->Label17, Form2->Label24});
    v.Interval = Row({Form2->Label19});
    v.Root = Row({Form2->Label25, Form2->Label26});
    v.DifferenceSteps = Form2->Label22->text() + Form2->Label20->text();
    v.FunctionStep = Form2->Label17->text();
    v.CanGoOn = Form2->Button1->isEnabled();
    v.Shown = Form2->isVisible();
    return v;
}

void PressNext() {
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
}

// Returns whether the window came up. The callback runs while the window is open, so views must be
// taken inside it.
bool Solve(const std::function<void()>& inside) {
    return SolveIn(Form2, inside);
}

// Solves, presses "Далее >>>" `presses` times and takes the view.
View SolveAndPress(int presses) {
    View v;
    // Each call starts a new solve at step 1, so `presses` presses lead to step presses + 1.
    Solve([&] {
        for (int i = 0; i < presses; ++i)
            PressNext();
        v = Look();
    });
    return v;
}

// The arguments are in the same order as ChordFields(), which lets cleanup pass `defaults`
// straight through.
void SetChordPage(const QString& function, const QString& a, const QString& b, const QString& e) {
    SetField(Form1->Edit3, function);
    SetField(Form1->Edit1, a);
    SetField(Form1->Edit2, b);
    SetField(Form1->Edit5, e);
}

} // namespace

class TestChord : public QObject {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();
    // Filled once in initTestCase, in the order function, a, b, e.
    QStringList defaults;

    QStringList ChordFields() const {
        return {Form1->Edit3->text(), Form1->Edit1->text(), Form1->Edit2->text(),
                Form1->Edit5->text()};
    }

  private slots:
    void initTestCase() {
        EnsureProgram();
        defaults = ChordFields();
    }

    void init() {
        rec.Clear();
        Form1->TabbedNotebook1->setCurrentIndex(0);
    }

    void cleanup() { SetChordPage(defaults[0], defaults[1], defaults[2], defaults[3]); }

    // The chord page's defaults, f(x) = x^3-2*x^2+3*x-5 on [1,5; 2] with e 0,001.
    void workedExample_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("endsTop");
        QTest::addColumn<QString>("endsBottom");
        QTest::addColumn<QString>("valuesTop");
        QTest::addColumn<QString>("valuesBottom");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("root");
        // f(1,5) = −1,625 and f(2) = 1, so P = 1,5·1 − 2·(−1,625) = 4,75 and Q = 1 − (−1,625) =
        // 2,625, giving x = 4,75 / 2,625 = 1,8095. Since f(1,8095) < 0, a moves to 1,8095. Step 1
        // has no difference row.
        QTest::newRow("step 1") << 1 << "1,5* f(2)  -  2* f(1,5)"
                                << "f(2)  -  f(1,5)"
                                << "1,5 * 1" + kDash + "2 * -1,625"
                                << "1" + kDash + "-1,625"
                                << "4,75"
                                << "2,625"
                                << "1,8095"
                                << ""
                                << "f(1,8095) = -0,1953"
                                << "=>   [1,8095 ; 2]"
                                << "";
        QTest::newRow("step 2") << 2 << "1,8095* f(2)  -  2* f(1,8095)"
                                << "f(2)  -  f(1,8095)"
                                << "1,8095 * 1" + kDash + "2 * -0,1953"
                                << "1" + kDash + "-0,1953"
                                << "2,2001"
                                << "1,1953"
                                << "1,8406"
                                << "1,8095" + kDash + "1,8406 = 0,0311" + kAbove
                                << "f(1,8406) = -0,0182"
                                << "=>   [1,8406 ; 2]"
                                << "";
        QTest::newRow("step 3") << 3 << "1,8406* f(2)  -  2* f(1,8406)"
                                << "f(2)  -  f(1,8406)"
                                << "1,8406 * 1" + kDash + "2 * -0,0182"
                                << "1" + kDash + "-0,0182"
                                << "1,877"
                                << "1,0182"
                                << "1,8434"
                                << "1,8406" + kDash + "1,8434 = 0,0028" + kAbove
                                << "f(1,8434) = -0,0019"
                                << "=>   [1,8434 ; 2]"
                                << "";
        // 0,0003 is below e = 0,001, so the function and interval rows hide and the root row
        // shows.
        QTest::newRow("step 4") << 4 << "1,8434* f(2)  -  2* f(1,8434)"
                                << "f(2)  -  f(1,8434)"
                                << "1,8434 * 1" + kDash + "2 * -0,0019"
                                << "1" + kDash + "-0,0019"
                                << "1,8472"
                                << "1,0019"
                                << "1,8437"
                                << "1,8434" + kDash + "1,8437 = 0,0003" + kWithin << ""
                                << ""
                                << "x = 1,8437";
    }

    void workedExample() {
        QFETCH(int, n);
        // The solve already shows step 1, so step n takes n − 1 presses.
        const View v = SolveAndPress(n - 1);
        QVERIFY(v.Shown);
        QCOMPARE(v.StepNo, n);
        const QString step = QString("(%1)").arg(n);
        QCOMPARE(v.Step, step);
        QTEST(v.EndsTop, "endsTop");
        QTEST(v.EndsBottom, "endsBottom");
        QTEST(v.ValuesTop, "valuesTop");
        QTEST(v.ValuesBottom, "valuesBottom");
        QTEST(v.P, "p");
        QTEST(v.Q, "q");
        QTEST(v.X, "x");
        QTEST(v.Difference, "difference");
        QTEST(v.Function, "function");
        QTEST(v.Interval, "interval");
        QTEST(v.Root, "root");
        if (!v.Difference.isEmpty())
            QCOMPARE(v.DifferenceSteps, step + QString("(%1)").arg(n - 1));
        if (!v.Function.isEmpty())
            QCOMPARE(v.FunctionStep, step);
        // The next button is enabled exactly while no root is shown.
        QCOMPARE(v.CanGoOn, v.Root.isEmpty());
        QVERIFY(rec.Dialogs.empty());
    }

    void endOfWorkedExample() {
        int stepsAfterEnd = 0;
        Solve([&] {
            // The fourth press comes after the solution has ended and must not advance the step.
            for (int i = 0; i < 4; ++i)
                PressNext();
            stepsAfterEnd = StepNo;
        });
        QCOMPARE(stepsAfterEnd, 4);
        // a after step 3 (interval [1,8434 ; 2]) and the previous x; QCOMPARE on doubles allows
        // for rounding noise.
        QCOMPARE(ValA, 1.8434);
        QCOMPARE(ValB, 2.0);
        QCOMPARE(XPrev, 1.8434);
        QVERIFY(!Form2->Button1->isEnabled());
        // The window keeps its texts once closed.
        QCOMPARE(Form2->Label26->text(), QString("x = 1,8437"));
    }

    // The first step never ends the solution, even when x(1) is already a root
    // and equal to the last solution's approximation; a rounded f(x) of 0 moves
    // neither end, so the second step finds the same x and ends.
    void rootReachedEarly_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("functionRow");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("root");
        // f(1) = −1 and f(3) = 1, so x = (1·1 − 3·(−1)) / 2 = 2, which is exactly a root.
        QTest::newRow("x(1) is a root") << "x-2"
                                        << "1"
                                        << "3"
                                        << "f(2) = 0"
                                        << "=>   [1 ; 3]"
                                        << "2";
        // f(2) = 0 and f(5) = 3, so x = (2·3 − 5·0) / 3 = 2; the interval stays [2 ; 5].
        QTest::newRow("end is a root") << "x-2"
                                       << "2"
                                       << "5"
                                       << "f(2) = 0"
                                       << "=>   [2 ; 5]"
                                       << "2";
        QTest::newRow("f(x) rounds to -0") << "x-2,00001"
                                           << "1"
                                           << "3"
                                           << "f(2) = -0"
                                           << "=>   [1 ; 3]"
                                           << "2";
    }

    void rootReachedEarly() {
        QFETCH(QString, function);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, root);
        SetChordPage(function, a, b, "0,001");
        // x(1) is 2 in every row, so this makes it equal to the last solution's approximation.
        XPrev = 2;
        View first, second;
        Solve([&] {
            first = Look();
            PressNext();
            second = Look();
        });
        QCOMPARE(first.StepNo, 1);
        QCOMPARE(first.Difference, QString());
        QTEST(first.Function, "functionRow");
        QTEST(first.Interval, "interval");
        QCOMPARE(first.Root, QString());
        QVERIFY(first.CanGoOn);
        QCOMPARE(second.X, root);
        // The second step finds the same x, so the distance is 0 and the solution ends.
        QCOMPARE(second.Difference, root + kDash + root + " = 0" + kWithin);
        QCOMPARE(second.Root, "x = " + root);
        QCOMPARE(second.Function, QString());
        QCOMPARE(second.Interval, QString());
        QVERIFY(!second.CanGoOn);
        QVERIFY(rec.Dialogs.empty());
    }

    // The distance is rounded before the test, and a distance equal to e ends.
    void distanceEqualToEps_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("difference");
        QTest::addColumn<QString>("root");
        // 1,35 - 1,25 is slightly above 0,1 before rounding.
        QTest::newRow("e 0,1") << "x*x-2"
                               << "1"
                               << "3"
                               << "0,1"
                               << "1,25" + kDash + "1,35 = 0,1" + kWithin << "x = 1,35";
        // f(0) = −3 and f(3) = 6 give x = 9/9 = 1 with f(1) = −2. Then x = (1·6 − 3·(−2)) / 8 =
        // 1,5, and the distance 0,5 equals e, which ends the solution.
        QTest::newRow("e 0,5") << "x*x-3"
                               << "0"
                               << "3"
                               << "0,5"
                               << "1" + kDash + "1,5 = 0,5" + kWithin << "x = 1,5";
    }

    void distanceEqualToEps() {
        QFETCH(QString, function);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, e);
        SetChordPage(function, a, b, e);
        const View v = SolveAndPress(1);
        QCOMPARE(v.StepNo, 2);
        QTEST(v.Difference, "difference");
        QTEST(v.Root, "root");
        QVERIFY(!v.CanGoOn);
    }

    // A fault in the first step ends the solve request: the window does not open,
    // and what the step did before the fault stays.
    void faultInFirstStep_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("q");
        QTest::addColumn<double>("valA");
        QTest::addColumn<double>("valB");
        QTest::addColumn<QString>("box");
        // f(−1) = f(1) = 0, so P = −1·0 − 1·0 = −0 and Q = 0, and P / Q is 0/0.
        QTest::newRow("both ends roots")
            << "x*x-1"
            << "-1"
            << "1"
            << "-0"
            << "0" << -1.0 << 1.0 << "Invalid floating point operation.";
        // The ends are rounded first, onto points where f is 0,01 at both.
        QTest::newRow("equal rounded values")
            << "1000*x*x-999,99"
            << "-1,00004"
            << "0,99996"
            << "-0,02"
            << "0" << -1.0 << 1.0 << "Floating point division by zero.";
        // The overflow happens while P is computed, so neither P nor Q is rewritten and both keep
        // "earlier".
        QTest::newRow("overflow in p")
            << "x*x*x"
            << "-1E100"
            << "2E100"
            << "earlier"
            << "earlier" << -1e100 << 2e100 << "Floating point overflow.";
    }

    void faultInFirstStep() {
        QFETCH(QString, function);
        QFETCH(QString, a);
        QFETCH(QString, b);
        SetChordPage(function, a, b, "0,001");
        // These labels are preset so the test can tell which ones the failing step rewrote before
        // the fault.
        for (TLabel* label : {Form2->Label12, Form2->Label14, Form2->Label15})
            label->setText("earlier");
        const bool shown = Solve([] {});
        QVERIFY(!shown);
        QVERIFY(!Form2->isVisible());
        QFETCH(QString, box);
        // Exactly one box, with the expected text.
        QCOMPARE(rec.Texts(), QStringList{box});
        QCOMPARE(rec.Dialogs[0].Kind, DialogKind::DefaultErrorBox);
        const View v = Look();
        QCOMPARE(v.StepNo, 1);
        QCOMPARE(v.Step, QString("(1)"));
        QTEST(v.P, "p");
        QTEST(v.Q, "q");
        QCOMPARE(v.X, QString("earlier"));
        // ValA and ValB hold the ends as rounded; in the second row, −1,00004 and 0,99996 are
        // stored as −1 and 1.
        QTEST(ValA, "valA");
        QTEST(ValB, "valB");
        QVERIFY(v.CanGoOn);
    }

    // Step 1 moves a onto b; in step 2 both values of f are equal and the division
    // fails. The window stays, and the next press repeats the step as step 3.
    void faultInLaterStep() {
        // f(0) = −3,97. Step 1 sets both ends to 1,99, where f is −0,01 after rounding, so in step
        // 2 P = 1,99·(−0,01) − 1,99·(−0,01) = 0 and Q = 0.
        SetChordPage("x*x-3,97", "0", "1,994", "0,1");
        View first, failed, repeated;
        QStringList boxesAfterFirstFault;
        const bool shown = Solve([&] {
            first = Look();
            PressNext();
            failed = Look();
            boxesAfterFirstFault = rec.Texts();
            PressNext();
            repeated = Look();
        });
        QVERIFY(shown);
        QCOMPARE(first.Interval, QString("=>   [1,99 ; 1,99]"));
        QCOMPARE(boxesAfterFirstFault, QStringList{"Invalid floating point operation."});
        QVERIFY(failed.Shown);
        QCOMPARE(failed.StepNo, 2);
        QCOMPARE(failed.Step, QString("(2)"));
        QCOMPARE(failed.ValuesTop, "1,99 * -0,01" + kDash + "1,99 * -0,01");
        QCOMPARE(failed.P, QString("0"));
        QCOMPARE(failed.Q, QString("0"));
        // What comes after the division keeps the first step's texts.
        QCOMPARE(failed.X, first.X);
        QCOMPARE(failed.Difference, QString());
        QCOMPARE(failed.Function, first.Function);
        QCOMPARE(failed.Interval, first.Interval);
        QVERIFY(failed.CanGoOn);
        QCOMPARE(repeated.StepNo, 3);
        QCOMPARE(repeated.Step, QString("(3)"));
        // The repeated step fails the same way, which gives the second box.
        QCOMPARE(rec.Texts().size(), 2);
        QCOMPARE(XPrev, 1.99);
        QCOMPARE(ValA, 1.99);
    }

    // A new request starts again at step 1 with the rows of a first step, whether
    // the earlier solution ended or not.
    void newRequestResetsRows_data() {
        QTest::addColumn<int>("earlierPresses");
        // Three presses reach step 4, where the default example ends.
        QTest::newRow("after an ended solution") << 3;
        QTest::newRow("after an open solution") << 1;
    }

    void newRequestResetsRows() {
        QFETCH(int, earlierPresses);
        SolveAndPress(earlierPresses);
        // The fresh view must match step 1 of the default example, with no rows left over from the
        // earlier solve.
        const View v = SolveAndPress(0);
        QCOMPARE(v.StepNo, 1);
        QCOMPARE(v.Step, QString("(1)"));
        QCOMPARE(v.X, QString("1,8095"));
        QCOMPARE(v.Difference, QString());
        QCOMPARE(v.Function, QString("f(1,8095) = -0,1953"));
        QCOMPARE(v.Interval, QString("=>   [1,8095 ; 2]"));
        QCOMPARE(v.Root, QString());
        QVERIFY(v.CanGoOn);
    }
};

// Creates the application and runs the slots, with initTestCase first and init and cleanup around
// each test.
QTEST_MAIN(TestChord)
#include "tst_chord.moc"
