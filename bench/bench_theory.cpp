// The conditions beside the method windows, on each page's default equation,
// the windows shown offscreen (or on the platform that QT_QPA_PLATFORM names):
//  1. the time from pressing "%РЕШИТЬ%" to the conditions shown in the page
//     "Условия" (the solve request, the first step, the window shown and the
//     theory computed on its own table), against the goal of 20 ms (median);
//  2. the theory alone: the conditions and the first step's bound;
//  3. typing one character into the function field, with the page on view:
//     no theory is made for it.
// Plain timing; medians with their min-max spread.
//   bench_theory [repetitions]   (default 21)

#include "app/Program.h"
#include "graph/GraphPanel.h"
#include "mainwindow/MainWindow.h"
#include "platform/QtPlatform.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "theoryview/TheoryInputs.h"
#include "theoryview/TheoryViews.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void Print(const char* what, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%-44s median %7.2f ms   (%.2f - %.2f)\n", what, values[values.size() / 2],
                values.front(), values.back());
}

struct Page {
    const char* Name;
    int Index;
    TStepForm* Window; // the first window the solve opens
};

// Presses "%РЕШИТЬ%" and returns the time until the conditions stand in the
// page of the first window the solve opens; every window is closed after.
double SolveToConditions(const Page& page) {
    Form1->TabbedNotebook1->setCurrentIndex(page.Index);
    auto* text = page.Window->findChild<QPlainTextEdit*>("conditionsText");
    Clock::time_point shown{};
    const QMetaObject::Connection seen = QObject::connect(text, &QPlainTextEdit::textChanged, [&] {
        // The conditions of this solution end with its first step's bound.
        if (shown == Clock::time_point{} && text->toPlainText().contains(QStringLiteral("\nШаг "))) {
            shown = Clock::now();
            QTimer::singleShot(0, page.Window, [&page] { page.Window->reject(); });
        }
    });
    // A window that the tangent's first window leads to is not opened here.
    QTimer guard;
    guard.setInterval(2000);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            static_cast<QDialog*>(modal)->reject();
    });
    guard.start();
    text->clear();
    const Clock::time_point pressed = Clock::now();
    Form1->BitBtn1->click();
    QObject::disconnect(seen);
    return shown == Clock::time_point{} ? -1 : Milliseconds(pressed, shown);
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    TApplication app(argc, argv);
    CreateProgram();
    Form1->show();
    QCoreApplication::processEvents();
    ShowGraphs(true);

    const std::vector<Page> pages = {{"chord", 0, Form2},
                                     {"tangent (its first window)", 1, MetodKas},
                                     {"bisection", 2, MetodDel},
                                     {"iteration", 3, MetodIter}};
    for (const Page& page : pages)
        qobject_cast<TGraphPanel*>(page.Window->SidePanel())->Tabs()->setCurrentIndex(1);

    std::printf("From \"%%РЕШИТЬ%%\" to the conditions shown (goal: 20 ms for the defaults)\n");
    for (const Page& page : pages) {
        std::vector<double> times;
        for (int i = 0; i < repetitions; ++i)
            times.push_back(SolveToConditions(page));
        if (*std::min_element(times.begin(), times.end()) < 0) {
            std::printf("%s: the conditions were never shown\n", page.Name);
            return 1;
        }
        Print(page.Name, times);
    }

    std::printf("\nThe theory alone: conditions and the first step's bound\n");
    for (const TMethod method : {TMethod::Chord, TMethod::Bisection}) {
        std::vector<double> times;
        const auto input = TheoryInput(method);
        for (int i = 0; i < repetitions; ++i) {
            const Clock::time_point from = Clock::now();
            TTheory theory(*input);
            theory.Add(TApproximation{1, (input->A + input->B) / 2, std::nullopt, input->A,
                                      input->B, 0, false, false});
            theory.Conditions();
            theory.Steps();
            times.push_back(Milliseconds(from, Clock::now()));
        }
        Print(method == TMethod::Chord ? "chord" : "bisection", times);
    }

    std::printf("\nTyping into the chord's function field with the conditions on view\n");
    Form1->TabbedNotebook1->setCurrentIndex(0);
    const int made = TTheoryTrack::Made();
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, "+");
        const Clock::time_point from = Clock::now();
        QApplication::sendEvent(Form1->Edit3, &press);
        QCoreApplication::processEvents();
        times.push_back(Milliseconds(from, Clock::now()));
    }
    Print("one key", times);
    std::printf("theories made while typing: %d\n", TTheoryTrack::Made() - made);
    return 0;
}
