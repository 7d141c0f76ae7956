// The simple iteration window, opened by the solve request on the main window's
// iteration page: the rows of a step, the formula text, the walk to the end and
// a fault inside a step.

#include "mainwindow/MainWindow.h"
#include "stepwindows/IterationWindow.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

namespace {

// What the window shows at one moment.
struct View {
    QString Step, Formula, Value, IndexN, IndexPrev, Distance, Root;
    bool EndShown, Enabled;
};

// Takes a snapshot of the iteration window's rows at the moment of the call; EndShown is true only
// when both Label25 and Label26 are visible, so one of them alone does not count as the end.
View Read() {
    const TMetodIter* w = MetodIter;
    return {w->Label2->text(),      w->Label4->text(),
            w->Label7->text(),      w->Label22->text(),
            w->Label20->text(),     w->Label18->text(),
            w->Label26->text(),     !w->Label25->isHidden() && !w->Label26->isHidden(),
            w->Button1->isEnabled()};
}

// Clicks once without checking that the button is enabled, so a test can also press after a fault.
void Press() {
    QTest::mouseClick(MetodIter->Button1, Qt::LeftButton);
}

// Presses "Далее >>>" until the solution ends; the number of presses.
int Walk() {
    return PressUntilDisabled(MetodIter->Button1);
}

// The argument order (x0, e, g) differs from the field order only by name: Edit16 takes x(0),
// Edit17 takes e, Edit18 takes g.
void SetPage(const QString& x0, const QString& e, const QString& g) {
    SetField(Form1->Edit16, x0);
    SetField(Form1->Edit17, e);
    SetField(Form1->Edit18, g);
}

// Runs `inside` while the window is shown and returns SolveIn's verdict, so each test wraps its
// reads in QVERIFY.
bool Solve(const std::function<void()>& inside) {
    return SolveIn(MetodIter, inside);
}

// kTol ends every Distance row after the comparison sign, and kDash stands between the two values
// subtracted.
const QString kTol = QStringLiteral("\u20AC");
const QString kDash = QStringLiteral("\u2014");

} // namespace

class TestIteration : public QObject {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();
    // The page's fields and tab as found before any test, so each test's edits are undone and the
    // next row starts from the defaults.
    QStringList saved;
    int savedPage = 0;

    void RestorePage() { SetPage(saved[0], saved[1], saved[2]); }

  private slots:
    void initTestCase() {
        EnsureProgram();
        saved = {Form1->Edit16->text(), Form1->Edit17->text(), Form1->Edit18->text()};
        savedPage = Form1->TabbedNotebook1->currentIndex();
    }

    void init() {
        rec.Clear();
        // Tab 3 is the iteration page, whose fields SetPage fills.
        Form1->TabbedNotebook1->setCurrentIndex(3);
        RestorePage();
    }

    void cleanup() {
        RestorePage();
        Form1->TabbedNotebook1->setCurrentIndex(savedPage);
    }

    // The page's defaults: g "(lg(x)+3)^(1/2)", x(0) 2, e 0,001.
    void firstStepOfDefaults() {
        View v;
        double x = 0;
        // The callback sees step 1: sqrt(lg 2 + 3) = sqrt(3,30103) gives 1,81687, shown as 1,8169,
        // and 2 - 1,8169 = 0,1831 > e.
        QVERIFY(Solve([&] {
            v = Read();
            x = ValA;
        }));
        QCOMPARE(v.Step, "(1)");
        QCOMPARE(v.Formula, "(lg( 2 )+3)^(1/2)");
        QCOMPARE(v.Value, "1,8169");
        QCOMPARE(v.IndexN, "(1)");
        QCOMPARE(v.IndexPrev, "(0)");
        QCOMPARE(v.Distance, "1,8169  " + kDash + "  2 = 0,1831   >  " + kTol);
        QVERIFY(!v.EndShown);
        QVERIFY(v.Enabled);
        // QCOMPARE on doubles is a fuzzy compare with a tiny margin, so ValA must hold x already
        // rounded to the four shown places, not 1,81687.
        QCOMPARE(x, 1.8169);
        QCOMPARE(StepNo, 1);
        QVERIFY(rec.Dialogs.empty());
    }

    void walkToEnd_data() {
        QTest::addColumn<QString>("x0");
        QTest::addColumn<QString>("g");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("root");
        QTest::addColumn<double>("endX");
        // presses counts the clicks until the button disables; step 1 is shown on opening. For the
        // defaults, x(2) = 1,8054 and x(3) = 1,8046, so the walk takes 2 presses.
        QTest::newRow("defaults") << "2"
                                  << "(lg(x)+3)^(1/2)" << 2 << "(lg( 1,8054 )+3)^(1/2)"
                                  << "1,8046  " + kDash + "  1,8054 = 0,0008   <  " + kTol
                                  << "x = 1,8046" << 1.8046;
        QTest::newRow("text without x")
            << "2"
            << "2,5" << 1 << "2,5"
            << "2,5  " + kDash + "  2,5 = 0   <  " + kTol << "x = 2,5" << 2.5;
        // x/2+1 at 2 gives 2, a distance of 0, so the window opens already at its end with 0
        // presses.
        QTest::newRow("start at a fixed point")
            << "2"
            << "x/2+1" << 0 << " 2 /2+1"
            << "2  " + kDash + "  2 = 0   <  " + kTol << "x = 2" << 2.0;
        // 2,001 - 2 = 0,001 is not greater than e and is shown with "<", so the solution ends when
        // the distance equals e.
        QTest::newRow("distance equal to e")
            << "2"
            << "x+0,001" << 0 << " 2 +0,001"
            << "2,001  " + kDash + "  2 = 0,001   <  " + kTol << "x = 2,001" << 2.001;
    }

    void walkToEnd() {
        QFETCH(QString, x0);
        QFETCH(QString, g);
        QFETCH(int, presses);
        SetPage(x0, "0,001", g);
        // Starting at -1 makes the compare fail if the callback never ran.
        int pressed = -1;
        View v;
        QVERIFY(Solve([&] {
            pressed = Walk();
            v = Read();
        }));
        QCOMPARE(pressed, presses);
        // The last step shown is one past the number of presses, because opening shows step 1.
        QCOMPARE(v.Step, QString("(%1)").arg(presses + 1));
        QCOMPARE(v.IndexPrev, QString("(%1)").arg(presses));
        QTEST(v.Formula, "formula");
        QTEST(v.Distance, "distance");
        QTEST(v.Root, "root");
        QVERIFY(v.EndShown);
        QVERIFY(!v.Enabled);
        QTEST(ValA, "endX");
        QVERIFY(rec.Dialogs.empty());
    }

    // Every lowercase x is replaced by the rounded value between spaces.
    void severalX() {
        SetPage("1,23456", "0,001", "x*x-x/x+x");
        View v;
        QVERIFY(Solve([&] { v = Read(); }));
        // The value uses the rounded x: 1,2346*1,2346 - 1 + 1,2346 = 1,75884, shown as 1,7588;
        // 1,7588 - 1,2346 = 0,5242.
        QCOMPARE(v.Formula, " 1,2346 * 1,2346 - 1,2346 / 1,2346 + 1,2346 ");
        QCOMPARE(v.Value, "1,7588");
        QCOMPARE(v.Distance, "1,7588  " + kDash + "  1,2346 = 0,5242   >  " + kTol);
    }

    // A showing after an ended solution hides the end again and starts at step 1.
    void reopenStartsOver() {
        SetPage("2", "0,001", "x/2+1");
        View v;
        // With x/2+1 from 2 the first showing is already at its end, as in the fixed-point row
        // above.
        QVERIFY(Solve([&] { v = Read(); }));
        QVERIFY(v.EndShown);
        RestorePage();
        QVERIFY(Solve([&] { v = Read(); }));
        QCOMPARE(v.Step, "(1)");
        QVERIFY(!v.EndShown);
        QVERIFY(v.Enabled);
    }

    // A division by zero in g ends each step there: x is not advanced, the value
    // and distance rows keep their texts, the button stays enabled.
    void faultInFirstStep() {
        SetPage("2", "0,001", "1/(x-2)");
        // Read before the showing, so the faulting step can be checked to have written nothing
        // into these rows.
        const View before = Read();
        View first, second;
        double x = 0;
        int stepAfterPress = 0;
        QVERIFY(Solve([&] {
            first = Read();
            Press();
            second = Read();
            stepAfterPress = StepNo;
            x = ValA;
        }));
        const QString fault = "Floating point division by zero.";
        // One fault box per faulting step: the first at opening and the second from Press.
        QCOMPARE(rec.Texts(), QStringList({fault, fault}));
        QCOMPARE(first.Step, "(1)");
        QCOMPARE(first.Formula, "1/( 2 -2)");
        QCOMPARE(first.Value, before.Value);
        QCOMPARE(first.IndexN, before.IndexN);
        QCOMPARE(first.IndexPrev, before.IndexPrev);
        QCOMPARE(first.Distance, before.Distance);
        QVERIFY(first.Enabled && !first.EndShown);
        QCOMPARE(second.Step, "(2)");
        QCOMPARE(second.Distance, before.Distance);
        QVERIFY(second.Enabled);
        // The step number advances to 2 even though x stays at x(0).
        QCOMPARE(stepAfterPress, 2);
        QCOMPARE(x, 2.0);
    }
};

// QTEST_MAIN creates the application and runs the private slots in declaration order, with init
// and cleanup around each test.
QTEST_MAIN(TestIteration)
#include "tst_iteration.moc"
