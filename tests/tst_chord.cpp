#include "tests/support/TestSupport.h"

#include <QtTest>

class TestChord : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { EnsureProgram(); }
};

QTEST_MAIN(TestChord)
#include "tst_chord.moc"
