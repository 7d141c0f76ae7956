#include "tests/support/TestSupport.h"

#include <QtTest>

class TestTangent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EnsureProgram(); }
};

QTEST_MAIN(TestTangent)
#include "tst_tangent.moc"
