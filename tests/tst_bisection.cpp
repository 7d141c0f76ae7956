#include "tests/support/TestSupport.h"

#include <QtTest>

class TestBisection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EnsureProgram(); }
};

QTEST_MAIN(TestBisection)
#include "tst_bisection.moc"
