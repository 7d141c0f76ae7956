// The tangent method through its real windows, from "%РЕШИТЬ%" on the tangent
// page: the choice of x(0), the steps, the faults, and the two windows' order.

#include "mainwindow/MainWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QtTest>

namespace {

// Types a text into a field key by key, through its key filter.
void TypeText(TEdit* field, const QString& text) {
    // Clearing first makes the typed text replace what the field held instead of being appended to
    // it.
    field->clear();
    // Each character is sent as a key press carrying only its text, so the field's key handling
    // can alter or drop it, as it would for a user typing.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Fills the tangent page: a, b, e, f, f' and f''.
void FillPage(const QString& a, const QString& b, const QString& e, const QString& f,
              const QString& df, const QString& d2f) {
    TypeText(Form1->Edit11, a);
    TypeText(Form1->Edit12, b);
    TypeText(Form1->Edit13, e);
    // f, f' and f'' live in Edit7, Edit8 and Edit6, in that order; pageFields lists the same six
    // fields in the same order as this function types them.
    TypeText(Form1->Edit7, f);
    TypeText(Form1->Edit8, df);
    TypeText(Form1->Edit6, d2f);
}

// The labels one step writes, in the order the step writes them.
QStringList StepLabels() {
    // Position 1 is x(n) and position 7 is the next x. faultInFirstWindow reads those two by
    // index, and FailedStep builds lists in this order, so the order must not change.
    const TMetodKas2* w = MetodKas2;
    return {w->Label2->text(),  w->Label13->text(), w->Label4->text(),  w->Label5->text(),
            w->Label16->text(), w->Label8->text(),  w->Label10->text(), w->Label15->text(),
            w->Label22->text(), w->Label20->text(), w->Label18->text()};
}

// How the first window is left.
enum class Leave { CloseBox, Click, EnterKey };

// What one solve request showed.
struct Solve {
    // True only when the modal window the driver caught is MetodKas itself.
    bool firstOpened = false;
    QStringList first; // Label3, Label4, Label5 of the first window
    double x0 = 0;     // XCur as the first window left it
    bool stepsOpened = false;
    QList<QStringList> steps; // after the activation, then after each press
    // The state of "Далее >>>" after the presses; false once a step has ended the solution.
    bool buttonEnabled = false;
    bool endShown = false; // the end mark and the root
    QString root;
    bool firstBehind = false;      // the first window on screen under the steps window
    bool firstAfterSteps = false;  // ... and still there once the steps window is gone
    bool firstClosedAfter = false; // gone when its button's handler has returned
};

// Presses "%РЕШИТЬ%" on the tangent page and leaves the first window as asked;
// in the steps window "Далее >>>" is pressed up to `presses` times while enabled.
Solve RunSolve(Leave leave, int presses = 0) {
    // Both nested driver callbacks capture `s` by reference and run inside the modal windows
    // opened by the clicks below, so `s` is filled in by the time the final click returns.
    Solve s;
    // The tangent page is index 1; cleanup puts index 0 back after each test.
    Form1->TabbedNotebook1->setCurrentIndex(1);
    // The driver is set up before the click on BitBtn1 that opens the first window, so it is
    // waiting when that window appears.
    ModalDriver first([&](QWidget* window) {
        s.firstOpened = window == MetodKas;
        s.first = {MetodKas->Label3->text(), MetodKas->Label4->text(), MetodKas->Label5->text()};
        // This is read as soon as the window is shown, so it holds the window's choice of x(0)
        // before any step can change XCur.
        s.x0 = XCur;
        // Closing by the close box opens no steps window; startChoice relies on this, expecting
        // StepNo to stay 0.
        if (leave == Leave::CloseBox) {
            CloseWindow(window);
            return;
        }
        // This driver is set up inside the first window's callback, before OK or Enter, because
        // leaving the first window is what opens the steps window over it.
        ModalDriver steps([&](QWidget* stepsWindow) {
            s.stepsOpened = stepsWindow == MetodKas2;
            s.firstBehind = MetodKas->isVisible();
            // The first entry is taken before any press, because the steps window has already made
            // step 1 when it opens (firstStepEnds sees the solution end there).
            s.steps << StepLabels();
            // `presses` is only an upper bound. In workedExample ten presses are allowed, but the
            // button is disabled after two of them, which gives three entries in all.
            for (int i = 0; i < presses && MetodKas2->Button1->isEnabled(); ++i) {
                QTest::mouseClick(MetodKas2->Button1, Qt::LeftButton);
                s.steps << StepLabels();
            }
            s.buttonEnabled = MetodKas2->Button1->isEnabled();
            // Both the end mark and the root label must be visible for the end to count as shown.
            s.endShown = MetodKas2->Label25->isVisible() && MetodKas2->Label26->isVisible();
            s.root = MetodKas2->Label26->text();
            CloseWindow(stepsWindow);
            // This check runs after the steps window is closed but still inside the first window's
            // handler, so it shows whether the first window outlived the steps window.
            s.firstAfterSteps = MetodKas->isVisible();
        });
        // Return on the window works through the default button, as a click on OK would.
        if (leave == Leave::EnterKey)
            QTest::keyClick(MetodKas, Qt::Key_Return);
        else
            QTest::mouseClick(MetodKas->OKBtn, Qt::LeftButton);
        // This is evaluated only after the click or key press has returned, that is, after the
        // whole steps window has run.
        s.firstClosedAfter = !MetodKas->isVisible();
    });
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    return s;
}

// The labels a step writes before its division fails; the rest keep `old`.
QStringList FailedStep(const QString& n, const QString& x, const QString& f, const QString& df,
                       const QString& old) {
    // Positions 7 to 10 are Label15, Label22, Label20 and Label18, the labels zeroDerivative
    // presets to `old`; positions 0 to 6 are written before the division.
    return {n, x, "f(" + x + ")", "f'(" + x + ")", x, f, df, old, old, old, old};
}

} // namespace

// Drives the tangent method's two windows from the main window and checks their labels, XCur,
// StepNo and the error dialogs recorded.
class TestTangent : public QObject {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();
    // Filled once in initTestCase and written back after every test, so each test starts from the
    // page texts the program opened with.
    QList<QString> saved;

    QList<TEdit*> pageFields() const {
        return {Form1->Edit11, Form1->Edit12, Form1->Edit13,
                Form1->Edit7,  Form1->Edit8,  Form1->Edit6};
    }

  private slots:
    void initTestCase() {
        EnsureProgram();
        for (TEdit* field : pageFields())
            saved << field->text();
    }

    // Clearing the recorder here means that rec.Dialogs counts only the dialogs raised by the
    // current test.
    void init() { rec.Clear(); }

    void cleanup() {
        // The index pairs each saved text with its field, because pageFields returns them in the
        // order initTestCase saved them.
        for (int i = 0; i < saved.size(); ++i)
            SetField(pageFields()[i], saved[i]);
        Form1->TabbedNotebook1->setCurrentIndex(0);
    }

    void workedExample() {
        // Worked example on [1, 2] for x*x-2: f(1)*f''(1) = -1*2 < 0 and f(2)*f''(2) = 2*2 > 0, so
        // x(0) = 2. Then x(1) = 2 - 2/4 = 1,5 and x(2) = 1,5 - 0,25/3, shown as 1,417. Next, x(3)
        // = 1,414, and |x(3) - x(2)| = 0,003 < 0,01 ends the solution.
        FillPage("1", "2", "0,01", "x*x-2", "2*x", "2");
        const Solve s = RunSolve(Leave::Click, 10);
        QVERIFY(s.firstOpened);
        QCOMPARE(s.first, QStringList({"f(1) * f''(1) = -1  *  2 = -2   < 0 ",
                                       "f(2) * f''(2) = 2  *  2 = 4   > 0 ", "x   = 2"}));
        // This is an exact double comparison; it holds because 2 is the value of b itself.
        QCOMPARE(s.x0, 2.0);
        QVERIFY(s.stepsOpened);
        const QList<QStringList> steps = {
            {"(1)", "2", "f(2)", "f'(2)", "2", "2", "4", "1,5", "(1)", "(0)",
             "1,5  \u2014  2 = 0,5   >  \u20AC"},
            {"(2)", "1,5", "f(1,5)", "f'(1,5)", "1,5", "0,25", "3", "1,417", "(2)", "(1)",
             "1,417  \u2014  1,5 = 0,083   >  \u20AC"},
            {"(3)", "1,417", "f(1,417)", "f'(1,417)", "1,417", "0,008", "2,834", "1,414", "(3)",
             "(2)", "1,414  \u2014  1,417 = 0,003   <  \u20AC"},
        };
        QCOMPARE(s.steps, steps);
        QVERIFY(s.endShown);
        QCOMPARE(s.root, QString("x = 1,414"));
        QVERIFY(!s.buttonEnabled);
        // The root shown is x(3); XCur keeps x(2).
        QCOMPARE(XCur, 1.417);
        QCOMPARE(StepNo, 3);
        QVERIFY(rec.Dialogs.empty());
    }

    void firstWindowStaysBehindSteps() {
        FillPage("1", "2", "0,01", "x*x-2", "2*x", "2");
        const Solve s = RunSolve(Leave::EnterKey);
        QVERIFY(s.stepsOpened);
        QVERIFY(s.firstBehind);
        QVERIFY(s.firstAfterSteps);
        QVERIFY(s.firstClosedAfter);
        QVERIFY(!MetodKas->isVisible());
        QVERIFY(!MetodKas2->isVisible());
        // No modal window is left open once both windows have been closed.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void startChoice_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("d2f");
        QTest::addColumn<QString>("testA");
        QTest::addColumn<QString>("testB");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<double>("x0");
        // b is 2 and e 0,01 throughout.
        QTest::newRow("both below 0") << "1"
                                      << "0-1"
                                      << "1"
                                      << "f(1) * f''(1) = -1  *  1 = -1   < 0 "
                                      << "f(2) * f''(2) = -1  *  1 = -1   < 0 "
                                      << "x   = 1" << 1.0;
        QTest::newRow("a below, b above") << "1"
                                          << "x-1,5"
                                          << "1"
                                          << "f(1) * f''(1) = -0,5  *  1 = -0,5   < 0 "
                                          << "f(2) * f''(2) = 0,5  *  1 = 0,5   > 0 "
                                          << "x   = 2" << 2.0;
        QTest::newRow("a above, b below") << "1"
                                          << "1,5-x"
                                          << "1"
                                          << "f(1) * f''(1) = 0,5  *  1 = 0,5   > 0 "
                                          << "f(2) * f''(2) = -0,5  *  1 = -0,5   < 0 "
                                          << "x   = 1" << 1.0;
        // Here a is shown with all its digits in the test line, while x(0) and XCur hold it
        // rounded to three places.
        QTest::newRow("both above, a shown unrounded")
            << "1,23456"
            << "1"
            << "1"
            << "f(1,23456) * f''(1,23456) = 1  *  1 = 1   > 0 "
            << "f(2) * f''(2) = 1  *  1 = 1   > 0 "
            << "x   = 1,235" << 1.235;
        QTest::newRow("a zero, b above") << "1"
                                         << "x-1"
                                         << "1"
                                         << "f(1) * f''(1) = 0  *  1 = 0   > 0 "
                                         << "f(2) * f''(2) = 1  *  1 = 1   > 0 "
                                         << "x   = 2" << 2.0;
        QTest::newRow("a above, b zero") << "1"
                                         << "2-x"
                                         << "1"
                                         << "f(1) * f''(1) = 1  *  1 = 1   > 0 "
                                         << "f(2) * f''(2) = 0  *  1 = 0   > 0 "
                                         << "x   = 2" << 2.0;
        // Here f(1) = -0,0001, which is shown as -0, yet the test line reads "> 0", so the window
        // treats so small a product as 0.
        QTest::newRow("tiny negative product counts as 0") << "1"
                                                           << "x-1,0001"
                                                           << "1"
                                                           << "f(1) * f''(1) = -0  *  1 = -0   > 0 "
                                                           << "f(2) * f''(2) = 1  *  1 = 1   > 0 "
                                                           << "x   = 2" << 2.0;
        // 0,0004 shows as 0, but the product 0,0008 of the unrounded values is above 0.
        QTest::newRow("product of unrounded factors") << "1"
                                                      << "x-0,9996"
                                                      << "2"
                                                      << "f(1) * f''(1) = 0  *  2 = 0,001   > 0 "
                                                      << "f(2) * f''(2) = 1  *  2 = 2,001   > 0 "
                                                      << "x   = 1" << 1.0;
    }

    void startChoice() {
        QFETCH(QString, a);
        QFETCH(QString, f);
        QFETCH(QString, d2f);
        QFETCH(QString, testA);
        QFETCH(QString, testB);
        QFETCH(QString, choice);
        QFETCH(double, x0);
        // b, e and f' are fixed; only a, f and f'' vary from row to row.
        FillPage(a, "2", "0,01", f, "1", d2f);
        const Solve s = RunSolve(Leave::CloseBox);
        QVERIFY(s.firstOpened);
        QCOMPARE(s.first, QStringList({testA, testB, choice}));
        QCOMPARE(s.x0, x0);
        // Closed by its close box: no step was made.
        QVERIFY(!MetodKas2->isVisible());
        QCOMPARE(StepNo, 0);
        QVERIFY(rec.Dialogs.empty());
    }

    void firstStepEnds_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("df");
        QTest::addColumn<QStringList>("step");
        QTest::addColumn<QString>("root");
        // a 1, b 2, e 0,01, f'' 2: x(0) is 2 in both rows.
        QTest::newRow("start value is a root")
            << "x*x-4"
            << "2*x" << QStringList{"(1)",
                                    "2",
                                    "f(2)",
                                    "f'(2)",
                                    "2",
                                    "0",
                                    "4",
                                    "2",
                                    "(1)",
                                    "(0)",
                                    "2  \u2014  2 = 0   <  \u20AC"}
            << "x = 2";
        // f(2) = 0,01 and f' = 1 give x(1) = 1,99, a distance of exactly 0,01 = e, which still
        // ends the solution and is shown with "<".
        QTest::newRow("distance equal to e") << "x-1,99"
                                             << "1"
                                             << QStringList{"(1)",
                                                            "2",
                                                            "f(2)",
                                                            "f'(2)",
                                                            "2",
                                                            "0,01",
                                                            "1",
                                                            "1,99",
                                                            "(1)",
                                                            "(0)",
                                                            "1,99  \u2014  2 = 0,01   <  \u20AC"}
                                             << "x = 1,99";
    }

    void firstStepEnds() {
        QFETCH(QString, f);
        QFETCH(QString, df);
        QFETCH(QStringList, step);
        QFETCH(QString, root);
        FillPage("1", "2", "0,01", f, df, "2");
        // One press is allowed, but none happens, since the button is already disabled when the
        // window opens.
        const Solve s = RunSolve(Leave::Click, 1);
        QVERIFY(s.stepsOpened);
        // The activation's step ended the solution: the button had nothing to press.
        QCOMPARE(s.steps, QList<QStringList>{step});
        QVERIFY(s.endShown);
        QCOMPARE(s.root, root);
        QVERIFY(!s.buttonEnabled);
        QCOMPARE(XCur, 2.0);
        QCOMPARE(StepNo, 1);
        QVERIFY(rec.Dialogs.empty());
    }

    void zeroDerivative_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("fText");
        QTest::addColumn<QString>("box");
        // f(2) = 2 divided by the rounded f'(2) = 0 gives the division-by-zero box.
        QTest::newRow("division by zero") << "x*x-2"
                                          << "2"
                                          << "Floating point division by zero.";
        // f(2) = 0 over f'(2) = 0 is 0/0, which gives the invalid-operation box instead.
        QTest::newRow("0/0") << "x-2"
                             << "0"
                             << "Invalid floating point operation.";
    }

    void zeroDerivative() {
        QFETCH(QString, f);
        QFETCH(QString, fText);
        QFETCH(QString, box);
        // f'(2) = 0,0001 rounds to 0 with three places.
        FillPage("1", "2", "0,01", f, "x-1,9999", "2");
        // These labels are preset so the test can see that a failed step leaves them untouched.
        for (TLabel* label :
             {MetodKas2->Label15, MetodKas2->Label22, MetodKas2->Label20, MetodKas2->Label18})
            label->setText("old");
        const Solve s = RunSolve(Leave::Click, 1);
        QVERIFY(s.stepsOpened);
        const QList<QStringList> steps = {FailedStep("(1)", "2", fText, "0", "old"),
                                          FailedStep("(2)", "2", fText, "0", "old")};
        QCOMPARE(s.steps, steps);
        // Each failed step raises one box: one for the step made when the window opens, and one
        // for the single press.
        QCOMPARE(rec.Texts(), QStringList({box, box}));
        QCOMPARE(rec.Dialogs[0].Kind, DialogKind::DefaultErrorBox);
        // The window stayed open with its button enabled.
        QVERIFY(s.buttonEnabled);
        QVERIFY(!s.endShown);
        // StepNo counts the failed steps too, although x stays at 2.
        QCOMPARE(StepNo, 2);
        QCOMPARE(XCur, 2.0);
    }

    void faultInFirstWindow() {
        // f fails at b: the test at a is written, XCur keeps what it held.
        FillPage("1", "2", "0,01", "1/(x-2)", "1", "2");
        MetodKas->Label4->setText("old");
        MetodKas->Label5->setText("old");
        // XCur is preset to 3, a value the first window would not choose for [1, 2], so the test
        // can see that the failure left XCur alone.
        XCur = 3;
        const Solve s = RunSolve(Leave::Click);
        QCOMPARE(s.first, QStringList({"f(1) * f''(1) = -1  *  2 = -2   < 0 ", "old", "old"}));
        QCOMPARE(s.x0, 3.0);
        QCOMPARE(rec.Texts(), QStringList{"Floating point division by zero."});
        // "Далее >>>" still leads on, from the XCur the first window left.
        QVERIFY(s.stepsOpened);
        // The steps start from the kept XCur = 3: f(3) = 1 and f' = 1 give the next x as 3 - 1/1 =
        // 2, at position 7.
        QCOMPARE(s.steps.value(0).value(1), QString("3"));
        QCOMPARE(s.steps.value(0).value(7), QString("2"));
        QVERIFY(s.firstClosedAfter);
    }
};

QTEST_MAIN(TestTangent)
#include "tst_tangent.moc"
