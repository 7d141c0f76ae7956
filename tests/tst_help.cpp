// The built-in help through the real windows: F1 opens it from every window,
// the modal method windows included, where it takes the mouse while the
// window waits; the "?" buttons leave the given controls where they are; the
// text covers the rules, the fields, the methods and every message.

#include "help/Help.h"
#include "main/MainWindow.h"
#include "methods/ChordWindow.h"
#include "methods/TangentStartWindow.h"
#include "methods/TangentWindow.h"
#include "methods/BisectionWindow.h"
#include "methods/IterationWindow.h"
#include "search/FunctionTableWindow.h"
#include "search/IntervalSearchWindow.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

namespace {

// What pressing F1 in a window showed.
struct Opened {
    bool Shown = false;      // the help window came up
    bool Beside = false;     // it belongs to the window F1 was pressed in
    bool TakesMouse = false; // a click into its text reaches it
};

// Presses F1 in `window` (made active first, as a user's window is) and then
// clicks into the help text the way the window system delivers a click.
Opened PressF1(QWidget* window) {
    Opened opened;
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000))
        return opened;
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    // A shortcut presses its button the way a click does, a moment later.
    if (!QTest::qWaitFor([] { return HelpWindow() && HelpWindow()->isVisible(); }, 2000))
        return opened;
    QWidget* help = HelpWindow();
    opened.Shown = true;
    opened.Beside = help->parentWidget() == window;
    auto* text = help->findChild<QTextBrowser*>("helpText");
    EventCounter presses(text->viewport(), QEvent::MouseButtonPress);
    const QPoint inside = text->viewport()->mapTo(help, text->viewport()->rect().center());
    QTest::mouseClick(help->windowHandle(), Qt::LeftButton, Qt::NoModifier, inside);
    opened.TakesMouse = presses.Count > 0;
    help->close();
    return opened;
}

// Opens a modal window by `open`, presses F1 inside it and closes it.
Opened PressF1Inside(const std::function<void()>& open, QWidget* expected) {
    Opened opened;
    ModalDriver driver([&](QWidget* window) {
        if (window == expected)
            opened = PressF1(window);
        CloseWindow(window);
    });
    open();
    return opened;
}

} // namespace

class TestHelp : public ProgramTest {
    Q_OBJECT

  private slots:
    void f1InMainWindow() {
        const Opened opened = PressF1(Form1);
        QVERIFY(opened.Shown);
        QVERIFY(opened.Beside);
        QVERIFY(opened.TakesMouse);
    }

    void f1InEveryWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("chord") << "Form2";
        QTest::newRow("tangent start") << "MetodKas";
        QTest::newRow("tangent steps") << "MetodKas2";
        QTest::newRow("bisection") << "MetodDel";
        QTest::newRow("iteration") << "MetodIter";
        QTest::newRow("function table") << "Get_ab";
        QTest::newRow("interval search") << "SetAB";
    }

    void f1InEveryWindow() {
        QFETCH(QString, window);
        const auto solve = [] { QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton); };
        Opened opened;
        if (window == "Form2") {
            Form1->TabbedNotebook1->setCurrentIndex(0);
            opened = PressF1Inside(solve, Form2);
        } else if (window == "MetodKas") {
            Form1->TabbedNotebook1->setCurrentIndex(1);
            opened = PressF1Inside(solve, MetodKas);
        } else if (window == "MetodKas2") {
            Form1->TabbedNotebook1->setCurrentIndex(1);
            const auto steps = [] { QTest::mouseClick(MetodKas->OKBtn, Qt::LeftButton); };
            ModalDriver first([&](QWidget* start) {
                opened = PressF1Inside(steps, MetodKas2);
                CloseWindow(start);
            });
            solve();
        } else if (window == "MetodDel") {
            Form1->TabbedNotebook1->setCurrentIndex(2);
            opened = PressF1Inside(solve, MetodDel);
        } else if (window == "MetodIter") {
            Form1->TabbedNotebook1->setCurrentIndex(3);
            opened = PressF1Inside(solve, MetodIter);
        } else if (window == "Get_ab") {
            opened =
                PressF1Inside([] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); }, Get_ab);
        } else {
            opened =
                PressF1Inside([] { QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton); }, SetAB);
        }
        QVERIFY(opened.Shown);
        QVERIFY(opened.Beside);
        QVERIFY(opened.TakesMouse);
    }

    // Every window has its "?" button, which F1 presses; it takes neither
    // Enter nor Tab, and the main window's lies clear of the given controls.
    void buttons() {
        const QList<TForm*> windows = {Form1,     Form2,    Get_ab,    MetodKas,
                                       MetodKas2, MetodDel, MetodIter, SetAB};
        for (TForm* window : windows) {
            auto* button = window->findChild<QPushButton*>("helpButton");
            QVERIFY(button);
            QCOMPARE(button->text(), QString("?"));
            QCOMPARE(button->shortcut(), QKeySequence(Qt::Key_F1));
            QVERIFY(!button->accessibleName().isEmpty());
            QVERIFY(!button->autoDefault());
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
        auto* button = Form1->findChild<QPushButton*>("helpButton");
        const QRect place(button->mapTo(Form1, QPoint()), button->size());
        for (int page = 0; page < 4; ++page) {
            Form1->TabbedNotebook1->setCurrentIndex(page);
            QVERIFY(button->isVisible());
            for (QWidget* control : Form1->findChildren<QWidget*>()) {
                const bool given = qobject_cast<TLabel*>(control) ||
                                   qobject_cast<TEdit*>(control) || qobject_cast<TButton*>(control);
                if (given && control->isVisible())
                    QVERIFY2(
                        !QRect(control->mapTo(Form1, QPoint()), control->size()).intersects(place),
                        qPrintable(control->objectName() + " " +
                                   control->metaObject()->className()));
            }
        }
        QCOMPARE(Form1->size(), QSize(480, 327));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(HelpWindow() && HelpWindow()->isVisible());
        HelpWindow()->close();
    }

    void text_data() {
        QTest::addColumn<QString>("piece");
        for (const char* piece : {"запятой",
                                  "8/2*2",
                                  "0-x",
                                  "49 клеток",
                                  "sin",
                                  "cos",
                                  "tg",
                                  "lg",
                                  "ln",
                                  "€",
                                  "Метод хорд",
                                  "Метод касательных",
                                  "Метод половинного деления",
                                  "Метод простой итерации",
                                  "|x(n) − x(n−1)| ≤ e",
                                  "|b − a| ≤ 2e",
                                  "Выражение КРИВОЕ. Перепиши!",
                                  "Отрезок [a ; b] задан НЕПРАВИЛЬНО",
                                  "is not a valid floating point value",
                                  "Invalid floating point operation",
                                  "Floating point division by zero",
                                  "Floating point overflow",
                                  "F1"})
            QTest::newRow(piece) << QString(piece);
    }

    void text() {
        QFETCH(QString, piece);
        ShowHelp(Form1);
        const auto* text = HelpWindow()->findChild<QTextBrowser*>("helpText");
        QVERIFY2(text->toPlainText().contains(piece), qPrintable(piece));
        HelpWindow()->close();
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
