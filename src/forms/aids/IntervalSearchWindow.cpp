/*
 * Finds an interval on which the current page's function changes sign. Each time the window is
 * shown, FormActivate runs the walk, with every step written to the memo. It then shows the
 * interval found and writes it into the page's fields through Request(). The button closes the
 * window and starts the solve on that interval.
 */
#include "aids/IntervalSearchWindow.h"

#include "sharedvalues/SharedValues.h"
#include "solve/IntervalSearch.h"
#include "stepwindows/ChordWindow.h"
#include "texts/Words.h"

#include <utility>

TSetAB* SetAB = nullptr;

namespace {

const char* const kNotFound =
    TR_NOOP("Forms", "Интервал, на концах которого f(x) меняет знак, не найден.");

} // namespace

TSetAB::TSetAB() {
    setWindowTitle(TR_NOOP("Forms", "Поиск интервала"));
    SetClientSize(321, 192, false);
    SetFontStyle(this, 13, false, QColor(0, 0, 0));

    Memo1 = new TMemo(this, 8, 8, 305, 89);
    Label1 = new TLabel(this, 40, 112, "=>");
    SetFontStyle(Label1, 24, true);
    Label2 = new TLabel(this, 80, 112, TR_NOOP("Forms", "[проблемы?]"));
    SetFontStyle(Label2, 24, true);
    Button1 = new TButton(this, 88, 152, 161, 33, TR_NOOP("Forms", "Далее >>>"));
    SetFontStyle(Button1, 19, true);
    setTabOrder(Memo1, Button1);

    Bind(Button1, &QPushButton::clicked, this, &TSetAB::Button1Click);
}

std::string TSetAB::FunctionText() {
    const TMethod page = Request().CurrentPage();
    // On the iteration page a root of g(x) − x is a fixed point of g; the
    // function table lists the chord page's f there instead.
    if (page == TMethod::Iteration)
        return ::FunctionText(page) + "-x";
    return ::FunctionText(page);
}

void TSetAB::FormActivate() {
    const std::string function = FunctionText();
    // Digits is set to 1 for the walk; it is a shared value that the main window resets from the
    // tolerance before it solves.
    Digits = 1;
    Memo1->clear();
    // The logarithm is not defined at 0, so such functions start right of it.
    double a = 0;
    double b = 1;
    if (function.find("lg(") != std::string::npos) {
        a = 1;
        b = 2;
    }
    const auto line = [this](const std::string& text) {
        Memo1->AddLine(QString::fromStdString(text));
    };
    if (!WalkToSignChange(function, a, b, Digits, ProgramEvaluation(), line)) {
        Memo1->AddLine(FormWords(kNotFound));
        return;
    }
    // The walk can end with its ends reversed; they are ordered before they are shown and written.
    if (a > b)
        std::swap(a, b);
    ShowInterval(a, b);
}

void TSetAB::ShowInterval(double a, double b) {
    const QString sa = Form2->SetFormat(a);
    const QString sb = Form2->SetFormat(b);
    Label2->setText("[ " + sa + " ; " + sb + " ]");
    // The page gets the same formatted texts that the label shows.
    Request().WriteInterval(Request().CurrentPage(), sa.toStdString(), sb.toStdString());
}

void TSetAB::Button1Click() {
    // The window is closed first, so the solve's own windows open on their own.
    Close();
    Request().Solve();
}
