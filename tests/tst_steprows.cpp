// The rows the step windows declare: how each window is read and laid out.
// Every label stands in exactly one row, in the parent of its row, and the
// rows are those the core describes for the web page (solve/StepRows.h).

#include "solve/StepRows.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

class TestStepRows : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls initTestCase once before the first test function, so EnsureProgram runs before
    // any window is read below.
    void initTestCase() { EnsureProgram(); }

    // Five windows are checked here; the secant and combined windows appear only in
    // rowsAsTheCoreDescribes.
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
        // Collects every label, bar and denominator placed in any row, so a control used twice,
        // even in different rows, fails at its second use, and the label check after the rows can
        // look each label up.
        QList<const QWidget*> seen;
        for (const TRow& row : window->Rows()) {
            QVERIFY(!row.empty());
            // Every control of the row must share the first text's parent; the empty check above
            // keeps front() from reading an empty row.
            const QWidget* parent = row.front().Text->parentWidget();
            for (const TRowPiece& piece : row) {
                QVERIFY(piece.Text);
                QCOMPARE(piece.Text->parentWidget(), parent);
                // A fraction bar and its denominator come as a pair: both set or neither.
                QCOMPARE(piece.Bar == nullptr, piece.Under == nullptr);
                // A raised piece never carries a fraction bar.
                QVERIFY(!(piece.Raised && piece.Bar));
                for (const QWidget* control : {static_cast<const QWidget*>(piece.Text),
                                               static_cast<const QWidget*>(piece.Bar),
                                               static_cast<const QWidget*>(piece.Under)})
                    if (control) {
                        // On failure the object name of the repeated control is printed.
                        QVERIFY2(!seen.contains(control), qPrintable(control->objectName()));
                        QCOMPARE(control->parentWidget(), parent);
                        seen << control;
                    }
            }
            // A row never begins with a raised piece.
            QVERIFY(!row.front().Raised);
        }
        // The reverse direction: every label in the window must have been placed in some row; a
        // failure prints the label's text.
        for (const TLabel* label : window->findChildren<TLabel*>())
            QVERIFY2(seen.contains(label), qPrintable(label->text()));
        // Bars outside every row are allowed only in the iteration window.
        for (const TBevel* bar : window->findChildren<TBevel*>())
            QVERIFY(seen.contains(bar) || window == MetodIter); // the iteration window's rule
    }

    // Piece by piece: the design text, a raised step number, a fraction with
    // its denominator; the window's title.
    void rowsAsTheCoreDescribes_data() {
        QTest::addColumn<TStepForm*>("window");
        QTest::addColumn<int>("described");
        // The window kind is stored as an int and cast back to TStepWindow for the lookup.
        QTest::newRow("chord") << static_cast<TStepForm*>(Form2) << int(TStepWindow::Chord);
        QTest::newRow("tangent start")
            << static_cast<TStepForm*>(MetodKas) << int(TStepWindow::TangentStart);
        QTest::newRow("tangent steps") << static_cast<TStepForm*>(MetodKas2) << int(TStepWindow::Tangent);
        QTest::newRow("bisection") << static_cast<TStepForm*>(MetodDel) << int(TStepWindow::Bisection);
        QTest::newRow("iteration") << static_cast<TStepForm*>(MetodIter) << int(TStepWindow::Iteration);
        QTest::newRow("secant") << static_cast<TStepForm*>(MetodSek) << int(TStepWindow::Secant);
        QTest::newRow("combined") << static_cast<TStepForm*>(MetodKomb) << int(TStepWindow::Combined);
    }

    void rowsAsTheCoreDescribes() {
        QFETCH(TStepForm*, window);
        QFETCH(int, described);
        const TWindowRows& core = StepWindowRows(static_cast<TStepWindow>(described));
        QCOMPARE(window->windowTitle(), QString::fromUtf8(core.Title));
        // Rows() is taken once, so the sizes and indexes below read the same rows.
        const std::vector<TRow> rows = window->Rows();
        // Sizes are compared before indexing; QCOMPARE returns on failure, so core.Rows[r] and
        // core.Rows[r][p] never run past their ends.
        QCOMPARE(rows.size(), core.Rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            QCOMPARE(rows[r].size(), core.Rows[r].size());
            for (std::size_t p = 0; p < rows[r].size(); ++p) {
                const TRowPiece& piece = rows[r][p];
                const TPiece& text = core.Rows[r][p];
                // Names the failing place, for example "row 2, piece 0" for the first piece of the
                // third row.
                const QString where = QStringLiteral("row %1, piece %2").arg(r).arg(p);
                // Compares the label's Source() with the core text.
                QVERIFY2(piece.Text->Source() == QString::fromUtf8(text.Text), qPrintable(where));
                QVERIFY2(piece.Raised == (text.Look == TPieceLook::Raised), qPrintable(where));
                QVERIFY2((piece.Under != nullptr) == (text.Under != nullptr), qPrintable(where));
                // The denominator text is checked only when one exists; whether it exists was
                // compared just above.
                if (piece.Under)
                    QVERIFY2(piece.Under->Source() == QString::fromUtf8(text.UnderText),
                             qPrintable(where));
            }
        }
    }
};

// QTEST_MAIN supplies main and runs every private slot; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestStepRows)
#include "tst_steprows.moc"
