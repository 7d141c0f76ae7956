/*
 * Picks the tangent method's starting point. On activation, ChooseStart evaluates f and f'' at
 * each end, ValA and ValB. It writes each product with its sign into Label3 and Label4, leaves the
 * choice in the shared XCur and shows it in Label5. The OK button then hands over to MetodKas2,
 * which iterates from XCur.
 */
#include "methods/TangentStartWindow.h"

#include "evaluator/Evaluator.h"
#include "request/SharedValues.h"
#include "methods/StepWindow.h"
#include "methods/ChordWindow.h"
#include "methods/TangentWindow.h"
#include "platform/Faults.h"
#include "texts/NumberTexts.h"

TMetodKas* MetodKas = nullptr;

TMetodKas::TMetodKas() {
    setWindowTitle("Решение МЕТОДОМ КАСАТЕЬНЫХ (метод Ньютона)");
    SetClientSize(415, 206, false);

    OKBtn = NextButton(this, 128, 168, 161);
    OKBtn->setDefault(true);
    Label1 = new TLabel(this, 24, 8, "Находим начальное приближение   x");
    SetFontStyle(Label1, 16, true);
    Label2 = StepNumberLabel(this, 336, 0, "(0)");
    Label3 = new TLabel(this, 16, 48, "f(1,5) * f''(1,5) =42425421    > 0");
    Label4 = new TLabel(this, 16, 80, "f(1,5) * f''(1,5) =42425421    > 0");
    Label5 = new TLabel(this, 96, 128, "x    =");
    SetFontStyle(Label5, 19, true);
    Label6 = StepNumberLabel(this, 106, 120, "(0)");

    Bind(OKBtn, &QPushButton::clicked, this, &TMetodKas::OKBtnClick);
}

// The product is formed in long double and narrowed by StoreDouble, so a NaN or infinite product
// throws EInvalidOp or EOverflow instead of reaching the sign test.
double TMetodKas::WriteProduct(double end, TLabel* label) {
    double f = CalcExpr(FunctionText(TFunctionField::Tangent), end);
    double f2 = CalcExpr(FunctionText(TFunctionField::TangentSecond), end);
    // The sign test uses the product of the values as computed, not as shown.
    double product = StoreDouble(static_cast<long double>(f) * f2);
    const QString fText = Form2->SetFormat(f);
    const QString f2Text = Form2->SetFormat(f2);
    const QString productText = Form2->SetFormat(product);
    const QString endText = QString::fromStdString(GeneralNumberText(end));
    label->setText("f(" + endText + ") * f''(" + endText + ") = " + fText + "  *  " + f2Text +
                   " = " + productText);
    return product;
}

void TMetodKas::MarkSign(double end, double product, TLabel* label) {
    if (product >= 0) {
        XCur = end;
        label->setText(label->text() + "   > 0 ");
    } else {
        label->setText(label->text() + "   < 0 ");
    }
}

void TMetodKas::FormActivate() {
    emit SolutionStarted();
    RunStep([this] { ChooseStart(); });
}

void TMetodKas::ChooseStart() {
    // Traced: pa = -3, pb = 5 ends on b, and pa = 2, pb = -1 ends on a. A pb of exactly 0 always
    // ends on b, since neither equal-sign test below counts 0. When both products are negative
    // MarkSign sets nothing, and only the check below gives XCur a value.
    const double pa = WriteProduct(ValA, Label3);
    MarkSign(ValA, pa, Label3);
    const double pb = WriteProduct(ValB, Label4);
    MarkSign(ValB, pb, Label4);
    // Equal signs at both ends: start from a.
    if ((pa < 0 && pb < 0) || (pa > 0 && pb > 0))
        XCur = ValA;
    Label5->setText("x   = " + Form2->SetFormat(XCur));
}

void TMetodKas::OKBtnClick() {
    Close();
    MetodKas2->ShowModal();
}

std::vector<TRow> TMetodKas::Rows() const {
    return {
        {{Label1}, {Label2, nullptr, nullptr, true}},
        {{Label3}},
        {{Label4}},
        {{Label5}, {Label6, nullptr, nullptr, true}},
    };
}
