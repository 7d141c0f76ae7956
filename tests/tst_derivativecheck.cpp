// The check of typed derivatives against central differences of f: the tangent
// page's defaults are caught with the values they give, correct derivatives of
// the exercises' functions pass on several intervals, usual slips are caught.
// Derivatives are written in the program's order: "^", "*", "/", "-", "+".

#include "checks/DerivativeCheck.h"
#include "evaluator/Evaluator.h"
#include "platform/Dialogs.h"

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
