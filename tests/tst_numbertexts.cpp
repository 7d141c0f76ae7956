// The number texts: the rounded display text, the Digits rule, the general
// number text, the number conversion and the step label; the words put in
// the language on view and the numbers filled in after them.

#include "faults/Faults.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Turns the std::string results into QString so that QCOMPARE prints both sides on failure.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

// The functions are called directly with no widgets, so this test needs no QApplication.
class TestNumberTexts : public QObject {
    Q_OBJECT
  private slots:
    // RoundedDisplayText takes the value by reference and rewrites it to the rounded value,
    // checked in the after column. It rounds to digits + 1 decimal places, so 0.12345 with 3 gives
    // 0,1235 and 123.456 with 0 gives 123,5.
    void rounded_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("after");
        QTest::newRow("1,5") << 1.5 << 3 << "1,5" << 1.5;
        QTest::newRow("2") << 2.0 << 3 << "2" << 2.0;
        QTest::newRow("0") << 0.0 << 3 << "0" << 0.0;
        QTest::newRow("0,05") << 0.05 << 3 << "0,05" << 0.05;
        QTest::newRow("0,12345") << 0.12345 << 3 << "0,1235" << 0.1235;
        QTest::newRow("9,99996 carries") << 9.99996 << 3 << "10" << 10.0;
        QTest::newRow("negative") << -1.23456 << 3 << "-1,2346" << -1.2346;
        QTest::newRow("-0,00005 rounds away") << -0.00005 << 3 << "-0,0001" << -0.0001;
        QTest::newRow("1/3") << 1.0 / 3 << 3 << "0,3333" << 0.3333;
        QTest::newRow("2/3") << 2.0 / 3 << 3 << "0,6667" << 0.6667;
        QTest::newRow("half rounds up") << 0.125 << 1 << "0,13" << 0.13;
        // The stored double for 2.675 lies just below 2.675, so at two places it rounds down to
        // 2,67.
        QTest::newRow("2,675 lies below the half") << 2.675 << 1 << "2,67" << 2.67;
        QTest::newRow("Digits 0") << 123.456 << 0 << "123,5" << 123.5;
        QTest::newRow("integer zeros kept") << 10.0 << 3 << "10" << 10.0;
        QTest::newRow("large Digits") << 0.1 << 255 << "0,1" << 0.1;
        // Places beyond the 17th significant digit read as 0 and are dropped as trailing zeros.
        QTest::newRow("places beyond 17 read 0")
            << 1.0 / 3 << 30 << "0,33333333333333331" << 1.0 / 3;
        QTest::newRow("18 significant digits")
            << 123456.789 << 30 << "123456,789000000004" << 123456.789;
        QTest::newRow("1E36 still fixed")
            << 1e36 << 3 << "1000000000000000040000000000000000000" << 1e36;
        // From 1,5E37 on the text switches to exponent form, with one fractional digit and a
        // four-digit signed exponent.
        QTest::newRow("1,5E37 exponent form") << 1.5e37 << 3 << "1,5E+0037" << 1.5e37;
        QTest::newRow("1E40") << 1e40 << 3 << "1,0E+0040" << 1e40;
        QTest::newRow("-1E40") << -1e40 << 3 << "-1,0E+0040" << -1e40;
        // 9,96 rounded to one place gives 10,0, which carries into the exponent: 1,0E+0041, and
        // the value becomes 1e41.
        QTest::newRow("second digit carries") << 9.96e40 << 3 << "1,0E+0041" << 1e41;
        QTest::newRow("subnormal rounds to 0") << 4.9e-324 << 3 << "0" << 0.0;
    }

    void rounded() {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QFETCH(double, after);
        QCOMPARE(Q(RoundedDisplayText(value, static_cast<std::uint8_t>(digits))), text);
        QCOMPARE(value, after);
    }

    // -0.00004 at four places rounds to negative zero: the text shows "-0" and the value keeps its
    // sign bit, while GeneralNumberText prints plain "0".
    void roundedNegativeZero() {
        double value = -0.00004;
        QCOMPARE(Q(RoundedDisplayText(value, 3)), QString("-0"));
        QVERIFY(value == 0 && std::signbit(value));
        QCOMPARE(Q(GeneralNumberText(value)), QString("0"));
    }

    // A value with no more than digits + 1 places is left exactly as it was.
    void roundedValueUnchangedWhenShort() {
        double value = 1.2345;
        RoundedDisplayText(value, 3);
        QCOMPARE(value, 1.2345);
    }

    void roundedOverflow_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("1,75E308") << 1.75e308;
        QTest::newRow("-max") << -std::numeric_limits<double>::max();
    }

    // 1,75E308 rounded to one place is 1,8E308, above the largest double of about 1,797E308, so
    // EOverflow is thrown and the value is left untouched; 1,74E308 rounds down to 1,7E308 and
    // passes.
    void roundedOverflow() {
        QFETCH(double, value);
        const double before = value;
        QVERIFY_THROWS_EXCEPTION(EOverflow, RoundedDisplayText(value, 3));
        QCOMPARE(value, before);
        double below = 1.74e308;
        QCOMPARE(Q(RoundedDisplayText(below, 3)), QString("1,7E+0308"));
    }

    // Digits is the number of characters after the comma, or the whole length when there is no
    // comma. The result wraps modulo 256: 300 ones give 300 - 256 = 44.
    void digitsRule_data() {
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<int>("digits");
        QTest::newRow("0,001") << "0,001" << 3;
        QTest::newRow("0,0010") << "0,0010" << 4;
        QTest::newRow("0,00100") << "0,00100" << 5;
        QTest::newRow("1,5") << "1,5" << 1;
        QTest::newRow("1,") << "1," << 0;
        QTest::newRow("no comma 1") << "1" << 1;
        QTest::newRow("no comma 12") << "12" << 2;
        QTest::newRow("exponent") << "1E-3" << 4;
        QTest::newRow("comma and exponent") << "0,1E-3" << 4;
        QTest::newRow("space counts") << "0,001 " << 4;
        QTest::newRow("modulo 256") << "0," + QString(300, '1') << 44;
        // Each "я" is two bytes in UTF-8, yet it counts as one character.
        QTest::newRow("Cyrillic counts once") << "0,яя" << 2;
    }

    void digitsRule() {
        QFETCH(QString, tolerance);
        QFETCH(int, digits);
        QCOMPARE(int(DigitsRule(tolerance.toStdString())), digits);
    }

    // The text keeps 15 significant digits, which is why 0,1+0,2 shows as 0,3. It switches to
    // exponent form below 0,0001 and from 1E15 upward.
    void general_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("1/3") << 1.0 / 3 << "0,333333333333333";
        QTest::newRow("2/3") << 2.0 / 3 << "0,666666666666667";
        QTest::newRow("0,1+0,2") << 0.1 + 0.2 << "0,3";
        QTest::newRow("0,0001") << 0.0001 << "0,0001";
        QTest::newRow("0,00001") << 0.00001 << "1E-5";
        QTest::newRow("15 nines") << 999999999999999.0 << "999999999999999";
        QTest::newRow("1E15") << 1e15 << "1E15";
        QTest::newRow("-2,5E-7") << -0.00000025 << "-2,5E-7";
        QTest::newRow("1,23456789012346E17") << 123456789012345678.0 << "1,23456789012346E17";
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("1234,5") << 1234.5 << "1234,5";
        QTest::newRow("100") << 100.0 << "100";
        QTest::newRow("-5") << -5.0 << "-5";
        // 1000000000000005 cut to 15 significant digits is an exact tie and rounds away from zero,
        // to 1,00000000000001E15.
        QTest::newRow("exact tie rounds away") << 1000000000000005.0 << "1,00000000000001E15";
        QTest::newRow("sum of additions") << 0.1 * 3 + 0.0000000000000001 << "0,3";
        QTest::newRow("0,999000000000001") << 0.999000000000001 << "0,999000000000001";
        QTest::newRow("998002995") << 998002995.0 << "998002995";
        QTest::newRow("max") << std::numeric_limits<double>::max() << "1,79769313486232E308";
        QTest::newRow("subnormal") << 4.9406564584124654e-324 << "4,94065645841247E-324";
    }

    void general() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(Q(GeneralNumberText(value)), text);
    }

    // The decimal mark is the comma, surrounding spaces are allowed, an empty exponent counts as
    // zero, and results too small for a double become 0.
    void convert_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("1,5") << "1,5" << 1.5;
        QTest::newRow("spaces") << " 2 " << 2.0;
        QTest::newRow("plus") << "+3" << 3.0;
        QTest::newRow("minus") << "-0,5" << -0.5;
        QTest::newRow("comma first") << ",5" << 0.5;
        QTest::newRow("comma last") << "5," << 5.0;
        QTest::newRow("comma alone") << "," << 0.0;
        QTest::newRow("exponent") << "1E3" << 1000.0;
        QTest::newRow("lower exponent") << "1e-3" << 0.001;
        QTest::newRow("empty exponent") << "1E" << 1.0;
        QTest::newRow("1e") << "1e" << 1.0;
        QTest::newRow("too small") << "1E-400" << 0.0;
        QTest::newRow("far too small") << "1E-4999" << 0.0;
        QTest::newRow("subnormal") << "5E-324" << 4.9406564584124654e-324;
        QTest::newRow("leading zeros of fraction") << "0,000123" << 0.000123;
        // 400 zeros after the comma, then a 1, then E400 still gives exactly 0,1.
        QTest::newRow("long mantissa") << "0," + QString(400, '0') + "1E400" << 0.1;
        QTest::newRow("max") << "1,7976931348623157E308" << std::numeric_limits<double>::max();
    }

    void convert() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ConvertNumber(text.toStdString()), value);
    }

    // The sign is kept on zero.
    void convertNegativeZero() {
        const double v = ConvertNumber("-0");
        QVERIFY(v == 0 && std::signbit(v));
    }

    // Points, inner spaces, a leading tab and trailing letters are all rejected, and so are the
    // exponents 4999 and 5000, while 1E400 and 2E308 fail with an overflow. The message here has
    // no final period.
    void convertErrors_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        auto bad = [](const QString& t) {
            return "'" + t + "' is not a valid floating point value";
        };
        for (const char* t : {"", "-", "1.5", "1,2,3", "1 000", "E5", "2x", "abc", " ", "1E5000",
                              "1E4999", "\t1", "0,5\u0430"})
            QTest::newRow(t) << QString(t) << bad(QString(t));
        QTest::newRow("1E400") << "1E400"
                               << "Floating point overflow";
        QTest::newRow("2E308") << "2E308"
                               << "Floating point overflow";
    }

    // Catching EFault covers both the conversion error and the overflow.
    void convertErrors() {
        QFETCH(QString, text);
        QFETCH(QString, error);
        try {
            ConvertNumber(text.toStdString());
            QFAIL("no error");
        } catch (const EFault& e) {
            QCOMPARE(QString::fromUtf8(e.what()), error);
        }
    }

    // Beyond the exact round trip, rounding the rewritten value again gives the same text and the
    // same value.
    void roundTripKeepsValue() {
        // The text converts back to exactly the value it replaced.
        for (double v : {0.1, 1.0 / 7, 12345.6789, -3.14159, 1e-10, 7e35}) {
            for (int digits : {0, 1, 3, 8, 20}) {
                double value = v;
                const std::string text = RoundedDisplayText(value, digits);
                QCOMPARE(ConvertNumber(text), value);
                double again = value;
                QCOMPARE(RoundedDisplayText(again, digits), text);
                QCOMPARE(again, value);
            }
        }
    }

    void stepLabel() {
        QCOMPARE(Q(StepLabel(1)), QString("(1)"));
        QCOMPARE(Q(StepLabel(0)), QString("(0)"));
        QCOMPARE(Q(StepLabel(12)), QString("(12)"));
    }

    // %n stands for the n-th value, counting from 1; a number with no value and a lone percent
    // sign stay as written.
    void fill_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in order") << "m = %1 at x = %2" << "m = 3,75 at x = 1,5";
        QTest::newRow("reordered") << "x = %2, m = %1" << "x = 1,5, m = 3,75";
        QTest::newRow("twice") << "%1 and %1" << "3,75 and 3,75";
        QTest::newRow("no such value") << "%3 stays" << "%3 stays";
        QTest::newRow("percent sign") << "100% and %" << "100% and %";
    }

    // Values are put in once, so a value that holds "%2" keeps it.
    void fill() {
        QFETCH(QString, pattern);
        QFETCH(QString, filled);
        QCOMPARE(Q(Fill(pattern.toStdString(), {"3,75", "1,5"})), filled);
        // A value that holds "%2" is not filled in again.
        QCOMPARE(Q(Fill("%1", {"%2", "x"})), QString("%2"));
    }

    // Without a translation the words stay as written; with one, Tr asks it.
    void translate() {
        QCOMPARE(Q(Tr("Theory", "Шаг")), QString("Шаг"));
        SetTranslate([](const char* context, const char* text) {
            return std::string(context) + ":" + text;
        });
        QCOMPARE(Q(Tr("Theory", "Шаг")), QString("Theory:Шаг"));
        // An empty function puts back the pass-through, so later calls get the words as written.
        SetTranslate({});
        QCOMPARE(Q(Tr("Theory", "Шаг")), QString("Шаг"));
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestNumberTexts)
#include "tst_numbertexts.moc"
