// The function table of the chord page's default function, 100 000 rows, at
// the window's default step 0,001 (x from 0 to 99,999) and at 0,5 (x from 0 to
// 49999,5): the window, shown offscreen, pressing its "Найти", in pairs with
// the bare work of its rows (CalcExpr and the general number text of x and of
// f for each row, x advanced as the window advances it).

#include "aids/FunctionTableWindow.h"
#include "app/Program.h"
#include "bench/Figures.h"
#include "evaluator/Evaluator.h"
#include "faults/Faults.h"
#include "mainwindow/MainWindow.h"
#include "texts/NumberTexts.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdlib>
#include <string>

namespace {

constexpr int Rows = 100000;

struct TableCase {
    const char* Name;
    const char* Step;
    // Half a step beyond the last x, so that the sums of the steps end there.
    const char* End;
};

constexpr TableCase Cases[] = {
    {"step 0,001", "0,001", "99,9995"},
    {"step 0,5", "0,5", "49999,75"},
};

// The rows of the table, as bare work; returns their number.
int BareRows(const std::string& function, double step, double end) {
    int rows = 0;
    for (double x = 0; x <= end; x = StoreDouble(static_cast<long double>(x) + step)) {
        std::string line =
            "x= " + GeneralNumberText(x) + "    f(x)= " + GeneralNumberText(CalcExpr(function, x));
        benchmark::DoNotOptimize(line);
        ++rows;
    }
    return rows;
}

void WindowVersusBare(benchmark::State& state, const TableCase& table) {
    const std::string function = Form1->Edit3->text().toStdString();
    const double step = ConvertNumber(table.Step);
    const double end = ConvertNumber(table.End);
    Form1->TabbedNotebook1->setCurrentIndex(0);
    Get_ab->Edit1->setText("0");
    Get_ab->Edit2->setText(table.End);
    Get_ab->Edit3->setText(table.Step);
    Get_ab->show();
    int bare = 0;
    TimePair<ThreadCpuClock>(
        state, 1,
        [&] {
            Get_ab->Button1Click();
            QCoreApplication::processEvents();
        },
        [&] { bare = BareRows(function, step, end); });
    if (bare != Rows || Get_ab->Memo1->Lines().size() != Rows)
        state.SkipWithError("the table did not list exactly the rows of the range");
    Get_ab->hide();
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TApplication app(argc, argv);
    CreateProgram();
    std::vector<Figure> figures;
    for (const TableCase& table : Cases) {
        const std::string name = std::string("table window vs bare/") + table.Name;
        benchmark::RegisterBenchmark(name.c_str(), WindowVersusBare, table);
        const std::string of = std::string(", ") + table.Name;
        figures.push_back(
            Figure::Rate("rows per second, through the window" + of, name, "a", Rows));
        figures.push_back(
            Figure::Rate("rows per second, bare CalcExpr and texts" + of, name, "b", Rows));
        figures.push_back(Figure::Ratio("window / bare, 100 000 rows" + of, name, 2));
    }
    return RunBenchmarks(argc, argv, figures);
}
