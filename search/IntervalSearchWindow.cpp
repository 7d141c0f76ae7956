/*
 * Finds an interval with a sign change as the window activates. FormActivate picks the current
 * page's function, clears the list and calls Walk, which repeats Round. Each Round evaluates both
 * ends, formats them with SetFormat, lists them, and lets ApplyRule move one end. On success the
 * ends are put in order, ShowInterval writes them to the label and the page, and the button then
 * closes the window and asks for the solve.
 */
#include "search/IntervalSearchWindow.h"

#include "evaluator/Evaluator.h"
#include "methods/ChordWindow.h"
#include "request/SharedValues.h"

#include <set>
#include <utility>

TSetAB* SetAB = nullptr;

namespace {

// A walk that has not met a sign change after this many rounds gives up; the
// ends have then moved about 500 away from the start.
constexpr int MaxRounds = 1000;

const QString kNotFound =
    QStringLiteral("Интервал, на концах которого f(x) меняет знак, не найден.");

} // namespace

TSetAB::TSetAB() {
    setWindowTitle("Поиск интервала");
    SetClientSize(321, 192, false);
    SetFontStyle(this, 13, false, QColor(0, 0, 0));

    Memo1 = new TMemo(this, 8, 8, 305, 89);
    Label1 = new TLabel(this, 40, 112, "=>");
    SetFontStyle(Label1, 24, true);
    Label2 = new TLabel(this, 80, 112, "[проблемы?]");
    SetFontStyle(Label2, 24, true);
    Button1 = new TButton(this, 88, 152, 161, 33, "Далее >>>");
    SetFontStyle(Button1, 19, true);
    setTabOrder(Memo1, Button1);

    Bind(Button1, &QPushButton::clicked, this, &TSetAB::Button1Click);
}

std::string TSetAB::FunctionText() {
    switch (Request().CurrentPage()) {
    case 1:
        return ::FunctionText(TFunctionField::Tangent);
    case 2:
        return ::FunctionText(TFunctionField::Bisection);
    case 3:
        return ::FunctionText(TFunctionField::Iteration) + "-x";
    default:
        return ::FunctionText(TFunctionField::Chord);
    }
}

void TSetAB::FormActivate() {
    const std::string function = FunctionText();
    // Digits is the shared count that SetFormat passes on, so every value listed and the interval
    // itself use 1.
    Digits = 1;
    Memo1->clear();
    // The logarithm is not defined at 0, so such functions start right of it.
    double a = 0;
    double b = 1;
    if (function.find("lg(") != std::string::npos) {
        a = 1;
        b = 2;
    }
    if (!Walk(function, a, b)) {
        Memo1->AddLine(kNotFound);
        return;
    }
    // Moves such as b = a - 0.5 can leave b below a.
    if (a > b)
        std::swap(a, b);
    ShowInterval(a, b);
}

bool TSetAB::Walk(const std::string& function, double& a, double& b) {
    // The rounds depend only on the ends, so ends seen before mean a cycle.
    std::set<std::pair<double, double>> tried;
    for (int round = 0; round < MaxRounds; ++round) {
        // Each pair is recorded before its round, so a move back to any earlier pair, the start
        // included, ends the walk as a cycle.
        tried.insert({a, b});
        switch (Round(function, a, b)) {
        case TRoundResult::SignChange:
            return true;
        case TRoundResult::Stuck:
            return false;
        case TRoundResult::Moved:
            if (tried.count({a, b}))
                return false;
            break;
        }
    }
    return false;
}

TSetAB::TRoundResult TSetAB::Round(const std::string& function, double& a, double& b) {
    double fa = CalcExpr(function, a);
    double fb = CalcExpr(function, b);
    // SetFormat takes the values by reference, so ApplyRule and the next round work on them as
    // SetFormat leaves them.
    const QString sa = Form2->SetFormat(a);
    const QString sb = Form2->SetFormat(b);
    const QString sfa = Form2->SetFormat(fa);
    const QString sfb = Form2->SetFormat(fb);
    Memo1->AddLine("f(" + sa + ") = " + sfa);
    Memo1->AddLine("f(" + sb + ") = " + sfb);
    return ApplyRule(fa, fb, a, b);
}

TSetAB::TRoundResult TSetAB::ApplyRule(double fa, double fb, double& a, double& b) {
    // Example from [0; 1]: fa = 2, fb = 3 sets b = -0.5, giving [0; -0.5], while fa = -3, fb = -1
    // sets a = 1.5. Equal values of the same sign give Stuck.
    if (fa > 0 && fb > 0) {
        if (fa < fb) {
            b = a - 0.5;
            return TRoundResult::Moved;
        }
        if (fa > fb) {
            a = b - 0.5;
            return TRoundResult::Moved;
        }
        return TRoundResult::Stuck;
    }
    if (fa < 0 && fb < 0) {
        if (fa < fb) {
            a = b + 0.5;
            return TRoundResult::Moved;
        }
        if (fa > fb) {
            b = a + 0.5;
            return TRoundResult::Moved;
        }
        return TRoundResult::Stuck;
    }
    // An end where the value is exactly 0 matches none of the cases and also gives Stuck.
    if ((fa > 0 && fb < 0) || (fa < 0 && fb > 0))
        return TRoundResult::SignChange;
    return TRoundResult::Stuck;
}

void TSetAB::ShowInterval(double a, double b) {
    const QString sa = Form2->SetFormat(a);
    const QString sb = Form2->SetFormat(b);
    Label2->setText("[ " + sa + " ; " + sb + " ]");
    // The page receives the ends as their display text.
    Request().WriteInterval(Request().CurrentPage(), sa.toStdString(), sb.toStdString());
}

void TSetAB::Button1Click() {
    Close();
    Request().Solve();
}
