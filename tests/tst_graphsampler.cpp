// The graphs' sampling of a function text: denser where the curve bends, gaps
// where f cannot be computed or leaves the window, nothing for a text the
// evaluator refuses, and never a touch of the program's own cell table.

#include "evaluator/Evaluator.h"
#include "graph/Sampler.h"

#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// True when some piece has points on both sides of x.
bool Crosses(const QList<TCurvePiece>& pieces, double x) {
    for (const TCurvePiece& piece : pieces)
        if (piece.front().x() < x && piece.back().x() > x)
            return true;
    return false;
}

int Points(const QList<TCurvePiece>& pieces) {
    int count = 0;
    for (const TCurvePiece& piece : pieces)
        count += int(piece.size());
    return count;
}

} // namespace

class TestGraphSampler : public QObject {
    Q_OBJECT

  private slots:
    // A curve without gaps is one piece from end to end through the values
    // the evaluator gives, rising in x.
    void smoothCurve() {
        TFunctionSampler sampler("x^3-2*x^2+3*x-5");
        const QList<TCurvePiece> pieces = sampler.Curve(1.4, 2.1, {-3, 3});
        QCOMPARE(pieces.size(), 1);
        const TCurvePiece& curve = pieces.front();
        QCOMPARE(curve.front().x(), 1.4);
        QCOMPARE(curve.back().x(), 2.1);
        TEvaluatorTable own;
        for (qsizetype i = 1; i < curve.size(); ++i) {
            QVERIFY(curve[i].x() > curve[i - 1].x());
            QCOMPARE(curve[i].y(), *Evaluate(own, "x^3-2*x^2+3*x-5", curve[i].x()));
        }
        QVERIFY(sampler.Evaluations() >= 129);
        QVERIFY(sampler.Evaluations() <= 3000);
    }

    // A straight line needs no more than the even sampling; a curve that
    // bends often gets more points, and within the budget.
    void denserWhereItBends() {
        TFunctionSampler line("2*x+1");
        const int straight = Points(line.Curve(-1, 1, {-5, 5}));
        TFunctionSampler wave("sin(40*x)");
        const int bending = Points(wave.Curve(-1, 1, {-2, 2}));
        QVERIFY2(straight <= 300, qPrintable(QString::number(straight)));
        QVERIFY2(bending > 2 * straight, qPrintable(QString::number(bending)));
        QVERIFY(wave.Evaluations() <= 3000);
    }

    // A fault inside the range, or a value beyond the window, is a gap: no
    // piece runs across it.
    void gaps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("gap");
        QTest::addColumn<int>("pieces");
        // 1,7 itself is one of the points of the even sampling: a division by zero.
        QTest::newRow("pole at a sampled point") << "1/(x-1,7)" << 1.5 << 1.9 << 1.7 << 2;
        QTest::newRow("pole between points") << "1/(x-1,71)" << 1.5 << 2.0 << 1.71 << 2;
        QTest::newRow("logarithm of x up to 0") << "ln(x)" << -1.0 << 2.0 << 0.0 << 1;
        QTest::newRow("tangent's poles") << "tg(x)" << -2.0 << 2.0 << 1.5707963 << 3;
    }
    void gaps() {
        QFETCH(QString, text);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, gap);
        QFETCH(int, pieces);
        TFunctionSampler sampler(text.toStdString());
        const QList<TCurvePiece> curve = sampler.Curve(from, to, {-20, 20});
        QCOMPARE(curve.size(), pieces);
        QVERIFY(!Crosses(curve, gap));
        QVERIFY(!sampler.Refused());
        for (const TCurvePiece& piece : curve)
            for (const QPointF& p : piece)
                QVERIFY(p.y() >= -20 && p.y() <= 20);
        // Each end of a piece at the gap lies close to it, or near the edge of
        // the window where the curve leaves it.
        for (const TCurvePiece& piece : curve)
            for (const QPointF& end : {piece.front(), piece.back()})
                if (end.x() > from && end.x() < to)
                    QVERIFY2(std::fabs(end.x() - gap) < 0.01 || std::fabs(end.y()) > 15,
                             qPrintable(QString("%1 %2").arg(end.x()).arg(end.y())));
    }

    // Where the curve passes through the window between two points outside it,
    // narrower than the finest step, it is found and drawn across: a steep
    // crossing from below to above, and a parabola's narrow tip far out.
    void narrowPassages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("at");
        QTest::newRow("cubic far out")
            << "x^3-2*x^2+3*x-5" << -2.7e9 << 2.9e9 << -6e9 << 6e9 << 1.84;
        QTest::newRow("parabola's tip") << "x*x+1" << -5.3e10 << 2.6e11 << -1e11 << 4e11 << 0.0;
    }
    void narrowPassages() {
        QFETCH(QString, text);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, at);
        TFunctionSampler sampler(text.toStdString());
        const QList<TCurvePiece> curve = sampler.Curve(from, to, {low, high});
        // Closer than a pixel of a thousand.
        const double near = (to - from) / 1000;
        bool found = false;
        for (const TCurvePiece& piece : curve)
            for (const QPointF& p : piece) {
                QVERIFY(p.y() >= low && p.y() <= high);
                found = found || std::fabs(p.x() - at) < near;
            }
        QVERIFY2(found, qPrintable(QString::number(curve.size())));
        QVERIFY(sampler.Evaluations() <= 3000);
    }

    // A text the evaluator refuses gives no curve and no span, after one
    // evaluation; one that faults everywhere gives no curve either.
    void nothingToDraw_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("two numbers side by side") << "x^3-2*x^2 3*x-5" << true;
        QTest::newRow("bracket without partner") << "(lg(x)+3)^(1/2" << true;
        QTest::newRow("zero by zero everywhere") << "0/0+x" << false;
    }
    void nothingToDraw() {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        TFunctionSampler sampler(text.toStdString());
        QVERIFY(sampler.Curve(0, 1, {-10, 10}).isEmpty());
        QVERIFY(!sampler.Span(0, 1));
        QCOMPARE(sampler.Refused(), refused);
        if (refused)
            QCOMPARE(sampler.Evaluations(), 1);
    }

    // The span shows all values of a smooth curve, and the bulk of them near
    // a pole, where a few values would flatten everything else.
    void span() {
        TFunctionSampler cubic("x^3-2*x^2+3*x-5");
        const TValueSpan all = *cubic.Span(1.5, 2);
        QCOMPARE(all.Low, -1.625);
        QCOMPARE(all.High, 1.0);
        TFunctionSampler pole("1/(x-1,71)");
        const TValueSpan bulk = *pole.Span(1.5, 2);
        QVERIFY2(bulk.Low > -60 && bulk.High < 60,
                 qPrintable(QString("%1 %2").arg(bulk.Low).arg(bulk.High)));
        QVERIFY(bulk.Low < -3 && bulk.High > 3);
    }

    // Sampling works in its own table: the program's cells and position are
    // as the last evaluation of the program left them, a malformed text's
    // old values included.
    void programTableUntouched() {
        CalcExpr("x^3-2*x^2+3*x-5", 1.5);
        const TCellTable cells = Cells;
        const int position = Position;
        TFunctionSampler sampler("sin(x)/x+ln(x)*(x-2)^3");
        sampler.Curve(-3, 3, {-100, 100});
        TFunctionSampler refused("x x");
        refused.Curve(-3, 3, {-100, 100});
        QCOMPARE(std::memcmp(&Cells, &cells, sizeof cells), 0);
        QCOMPARE(Position, position);
    }
};

QTEST_GUILESS_MAIN(TestGraphSampler)
#include "tst_graphsampler.moc"
