// The evaluator: fixed operator order, power rules, functions, brackets, names
// inside words, the refusal of texts it cannot reduce, and every fault text.

#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

// Each test runs CalcExpr through Evaluate and counts the boxes the dialog handler receives, so a
// fault (an exception) and a refusal (a box) can be told apart.
class TestEvaluator : public QObject {
    Q_OBJECT

    int boxes_ = 0;
    // Text of the most recent box, which refused() compares with the refusal's fixed wording.
    QString lastBox_;

    // Runs CalcExpr and returns the error text it raised, or an empty string.
    QString Evaluate(const QString& text, double x, double& result) {
        // On a throw, result keeps whatever the caller put in it, which is why callers preset it
        // to NaN or 0.
        try {
            result = CalcExpr(text.toStdString(), x);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

  private slots:
    // Runs before every test function: resets the box count and requires each box to be an error
    // dialog titled "Error".
    void init() {
        boxes_ = 0;
        SetDialogHandler([this](const DialogRequest& r) {
            ++boxes_;
            lastBox_ = QString::fromStdString(r.Text);
            QCOMPARE(r.Kind, DialogKind::ErrorDialog);
            QCOMPARE(QString::fromStdString(r.Title), QString("Error"));
        });
    }

    // Expected values follow the fixed operator order (power, then multiplication, division,
    // minus, plus, each leftmost first), not the usual precedence. For example "8/2*2" is 8/(2*2)
    // = 2, "2^3^2" is (2^3)^2 = 64, and "5-2+1" is (5-2)+1 = 4.
    void values_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("single number") << "7" << 0.0 << 7.0;
        QTest::newRow("spaces separate") << "2 + 3" << 0.0 << 5.0;
        QTest::newRow("decimal comma") << "0,5*2" << 0.0 << 1.0;
        QTest::newRow("comma first") << ",5+5," << 0.0 << 5.5;
        QTest::newRow("mul before div") << "8/2*2" << 0.0 << 2.0;
        QTest::newRow("12/3*2") << "12/3*2" << 0.0 << 2.0;
        QTest::newRow("2/4*2") << "2/4*2" << 0.0 << 0.25;
        QTest::newRow("1/2/2") << "1/2/2" << 0.0 << 0.25;
        QTest::newRow("power from the left") << "2^3^2" << 0.0 << 64.0;
        QTest::newRow("2^2^0,5") << "2^2^0,5" << 0.0 << 2.0;
        QTest::newRow("power before mul") << "2*3^2" << 0.0 << 18.0;
        QTest::newRow("3-2^2") << "3-2^2" << 0.0 << -1.0;
        QTest::newRow("0-2^2") << "0-2^2" << 0.0 << -4.0;
        QTest::newRow("5-2+1") << "5-2+1" << 0.0 << 4.0;
        QTest::newRow("2-3-4") << "2-3-4" << 0.0 << -5.0;
        QTest::newRow("mixed") << "10-2*3+4/2" << 0.0 << 6.0;
        QTest::newRow("chord default at 2") << "x^3-2*x^2+3*x-5" << 2.0 << 1.0;
        // 1,5^3 - 2*1,5^2 + 3*1,5 - 5 = 3,375 - 4,5 + 4,5 - 5 = -1,625.
        QTest::newRow("chord default at 1,5") << "x^3-2*x^2+3*x-5" << 1.5 << -1.625;
        // Multiplication comes first, so this is 0 - ln(10)/(2*2) - 2, with the left minus done
        // before the right one.
        QTest::newRow("second derivative") << "0-ln(10)/x*x-2" << 2.0 << -std::log(10.0) / 4 - 2;
        QTest::newRow("iteration default") << "(lg(x)+3)^(1/2)" << 10.0 << 2.0;
        QTest::newRow("bisection default") << "x*x-0,6" << 0.5 << -0.35;
        QTest::newRow("tangent default") << "lg(x)-x*x+3" << 1.0 << 2.0;
        QTest::newRow("0^0 is 0") << "0^0" << 0.0 << 0.0;
        // A zero base gives 0 for any exponent, so no division by zero is raised here.
        QTest::newRow("0 to a negative power") << "0^(0-1)" << 0.0 << 0.0;
        QTest::newRow("odd power of negative") << "(0-2)^3" << 0.0 << -8.0;
        QTest::newRow("even power of negative") << "(0-2)^2" << 0.0 << 4.0;
        QTest::newRow("negative even exponent") << "(0-2)^(0-2)" << 0.0 << 0.25;
        QTest::newRow("negative odd exponent") << "(0-2)^(0-1)" << 0.0 << -0.5;
        // The whole part of 1/3 is 0, which is even, so the sign is positive and the result is
        // 8^(1/3) = 2.
        QTest::newRow("cube root takes whole part sign") << "(0-8)^(1/3)" << 0.0 << 2.0;
        // The whole part of 1,5 is 1, which is odd, so the magnitude 2^1,5 is negated.
        QTest::newRow("fractional odd whole part") << "(0-2)^1,5" << 0.0 << -std::pow(2.0, 1.5);
        QTest::newRow("sin") << "sin(0)" << 0.0 << 0.0;
        QTest::newRow("cos") << "cos(0)" << 0.0 << 1.0;
        QTest::newRow("tg") << "tg(0)" << 0.0 << 0.0;
        QTest::newRow("lg") << "lg(100)" << 0.0 << 2.0;
        QTest::newRow("ln") << "ln(1)" << 0.0 << 0.0;
        QTest::newRow("nested functions") << "sin(cos(x))" << 0.0 << std::sin(1.0);
        QTest::newRow("bracketed number") << "2*(3)" << 0.0 << 6.0;
        QTest::newRow("many brackets") << "(((x)))" << 4.5 << 4.5;
        // "l" followed by "o" is no name, and "o" and "g" are skipped, so only "(2)" is read.
        QTest::newRow("no name in log") << "log(2)" << 0.0 << 2.0;
        QTest::newRow("tg inside ctg") << "ctg(1)" << 0.0 << std::tan(1.0);
        QTest::newRow("Cyrillic skipped") << "2+ч3" << 0.0 << 5.0;
        QTest::newRow("underflow is no error") << "10^(0-400)" << 0.0 << 0.0;
    }

    // The tolerance is relative to the expected value, but never smaller than 1e-14, so values
    // near zero are compared absolutely. result starts as NaN, so a missing assignment fails the
    // comparison.
    void values() {
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(double, expected);
        double result = std::nan("");
        QCOMPARE(Evaluate(text, x, result), QString());
        QVERIFY2(std::fabs(result - expected) <= 1e-14 * std::max(1.0, std::fabs(expected)),
                 qPrintable(QString::number(result, 'g', 17)));
        QCOMPARE(boxes_, 0);
    }

    // The fault texts are fixed strings. 0/0 is an invalid operation rather than a division by
    // zero. A malformed number quotes only the digit-and-comma run the scan collected, for example
    // "1,,5" out of "2*1,,5".
    void faults_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("error");
        const QString zero = "Floating point division by zero";
        const QString invalid = "Invalid floating point operation";
        QTest::newRow("1/0") << "1/0" << 0.0 << zero;
        QTest::newRow("0/0") << "0/0" << 0.0 << invalid;
        QTest::newRow("1/x at 0") << "1/x" << 0.0 << zero;
        QTest::newRow("ln(0)") << "ln(0)" << 0.0 << zero;
        QTest::newRow("lg(0)") << "lg(0)" << 0.0 << zero;
        QTest::newRow("ln of negative") << "ln(0-1)" << 0.0 << invalid;
        QTest::newRow("lg of negative x") << "lg(x)" << -2.0 << invalid;
        QTest::newRow("overflow in power") << "10^400" << 0.0 << "Floating point overflow";
        QTest::newRow("overflow in product") << "x*x" << 1e200 << "Floating point overflow";
        QTest::newRow("overflow in number")
            << "1" + QString(400, '0') << 0.0 << "Floating point overflow";
        // The whole part of 1e19 exceeds 2^63, so its parity cannot be taken as a 64-bit integer
        // and the power is refused as invalid.
        QTest::newRow("exponent too large to truncate") << "(0-2)^x" << 1e19 << invalid;
        QTest::newRow("two commas")
            << "1,2,3" << 0.0 << "'1,2,3' is not a valid floating point value";
        QTest::newRow("double comma")
            << "2*1,,5" << 0.0 << "'1,,5' is not a valid floating point value";
    }

    // A fault must reach the caller as an exception and must not show a box.
    void faults() {
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(QString, error);
        double result = 0;
        QCOMPARE(Evaluate(text, x, result), error);
        QCOMPARE(boxes_, 0);
    }

    void tangentAtHalfPi() {
        // The cosine of the double nearest pi/2 is not 0 at extended precision, so
        // tg gives a large finite value rather than a fault.
        double result = 0;
        QCOMPARE(Evaluate("tg(x)", M_PI / 2, result), QString());
        QVERIFY(std::isfinite(result));
        QVERIFY(result > 1e15);
    }

    // Texts the scan refuses, or that the reduction cannot bring down to one cell. "50 cells" is
    // 24*2+2 = 50 cells and "51 cells" is 25*2+1, both more than the 49 the table accepts. A '.'
    // is skipped, so "0.5*2" reads as two numbers.
    void refused_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("two numbers") << "2 3";
        QTest::newRow("implied product") << "2x";
        QTest::newRow("number before bracket") << "x(1)";
        QTest::newRow("function without brackets") << "sin x";
        QTest::newRow("exp") << "exp(1)";
        QTest::newRow("open without close") << "(2+3";
        QTest::newRow("close without open") << "2+3)";
        QTest::newRow("point") << "0.5*2";
        QTest::newRow("leading minus") << "-x";
        QTest::newRow("plus in cell 1") << "(+)+1";
        QTest::newRow("50 cells") << QString("1+").repeated(24) + "1+";
        QTest::newRow("51 cells") << QString("1+").repeated(25) + "1";
        QTest::newRow("200 cells") << QString("1+").repeated(100);
    }

    // Cell 1 is zeroed first, so the returned value, which is whatever cell 1 holds after the
    // refusal, is finite whatever earlier tests left there. Exactly one box must appear and no
    // exception.
    void refused() {
        QFETCH(QString, text);
        double result = std::nan("");
        Cells[1].Value = 0;
        QCOMPARE(Evaluate(text, 3, result), QString());
        QCOMPARE(boxes_, 1);
        QCOMPARE(lastBox_, QString("Выражение КРИВОЕ. Перепиши!"));
        QVERIFY(std::isfinite(result));
        QCOMPARE(result, Cells[1].Value);
    }

    // 24*2+1 = 49 cells is the largest text accepted; it sums to 25.
    void fortyNineCells() {
        double result = 0;
        QCOMPARE(Evaluate(QString("1+").repeated(24) + "1", 0, result), QString());
        QCOMPARE(result, 25.0);
        QCOMPARE(boxes_, 0);
    }

    void staleValueOfNonNumberCell() {
        // "2+" reads the empty cell behind the list, which still holds what the
        // last evaluation shifted there.
        double result = 0;
        QCOMPARE(Evaluate("5*7+1", 0, result), QString());
        QCOMPARE(result, 36.0);
        // Cell 3 is the empty cell right after "2" and "+", read as the right operand of the plus.
        const double stale = Cells[3].Value;
        QCOMPARE(Evaluate("2+", 0, result), QString());
        QCOMPARE(result, 2 + stale);
        QCOMPARE(boxes_, 0);
    }

    // An empty text makes no cells, so reduction stops at once and returns the value "9" left in
    // cell 1, while cell 1's kind stays empty.
    void emptyTextGivesCellOne() {
        double result = 0;
        QCOMPARE(Evaluate("9", 0, result), QString());
        QCOMPARE(Evaluate("", 0, result), QString());
        QCOMPARE(result, 9.0);
        QCOMPARE(Cells[1].Kind, ckEmpty);
    }

    // DelCell(n) copies each later cell down by one but leaves cell 50 as it was, so cells 49 and
    // 50 both end up holding 50. DelCell(50) shifts nothing.
    void delCellKeepsCellFifty() {
        for (int i = 1; i <= MaxCells; ++i)
            Cells[i] = {ckNumber, double(i)};
        DelCell(1);
        QCOMPARE(Cells[1].Value, 2.0);
        QCOMPARE(Cells[49].Value, 50.0);
        QCOMPARE(Cells[50].Value, 50.0);
        DelCell(50);
        QCOMPARE(Cells[50].Value, 50.0);
    }

    // An evaluation in a table of its own gives the same values and faults,
    // refuses without a box, and leaves the program's table exactly as it was.
    void ownTableLeavesProgramTable_data() {
        // One row for each outcome: a plain value, a read of a stale cell, a refusal in the
        // reduction, a refusal in the scan, an arithmetic fault and a malformed number.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::newRow("value") << "x^3-2*x^2+3*x-5" << 1.5;
        QTest::newRow("stale cell behind the list") << "2+" << 0.0;
        QTest::newRow("refused") << "2 3" << 0.0;
        QTest::newRow("too many cells") << QString("1+").repeated(100) << 0.0;
        QTest::newRow("fault") << "1/x" << 0.0;
        QTest::newRow("malformed number") << "1,2,3" << 0.0;
    }

    void ownTableLeavesProgramTable() {
        QFETCH(QString, text);
        QFETCH(double, x);
        // Both tables start alike, with stale values behind the list.
        double result = 0;
        // Leaves stale values behind the list, so any read of unused cells would show up as a
        // difference.
        Evaluate("5*7+1", 0, result);
        TEvaluatorTable own{Cells, Position};
        const TCellTable before = Cells;
        const int positionBefore = Position;

        std::optional<double> value;
        QString fault;
        try {
            // The qualified name picks the free Evaluate that works on a given table, not the
            // member helper above.
            value = ::Evaluate(own, text.toStdString(), x);
        } catch (const std::exception& e) {
            fault = QString::fromUtf8(e.what());
        }
        QCOMPARE(boxes_, 0);
        // Byte-wise checks, so even the bits of stale values in unused cells must be untouched.
        QVERIFY(std::memcmp(&before, &Cells, sizeof before) == 0);
        QCOMPARE(Position, positionBefore);

        double expected = 0;
        // Running the program's own table second, from the same start, must give the same fault
        // text and end in a table byte-identical to own's.
        QCOMPARE(Evaluate(text, x, expected), fault);
        QVERIFY(std::memcmp(&own.Cells, &Cells, sizeof Cells) == 0);
        QCOMPARE(own.Position, Position);
        // Without a fault, the own-table result holds a value exactly when the program's run
        // raised no box, and own cell 1 holds the program's result.
        if (fault.isEmpty()) {
            QCOMPARE(value.has_value(), boxes_ == 0);
            QCOMPARE(own.Cells[1].Value, expected);
        }
    }

    // With x at the largest double, each text must raise the overflow fault rather than return an
    // infinity or NaN.
    void noInfinityOrNaN_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("huge exponent") << "2^x";
        QTest::newRow("exp of large") << "x^x";
        QTest::newRow("sum") << "x+x";
    }

    void noInfinityOrNaN() {
        QFETCH(QString, text);
        double result = 0;
        const QString error = Evaluate(text, std::numeric_limits<double>::max(), result);
        QCOMPARE(error, QString("Floating point overflow"));
    }
};

// No QApplication is created; boxes go only to the handler installed in init().
QTEST_APPLESS_MAIN(TestEvaluator)
#include "tst_evaluator.moc"
