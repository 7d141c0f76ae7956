#include "tests/support/TestSupport.h"

#include <QtTest>

class TestTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EnsureProgram(); }
};

QTEST_MAIN(TestTable)
#include "tst_table.moc"
