// The bisection window, opened by the solve request on the main window's
// bisection page: the rows of a step, the walk to the end, the two ways a
// solution ends, and a fault inside a step.

#include "mainwindow/MainWindow.h"
#include "stepwindows/BisectionWindow.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

namespace {

// What the window shows at one moment.
struct View {
    // Texts the tests compare: step number, the sum for the midpoint, the midpoint, the width
    // check, the f(a) row, the step of the f(c) row, the f(c) row, the new interval and the root.
    QString Step, Numerator, Midpoint, Width, FaRow, FcStep, FcRow, Interval, Root;
    // Each flag needs every label of its row visible, so a half-shown row counts as hidden.
    bool WidthShown, FaShown, FcShown, IntervalShown, EndShown, Enabled;
};

View Read() {
    const TMetodDel* w = MetodDel;
    return {w->Label2->text(),
            w->Label4->text(),
            w->Label15->text(),
            w->Label18->text(),
            w->Label8->text(),
            w->Label6->text(),
            w->Label24->text(),
            w->Label19->text(),
            w->Label26->text(),
            !w->Label21->isHidden() && !w->Label18->isHidden(),
            !w->Label7->isHidden() && !w->Label8->isHidden(),
            !w->Label16->isHidden() && !w->Label6->isHidden() && !w->Label24->isHidden(),
            !w->Label19->isHidden(),
            !w->Label25->isHidden() && !w->Label26->isHidden(),
            w->Button1->isEnabled()};
}

void Press() {
    QTest::mouseClick(MetodDel->Button1, Qt::LeftButton);
}

// Presses "Далее >>>" until the solution ends; the number of presses.
int Walk() {
    // Uses PressUntilDisabled's default limit of 100 presses.
    return PressUntilDisabled(MetodDel->Button1);
}

// Edit9, Edit10, Edit14 and Edit15 are the bisection page's a, b, e and function fields.
void SetPage(const QString& a, const QString& b, const QString& e, const QString& f) {
    SetField(Form1->Edit9, a);
    SetField(Form1->Edit10, b);
    SetField(Form1->Edit14, e);
    SetField(Form1->Edit15, f);
}

bool Solve(const std::function<void()>& inside) {
    return SolveIn(MetodDel, inside);
}

const QString kTol = QStringLiteral("\u20AC");
const QString kDash = QStringLiteral("\u2014");

} // namespace

class TestBisection : public QObject {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();
    // The page's texts and the main window's page before this class ran, read once in
    // initTestCase; each test starts and ends with them.
    QStringList saved;
    int savedPage = 0;

  private slots:
    void initTestCase() {
        EnsureProgram();
        saved = {Form1->Edit9->text(), Form1->Edit10->text(), Form1->Edit14->text(),
                 Form1->Edit15->text()};
        savedPage = Form1->TabbedNotebook1->currentIndex();
    }

    void init() {
        rec.Clear();
        // Page 2 is bisection, so the solve button opens MetodDel.
        Form1->TabbedNotebook1->setCurrentIndex(2);
        SetPage(saved[0], saved[1], saved[2], saved[3]);
    }

    void cleanup() {
        SetPage(saved[0], saved[1], saved[2], saved[3]);
        Form1->TabbedNotebook1->setCurrentIndex(savedPage);
    }

    // The page's defaults: f "x*x-0,6" on [0; 1], e 0,001.
    void firstStepOfDefaults() {
        View v;
        double a = 0, b = 0;
        QVERIFY(Solve([&] {
            v = Read();
            a = ValA;
            b = ValB;
        }));
        // Traced: midpoint (0 + 1) / 2 = 0,5; f(0,5) = 0,25 − 0,6 = −0,35 has the sign of f(0) =
        // −0,6, so a moves up and the interval becomes [0,5; 1].
        QCOMPARE(v.Step, "(1)");
        QCOMPARE(v.Numerator, "0  +  1");
        QCOMPARE(v.Midpoint, "0,5");
        QCOMPARE(v.Width, "0  " + kDash + "  1 = 1   >  2*" + kTol);
        QCOMPARE(v.FaRow, "f(0) = -0,6  < 0");
        QCOMPARE(v.FcStep, "(1)");
        QCOMPARE(v.FcRow, "f(0,5) = -0,35  < 0");
        QCOMPARE(v.Interval, "=>   [0,5 ; 1]");
        QVERIFY(v.WidthShown && v.FaShown && v.FcShown && v.IntervalShown);
        QVERIFY(!v.EndShown);
        QVERIFY(v.Enabled);
        QCOMPARE(a, 0.5);
        QCOMPARE(b, 1.0);
        QCOMPARE(StepNo, 1);
        QVERIFY(rec.Dialogs.empty());
    }

    void walkToEnd_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("f");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("lastFaRow");
        QTest::addColumn<QString>("root");
        QTest::addColumn<double>("endA");
        QTest::addColumn<double>("endB");
        QTest::newRow("defaults") << "0"
                                  << "1"
                                  << "0,001"
                                  << "x*x-0,6" << 9
                                  << "0,7734  " + kDash + "  0,7753 = 0,0019   <  2*" + kTol
                                  << "f(0,7734) = -0,0019  < 0"
                                  << "x = 0,7743" << 0.7734 << 0.7753;
        // The ends stay in the order typed, so endA ends above endB.
        QTest::newRow("a greater than b")
            << "1"
            << "0"
            << "0,001"
            << "x*x-0,6" << 9 << "0,7753  " + kDash + "  0,7734 = 0,0019   <  2*" + kTol
            << "f(0,7773) = 0,0042  > 0"
            << "x = 0,7743" << 0.7753 << 0.7734;
        // f(a) rounds to 0 at every step: no stop, b closes in on a.
        QTest::newRow("root at a")
            << "0"
            << "1"
            << "0,01"
            << "x" << 6 << "0  " + kDash + "  0,016 = 0,016   <  2*" + kTol << "f(0) = 0  < 0"
            << "x = 0,008" << 0.0 << 0.016;
    }

    void walkToEnd() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, e);
        QFETCH(QString, f);
        SetPage(a, b, e, f);
        int presses = 0;
        View v;
        QVERIFY(Solve([&] {
            presses = Walk();
            v = Read();
        }));
        QTEST(presses, "presses");
        // Step 1 runs when the window opens, so n presses leave step n + 1 on view, e.g. 9 presses
        // show (10).
        QCOMPARE(v.Step, QString("(%1)").arg(presses + 1));
        QTEST(v.Width, "width");
        QTEST(v.FaRow, "lastFaRow");
        QTEST(v.Root, "root");
        QVERIFY(v.WidthShown && v.EndShown);
        QVERIFY(!v.FaShown && !v.FcShown && !v.IntervalShown);
        QVERIFY(!v.Enabled);
        // The width stop leaves StepNo at 0, unlike the zero stop below, which leaves it at 1.
        QCOMPARE(StepNo, 0);
        QTEST(ValA, "endA");
        QTEST(ValB, "endB");
        QVERIFY(rec.Dialogs.empty());
    }

    // The rounded width is already at most 2 * e: step 1, run on activation, ends.
    void endsOnActivation_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("root");
        // 0,002 − 0 = 0,002 is no more than 2 · 0,001, so step 1 ends with the midpoint 0,001 as
        // the root.
        QTest::newRow("width equal to 2e")
            << "0"
            << "0,002"
            << "0,001"
            << "x-0,001"
            << "0  " + kDash + "  0,002 = 0,002   <  2*" + kTol << "x = 0,001";
        QTest::newRow("rounded width equal to 2e")
            << "0,1"
            << "0,3"
            << "0,1"
            << "x-0,2"
            << "0,1  " + kDash + "  0,3 = 0,2   <  2*" + kTol << "x = 0,2";
        QTest::newRow("narrower than 2e")
            << "1"
            << "1,001"
            << "0,001"
            << "x-1"
            << "1  " + kDash + "  1,001 = 0,001   <  2*" + kTol << "x = 1,0005";
        // The width row shows the ends as 0 and 0,002, so the ends are rounded before the width is
        // checked.
        QTest::newRow("ends typed with more decimals")
            << "0,00004"
            << "0,00196"
            << "0,001"
            << "x-0,001"
            << "0  " + kDash + "  0,002 = 0,002   <  2*" + kTol << "x = 0,001";
    }

    void endsOnActivation() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, e);
        QFETCH(QString, f);
        SetPage(a, b, e, f);
        View v;
        QVERIFY(Solve([&] { v = Read(); }));
        QCOMPARE(v.Step, "(1)");
        QTEST(v.Width, "width");
        QTEST(v.Root, "root");
        QVERIFY(v.WidthShown && v.EndShown);
        QVERIFY(!v.FaShown && !v.FcShown && !v.IntervalShown);
        QVERIFY(!v.Enabled);
        QCOMPARE(StepNo, 0);
        QVERIFY(rec.Dialogs.empty());
    }

    // f at the rounded midpoint rounds to 0; the next showing starts over.
    void zeroStop_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("fcRow");
        QTest::newRow("exact zero") << "x-0,5"
                                    << "f(0,5) = 0  < 0";
        // f(0,5) = −0,00001 rounds to zero but keeps its sign in the text.
        QTest::newRow("below half a unit") << "x-0,50001"
                                           << "f(0,5) = -0  < 0";
    }

    void zeroStop() {
        QFETCH(QString, f);
        SetPage("0", "1", "0,001", f);
        View v;
        QVERIFY(Solve([&] { v = Read(); }));
        QCOMPARE(v.Step, "(1)");
        QTEST(v.FcRow, "fcRow");
        QCOMPARE(v.Root, "x = 0,5");
        QVERIFY(v.FcShown && v.EndShown);
        QVERIFY(!v.WidthShown && !v.FaShown && !v.IntervalShown);
        QVERIFY(!v.Enabled);
        QCOMPARE(StepNo, 1);

        // A second solve with the defaults shows that the ended window starts over at step 1
        // rather than staying ended.
        SetPage(saved[0], saved[1], saved[2], saved[3]);
        QVERIFY(Solve([&] { v = Read(); }));
        QCOMPARE(v.Step, "(1)");
        QVERIFY(v.WidthShown && v.FaShown && v.FcShown && v.IntervalShown);
        QVERIFY(!v.EndShown);
        QVERIFY(v.Enabled);
        QVERIFY(rec.Dialogs.empty());
    }

    // A division by zero at the midpoint ends each step there; the window stays
    // open with its button enabled and the interval as it was.
    void faultInStep() {
        // Midpoint 0,5 divides by zero at every step, while f(0) = 1/(0 − 0,5) = −2 is still
        // shown.
        SetPage("0", "1", "0,001", "1/(x-0,5)");
        // Read before solving, to show that the faulty step leaves the f(c) row as it was.
        const QString fcBefore = MetodDel->Label24->text();
        View first, second;
        double a = -1, b = -1;
        int stepAfterPress = 0;
        QVERIFY(Solve([&] {
            first = Read();
            Press();
            second = Read();
            stepAfterPress = StepNo;
            a = ValA;
            b = ValB;
        }));
        const QString fault = "Floating point division by zero.";
        // One fault from the step run on opening, one from the press.
        QCOMPARE(rec.Texts(), QStringList({fault, fault}));
        QCOMPARE(first.Step, "(1)");
        QCOMPARE(first.Width, "0  " + kDash + "  1 = 1   >  2*" + kTol);
        QCOMPARE(first.FaRow, "f(0) = -2  < 0");
        QCOMPARE(first.FcRow, fcBefore);
        QVERIFY(first.FaShown && first.FcShown && first.Enabled);
        QVERIFY(!first.EndShown);
        QCOMPARE(second.Step, "(2)");
        QCOMPARE(second.FcRow, fcBefore);
        QVERIFY(second.Enabled);
        // The step number advances to 2 although the interval stays [0; 1].
        QCOMPARE(stepAfterPress, 2);
        QCOMPARE(a, 0.0);
        QCOMPARE(b, 1.0);
    }
};

QTEST_MAIN(TestBisection)
#include "tst_bisection.moc"
