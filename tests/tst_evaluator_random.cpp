#include <QtTest>

class TestEvaluatorRandom : public QObject {
    Q_OBJECT
private slots:
    void placeholder() {}
};

QTEST_APPLESS_MAIN(TestEvaluatorRandom)
#include "tst_evaluator_random.moc"
