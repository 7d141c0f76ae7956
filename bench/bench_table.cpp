// The function table: 100 000 rows of the chord page's default function, as
// bare work (CalcExpr and the general number text of x and of f for each row)
// and through the table window, shown offscreen, pressing its "Найти".

#include "bench/RatioReporter.h"
#include "evaluator/Unit4.h"
#include "main/Program.h"
#include "main/Unit1.h"
#include "search/Unit3.h"
#include "texts/NumberTexts.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>
#include <string>

namespace {

// 0 to 49999,5 in steps of 0,5: exactly 100 000 rows, every x exact.
constexpr int Rows = 100000;
constexpr double Start = 0;
constexpr double Step = 0.5;
constexpr double End = Start + (Rows - 1) * Step;

void Bare(benchmark::State& state) {
    const std::string function = "x^3-2*x^2+3*x-5";
    for (auto _ : state) {
        double x = Start;
        for (int row = 0; row < Rows; ++row) {
            const double f = CalcExpr(function, x);
            std::string line = "x= " + GeneralNumberText(x) + "    f(x)= " + GeneralNumberText(f);
            benchmark::DoNotOptimize(line);
            x += Step;
        }
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void Window(benchmark::State& state) {
    Form1->TabbedNotebook1->setCurrentIndex(0);
    Get_ab->Edit1->setText("0");
    Get_ab->Edit2->setText(QString::number(End).replace('.', ','));
    Get_ab->Edit3->setText("0,5");
    Get_ab->show();
    for (auto _ : state) {
        Get_ab->Button1Click();
        QCoreApplication::processEvents();
    }
    if (Get_ab->Memo1->Lines().size() != Rows)
        state.SkipWithError("the window did not list exactly the rows of the range");
    state.SetItemsProcessed(state.iterations() * Rows);
    Get_ab->hide();
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    CreateProgram();
    benchmark::RegisterBenchmark("table/bare", Bare)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("table/window", Window)->Unit(benchmark::kMillisecond);
    return RunBenchmarks(
        argc, argv,
        {Figure::Rate("rows per second, bare CalcExpr and texts", "table/bare"),
         Figure::Rate("rows per second, through the window", "table/window"),
         Figure::Ratio("window / bare, 100 000 rows", "table/window", "table/bare", 2)});
}
