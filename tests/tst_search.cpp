#include "tests/support/TestSupport.h"

#include <QtTest>

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EnsureProgram(); }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
