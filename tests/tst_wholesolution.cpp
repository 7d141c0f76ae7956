// A whole solution beside the windows for the secant and the combined method:
// the same steps, roots and faults as the hand-worked tables of their windows'
// tests, the evaluations counted, the sign check's refusal and the step limit.

#include "solve/WholeSolution.h"

#include <QtTest>

Q_DECLARE_METATYPE(TMethod)

namespace {

const QStringList kCubic{"x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"};

} // namespace

class TestWholeSolution : public QObject {
    Q_OBJECT

  private slots:
    void solutions_data() {
        QTest::addColumn<TMethod>("method");
        QTest::addColumn<QStringList>("fields"); // a, b, e, f, f', f''
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QList<int>>("evaluations"); // of f, f', f''
        const auto secant = TMethod::Secant, combined = TMethod::Combined;
        // Two evaluations of f a secant step.
        QTest::newRow("secant: defaults")
            << secant << QStringList{"1,5", "2", "0,001", kCubic[0]} << 20 << false << 4
            << "1,844" << "" << QList<int>{8, 0, 0};
        QTest::newRow("secant: x*x-2")
            << secant << QStringList{"1", "2", "0,01", "x*x-2"} << 20 << false << 4 << "1,416"
            << "" << QList<int>{8, 0, 0};
        QTest::newRow("secant: stopped by the limit")
            << secant << QStringList{"1", "2", "0,01", "x*x-2"} << 2 << false << 2 << ""
            << "" << QList<int>{4, 0, 0};
        // Step 1 goes left of 0, step 2 takes lg there: f(10) counts, f(-1,4449) too.
        QTest::newRow("secant: fault at step 2")
            << secant << QStringList{"2", "10", "0,001", "lg(x)"} << 20 << false << 2 << ""
            << "Invalid floating point operation" << QList<int>{4, 0, 0};
        // The sign check takes f three times; a step f and f'' at both ends, f' once.
        QTest::newRow("combined: defaults")
            << combined << (QStringList{"1,5", "2", "0,001"} + kCubic) << 20 << false << 2
            << "1,8436" << "" << QList<int>{7, 2, 4};
        QTest::newRow("combined: tangent from a")
            << combined << QStringList{"-2", "-1", "0,01", "x*x-2", "2*x", "2"} << 20 << false
            << 2 << "-1,414" << "" << QList<int>{7, 2, 4};
        QTest::newRow("combined: no sign change")
            << combined << QStringList{"2", "3", "0,01", "x*x-2", "2*x", "2"} << 20 << true << 0
            << "" << "" << QList<int>{};
        // f'' faults at 1,5, the end step 1 leaves.
        QTest::newRow("combined: fault at step 2")
            << combined << QStringList{"1", "2", "0,001", "x*x-2", "2*x", "2/(x-1,5)*(x-1,5)"}
            << 20 << false << 2 << "" << "Floating point division by zero" << QList<int>{7, 1, 4};
    }

    void solutions() {
        QFETCH(TMethod, method);
        QFETCH(QStringList, fields);
        QFETCH(int, limit);
        QFETCH(bool, refused);
        QFETCH(int, steps);
        QFETCH(QString, root);
        QFETCH(QString, fault);
        QFETCH(QList<int>, evaluations);
        while (fields.size() < 6)
            fields << QString();
        const TSolveRequest request{method,
                                    fields[0].toStdString(),
                                    fields[1].toStdString(),
                                    fields[2].toStdString(),
                                    fields[3].toStdString(),
                                    fields[4].toStdString(),
                                    fields[5].toStdString()};
        const std::optional<TWholeSolution> s = SolveWhole(request, limit);
        QCOMPARE(!s, refused);
        if (!s)
            return;
        QCOMPARE(s->Steps, steps);
        QCOMPARE(s->Ended, !root.isEmpty());
        QCOMPARE(QString::fromStdString(s->Root), root);
        QCOMPARE(QString::fromStdString(s->Fault), fault);
        QCOMPARE((QList<int>{s->FValues, s->DFValues, s->D2FValues}), evaluations);
        // Every step's numbers are kept, the faulted one's as far as it got.
        const auto kept = method == TMethod::Secant ? s->SecantSteps.size() : s->CombinedSteps.size();
        QCOMPARE(static_cast<int>(kept), steps);
        QVERIFY(s->ChordSteps.empty() && s->TangentSteps.empty());
        if (method == TMethod::Secant) {
            QCOMPARE(s->SecantSteps.back().End, !root.isEmpty());
            QCOMPARE(s->SecantSteps.back().N, steps);
        } else {
            QCOMPARE(s->CombinedSteps.back().End, !root.isEmpty());
            QCOMPARE(s->CombinedSteps.back().N, steps);
        }
    }
};

QTEST_APPLESS_MAIN(TestWholeSolution)
#include "tst_wholesolution.moc"
