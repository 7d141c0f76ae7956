// The secant and the combined method beside the chord method, on each page's
// default equation, with the program's own settings (the graph on view) and
// the windows shown offscreen (or on the platform that QT_QPA_PLATFORM names):
//  1. one step: the solve request ("%РЕШИТЬ%") opens the page's window, and
//     the press of "Далее >>>" that makes the second step is timed until the
//     window has handled its events, the graph has caught up and the window
//     has been painted again. Each repetition times the three windows in a
//     turning order and gives each new window's ratio to the chord window's,
//     against the goal of 1,5 (median);
//  2. the methods compared on each page's defaults, as "Пересчитать" of the
//     comparison runs it (the page's fields read, CompareMethods, the table
//     filled), against the goal of 50 ms (median);
//  3. what each of the three windows adds to the program's start: one more of
//     it created and deleted, without what is attached to it after.
// Processor time of the thread, so that what else the machine runs does not
// count; medians with their min-max spread.
//   bench_methods [repetitions]   (default 21)

#include "app/Program.h"
#include "bench/Figures.h"
#include "bench/QuietSizeHints.h"
#include "compareview/CompareWindow.h"
#include "graph/GraphPanel.h"
#include "mainwindow/MainWindow.h"
#include "platform/QtPlatform.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/SecantWindow.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Milliseconds(ThreadCpuClock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

struct Spread {
    double Median, Min, Max;
};

Spread Summary(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

void Print(const char* what, const std::vector<double>& times, double goal) {
    const Spread s = Summary(times);
    std::printf("  %-28s %7.2f ms  (%.2f - %.2f)   goal <= %.0f ms: %s\n", what, s.Median, s.Min,
                s.Max, goal, s.Median <= goal ? "met" : "MISSED");
}

struct Window {
    const char* Name;
    int Page;
    TStepForm* Form;
    QPushButton* Next; // "Далее >>>"
};

// Handles what the window posted until the graph beside it is up to date, then
// paints the window at once.
void Settle(TStepForm* window) {
    const auto* panel = qobject_cast<TGraphPanel*>(window->SidePanel());
    do
        QCoreApplication::processEvents();
    while (panel && panel->isVisible() && !panel->UpToDate());
    window->repaint();
}

// Opens the page's window through the solve request and times its second
// step; the window is closed after. -1 when the step did not run.
double SecondStep(const Window& window) {
    Form1->TabbedNotebook1->setCurrentIndex(window.Page);
    double time = -1;
    QTimer::singleShot(0, window.Form, [&window, &time] {
        // The secant and the combined window make their first step once shown.
        while (StepNo < 1)
            QCoreApplication::processEvents();
        Settle(window.Form);
        const ThreadCpuClock::duration start = ThreadCpuClock::now();
        window.Next->click();
        Settle(window.Form);
        if (StepNo == 2)
            time = Milliseconds(ThreadCpuClock::now() - start);
        window.Form->reject();
    });
    Form1->BitBtn1->click();
    return time;
}

bool Steps(int repetitions) {
    const std::vector<Window> windows = {{"chord", 0, Form2, Form2->Button1},
                                         {"secant", 4, MetodSek, MetodSek->Button1},
                                         {"combined", 5, MetodKomb, MetodKomb->Button1}};
    std::vector<std::vector<double>> times(windows.size());
    std::vector<std::vector<double>> ratios(windows.size());
    for (int i = -3; i < repetitions; ++i) {
        std::vector<double> run(windows.size());
        for (std::size_t k = 0; k < windows.size(); ++k) {
            // The order turns, so that none is always timed right after another.
            const std::size_t w = (k + static_cast<std::size_t>(i + 3)) % windows.size();
            run[w] = SecondStep(windows[w]);
            if (run[w] < 0) {
                std::printf("%s: the second step did not run\n", windows[w].Name);
                return false;
            }
        }
        if (i < 0)
            continue; // warming up
        for (std::size_t w = 0; w < windows.size(); ++w) {
            times[w].push_back(run[w]);
            ratios[w].push_back(run[w] / run[0]);
        }
    }
    for (std::size_t w = 0; w < windows.size(); ++w) {
        const Spread t = Summary(times[w]), r = Summary(ratios[w]);
        std::printf("  %-10s %6.2f ms  (%.2f - %.2f)", windows[w].Name, t.Median, t.Min, t.Max);
        if (w > 0)
            std::printf("   / chord %5.2f  (%.2f - %.2f)   goal <= 1,5: %s", r.Median, r.Min, r.Max,
                        r.Median <= 1.5 ? "met" : "MISSED");
        std::printf("\n");
    }
    return true;
}

void Comparisons(int repetitions) {
    const char* const pages[] = {"chord page",     "tangent page", "bisection page",
                                 "iteration page", "secant page",  "combined page"};
    TCompareWindow* comparison = CompareWindow();
    for (int page = 0; page < 6; ++page) {
        Form1->TabbedNotebook1->setCurrentIndex(page);
        std::vector<double> times;
        for (int i = 0; i < repetitions; ++i) {
            const ThreadCpuClock::duration start = ThreadCpuClock::now();
            comparison->CompareButton->click();
            times.push_back(Milliseconds(ThreadCpuClock::now() - start));
        }
        Print(pages[page], times, 50);
    }
}

template <class Form> double Creation() {
    const ThreadCpuClock::duration start = ThreadCpuClock::now();
    delete new Form;
    return Milliseconds(ThreadCpuClock::now() - start);
}

void Creations(int repetitions) {
    const struct {
        const char* Name;
        double (*Create)();
    } windows[] = {{"chord window", Creation<TForm2>},
                   {"secant window", Creation<TMetodSek>},
                   {"combined window", Creation<TMetodKomb>}};
    for (const auto& window : windows) {
        std::vector<double> times;
        for (int i = 0; i < repetitions; ++i)
            times.push_back(window.Create());
        const Spread s = Summary(times);
        std::printf("  %-28s %7.2f ms  (%.2f - %.2f)\n", window.Name, s.Median, s.Min, s.Max);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietSizeHints();
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    TApplication app(argc, argv);
    CreateProgram();
    Form1->show();
    QCoreApplication::processEvents();

    std::printf("One step, \"Далее >>>\" to the window painted with its graph: median (min - max)\n"
                "of %d, and each window's ratio to the chord window's in the same run\n",
                repetitions);
    if (!Steps(repetitions))
        return 1;
    std::printf("\nThe methods compared on the page's defaults (goal: 50 ms)\n");
    Comparisons(repetitions);
    std::printf("\nCreating a window once more, as the start creates it\n");
    Creations(repetitions);
    return 0;
}
