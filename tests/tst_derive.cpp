// Derivatives written in the program's own language: textbook functions against
// derivatives worked out by hand, the reasons where there is none, and random
// well-formed texts whose derivatives the evaluator accepts, the live check
// passes and the central differences of f confirm.

#include "derive/Derivative.h"
#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "faults/Faults.h"
#include "textcheck/DerivativeCheck.h"
#include "textcheck/TextCheck.h"
#include "texts/Words.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <string>

namespace {

// Random texts that the live check accepts: operands (a number, x, a bracket,
// a function of a bracket) joined by the five operators.
class TextMaker {
  public:
    explicit TextMaker(quint32 seed) : random_(seed) {}

    std::string Text() {
        cells_ = 0;
        return Expression(0);
    }

  private:
    int Below(int n) { return static_cast<int>(random_.bounded(n)); }

    std::string Expression(int depth) {
        std::string text = Operand(depth);
        static const char* const operators[] = {"+", "-", "*", "/", "^", "*", "-"};
        while (cells_ < 22 && Below(3) != 0) {
            const std::string op = operators[Below(7)];
            ++cells_;
            // A power's exponent kept small: the evaluator's overflow ends
            // every comparison near it.
            text += op + (op == "^" ? Exponent() : Operand(depth));
        }
        return text;
    }

    std::string Exponent() {
        static const char* const exponents[] = {"2", "3", "0,5", "(1/3)", "(0-1)", "x", "(2/3)",
                                                "1,5", "(0-0,5)"};
        const std::string e = exponents[Below(9)];
        cells_ += e.size() > 3 ? 5 : 1;
        return e;
    }

    std::string Operand(int depth) {
        static const char* const numbers[] = {"2", "3", "0,5", "1,5", "10", "4", "0,25", "7"};
        static const char* const names[] = {"sin", "cos", "tg", "lg", "ln"};
        const int kind = depth >= 2 ? Below(2) : Below(5);
        if (kind == 0) {
            ++cells_;
            return numbers[Below(8)];
        }
        if (kind == 1 || kind == 2) {
            ++cells_;
            return "x";
        }
        cells_ += kind == 3 ? 2 : 3;
        const std::string inner = "(" + Expression(depth + 1) + ")";
        return kind == 3 ? inner : names[Below(5)] + inner;
    }

    QRandomGenerator random_;
    int cells_ = 0;
};

// Whether the text d is smooth around x at the scale of the
// differences the check takes: defined there and changing by less than a
// twentieth over twice the widest step. Near a pole, or where f swings faster
// than the steps see, the differences of f tell nothing.
bool Smooth(TEvaluatorTable& table, const std::string& d, double x) {
    constexpr double Reach = 0.02;
    try {
        const auto at = Evaluate(table, d, x);
        const auto below = Evaluate(table, d, x - Reach);
        const auto above = Evaluate(table, d, x + Reach);
        const double allowed = 0.05 * (std::abs(*at) + 1);
        return std::abs(*below - *at) <= allowed && std::abs(*above - *at) <= allowed;
    } catch (const EFault&) {
        return false;
    }
}

} // namespace

class TestDerive : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        SetDialogHandler([](const DialogRequest& r) {
            QFAIL(qPrintable("a derivative showed a dialog: " + QString::fromStdString(r.Text)));
        });
    }

    void textbook_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("df");
        QTest::addColumn<QString>("d2f");
        const struct {
            const char* f;
            const char* df;
            const char* d2f;
        } functions[] = {
            // Polynomials.
            {"x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"},
            {"x*x-0,6", "2*x", "2"},
            {"0,5*x^4-x", "2*x^3-1", "6*x^2"},
            {"(2*x+1)^3", "6*(2*x+1)^2", "48*x+24"},
            {"0-x+1", "0-1", "0"},
            // Logarithms: the tangent page's own f, as the README gives its derivatives.
            {"lg(x)-x*x+3", "1/ln(10)/x-2*x", "0-1/ln(10)/x*x-2"},
            {"ln(x)", "1/x", "0-1/x*x"},
            {"lg(x^2+1)", "2*x/ln(10)/(x^2+1)", "(2-2*x^2)/ln(10)/(x^2+1)^2"},
            {"ln(cos(x))", "0-sin(x)/cos(x)", "0-sin(x)^2/cos(x)^2-1"},
            // Trigonometry.
            {"sin(x)", "cos(x)", "0-sin(x)"},
            {"cos(x)-x", "0-sin(x)-1", "0-cos(x)"},
            {"tg(x)", "1/cos(x)^2", "2*sin(x)/cos(x)^3"},
            {"x*sin(x)", "sin(x)+x*cos(x)", "2*cos(x)-x*sin(x)"},
            {"sin(x^2)", "2*x*cos(x^2)", "2*cos(x^2)-4*x^2*sin(x^2)"},
            // Fractional powers: below a whole exponent c, x^c/x keeps the sign
            // the evaluator gives a negative x.
            {"x^(1/2)", "0,5*x^0,5/x", "0-0,25*x^0,5/x*x"},
            {"x^(1/3)", "x^(1/3)/3/x", "0-2*x^(1/3)/9/x*x"},
            {"x^1,5", "1,5*x^0,5", "0,75*x^0,5/x"},
            {"x^(0-2)", "0-2/x^3", "6/x^4"},
            // Quotients.
            {"(x-1)/(x+1)", "2/(x+1)^2", "0-4/(x+1)^3"},
            {"sin(x)/x", "cos(x)/x-sin(x)/x*x", "2*sin(x)/x^3-sin(x)/x-2*cos(x)/x*x"},
            // The program's order: a/b*c is a/(b*c), a/b/c is (a/b)/c.
            {"8/2*x", "0-4/x*x", "8/x^3"},
            {"1/ln(10)/x", "0-1/ln(10)/x*x", "2/ln(10)/x^3"},
            {"x/2*x", "0", "0"},
            {"2^3^2*x", "64", "0"},
            // Exponentials.
            {"10^x", "ln(10)*10^x", "ln(10)^2*10^x"},
            {"0,5^x", "ln(0,5)*0,5^x", "ln(0,5)^2*0,5^x"},
        };
        for (const auto& fn : functions)
            QTest::newRow(fn.f) << fn.f << fn.df << fn.d2f;
    }

    void textbook() {
        QFETCH(QString, f);
        QFETCH(QString, df);
        QFETCH(QString, d2f);
        const TDerivatives both = DeriveTwice(f.toStdString());
        QCOMPARE(QString::fromStdString(both.First.Reason), QString());
        QCOMPARE(QString::fromStdString(both.First.Text), df);
        QCOMPARE(QString::fromStdString(both.Second.Reason), QString());
        QCOMPARE(QString::fromStdString(both.Second.Text), d2f);
        QVERIFY(both.First.Note.empty());
    }

    // x in the exponent over a base with x: the derivative holds where the base
    // is above 0, and says so.
    void exponentWithX() {
        const TDerivatives both = DeriveTwice("x^x");
        QCOMPARE(QString::fromStdString(both.First.Text), QString("x^x*(ln(x)+1)"));
        QCOMPARE(QString::fromStdString(both.Second.Text), QString("x^x*(ln(x)+1)^2+x^x/x"));
        QVERIFY(both.First.Note.find("основание «x» больше 0") != std::string::npos);
        QVERIFY(!both.Second.Note.empty());
    }

    void reasons_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("second"); // the reason is f''s, f' is found
        // A refused text gets the live check's own reason.
        for (const char* refused : {"2+", "-x", "sin x", "(x+1", "2x", "1,2,3*x", ""})
            QTest::newRow(refused) << refused
                                   << QString::fromStdString(CheckText(refused).Message) << false;
        QTest::newRow("negative base")
            << "(0-2)^x"
            << "f(x) не дифференцируема: в «(0-2)^x» x стоит в показателе степени при "
               "отрицательном основании. Знак такой степени программа берёт по целой части "
               "показателя, и f(x) скачет везде, где показатель проходит целое число."
            << false;
        QTest::newRow("logarithm of a negative number")
            << "x+ln(0-1)" << "f(x) не вычисляется ни при каком x: в «ln(0-1)» логарифм отрицательного числа."
            << false;
        QTest::newRow("division by zero")
            << "x/(x-x)" << "f(x) не вычисляется ни при каком x: в «x/(x-x)» делитель всегда равен 0."
            << false;
        QTest::newRow("overflow") << "x*10^400"
                                  << "f(x) не вычисляется ни при каком x: в «10^400» число слишком велико."
                                  << false;
        QTest::newRow("constant division by zero")
            << "x+1/0" << "f(x) не вычисляется ни при каком x: в «1/0» делитель всегда равен 0."
            << false;
        QTest::newRow("f'' too long")
            << "(lg(x)+3)^(1/2)"
            << "f''(x) получается длиной 54 клетки, а программа вмещает 49. Впиши её сам короче "
               "или упрости f'(x)."
            << true;
    }

    void reasons() {
        QFETCH(QString, f);
        QFETCH(QString, reason);
        QFETCH(bool, second);
        const TDerivatives both = DeriveTwice(f.toStdString());
        QCOMPARE(both.First.Found(), second);
        QVERIFY(!both.Second.Found());
        QVERIFY(both.Second.Text.empty());
        QCOMPARE(QString::fromStdString(second ? both.Second.Reason : both.First.Reason), reason);
    }

    // Every word of a reason or a note comes through the translation: with a
    // stand-in that writes each Russian letter as "r", none is left; without it
    // the Russian is back as it was.
    void translated_data() {
        reasons_data();
        QTest::newRow("note") << "x^x-3"
                              << "Производная верна только там" << true;
    }

    void translated() {
        QFETCH(QString, f);
        const QRegularExpression russian("[А-Яа-яЁё]");
        const auto said = [&f] {
            const TDerivatives both = DeriveTwice(f.toStdString());
            return QString::fromStdString(both.First.Reason + both.First.Note + both.Second.Reason +
                                          both.Second.Note);
        };
        const QString before = said();
        SetTranslate([&](const char*, const char* source) {
            return QString::fromUtf8(source).replace(russian, "r").toStdString();
        });
        const QString stood = said();
        SetTranslate({});
        QVERIFY(before.contains(russian));
        QVERIFY2(!stood.contains(russian), qPrintable(stood));
        QCOMPARE(said(), before);
    }

    // Random well-formed texts: every derivative found is a text the evaluator
    // takes and the live check passes, and the differences of f confirm it
    // wherever f is smooth enough to be compared.
    void randomTexts() {
        TextMaker maker(2207);
        TEvaluatorTable table;
        QRandomGenerator points(22);
        int found = 0, compared = 0;
        for (int i = 0; i < 20000; ++i) {
            const std::string f = maker.Text();
            QVERIFY2(!CheckText(f).Refused(), f.c_str());
            const TDerivatives both = DeriveTwice(f);
            for (const TDerivative* d : {&both.First, &both.Second}) {
                if (!d->Found())
                    continue;
                ++found;
                const std::string about = f + " -> " + d->Text;
                QVERIFY2(ScanCells(d->Text).size() < MaxCells, about.c_str());
                // Where f has no value at the x the check tries, or its derivative
                // holds only on a part of f's domain (said in the note), the
                // derivative may have none there either: that note, and nothing else.
                const TTextVerdict check = CheckText(d->Text);
                const bool narrower =
                    CheckText(f).Problem == TTextProblem::NoValue || !d->Note.empty();
                QVERIFY2(check.Sound() || (check.Problem == TTextProblem::NoValue && narrower),
                         (about + ": " + check.Message).c_str());
                // Faults aside, the evaluator reduces it to a number.
                for (const double x : {1.3, 0.7, 2.9, -1.6, 5.2})
                    try {
                        QVERIFY2(Evaluate(table, d->Text, x).has_value(), about.c_str());
                    } catch (const EFault&) {
                    }
            }
            for (int k = 0; k < 4; ++k) {
                // Where f and its derivatives found are smooth.
                const double x = points.bounded(8.0) - 4;
                if (!Smooth(table, f, x) ||
                    (both.First.Found() && !Smooth(table, both.First.Text, x)) ||
                    (both.Second.Found() && !Smooth(table, both.Second.Text, x)))
                    continue;
                const auto compare = [&](const std::string& of, const TDerivative& d, int order) {
                    if (!d.Found())
                        return;
                    const auto mismatch = CheckDerivative(of, d.Text, order, x, x);
                    QVERIFY2(!mismatch, (of + " -> " + d.Text + ": " +
                                         (mismatch ? mismatch->Message : std::string()))
                                            .c_str());
                    ++compared;
                };
                compare(f, both.First, 1);
                compare(f, both.Second, 2);
                if (both.First.Found())
                    compare(both.First.Text, both.Second, 1);
            }
        }
        // Most texts have both derivatives, and most of them were compared.
        qInfo("%d derivatives found, %d points compared", found, compared);
        QVERIFY(found > 30000);
        QVERIFY(compared > 40000);
    }
};

QTEST_GUILESS_MAIN(TestDerive)
#include "tst_derive.moc"
