// "Проверить моё решение" through the real windows: the button in every method
// window's strip, the check of lines typed into its window against the problem
// the window solved, the result copied and saved; and opening and using it
// leaves everything the program shows and keeps as it was.

#include "compareview/CompareWindow.h"
#include "mainwindow/MainWindow.h"
#include "markingview/SolutionCheckWindow.h"
#include "platform/Language.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Transcript.h"
#include "variantsview/VariantsWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Drives each method window through a real solve, opens the solution check from its button or with
// Ctrl+K, types answer lines, and compares the result that is shown, copied and saved with the
// expected text. SetPage fills a main-window page and makes it current. CheckInSteps wraps
// SolveInSteps and a ModalDriver, so the check window is filled, checked and closed from inside
// the driver's callback while it is open. An optional hook sees both the method window and the
// check window. ShownTexts and CheckTexts gather every string those windows show, so the language
// test can compare them. The chord fields are reused for pages 0 and 4.
const QStringList ChordFields{"1,5", "2", "0,001", "x^3-2*x^2+3*x-5"};
// The last two fields are the first and second derivatives of the same cubic: 3x²−4x+3 and 6x−4.
const QStringList CombinedFields{"1,5", "2", "0,001", "x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"};

// Fills only as many edits as there are strings, in PageFields' order, and leaves the rest as they
// are. edits[i] has no bound check, so `fields` must not have more entries than the page has
// edits. The page is then made current because the tests solve whichever page is on view.
void SetPage(int page, const QStringList& fields) {
    const QList<TEdit*> edits = PageFields(page);
    for (qsizetype i = 0; i < fields.size(); ++i)
        SetField(edits[i], fields[i]);
    Form1->TabbedNotebook1->setCurrentIndex(page);
}

QPushButton* CheckButtonOf(QWidget* window) {
    // Searches all descendants by object name and returns null when no button has that name, which
    // button() checks with QVERIFY.
    return window->findChild<QPushButton*>("checkSolution");
}

// Solves the page on view and, in the window that shows the steps, opens the
// check by its button, types `lines`, checks them and runs `more`; returns the
// result shown.
QString CheckInSteps(const QString& lines,
                     const std::function<void(QWidget*, TSolutionCheckWindow*)>& more = {}) {
    // Stays empty unless the window the driver catches is a TSolutionCheckWindow.
    QString result;
    const bool solved = SolveInSteps([&](QWidget* steps) {
        // The driver exists before the button click on the line below, so its callback is in place
        // for the window that the click opens.
        ModalDriver driver([&](QWidget* opened) {
            auto* check = qobject_cast<TSolutionCheckWindow*>(opened);
            // Any other window that opens is closed unused, and the result stays empty.
            if (check) {
                check->Lines->setPlainText(lines);
                QTest::mouseClick(check->CheckButton, Qt::LeftButton);
                // The result is read right after the check and before `more` runs, so anything
                // `more` changes later is not part of the returned text.
                result = check->Result->toPlainText();
                if (more)
                    more(steps, check);
            }
            // Closing here returns control to the steps window so that the solve can finish.
            CloseWindow(opened);
        });
        QTest::mouseClick(CheckButtonOf(steps), Qt::LeftButton);
    });
    // When SolveInSteps reports false, the text "no window" is returned, so comparisons with the
    // expected result lines fail.
    return solved ? result : QString("no window");
}

// Every text `control` and the controls in it show: the title, labels,
// buttons, tooltips, accessible names and plain texts.
QStringList ShownTexts(QWidget* control) {
    QList<QWidget*> all = control->findChildren<QWidget*>();
    // The control itself is included so its own accessible name and tooltip are counted; the
    // window title is taken once, from the control only.
    all.prepend(control);
    QStringList texts{control->windowTitle()};
    for (QWidget* widget : all) {
        // Empty names and tooltips are kept as well. The same widgets therefore always give lists
        // of the same length and order, which lets english() compare the Russian lists element by
        // element.
        texts << widget->accessibleName() << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        // QAbstractButton also covers tool buttons and check boxes, not only push buttons.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
            texts << edit->toPlainText();
    }
    return texts;
}

// The check window's texts and those of its button in the method window.
QStringList CheckTexts(QWidget* steps, TSolutionCheckWindow* check) {
    // The check window's texts come first and the button's after them, an order that the
    // comparison in english() depends on.
    return ShownTexts(check) + ShownTexts(CheckButtonOf(steps));
}

} // namespace

// Each slot drives the program's live windows; a slot with a matching _data slot runs once for
// each row of it.
class TestCheckView : public ProgramTest {
    Q_OBJECT

  private slots:
    void button_data() {
        QTest::addColumn<QWidget*>("window");
        // The windows are passed as QWidget* so one slot covers all seven; the tangent method has
        // two rows, one for each of its windows.
        QTest::newRow("chord") << static_cast<QWidget*>(Form2);
        QTest::newRow("tangent, x(0)") << static_cast<QWidget*>(MetodKas);
        QTest::newRow("tangent, steps") << static_cast<QWidget*>(MetodKas2);
        QTest::newRow("bisection") << static_cast<QWidget*>(MetodDel);
        QTest::newRow("iteration") << static_cast<QWidget*>(MetodIter);
        QTest::newRow("secant") << static_cast<QWidget*>(MetodSek);
        QTest::newRow("combined") << static_cast<QWidget*>(MetodKomb);
    }

    // Every method window has the button, named, with keys no other control
    // of the window takes.
    void button() {
        QFETCH(QWidget*, window);
        QPushButton* button = CheckButtonOf(window);
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Проверить моё решение"));
        QCOMPARE(button->accessibleName(), QString("Проверить моё решение"));
        // Ctrl+K is also the key that keysCopyAndSave presses on the steps window to open the
        // check.
        QCOMPARE(button->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        // With autoDefault off, the button cannot become the default button that Return presses in
        // the window.
        QVERIFY(!button->autoDefault());
        // Buttons whose top-level window is a different window are skipped, since their keys act
        // in that other window; QShortcut objects below are checked without this filter.
        for (const QAbstractButton* other : window->findChildren<QAbstractButton*>())
            if (other != button && other->window() == window)
                QVERIFY2(other->shortcut() != button->shortcut(), qPrintable(other->objectName()));
        for (const QShortcut* keys : window->findChildren<QShortcut*>())
            QVERIFY(keys->key() != button->shortcut());
        // The hint of the check window tied to this step form must show plain text, so that no
        // text placed in it is read as rich-text markup.
        QCOMPARE(SolutionCheckOf(qobject_cast<TStepForm*>(window))->Hint->textFormat(),
                 Qt::PlainText);
    }

    void judged_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("lines");
        // The expected result is given as lines. The trailing "" is there because the result ends
        // with a newline, so split('\n') yields an empty last piece.
        QTest::addColumn<QStringList>("result");
        // "1.84" is typed with a point and quoted back as 1,84, so the point is accepted as a
        // decimal separator and only the rounding counts as the one error of the four steps.
        QTest::newRow("chord") << 0 << ChordFields << "1,8095\n1.84\n1,8434\n1,8437"
                               << QStringList{
                                      "x(1) = 1,8095 — верно",
                                      "x(2) = 1,84 — округлено иначе: до 4 знаков после запятой: "
                                      "1,8406 (без округления 1,84062578432193), у вас 1,84",
                                      "x(3) = 1,8434 — верно",
                                      "x(4) = 1,8437 — верно",
                                      "Конец решения верно: |x(4) − x(3)| = 1,8434  —  1,8437 = "
                                      "0,0003   <  €, € = 0,001.",
                                      "Итог: ошибок — 1, шагов — 4.",
                                      ""};
        // The lines start at x(0). Later lines are judged from the typed value: 1,6 − (2,56 −
        // 2)/3,2 = 1,6 − 0,175 = 1,425, so only x(1) counts as an error.
        QTest::newRow("tangent")
            << 1 << QStringList{"1", "2", "0,01", "x*x-2", "2*x", "2"}
            << "2\n1,6\n1,425\n1,414\n1,414"
            << QStringList{"x(0) = 2 — верно",
                           "x(1) = 1,6 — ошибка в вычислении: x(1) = x(0) − f(x(0)) / f'(x(0)) = "
                           "2 − 2 / 4 = 1,5, у вас 1,6",
                           "x(2) = 1,425 — верно",
                           "x(3) = 1,414 — верно",
                           "x(4) = 1,414 — верно",
                           "Конец решения верно: |x(4) − x(3)| = 1,414  —  1,414 = 0   <  €, € = "
                           "0,01.",
                           "Итог: ошибок — 1, шагов — 5.",
                           ""};
        // Tabs or spaces separate a, b and c within a step. Here f(0,5) = −0,35 and f(0,75) =
        // −0,0375 have the same sign, so [0,75 ; 1] is right. Stopping while |a − b| = 0,25 > 2e
        // is the second error.
        QTest::newRow("bisection")
            << 2 << QStringList{"0", "1", "0,001", "x*x-0,6"}
            << "0\t1\t0,5\n0,5 1 0,75\n0,5 0,75 0,625"
            << QStringList{"шаг 1: a = 0; b = 1; c = 0,5 — верно",
                           "шаг 2: a = 0,5; b = 1; c = 0,75 — верно",
                           "шаг 3: a = 0,5; b = 0,75; c = 0,625 — не тот конец: после шага 2 f(a) "
                           "= f(0,5) = -0,35 < 0, f(c) = f(0,75) = -0,0375 < 0: знаки одинаковы, c "
                           "заменяет a — [0,75 ; 1]",
                           "Остановлено рано: |a − b| = 0,5  —  0,75 = 0,25   >  2*€, € = 0,001 — "
                           "нужен ещё шаг.",
                           "Итог: ошибок — 2, шагов — 3.",
                           ""};
        // A letter inside a number stops the judging: only the position message is shown, counted
        // by character, with "x" as the 4th character of "1,8x".
        QTest::newRow("iteration")
            << 3 << QStringList{"2", "0,001", "(lg(x)+3)^(1/2)"} << "1,8169\n1,8054\n1,8x"
            << QStringList{"Строка 3, знак 4 «x»: здесь ожидается число.", ""};
        // The window's own x(0) and x(1): the lines start at x(2).
        QTest::newRow("secant")
            << 4 << ChordFields << "1,8095\n1,8406\n1,844\n1,844"
            << QStringList{"x(2) = 1,8095 — верно",
                           "x(3) = 1,8406 — верно",
                           "x(4) = 1,844 — верно",
                           "x(5) = 1,844 — верно",
                           "Конец решения верно: |x(5) − x(4)| = 1,844  —  1,844 = 0   <  €, € = "
                           "0,001.",
                           "Итог: всё верно, шагов — 4.",
                           ""};
        // Each line holds the pair a and b; the solution ends once |a − b| = 0,0005 is below 2e.
        QTest::newRow("combined")
            << 5 << CombinedFields << "1,8095\t1,8571\n1,8433 1,8438"
            << QStringList{"шаг 1: a = 1,8095; b = 1,8571 — верно",
                           "шаг 2: a = 1,8433; b = 1,8438 — верно",
                           "Конец решения верно: |a − b| = 1,8433  —  1,8438 = 0,0005   <  2*€, € "
                           "= 0,001.",
                           "Итог: всё верно, шагов — 2.", ""};
    }

    // The lines are judged against the problem the window solved.
    void judged() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(QString, lines);
        QFETCH(QStringList, result);
        SetPage(page, fields);
        QCOMPARE(CheckInSteps(lines).split('\n'), result);
    }

    void english_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("phrase");
        // `phrase` only has to appear somewhere in the English result; numbers keep the decimal
        // comma in English too.
        QTest::newRow("chord, rounded otherwise")
            << 0 << ChordFields << "1,8095\n1.84\n1,8434\n1,8437"
            << "x(2) = 1,84 — rounded differently: to 4 decimal places: 1,8406 (unrounded "
               "1,84062578432193), you wrote 1,84";
        QTest::newRow("chord, two numbers in a line")
            << 0 << ChordFields << "1,8095 1,8406"
            << "Line 1: one number expected (x(n)), but it has 2 numbers.";
        QTest::newRow("tangent, a slip")
            << 1 << QStringList{"1", "2", "0,01", "x*x-2", "2*x", "2"}
            << "2\n1,6\n1,425\n1,414\n1,414"
            << "x(1) = 1,6 — miscalculated: x(1) = x(0) − f(x(0)) / f'(x(0)) = 2 − 2 / 4 = 1,5, "
               "you wrote 1,6";
        QTest::newRow("bisection, the wrong end")
            << 2 << QStringList{"0", "1", "0,001", "x*x-0,6"}
            << "0\t1\t0,5\n0,5 1 0,75\n0,5 0,75 0,625"
            << "step 3: a = 0,5; b = 0,75; c = 0,625 — wrong end: after step 2: f(a) = f(0,5) = "
               "-0,35 < 0, f(c) = f(0,75) = -0,0375 < 0: same signs, c replaces a — [0,75 ; 1]";
        QTest::newRow("iteration, a letter")
            << 3 << QStringList{"2", "0,001", "(lg(x)+3)^(1/2)"} << "1,8169\n1,8054\n1,8x"
            << "Line 3, character 4 “x”: a number is expected here.";
        // 1,8518 is recognised as built from x(0) and x(2) rather than from the last two points,
        // and the message names the point that was kept.
        QTest::newRow("secant, an older point kept")
            << 4 << ChordFields << "1,8095\n1,8518\n1,8436\n1,8436"
            << "x(3) is built from the last two points x(1) = 2 and x(2) = 1,8095; you kept "
               "x(0) = 1,5 instead of x(1)";
        // This phrase spans two result lines, the end line and the summary.
        QTest::newRow("combined, right")
            << 5 << CombinedFields << "1,8095\t1,8571\n1,8433 1,8438"
            << "The solution ends correctly: |a − b| = 1,8433  —  1,8438 = 0,0005   <  2*€, € = "
               "0,001.\nSummary: all correct; steps: 2.";
    }

    // In English the check window, its button and its result, shown and
    // saved, have no Russian word; back in Russian, the open window says
    // again exactly what it said before.
    void english() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(QString, lines);
        QFETCH(QString, phrase);
        SetPage(page, fields);
        QStringList russian;
        // The first pass runs in Russian and records the texts that `back` must match again later.
        CheckInSteps(lines, [&](QWidget* steps, TSolutionCheckWindow* check) {
            russian = CheckTexts(steps, check);
        });
        // The temporary folder and the saved file in it are removed when `folder` goes out of
        // scope, at the end of the test.
        QTemporaryDir folder;
        const QString path = folder.filePath("check.txt");
        QStringList english;
        QStringList back;
        QString result;
        {
            // The braces limit the life of `language` to this second pass.
            const InEnglish language;
            result = CheckInSteps(lines, [&](QWidget* steps, TSolutionCheckWindow* check) {
                english = CheckTexts(steps, check);
                // Set up before the save click; the saved file is read back at the end and
                // compared with the English result.
                FileDialogAnswer answer(path, "Text (*.txt)");
                QTest::mouseClick(check->SaveButton, Qt::LeftButton);
                // The language switches back while the check window is still open; processEvents
                // then lets any events the change posted be handled before the texts are read
                // again.
                SetLanguage("ru");
                QCoreApplication::processEvents();
                back = CheckTexts(steps, check);
            });
        }
        // The Russian list is non-empty only if the first pass reached the check window, since
        // ShownTexts always adds at least the title; this keeps the comparison with `back` from
        // passing on two empty lists.
        QVERIFY(!russian.isEmpty());
        QVERIFY2(result.contains(phrase), qPrintable(result));
        for (const QString& text : english)
            QVERIFY2(!text.contains(CyrillicLetter), qPrintable(text));
        QVERIFY(english.contains("Check my solution"));
        QCOMPARE(QString::fromUtf8(Contents(path)), result);
        QCOMPARE(back, russian);
    }

    // The problem is the one the solution began with, not what the main
    // window's fields hold later.
    void problemOfTheSolution() {
        SetPage(0, ChordFields);
        const QString result = CheckInSteps("1,8095", [](QWidget*, TSolutionCheckWindow* check) {
            // The function and one end on the chord page are changed while the check is open; the
            // second check must still judge against the problem as it was solved.
            SetField(Form1->Edit3, "x-1");
            SetField(Form1->Edit1, "0");
            QTest::mouseClick(check->CheckButton, Qt::LeftButton);
            QVERIFY(check->Result->toPlainText().startsWith("x(1) = 1,8095 — верно"));
        });
        QVERIFY(result.startsWith("x(1) = 1,8095 — верно"));
    }

    // Ctrl+K opens the check, Ctrl+Enter in the lines checks them, the result
    // is copied and saved as plain text through the program's saving.
    void keysCopyAndSave() {
        SetPage(3, {"2", "0,001", "(lg(x)+3)^(1/2)"});
        QTemporaryDir folder;
        const QString path = folder.filePath("check.txt");
        QString shown;
        QString copied;
        bool checked = false;
        bool checkOpened = false;
        const bool solved = SolveInSteps([&](QWidget* steps) {
            ModalDriver driver([&](QWidget* opened) {
                auto* check = qobject_cast<TSolutionCheckWindow*>(opened);
                if (check) {
                    check->Lines->setPlainText("1,8169\n<b>1,8054</b>");
                    check->Lines->setFocus();
                    // A button's keys click it a moment later, as a press would.
                    QTest::keyClick(check->Lines, Qt::Key_Return, Qt::ControlModifier);
                    // qWaitFor polls until the result appears or its timeout runs out; `checked`
                    // records whether the result appeared in time.
                    checked =
                        QTest::qWaitFor([&] { return !check->Result->toPlainText().isEmpty(); });
                    shown = check->Result->toPlainText();
                    QTest::mouseClick(check->CopyButton, Qt::LeftButton);
                    copied = QGuiApplication::clipboard()->text();
                    // The filter is in Russian here because the program runs in Russian during
                    // this test.
                    FileDialogAnswer answer(path, "Текст (*.txt)");
                    QTest::mouseClick(check->SaveButton, Qt::LeftButton);
                }
                CloseWindow(opened);
            });
            // The key goes to the steps window; waiting for driver.Ran() shows whether the
            // shortcut actually opened the check.
            QTest::keyClick(steps, Qt::Key_K, Qt::ControlModifier);
            checkOpened = QTest::qWaitFor([&] { return driver.Ran(); });
        });
        QVERIFY(solved);
        QVERIFY(checkOpened);
        QVERIFY(checked);
        QCOMPARE(shown, QString("Строка 2, знак 1 «<»: здесь ожидается число.\n"));
        QCOMPARE(copied, shown);
        QCOMPARE(QString::fromUtf8(Contents(path)), shown);
    }

    // Opening and using the check shows, keeps and asks nothing more: the
    // window's entry is the same before and after, and so are whole solves.
    void changesNothing() {
        const QStringList before = Transcript(StandardSolves());
        const QStringList beforeNew = Transcript(NewMethodSolves());
        // The index selects both the page and its field list, in the order chord, tangent,
        // bisection, iteration, secant, combined.
        for (int page = 0; page < 6; ++page) {
            const QList<QStringList> pages{ChordFields,
                                           {"1", "2", "0,01", "x*x-2", "2*x", "2"},
                                           {"0", "1", "0,001", "x*x-0,6"},
                                           {"2", "0,001", "(lg(x)+3)^(1/2)"},
                                           ChordFields,
                                           CombinedFields};
            SetPage(page, pages[page]);
            QStringList outside;
            QStringList inside;
            const QString result =
                CheckInSteps("1\n2\n3", [&](QWidget* steps, TSolutionCheckWindow* check) {
                    QTest::mouseClick(check->CopyButton, Qt::LeftButton);
                    inside = TranscriptEntry("check");
                    Q_UNUSED(steps);
                });
            QVERIFY(!result.isEmpty());
            // A fresh solve that never opens the check gives the reference entry; if the two are
            // equal, opening, checking and copying added nothing to it.
            SolveInSteps([&](QWidget*) { outside = TranscriptEntry("check"); });
            QCOMPARE(inside, outside);
        }
        // After six check sessions, whole solves of the standard and new methods must give the
        // same transcripts as before.
        QCOMPARE(Transcript(StandardSolves()), before);
        QCOMPARE(Transcript(NewMethodSolves()), beforeNew);
    }

    // Escape closes the check as it closes a dialog, from the lines too, and
    // the windows of the main window's strip that are not dialogs.
    void escapeCloses() {
        SetPage(0, ChordFields);
        bool shownBefore = false;
        bool closed = false;
        QVERIFY(SolveInSteps([&](QWidget* steps) {
            ModalDriver driver([&](QWidget* opened) {
                auto* check = qobject_cast<TSolutionCheckWindow*>(opened);
                if (check) {
                    shownBefore = check->isVisible();
                    check->Lines->setFocus();
                    QTest::keyClick(check->Lines, Qt::Key_Escape);
                    closed = !check->isVisible();
                }
                // Escape may already have closed the check, so the window is closed only if it is
                // still visible.
                if (opened->isVisible())
                    CloseWindow(opened);
            });
            QTest::mouseClick(CheckButtonOf(steps), Qt::LeftButton);
            // The method window must stay open after Escape closes the check on top of it.
            QVERIFY(steps->isVisible());
        }));
        QVERIFY(shownBefore);
        QVERIFY(closed);

        // These two windows are shown without being modal and are checked the same way.
        for (QWidget* window :
             {static_cast<QWidget*>(CompareWindow()), static_cast<QWidget*>(VariantsWindow())}) {
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            // The key goes to the focused widget when there is one, as a real key press would.
            QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
            QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
        }
    }
};

// Creates the application and runs every private slot in order; the moc include is needed because
// Q_OBJECT classes are declared in this .cpp.
QTEST_MAIN(TestCheckView)
#include "tst_checkview.moc"
