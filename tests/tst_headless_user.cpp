#include "tests/support/TestSupport.h"

#include <QtTest>

class TestHeadlessUser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EnsureProgram(); }
};

QTEST_MAIN(TestHeadlessUser)
#include "tst_headless_user.moc"
