// The rows the step windows declare: how each window is read and laid out.
// Every label stands in exactly one row, in the parent of its row.

#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

class TestStepRows : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { EnsureProgram(); }

    void everyLabelInOneRow_data() {
        QTest::addColumn<TStepForm*>("window");
        QTest::newRow("chord") << static_cast<TStepForm*>(Form2);
        QTest::newRow("tangent start") << static_cast<TStepForm*>(MetodKas);
        QTest::newRow("tangent steps") << static_cast<TStepForm*>(MetodKas2);
        QTest::newRow("bisection") << static_cast<TStepForm*>(MetodDel);
        QTest::newRow("iteration") << static_cast<TStepForm*>(MetodIter);
    }

    void everyLabelInOneRow() {
        QFETCH(TStepForm*, window);
        QList<const QWidget*> seen;
        for (const TRow& row : window->Rows()) {
            QVERIFY(!row.empty());
            const QWidget* parent = row.front().Text->parentWidget();
            for (const TRowPiece& piece : row) {
                QVERIFY(piece.Text);
                QCOMPARE(piece.Text->parentWidget(), parent);
                QCOMPARE(piece.Bar == nullptr, piece.Under == nullptr);
                QVERIFY(!(piece.Raised && piece.Bar));
                for (const QWidget* control : {static_cast<const QWidget*>(piece.Text),
                                               static_cast<const QWidget*>(piece.Bar),
                                               static_cast<const QWidget*>(piece.Under)})
                    if (control) {
                        QVERIFY2(!seen.contains(control), qPrintable(control->objectName()));
                        QCOMPARE(control->parentWidget(), parent);
                        seen << control;
                    }
            }
            QVERIFY(!row.front().Raised);
        }
        for (const TLabel* label : window->findChildren<TLabel*>())
            QVERIFY2(seen.contains(label), qPrintable(label->text()));
        for (const TBevel* bar : window->findChildren<TBevel*>())
            QVERIFY(seen.contains(bar) || window == MetodIter); // the iteration window's rule
    }
};

QTEST_MAIN(TestStepRows)
#include "tst_steprows.moc"
