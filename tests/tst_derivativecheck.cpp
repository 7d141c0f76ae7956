// The check of typed derivatives against central differences of f: the tangent
// page's defaults are caught with the values they give, correct derivatives of
// the exercises' functions pass on several intervals, usual slips are caught.
// Derivatives are written in the program's order: "^", "*", "/", "-", "+".

#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "textcheck/DerivativeCheck.h"
#include "texts/Words.h"

#include <QtTest>

#include <cstring>

class TestDerivativeCheck : public QObject {
    Q_OBJECT

    static QString Check(const QString& f, const QString& derivative, int order, double a,
                         double b) {
        const auto mismatch =
            CheckDerivative(f.toStdString(), derivative.toStdString(), order, a, b);
        return mismatch ? QString::fromStdString(mismatch->Message) : QString();
    }

  private slots:
    void initTestCase() {
        SetDialogHandler([](const DialogRequest& r) {
            QFAIL(qPrintable("a check showed a dialog: " + QString::fromStdString(r.Text)));
        });
    }

    // The page's own f' and f'' are those of ln(x), not of lg(x).
    void tangentDefaults() {
        QCOMPARE(Check("lg(x)-x*x+3", "ln(10)/x-2*x", 1, 1.5, 2),
                 QString("f'(1,5) = -1,4649, а по f(x) получается -2,7105"));
        QCOMPARE(Check("lg(x)-x*x+3", "0-ln(10)/x*x-2", 2, 1.5, 2),
                 QString("f''(1,5) = -3,0234, а по f(x) получается -2,193"));
        QCOMPARE(Check("lg(x)-x*x+3", "1/ln(10)/x-2*x", 1, 1.5, 2), QString());
        QCOMPARE(Check("lg(x)-x*x+3", "0-1/ln(10)/x*x-2", 2, 1.5, 2), QString());
    }

    // The words come through the translation, the numbers go in after it.
    void translated() {
        SetTranslate([](const char*, const char* source) {
            return std::string(source) == "%1(%2) = %3, а по f(x) получается %4"
                       ? std::string("%1(%2) = %3, but f(x) gives %4")
                       : std::string(source);
        });
        const QString english = Check("lg(x)-x*x+3", "ln(10)/x-2*x", 1, 1.5, 2);
        SetTranslate({});
        QCOMPARE(english, QString("f'(1,5) = -1,4649, but f(x) gives -2,7105"));
        QCOMPARE(Check("lg(x)-x*x+3", "ln(10)/x-2*x", 1, 1.5, 2),
                 QString("f'(1,5) = -1,4649, а по f(x) получается -2,7105"));
    }

    void correctDerivatives_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("df");
        QTest::addColumn<QString>("d2f");
        const struct {
            const char* f;
            const char* df;
            const char* d2f;
        } functions[] = {
            {"x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"},
            {"x^3", "3*x^2", "6*x"},
            {"sin(x)", "cos(x)", "0-sin(x)"},
            {"cos(x)-x", "0-sin(x)-1", "0-cos(x)"},
            {"ln(x)", "1/x", "0-1/x^2"},
            {"x^(1/2)", "1/2/x^(1/2)", "0-1/4/x^(3/2)"},
            {"(lg(x)+3)^(1/2)", "1/2/ln(10)/x/(lg(x)+3)^(1/2)",
             "0-(2*ln(10)*(lg(x)+3)+1)/(4*ln(10)^2*x^2*(lg(x)+3)^1,5)"},
            {"lg(x)-x*x+3", "1/ln(10)/x-2*x", "0-1/ln(10)/x^2-2"},
            {"x*x-0,6", "2*x", "2"},
            {"10^x", "ln(10)*10^x", "ln(10)^2*10^x"},
            {"x^x", "x^x*(ln(x)+1)", "x^x*(ln(x)+1)^2+x^x/x"},
            {"tg(x)", "1/cos(x)^2", "2*sin(x)/cos(x)^3"},
            {"2*x+1", "2", "0"},
        };
        for (const auto& fn : functions)
            QTest::newRow(fn.f) << fn.f << fn.df << fn.d2f;
    }

    // On the page's interval and on wider ones, also where f' or f'' is 0 at
    // a point compared.
    void correctDerivatives() {
        QFETCH(QString, f);
        QFETCH(QString, df);
        QFETCH(QString, d2f);
        const double intervals[][2] = {{1.5, 2}, {0.5, 1}, {0.1, 3},  {1, 10},   {0, 1.4},
                                       {2, 1.5}, {3, 3},   {0.25, 4}, {0.01, 1}, {100, 200}};
        for (const auto& ab : intervals) {
            const QString where = QStringLiteral(" on [%1; %2]").arg(ab[0]).arg(ab[1]);
            QCOMPARE(Check(f, df, 1, ab[0], ab[1]) + where, where);
            QCOMPARE(Check(f, d2f, 2, ab[0], ab[1]) + where, where);
        }
        // Where the derivative compared is 0 at a point: the differences are
        // as small as their noise there.
        QCOMPARE(Check("x^3", "6*x", 2, -1, 1), QString());
        QCOMPARE(Check("sin(x)", "0-sin(x)", 2, -3, 3), QString());
        QCOMPARE(Check("sin(x)", "cos(x)", 1, 0, 3.14159265358979), QString());
    }

    void slips_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("derivative");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("message");
        QTest::newRow("sign of a term")
            << "cos(x)-x"
            << "sin(x)-1" << 1 << "f'(1,5) = -0,002505, а по f(x) получается -1,9975";
        QTest::newRow("term left out")
            << "x^3-2*x^2+3*x-5"
            << "3*x^2-4*x" << 1 << "f'(1,5) = 0,75, а по f(x) получается 3,75";
        // Meant as 1/2*x^(-1/2); the program reads 1/(2*x^(-1/2)).
        QTest::newRow("order of * and /")
            << "x^(1/2)"
            << "1/2*x^(0-1/2)" << 1 << "f'(2) = 0,70711, а по f(x) получается 0,35355";
        QTest::newRow("second for first")
            << "ln(x)"
            << "0-1/x^2" << 1 << "f'(1,5) = -0,44444, а по f(x) получается 0,66667";
        QTest::newRow("first for second")
            << "ln(x)"
            << "1/x" << 2 << "f''(1,5) = 0,66667, а по f(x) получается -0,44444";
    }

    // The message names the point where the typed value is furthest off.
    void slips() {
        QFETCH(QString, f);
        QFETCH(QString, derivative);
        QFETCH(int, order);
        QFETCH(QString, message);
        QCOMPARE(Check(f, derivative, order, 1.5, 2), message);
    }

    // Points where f or the derivative cannot be evaluated are left out; with
    // none left there is nothing to say.
    void pointsLeftOut() {
        // ln(0) faults at a; the other two points are compared.
        QCOMPARE(Check("ln(x)", "1/x", 1, 0, 2), QString());
        QCOMPARE(Check("ln(x)", "1/x+1", 1, 0, 2),
                 QString("f'(2) = 1,5, а по f(x) получается 0,5"));
        QCOMPARE(Check("ln(x)", "1/x+1", 1, -2, 0), QString());
        QCOMPARE(Check("2 3", "1", 1, 1, 2), QString());
        QCOMPARE(Check("x", "2 3", 1, 1, 2), QString());
    }

    // Beside a pole or a point where f faults, the steps of the differences
    // must not reach past it: a correct derivative raises no alarm there, and
    // a wrong one is still caught with the derivative's true value.
    void nearPolesAndFaults_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("derivative");
        QTest::addColumn<int>("order");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("message");
        QTest::newRow("f'' of tg up to 1,57") << "tg(x)"
                                              << "2*tg(x)/cos(x)^2" << 2 << 1.5 << 1.57 << "";
        QTest::newRow("f' of tg up to 1,5707") << "tg(x)"
                                               << "1/cos(x)^2" << 1 << 1.5 << 1.5707 << "";
        QTest::newRow("f'' of tg up to 1,5707") << "tg(x)"
                                                << "2*tg(x)/cos(x)^2" << 2 << 1.5 << 1.5707 << "";
        // (a + b)/2 = 1,5708 lies 3,7E-6 from the pole.
        QTest::newRow("f' of tg, middle at the pole") << "tg(x)"
                                                      << "1/cos(x)^2" << 1 << 1.5 << 1.6416 << "";
        QTest::newRow("f'' of tg, middle at the pole")
            << "tg(x)"
            << "2*tg(x)/cos(x)^2" << 2 << 1.5 << 1.6416 << "";
        QTest::newRow("f' beside the pole of a fraction")
            << "1/(x-1)"
            << "0-1/(x-1)^2" << 1 << 0.9995 << 0.9995 << "";
        QTest::newRow("wrong f'' at 1,57")
            << "tg(x)"
            << "2/cos(x)^2" << 2 << 1.57 << 1.57
            << "f''(1,57) = 3153900, а по f(x) получается 3960600000";
        QTest::newRow("f'' half a percent off at 1,5707")
            << "tg(x)"
            << "2,01*tg(x)/cos(x)^2" << 2 << 1.5707 << 1.5707
            << "f''(1,5707) = 2248800000000, а по f(x) получается 2237600000000";
        QTest::newRow("f' a percent off at 1,5707")
            << "tg(x)"
            << "1,01/cos(x)^2" << 1 << 1.5707 << 1.5707
            << "f'(1,5707) = 108850000, а по f(x) получается 107770000";
        QTest::newRow("wrong f' beside the pole of a fraction")
            << "1/(x-1)"
            << "1/(x-1)^2" << 1 << 0.9995 << 0.9995
            << "f'(0,9995) = 4000000, а по f(x) получается -4000000";
        // ln faults for x <= 0, closer than the first step.
        QTest::newRow("wrong f' beside a fault")
            << "ln(x)"
            << "2/x" << 1 << 0.0005 << 0.0005 << "f'(0,0005) = 4000, а по f(x) получается 2000";
        QTest::newRow("wrong f'' beside a fault")
            << "ln(x)"
            << "1/x^2" << 2 << 0.005 << 0.005 << "f''(0,005) = 40000, а по f(x) получается -40000";
        QTest::newRow("wrong f' beside a root's end")
            << "x^(1/2)"
            << "1/x^(1/2)" << 1 << 0.0001 << 0.0001 << "f'(0,0001) = 100, а по f(x) получается 50";
        QTest::newRow("f' of a root from its end") << "x^(1/2)"
                                                   << "1/2/x^(1/2)" << 1 << 0.0 << 0.0001 << "";
    }

    void nearPolesAndFaults() {
        QFETCH(QString, f);
        QFETCH(QString, derivative);
        QFETCH(int, order);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, message);
        QCOMPARE(Check(f, derivative, order, a, b), message);
    }

    // Correct derivatives at points ever closer to a pole or to where f
    // faults, from both sides where f has values: no alarm at any of them.
    void approachingPoles_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("df");
        QTest::addColumn<QString>("d2f");
        QTest::addColumn<double>("pole");
        QTest::newRow("tg(x)") << "tg(x)"
                               << "1/cos(x)^2"
                               << "2*tg(x)/cos(x)^2" << 1.5707963267948966;
        QTest::newRow("1/(x-1)") << "1/(x-1)"
                                 << "0-1/(x-1)^2"
                                 << "2/(x-1)^3" << 1.0;
        QTest::newRow("1/x^2") << "1/x^2"
                               << "0-2/x^3"
                               << "6/x^4" << 0.0;
        QTest::newRow("ln(x)") << "ln(x)"
                               << "1/x"
                               << "0-1/x^2" << 0.0;
    }

    void approachingPoles() {
        QFETCH(QString, f);
        QFETCH(QString, df);
        QFETCH(QString, d2f);
        QFETCH(double, pole);
        for (const double side : {-1.0, 1.0})
            for (double distance = 0.1; distance > 1e-9; distance /= 1.5) {
                const double x = pole + side * distance;
                const QString at = QStringLiteral(" at %1").arg(x, 0, 'g', 17);
                QCOMPARE(Check(f, df, 1, x, x) + at, at);
                QCOMPARE(Check(f, d2f, 2, x, x) + at, at);
            }
    }

    void shortNumbers_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("five digits") << -2.7104703 << "-2,7105";
        QTest::newRow("zeros dropped") << -2.193019 << "-2,193";
        QTest::newRow("whole") << 123456.7 << "123460";
        QTest::newRow("small") << 0.000123456 << "0,00012346";
        QTest::newRow("tiny") << 1.23456e-9 << "1,2346E-9";
        QTest::newRow("carry") << 9.999996 << "10";
    }

    void shortNumbers() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(ShortNumberText(value)), text);
    }

    // A check works in a table of its own.
    void programTableUntouched() {
        for (int i = 0; i <= MaxCells; ++i)
            Cells[i] = {TCellKind(i % 14), i * 0.25};
        Position = 5;
        const TCellTable before = Cells;
        Check("lg(x)-x*x+3", "ln(10)/x-2*x", 1, 1.5, 2);
        Check("(lg(x)+3)^(1/2)", "0-1/x^2", 2, 0.5, 3);
        QCOMPARE(Position, 5);
        for (int i = 0; i <= MaxCells; ++i) {
            QCOMPARE(Cells[i].Kind, before[i].Kind);
            QVERIFY(std::memcmp(&Cells[i].Value, &before[i].Value, sizeof(double)) == 0);
        }
    }
};

QTEST_APPLESS_MAIN(TestDerivativeCheck)
#include "tst_derivativecheck.moc"
