// The graph beside the method windows, on each page's default equation, the
// windows shown offscreen (or on the platform that QT_QPA_PLATFORM names):
//  1. its update after one step: the step, the graph's sampling and series,
//     and the repaint of the chart, against the goal of 10 ms (median);
//  2. showing a method window, its first step included, with the graph shown
//     beside it and hidden, in pairs run one after the other: the time to the
//     window's first paint, whose ratio has the goal of 1,5, and the time
//     until the graph has been drawn and painted too.
// Plain timing; medians with their min-max spread.
//   bench_graph [repetitions]   (default 41)

#include "app/Program.h"
#include "bench/QuietSizeHints.h"
#include "graph/GraphPanel.h"
#include "graph/GraphView.h"
#include "mainwindow/MainWindow.h"
#include "platform/QtPlatform.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "texts/NumberTexts.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Spread {
    double Median, Min, Max;
};

Spread Summary(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// One method window on its page's defaults.
struct Method {
    const char* Name;
    TStepForm* Window;
    // What the solve request does before it shows the window.
    std::function<void()> Prepare;
    // Begins a solution as showing the window does: its first step.
    std::function<void()> Begin;
    // The next step, as "Далее >>>" runs it.
    std::function<void()> Step;
};

// The shared values as the solve request leaves them for the page's fields.
std::function<void()> Request(TEdit* a, TEdit* b, TEdit* e) {
    return [=] {
        StepNo = 0;
        ValA = ConvertNumber(a->text().toStdString());
        if (b)
            ValB = ConvertNumber(b->text().toStdString());
        Eps = ConvertNumber(e->text().toStdString());
        Digits = DigitsRule(e->text().toStdString());
    };
}

std::vector<Method> Methods() {
    const std::function<void()> chord = Request(Form1->Edit1, Form1->Edit2, Form1->Edit5);
    const std::function<void()> tangent = Request(Form1->Edit11, Form1->Edit12, Form1->Edit13);
    return {
        {"chord", Form2, chord,
         [] {
             Form2->Button1->setEnabled(true);
             Form2->Button1Click();
         },
         [] { Form2->Button1Click(); }},
        {"tangent, choice of x(0)", MetodKas, tangent, [] { MetodKas->FormActivate(); },
         [] { MetodKas->FormActivate(); }},
        {"tangent, steps", MetodKas2,
         [tangent] {
             tangent();
             XCur = 2; // the x(0) that the first window chooses
         },
         [] { MetodKas2->FormActivate(); }, [] { MetodKas2->Button1Click(); }},
        {"bisection", MetodDel, Request(Form1->Edit9, Form1->Edit10, Form1->Edit14),
         [] { MetodDel->FormActivate(); }, [] { MetodDel->Button1Click(); }},
        {"iteration", MetodIter, Request(Form1->Edit16, nullptr, Form1->Edit17),
         [] { MetodIter->FormActivate(); }, [] { MetodIter->Button1Click(); }},
    };
}

TGraphPanel* PanelOf(const TForm* window) {
    return qobject_cast<TGraphPanel*>(window->SidePanel());
}

// Lets the graph catch up with the window: it draws once the window's own
// events have been handled.
void Settle(const TForm* window) {
    const TGraphPanel* panel = PanelOf(window);
    while (panel->isVisible() && !panel->UpToDate())
        QCoreApplication::processEvents();
}

// Handles what the last action posted, the chart's layout among it, and
// paints `widget` at once.
void Paint(QWidget* widget) {
    QCoreApplication::sendPostedEvents();
    widget->repaint();
}

// The window is shown; each repetition starts a solution afresh, untimed, and
// times its second step with the graph's update and repaint.
void StepUpdate(const Method& method, int repetitions) {
    TGraphView* view = PanelOf(method.Window)->View();
    std::vector<double> times;
    int evaluations = 0;
    for (int i = 0; i < repetitions; ++i) {
        method.Prepare();
        method.Begin();
        Settle(method.Window);
        QCoreApplication::processEvents();
        const int before = view->Evaluations();
        const Clock::time_point start = Clock::now();
        method.Step();
        Settle(method.Window);
        Paint(view->viewport());
        times.push_back(Milliseconds(start, Clock::now()));
        evaluations = view->Evaluations() - before;
    }
    const Spread s = Summary(times);
    std::printf("  %-26s %7.2f ms  (%.2f - %.2f)  %5d evaluations   goal <= 10 ms: %s\n",
                method.Name, s.Median, s.Min, s.Max, evaluations,
                s.Median <= 10 ? "met" : "MISSED");
}

// Times of one showing: to the window's first paint, and until the graph
// beside it has been drawn and painted too.
struct Showing {
    double FirstPaint, Complete;
};

// Notes the first paint of a widget.
class TPaintWatch : public QObject {
  public:
    explicit TPaintWatch(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~TPaintWatch() override { widget_->removeEventFilter(this); }
    bool Painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Painted = Painted || event->type() == QEvent::Paint;
        return false;
    }

  private:
    QWidget* widget_;
};

// Shows the window as its modal loop would, lets its first step run and waits
// for its first paint, then for the graph; hides it again.
Showing ShowOnce(const Method& method) {
    method.Prepare();
    // The chord window opens with its first step already done.
    if (method.Window == Form2)
        method.Begin();
    TPaintWatch watch(method.Window);
    const Clock::time_point start = Clock::now();
    method.Window->show();
    while (!watch.Painted)
        QCoreApplication::processEvents();
    const double firstPaint = Milliseconds(start, Clock::now());
    Settle(method.Window);
    Paint(PanelOf(method.Window)->View()->viewport());
    const double complete = Milliseconds(start, Clock::now());
    method.Window->hide();
    QCoreApplication::processEvents();
    return {firstPaint, complete};
}

void PrintPairs(const char* name, const char* what, const std::vector<double>& with,
                const std::vector<double>& without, bool goal) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < with.size(); ++i)
        ratios.push_back(with[i] / without[i]);
    const Spread w = Summary(with), o = Summary(without), r = Summary(ratios);
    std::printf("  %-26s %-12s %6.2f ms / %6.2f ms   ratio %5.2f  (%.2f - %.2f)", name, what,
                w.Median, o.Median, r.Median, r.Min, r.Max);
    if (goal)
        std::printf("   goal <= 1,5: %s", r.Median <= 1.5 ? "met" : "MISSED");
    std::printf("\n");
}

void ShowWindow(const Method& method, int repetitions) {
    std::vector<double> firstWith, firstWithout, completeWith, completeWithout;
    for (int i = -3; i < repetitions; ++i) {
        // Which of the pair runs first alternates.
        Showing shown{}, hidden{};
        for (const bool graph : {i % 2 == 0, i % 2 != 0}) {
            ShowGraphs(graph);
            (graph ? shown : hidden) = ShowOnce(method);
        }
        if (i < 0)
            continue; // warming up
        firstWith.push_back(shown.FirstPaint);
        firstWithout.push_back(hidden.FirstPaint);
        completeWith.push_back(shown.Complete);
        completeWithout.push_back(hidden.Complete);
    }
    PrintPairs(method.Name, "first paint", firstWith, firstWithout, true);
    PrintPairs("", "graph drawn", completeWith, completeWithout, false);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    QuietSizeHints();
    TApplication app(argc, argv);
    // The choice to show the graph goes to a settings file of this run only.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    CreateProgram();
    Form1->show();
    QCoreApplication::processEvents();

    const std::vector<Method> methods = Methods();
    std::printf("The graph's update after one step: median (min - max) of %d\n", repetitions);
    ShowGraphs(true);
    for (const Method& method : methods) {
        method.Prepare();
        if (method.Window == Form2)
            method.Begin();
        method.Window->show();
        Settle(method.Window);
        StepUpdate(method, repetitions);
        method.Window->hide();
        QCoreApplication::processEvents();
    }

    std::printf("\nShowing a method window with its first step, with the graph / without it:\n"
                "medians, and the median ratio of %d pairs (min - max); the first paint, and\n"
                "the graph drawn and painted after it\n",
                repetitions);
    for (const Method& method : methods)
        ShowWindow(method, repetitions);
    ShowGraphs(true);
    return 0;
}
