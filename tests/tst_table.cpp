// The function table through the real window: the rows and the accumulated
// error of x, the conversion of its fields, the tables that would never end,
// a fault in the middle, and a long table that fills in batches.

#include "aids/FunctionTableWindow.h"
#include "mainwindow/MainWindow.h"
#include "tests/support/TestSupport.h"

#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QtTest>

namespace {

const QString kStepStuck = "Таблица остановлена: шаг не увеличивает x.";
const QString kRowLimit = "Таблица остановлена: больше 100000 строк не выводится.";

// Opens the table from the main window, makes one table with start, end and step
// (running `beforeTable` first, if given) and closes the window with "OK".
bool MakeTable(const QStringList& fields, const std::function<void()>& beforeTable = {}) {
    ModalDriver driver([&](QWidget*) {
        SetField(Get_ab->Edit1, fields[0]);
        SetField(Get_ab->Edit2, fields[1]);
        SetField(Get_ab->Edit3, fields[2]);
        if (beforeTable)
            beforeTable();
        QTest::mouseClick(Get_ab->Button1, Qt::LeftButton);
        QTest::mouseClick(Get_ab->OKBtn, Qt::LeftButton);
    });
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
    return driver.Ran() && !driver.TimedOut() && !Get_ab->isVisible();
}

QStringList Rows() {
    return Get_ab->Memo1->Lines();
}

} // namespace

class TestTable : public QObject {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();
    QStringList savedFunctions;

    QList<TEdit*> functionFields() const { return {Form1->Edit3, Form1->Edit7, Form1->Edit15}; }

  private slots:
    void initTestCase() { EnsureProgram(); }

    void init() {
        savedFunctions.clear();
        for (const TEdit* field : functionFields())
            savedFunctions << field->text();
        rec.Clear();
    }

    void cleanup() {
        for (qsizetype i = 0; i < savedFunctions.size(); ++i)
            SetField(functionFields()[i], savedFunctions[i]);
        Form1->TabbedNotebook1->setCurrentIndex(0);
    }

    void rows_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("rowStart");
        QTest::addColumn<QString>("lastStart");
        const QString chordAt0 = "x= 0    f(x)= -5";
        QTest::newRow("window defaults")
            << 0 << QStringList{"0", "0", "0,001"} << 1 << 1 << chordAt0 << chordAt0;
        QTest::newRow("0..1 by 0,1, the end listed")
            << 0 << QStringList{"0", "1", "0,1"} << 11 << 10 << QString("x= 0,9    ")
            << QString("x= 1    f(x)= -3");
        QTest::newRow("0..0,3 by 0,1, the end missed")
            << 0 << QStringList{"0", "0,3", "0,1"} << 3 << 1 << chordAt0 << QString("x= 0,2    ");
        const QString lastThousandth = "x= 0,999000000000001    ";
        QTest::newRow("0..1 by 0,001, row 73 shows the error")
            << 0 << QStringList{"0", "1", "0,001"} << 1000 << 73
            << QString("x= 0,0720000000000001    ") << lastThousandth;
        QTest::newRow("0..1 by 0,001, row 72 exact")
            << 0 << QStringList{"0", "1", "0,001"} << 1000 << 72 << QString("x= 0,071    ")
            << lastThousandth;
        const QString chordAt2 = "x= 2    f(x)= 1";
        QTest::newRow("start above the end")
            << 0 << QStringList{"2", "1", "0,1"} << 1 << 1 << chordAt2 << chordAt2;
        QTest::newRow("start above the end, negative step")
            << 0 << QStringList{"2", "1", "-0,5"} << 1 << 1 << chordAt2 << chordAt2;
        const QString tangentAt1 = "x= 1    f(x)= 2";
        QTest::newRow("tangent page")
            << 1 << QStringList{"1", "1", "0,1"} << 1 << 1 << tangentAt1 << tangentAt1;
        const QString bisectionAt0 = "x= 0    f(x)= -0,6";
        QTest::newRow("bisection page")
            << 2 << QStringList{"0", "0", "0,1"} << 1 << 1 << bisectionAt0 << bisectionAt0;
    }

    // Rows while x <= end, x growing by repeated addition; the first row always.
    void rows() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(int, count);
        QFETCH(int, row);
        QFETCH(QString, rowStart);
        QFETCH(QString, lastStart);
        Form1->TabbedNotebook1->setCurrentIndex(page);
        QVERIFY(MakeTable(fields));
        const QStringList rows = Rows();
        QCOMPARE(rows.size(), count);
        QVERIFY2(rows[row - 1].startsWith(rowStart), qPrintable(rows[row - 1]));
        QVERIFY2(rows.last().startsWith(lastStart), qPrintable(rows.last()));
        QCOMPARE(Get_ab->result(), int(QDialog::Accepted));
        QVERIFY(rec.Dialogs.empty());
    }

    void badField_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("box");
        QTest::newRow("point in the step") << QStringList{"0", "1", "0.1"}
                                           << QString("'0.1' is not a valid floating point value.");
        QTest::newRow("start read first")
            << QStringList{"a", "b", "0,1"} << QString("'a' is not a valid floating point value.");
    }

    // A field that does not convert ends the action; the previous table stays.
    void badField() {
        QFETCH(QStringList, fields);
        QFETCH(QString, box);
        QVERIFY(MakeTable({"0", "0,2", "0,1"}));
        rec.Clear();
        QVERIFY(MakeTable(fields));
        QCOMPARE(rec.Texts(), QStringList{box});
        QCOMPARE(rec.Dialogs[0].Kind, DialogKind::DefaultErrorBox);
        QCOMPARE(Rows().size(), 3);
    }

    // The fields have no key filter: a typed point stays a point.
    void typedPointStays() {
        Get_ab->Edit3->clear();
        QTest::keyClicks(Get_ab->Edit3, "0.5");
        QCOMPARE(Get_ab->Edit3->text(), QString("0.5"));
    }

    void bounded_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("last");
        QTest::newRow("step 0") << QStringList{"0", "1", "0"} << 1 << kStepStuck;
        QTest::newRow("negative step") << QStringList{"0", "1", "-0,1"} << 1 << kStepStuck;
        QTest::newRow("step too small") << QStringList{"1", "2", "1E-20"} << 1 << kStepStuck;
        QTest::newRow("x stops growing at 2^53")
            << QStringList{"9007199254740990", "1E17", "1"} << 3 << kStepStuck;
        QTest::newRow("row limit") << QStringList{"0", "1000", "0,001"} << 100000 << kRowLimit;
        QTest::newRow("exactly the row limit, complete")
            << QStringList{"1", "100000", "1"} << 100000 << QString("x= 100000    f(x)= 100000");
    }

    // A table that could never end stops with a last line saying why.
    void bounded() {
        QFETCH(QStringList, fields);
        QFETCH(int, rows);
        QFETCH(QString, last);
        SetField(Form1->Edit3, "x");
        QVERIFY(MakeTable(fields));
        const QStringList lines = Rows();
        const bool complete = last.startsWith("x= ");
        QCOMPARE(lines.size(), rows + (complete ? 0 : 1));
        QCOMPARE(lines.last(), last);
        QVERIFY(rec.Dialogs.empty());
    }

    void fault_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("box");
        const QString zeroDivide = "Floating point division by zero.";
        QTest::newRow("early") << "1/(x-3)" << QStringList{"0", "5", "1"} << 3 << zeroDivide;
        QTest::newRow("after several batches")
            << "1/(x-5000)" << QStringList{"0", "10000", "1"} << 5000 << zeroDivide;
        QTest::newRow("x overflows") << "x" << QStringList{"1E308", "1E308", "1E308"} << 1
                                     << QString("Floating point overflow.");
    }

    // A fault ends the table; the rows written before it stay.
    void fault() {
        QFETCH(QString, function);
        QFETCH(QStringList, fields);
        QFETCH(int, rows);
        QFETCH(QString, box);
        SetField(Form1->Edit3, function);
        QVERIFY(MakeTable(fields));
        QCOMPARE(Rows().size(), rows);
        QCOMPARE(rec.Texts(), QStringList{box});
        QCOMPARE(rec.Dialogs[0].Kind, DialogKind::DefaultErrorBox);
    }

    // A malformed text: the evaluator's message once per row, and every row listed.
    void malformedText() {
        SetField(Form1->Edit3, "2 3");
        QVERIFY(MakeTable({"0", "0,2", "0,1"}));
        QCOMPARE(Rows().size(), 3);
        QCOMPARE(rec.Dialogs.size(), size_t(3));
        QCOMPARE(rec.Dialogs[0].Kind, DialogKind::ErrorDialog);
    }

    // A long table fills in batches while events are processed; a press of
    // "Найти" meanwhile does not start a second table inside the first.
    void longTableFillsInBatches() {
        SetField(Form1->Edit3, "x");
        QStringList seenWhileFilling;
        QVERIFY(MakeTable({"0", "99999", "1"}, [&] {
            QTimer::singleShot(0, Get_ab, [&] {
                seenWhileFilling = Rows();
                Get_ab->Button1->click();
            });
        }));
        QVERIFY2(seenWhileFilling.size() > 1 && seenWhileFilling.size() < 100000,
                 qPrintable(QString::number(seenWhileFilling.size())));
        QCOMPARE(seenWhileFilling.first(), QString("x= 0    f(x)= 0"));
        const QStringList rows = Rows();
        QCOMPARE(rows.size(), 100000);
        QCOMPARE(rows.first(), QString("x= 0    f(x)= 0"));
        QCOMPARE(rows.last(), QString("x= 99999    f(x)= 99999"));
    }

    // Every line can be read whole: the horizontal scroll bar reaches the end of
    // the widest line, wherever it stands in a long table (here from row 70 on,
    // and the closing note), and the line in view scrolls sideways to its end.
    void everyLineReadableWhole() {
        SetField(Form1->Edit3, "x^3-2*x^2+3*x-5");
        int reach = 0;
        int widest = 0;
        QString widestLine;
        ModalDriver driver([&](QWidget* window) {
            SetField(Get_ab->Edit1, "0");
            SetField(Get_ab->Edit2, "10");
            SetField(Get_ab->Edit3, "0,0001");
            QTest::mouseClick(Get_ab->Button1, Qt::LeftButton);
            TMemo* memo = Get_ab->Memo1;
            // The view lays the rows out and shows the last of them.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const QFontMetrics metrics(memo->font());
            for (const QString& line : Rows()) {
                const int width = metrics.horizontalAdvance(line);
                if (width > widest) {
                    widest = width;
                    widestLine = line;
                }
            }
            const int margin =
                memo->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, memo) + 1;
            reach = memo->horizontalScrollBar()->maximum() + memo->viewport()->width() - margin;
            CloseWindow(window);
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(driver.Ran() && !driver.TimedOut());
        QCOMPARE(Rows().last(), kRowLimit);
        QVERIFY(Rows().at(69).startsWith("x= 0,00690000000000001    f(x)= -4,979394891"));
        QVERIFY2(reach >= widest, qPrintable(QStringLiteral("%1 < %2: %3")
                                                 .arg(reach)
                                                 .arg(widest)
                                                 .arg(widestLine)));
    }

    // A wide line that has never been in view, nor is the last, is read whole
    // too: the scroll bar is sized by every line, not by the lines drawn so far
    // or the last one. Measured with the font of the table's own memo.
    void wideLineOutOfViewReadableWhole() {
        TMemo memo(nullptr, 0, 0, 313, 273);
        memo.setFont(Get_ab->Memo1->font());
        memo.show();
        const QStringList narrow(100, QStringLiteral("x= 0,0068    f(x)= -4,9"));
        const QString wide =
            QString("x= 0,00690000000000001    f(x)= -4,97939489149167 ").repeated(2);
        memo.AddLines(narrow + QStringList{wide} + narrow);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        // The view shows the last lines; the wide one was never drawn.
        const QRect wideRect = memo.visualRect(memo.model()->index(100, 0));
        QVERIFY(!memo.viewport()->rect().intersects(wideRect));
        const int margin = memo.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &memo) + 1;
        const int reach = memo.horizontalScrollBar()->maximum() + memo.viewport()->width() - margin;
        QVERIFY2(reach >= QFontMetrics(memo.font()).horizontalAdvance(wide),
                 qPrintable(QString::number(reach)));
    }

    // "OK" is the default button: Enter in a field closes the window with OK.
    void enterCloses() {
        ModalDriver driver([](QWidget*) { QTest::keyClick(Get_ab->Edit1, Qt::Key_Return); });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(driver.Ran() && !driver.TimedOut());
        QVERIFY(!Get_ab->isVisible());
        QCOMPARE(Get_ab->result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestTable)
#include "tst_table.moc"
