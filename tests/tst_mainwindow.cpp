// The main window through its real controls: start state, page switch, the
// evaluation at x, the key filters, and the solve request's checks.

#include "app/Program.h"
#include "evaluator/Evaluator.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/ChordWindow.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

namespace {

// Types one character as a key press, the way a keyboard layout delivers it.
void TypeText(QWidget* field, const QString& text) {
    // Qt::Key_unknown carries no key code, so the field receives each character only as the
    // event's text, one press per character.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The refusal shown when the interval is rejected; its lines are separated by \r, and both refusal
// tests expect exactly this text.
const QString kRefusal = "Отрезок [a ; b] задан НЕПРАВИЛЬНО:\r- там корня нет;\r"
                         "- на этом отрезке несколько корней.";

} // namespace

// Each slot drives the main window through mouse clicks and key events, then checks the labels,
// the globals and the dialogs caught by the recorder.
class TestMainWindow : public QObject {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();

  private slots:
    // Called once before the first slot, so that Form1, Form2 and the globals used below can be
    // reached.
    void initTestCase() { EnsureProgram(); }

    // Runs before every slot: the recorder keeps only the dialogs of the current test, and each
    // test starts on page 0.
    void init() {
        rec.Clear();
        Form1->TabbedNotebook1->setCurrentIndex(0);
    }

    void startState() {
        QCOMPARE(Form1->windowTitle(), QString(".:Qor:. Методы приближенного вычисления"));
        QCOMPARE(Form1->Label6->text(), QString("..."));
        for (TLabel* l : {Form1->Label7, Form1->Label15, Form1->Label11, Form1->Label20})
            QCOMPARE(l->text(), QString("\u20AC ="));
        QCOMPARE(Form1->Edit3->text(), QString("x^3-2*x^2+3*x-5"));
        QCOMPARE(Form1->Edit18->text(), QString("(lg(x)+3)^(1/2)"));
        QVERIFY(Form1->Button1->isEnabled());
        QVERIFY(Form1->Button2->isEnabled());
        // The given client area, wider by what the tabs need; the strip of the
        // additions stands below it.
        QCOMPARE(Form1->ClientArea(), MainWindowSize());
        // The same title text is expected on every error box in evaluateAtX.
        QCOMPARE(QString::fromStdString(ApplicationTitle()), ApplicationTitleText);
        // All eight windows exist and only the main window is shown.
        QVERIFY(Form1->isVisible());
        // Form2 opens only after a solve request is accepted; refusedInterval and faultInSignCheck
        // check that it stays hidden.
        QVERIFY(!Form2->isVisible());
    }

    // Page 3 turns off Button1 and Button2 but leaves both BitBtn buttons on; going back to page 2
    // turns Button1 and Button2 on again.
    void pageSwitch() {
        Form1->TabbedNotebook1->setCurrentIndex(3);
        QVERIFY(!Form1->Button1->isEnabled());
        QVERIFY(!Form1->Button2->isEnabled());
        QVERIFY(Form1->BitBtn1->isEnabled());
        QVERIFY(Form1->BitBtn2->isEnabled());
        Form1->TabbedNotebook1->setCurrentIndex(2);
        QVERIFY(Form1->Button1->isEnabled());
        QVERIFY(Form1->Button2->isEnabled());
    }

    // The tab order is Edit7, Edit6, Edit8, not the order of the field numbers.
    void tangentTabOrder() {
        QCOMPARE(Form1->Edit7->nextInFocusChain(), static_cast<QWidget*>(Form1->Edit6));
        QCOMPARE(Form1->Edit6->nextInFocusChain(), static_cast<QWidget*>(Form1->Edit8));
    }

    // page picks the function field, label is the expected Label6 text and box is the expected
    // error text; an empty box means no dialog at all.
    void evaluateAtX_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("box");
        QTest::newRow("chord default at 0") << 0 << "x^3-2*x^2+3*x-5"
                                            << "0"
                                            << "-5"
                                            << "";
        // At x = 1000: 1e9 - 2e6 + 3000 - 5 = 998002995.
        QTest::newRow("chord default at 1e3") << 0 << "x^3-2*x^2+3*x-5"
                                              << "1e3"
                                              << "998002995"
                                              << "";
        QTest::newRow("bisection default at 0") << 2 << "x*x-0,6"
                                                << "0"
                                                << "-0,6"
                                                << "";
        // At x = 1: lg(1) = 0, so the value is 0 - 1 + 3 = 2.
        QTest::newRow("tangent default at 1") << 1 << "lg(x)-x*x+3"
                                              << "1"
                                              << "2"
                                              << "";
        // The "old" label means the failed evaluation leaves Label6 as it was.
        QTest::newRow("tangent default at 0") << 1 << "lg(x)-x*x+3"
                                              << "0"
                                              << "old"
                                              << "Floating point division by zero.";
        QTest::newRow("1/x at 0") << 0 << "1/x"
                                  << "0"
                                  << "old"
                                  << "Floating point division by zero.";
        // 0/0 is reported as an invalid operation, while 1/0 in the row above is a division by
        // zero.
        QTest::newRow("0/x at 0") << 0 << "0/x"
                                  << "0"
                                  << "old"
                                  << "Invalid floating point operation.";
        QTest::newRow("x abc") << 0 << "x"
                               << "abc"
                               << "old"
                               << "'abc' is not a valid floating point value.";
    }

    void evaluateAtX() {
        QFETCH(int, page);
        QFETCH(QString, function);
        QFETCH(QString, x);
        QFETCH(QString, label);
        QFETCH(QString, box);
        Form1->TabbedNotebook1->setCurrentIndex(page);
        // Page 0 uses Edit3, page 1 uses Edit7, and any other page uses Edit15.
        TEdit* field = page == 0 ? Form1->Edit3 : page == 1 ? Form1->Edit7 : Form1->Edit15;
        const QString before = field->text();
        SetField(field, function);
        SetField(Form1->Edit4, x);
        Form1->Label6->setText("old");
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        // The function is restored before any check, because a failing QCOMPARE returns at once
        // and would otherwise leave this row's function behind for later slots.
        SetField(field, before);
        QCOMPARE(Form1->Label6->text(), label);
        if (box.isEmpty()) {
            QVERIFY(rec.Dialogs.empty());
        } else {
            QCOMPARE(rec.Texts(), QStringList{box});
            QCOMPARE(rec.Dialogs[0].Kind, DialogKind::DefaultErrorBox);
            QCOMPARE(QString::fromStdString(rec.Dialogs[0].Title), ApplicationTitleText);
        }
    }

    // The default function at x = 2 gives 8 - 8 + 6 - 5 = 1. "2.5" uses a point instead of a comma
    // and is rejected, so XFind stays 2 and Label6 keeps the "1".
    void evaluationKeepsXFindOnBadText() {
        SetField(Form1->Edit4, "2");
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(XFind, 2.0);
        SetField(Form1->Edit4, "2.5");
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(XFind, 2.0);
        QCOMPARE(Form1->Label6->text(), QString("1"));
    }

    // A malformed expression is reported as an ErrorDialog, not a DefaultErrorBox, and Label6
    // still receives the value 2.
    void crookedTextShowsValue() {
        const QString before = Form1->Edit3->text();
        SetField(Form1->Edit3, "2 3");
        SetField(Form1->Edit4, "0");
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        SetField(Form1->Edit3, before);
        QCOMPARE(rec.Texts(), QStringList{"Выражение КРИВОЕ. Перепиши!"});
        QCOMPARE(rec.Dialogs[0].Kind, DialogKind::ErrorDialog);
        QCOMPARE(Form1->Label6->text(), QString("2"));
    }

    // formula picks Edit18, the iteration page's function field, over Edit17, a number field. A
    // point becomes a comma in both; in formulas a colon becomes ^ and keys typed in the Russian
    // layout give the Latin letters on the same keys.
    void filters_data() {
        QTest::addColumn<bool>("formula");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("number point") << false << "1.5"
                                      << "1,5";
        QTest::newRow("number minus") << false << "-2"
                                      << "-2";
        QTest::newRow("number letter") << false << "1e3"
                                       << "1e3";
        QTest::newRow("formula capitals") << true << "SIN(X)"
                                          << "sin(x)";
        QTest::newRow("formula Russian layout") << true << "\u044B\u0448\u0442(\u0447)"
                                                << "sin(x)";
        QTest::newRow("formula colon") << true << "x:2"
                                       << "x^2";
        QTest::newRow("formula point") << true << "0.6"
                                       << "0,6";
        QTest::newRow("formula cos") << true << "\u0421\u0429\u042B"
                                     << "cos";
        QTest::newRow("formula tg") << true << "\u0415\u041F"
                                    << "tg";
        // Capitals with no function name behind them stay as typed, unlike SIN(X) in the row
        // above.
        QTest::newRow("formula other capitals") << true << "EPR"
                                                << "EPR";
    }

    void filters() {
        QFETCH(bool, formula);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        TEdit* field = formula ? Form1->Edit18 : Form1->Edit17;
        const QString before = field->text();
        // Clearing first makes the typed text the whole content of the field.
        field->clear();
        TypeText(field, typed);
        QCOMPARE(field->text(), result);
        // Undo works through the filtered keys.
        field->undo();
        // One undo changes the text, so the filtered characters were inserted as ordinary edits.
        QVERIFY(field->text() != result);
        SetField(field, before);
    }

    // Only typed keys are filtered: pasted text keeps its point.
    void pasteIsNotFiltered() {
        const QString before = Form1->Edit1->text();
        Form1->Edit1->clear();
        QApplication::clipboard()->setText("0.5");
        Form1->Edit1->paste();
        QCOMPARE(Form1->Edit1->text(), QString("0.5"));
        SetField(Form1->Edit1, before);
    }

    // The default function gives f(0) = -5 and f(1) = 1 - 2 + 3 - 5 = -1, both negative, so [0 ;
    // 1] is refused.
    void refusedInterval() {
        SetField(Form1->Edit1, "0");
        SetField(Form1->Edit2, "1");
        StepNo = 7;
        Digits = 9;
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QCOMPARE(rec.Texts(), QStringList{kRefusal});
        QCOMPARE(rec.Dialogs[0].Kind, DialogKind::ErrorDialog);
        QCOMPARE(QString::fromStdString(rec.Dialogs[0].Title), QString("Error"));
        // ValA, ValB and Eps have already been read from the fields when the refusal comes. StepNo
        // is reset from 7 to 0, while Digits keeps 9.
        QCOMPARE(ValA, 0.0);
        QCOMPARE(ValB, 1.0);
        QCOMPARE(Eps, 0.001);
        QCOMPARE(StepNo, 0);
        QCOMPARE(int(Digits), 9);
        QVERIFY(!Form2->isVisible());
        // Puts back the bounds 1,5 and 2, which the later slots rely on.
        SetField(Form1->Edit1, "1,5");
        SetField(Form1->Edit2, "2");
    }

    // x*x+1 is at least 1 for every x, so it cannot change sign whatever the other bound of the
    // bisection page is.
    void refusedBothPositive() {
        Form1->TabbedNotebook1->setCurrentIndex(2);
        const QString f = Form1->Edit15->text();
        SetField(Form1->Edit15, "x*x+1");
        SetField(Form1->Edit9, "-1");
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QCOMPARE(rec.Texts(), QStringList{kRefusal});
        SetField(Form1->Edit15, f);
        SetField(Form1->Edit9, "0");
    }

    // The fields are read in order: "1,25" reaches ValA before "2.5" fails, so ValB, Eps, StepNo
    // and Digits keep their earlier values.
    void failingFieldKeepsEarlierWrites() {
        ValA = ValB = Eps = 0;
        Digits = 5;
        SetField(Form1->Edit1, "1,25");
        SetField(Form1->Edit2, "2.5");
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QCOMPARE(rec.Texts(), QStringList{"'2.5' is not a valid floating point value."});
        QCOMPARE(ValA, 1.25);
        QCOMPARE(ValB, 0.0);
        QCOMPARE(Eps, 0.0);
        QCOMPARE(StepNo, 0);
        QCOMPARE(int(Digits), 5);
        SetField(Form1->Edit1, "1,5");
        SetField(Form1->Edit2, "2");
    }

    // 1E400 is above the largest double, so the reading fails with an overflow rather than a
    // conversion error.
    void overflowingField() {
        SetField(Form1->Edit5, "1E400");
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QCOMPARE(rec.Texts(), QStringList{"Floating point overflow."});
        SetField(Form1->Edit5, "0,001");
    }

    // With the bounds 1,5 and 2, the check at a = 1,5 divides by zero, and the step window is not
    // opened.
    void faultInSignCheck() {
        const QString f = Form1->Edit3->text();
        SetField(Form1->Edit3, "1/(x-1,5)");
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        SetField(Form1->Edit3, f);
        QCOMPARE(rec.Texts(), QStringList{"Floating point division by zero."});
        QVERIFY(!Form2->isVisible());
    }

    // The iteration page reads Eps from Edit17 but leaves ValB at 42. "1E-3" has no comma, so
    // Digits is its length, 4.
    void iterationPageLeavesValB() {
        Form1->TabbedNotebook1->setCurrentIndex(3);
        ValB = 42;
        SetField(Form1->Edit17, "1E-3");
        // The driver closes the modal window that the click opens; Ran() confirms that one did
        // open.
        ModalDriver driver([](QWidget* w) { CloseWindow(w); });
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        SetField(Form1->Edit17, "0,001");
        QVERIFY(driver.Ran());
        QCOMPARE(ValB, 42.0);
        QCOMPARE(Eps, 0.001);
        QCOMPARE(int(Digits), 4);
    }
};

// QTEST_MAIN creates a full QApplication, which the widgets need.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
