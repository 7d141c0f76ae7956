// The windows as a user handles them: a window dragged small never lets its
// strip of extra buttons cover a given control, and Enter presses a focused
// button of the strip as Space does.

#include "aids/FunctionTableWindow.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

TForm* WindowNamed(const QString& name) {
    const QList<TForm*> windows = {Form2, MetodKas2, MetodDel, MetodIter, Get_ab};
    for (TForm* window : windows)
        if (window->metaObject()->className() == "T" + name)
            return window;
    return nullptr;
}

// Opens the window `name` as a user does (the tangent steps through the
// tangent method's first window) and runs `inside` in it once it is shown.
// False when it did not open.
bool InWindow(const QString& name, const std::function<void(TForm*)>& inside) {
    TForm* wanted = WindowNamed(name);
    bool ran = false;
    const auto act = [&](QWidget* window) {
        if (window == wanted) {
            ran = true;
            inside(wanted);
        }
        CloseWindow(window);
    };
    if (wanted == Get_ab) {
        ModalDriver driver(act);
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        return ran;
    }
    const int page = wanted == Form2 ? 0 : wanted == MetodKas2 ? 1 : wanted == MetodDel ? 2 : 3;
    Form1->TabbedNotebook1->setCurrentIndex(page);
    ModalDriver driver([&](QWidget* window) {
        if (window == MetodKas) {
            ModalDriver steps(act);
            QTest::mouseClick(MetodKas->OKBtn, Qt::LeftButton);
            CloseWindow(window);
        } else {
            act(window);
        }
    });
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    return ran;
}

// The window's own controls: everything but the strip, the side panel and
// what stands in them.
QList<QWidget*> GivenControls(const TForm* window) {
    QList<QWidget*> controls;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        bool extra = false;
        for (const QWidget* up = control; up && up != window; up = up->parentWidget())
            extra = extra || up->objectName() == "extraButtons" || up == window->SidePanel();
        const bool given = qobject_cast<TLabel*>(control) || qobject_cast<TButton*>(control) ||
                           qobject_cast<TEdit*>(control);
        if (!extra && given && control->isVisibleTo(window))
            controls << control;
    }
    return controls;
}

// The given controls the strip covers or the window's lower edge cuts, after
// the window was dragged to `size`.
QStringList CoveredAfterResize(TForm* window, QSize size) {
    window->resize(size);
    QCoreApplication::processEvents();
    QStringList covered;
    const QWidget* strip = window->findChild<QWidget*>("extraButtons");
    for (const QWidget* control : GivenControls(window)) {
        const QRect place(control->mapTo(window, QPoint()), control->size());
        const bool cutBelow = place.bottom() >= window->height();
        if (cutBelow || (strip && strip->geometry().intersects(place)))
            covered << QString("%1 %2 at %3,%4 %5×%6 in %7×%8")
                           .arg(control->metaObject()->className(), control->objectName())
                           .arg(place.x())
                           .arg(place.y())
                           .arg(place.width())
                           .arg(place.height())
                           .arg(window->width())
                           .arg(window->height());
    }
    return covered;
}

} // namespace

class TestWindows : public ProgramTest {
    Q_OBJECT

  private slots:
    void smallestSize_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("tolerance");
        // Fifteen places widen the rows: the window grows, and so does its least size.
        for (const char* window : {"Form2", "MetodKas2", "MetodDel", "MetodIter"})
            for (const char* tolerance : {"0,001", "0,000000000000001"})
                QTest::addRow("%s %s", window, tolerance) << window << tolerance;
    }

    // Solved to the end, so that the end mark, the root and "Далее >>>" stand
    // at the bottom, then dragged to 500×277, smaller still and to nothing.
    void smallestSize() {
        QFETCH(QString, window);
        QFETCH(QString, tolerance);
        for (int page = 0; page < 4; ++page)
            SetField(PageFields(page).at(page == 3 ? 1 : 2), tolerance);
        QSize least;
        QStringList covered;
        QStringList notShown;
        QVERIFY(InWindow(window, [&](TForm* form) {
            auto* next = form->findChild<TButton*>();
            PressUntilDisabled(next);
            least = form->minimumSize();
            for (const QSize size : {QSize(500, 277), QSize(200, 100), QSize(1, 1)})
                covered += CoveredAfterResize(form, size);
            for (const QWidget* control : GivenControls(form))
                if (!control->isVisible())
                    notShown << control->objectName();
        }));
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(", ")));
        QVERIFY(notShown.isEmpty());
        QVERIFY(least.height() > 277);
    }

    // The main window keeps its given client area and its strip; its pages stay whole too.
    void smallestMainWindow() {
        const QSize before = Form1->size();
        const QStringList covered = CoveredAfterResize(Form1, QSize(1, 1));
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(", ")));
        QCOMPARE(Form1->ClientArea(), MainWindowSize());
        QCOMPARE(Form1->size(), before);
        Form1->resize(before);
    }

    void enterOnStripButtons_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        for (const char* window : {"Form2", "MetodKas2", "MetodDel", "MetodIter"})
            for (const char* button :
                 {"copySolution", "saveSolution", "printSolution", "graphButton"})
                QTest::addRow("%s %s", window, button) << window << button;
        QTest::newRow("Get_ab saveTableRows") << "Get_ab"
                                              << "saveTableRows";
    }

    // Return and keypad Enter each press the focused strip button once, and
    // nothing else: the window's "Далее >>>" is not pressed, the window stays.
    void enterOnStripButtons() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        bool focused = false;
        int clicks = -1;
        int otherClicks = -1;
        bool stayed = false;
        QVERIFY(InWindow(window, [&](TForm* form) {
            auto* target = form->findChild<QPushButton*>(button);
            if (!target)
                return;
            form->activateWindow();
            target->setFocus(Qt::TabFocusReason);
            focused = QTest::qWaitFor([form] { return form->isActiveWindow(); }, 2000) &&
                      QApplication::focusWidget() == target;
            QSignalSpy pressed(target, &QAbstractButton::clicked);
            auto* own = form->findChild<TButton*>();
            QSignalSpy ownPressed(own, &QAbstractButton::clicked);
            QTest::keyClick(form->windowHandle(), Qt::Key_Return);
            QTest::keyClick(form->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
            clicks = static_cast<int>(pressed.count());
            otherClicks = static_cast<int>(ownPressed.count());
            stayed = form->isVisible();
        }));
        QVERIFY(focused);
        QCOMPARE(clicks, 2);
        QCOMPARE(otherClicks, 0);
        QVERIFY(stayed);
    }

    // The windows the main window's strip and F1 open fit a small screen
    // (the test platform's screen is 800 pixels wide), frame included.
    void additionsFitTheScreen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("variants") << "variantsButton" << "variantsWindow";
        QTest::newRow("comparison") << "compareButton" << "compareWindow";
        QTest::newRow("help") << "helpButton" << "helpWindow";
    }

    void additionsFitTheScreen() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QTest::mouseClick(Form1->findChild<QPushButton*>(button), Qt::LeftButton);
        QWidget* opened = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == window && top->isVisible())
                opened = top;
        QVERIFY(opened);
        const QSize room = opened->screen()->availableGeometry().size();
        const QSize size = opened->frameGeometry().size();
        opened->close();
        QVERIFY2(size.width() <= room.width() && size.height() <= room.height(),
                 qPrintable(QString("%1 × %2 on %3 × %4")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
};

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
