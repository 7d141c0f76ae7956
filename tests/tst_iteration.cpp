#include "tests/support/TestSupport.h"

#include <QtTest>

class TestIteration : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EnsureProgram(); }
};

QTEST_MAIN(TestIteration)
#include "tst_iteration.moc"
