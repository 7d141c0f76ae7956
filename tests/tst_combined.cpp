// The combined method window, driven through the main window's solve request:
// two functions worked through by hand, every text of every step, with the
// tangent from either end; the sign check's refusal; a fault in a later step.

#include "mainwindow/MainWindow.h"
#include "record/SolutionRecords.h"
#include "stepwindows/CombinedWindow.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

namespace {

const QString kDash = QStringLiteral("  \u2014  ");
const QString kAbove2 = QStringLiteral("   >  2*\u20AC");
const QString kWithin2 = QStringLiteral("   <  2*\u20AC");
const QString kRefusal = QStringLiteral("Отрезок [a ; b] задан НЕПРАВИЛЬНО:\r- там корня нет;\r"
                                        "- на этом отрезке несколько корней.");

QString Shown(const TLabel* label) {
    return label->isHidden() ? QString() : label->text();
}

// What the combined window shows after a step, row by row; the end's rows
// are empty while hidden.
QStringList Look() {
    const TMetodKomb* w = MetodKomb;
    return {w->Label3->text(),
            w->Label4->text(),
            w->Label1->text() + w->Label2->text() + " = " + w->Label13->text() + " - " +
                w->Label6->text() + " / " + w->Label7->text(),
            "= " + w->Label16->text() + " - " + w->Label9->text() + " / " + w->Label10->text() +
                " = " + w->Label15->text(),
            w->Label29->text() + w->Label30->text() + " = " + w->Label31->text() + " / " +
                w->Label32->text(),
            "= " + w->Label35->text() + " / " + w->Label36->text(),
            "= " + w->Label39->text() + " / " + w->Label40->text() + " = " + w->Label42->text(),
            w->Label19->text(),
            w->Label18->text(),
            Shown(w->Label25) + Shown(w->Label27) + Shown(w->Label26)};
}

void SetCombinedPage(const QStringList& fields) {
    Form1->TabbedNotebook1->setCurrentIndex(5);
    const QList<TEdit*> page = PageFields(5);
    for (qsizetype i = 0; i < fields.size(); ++i)
        SetField(page[i], fields[i]);
}

} // namespace

class TestCombined : public ProgramTest {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();

  private slots:
    // Worked by hand, each value rounded to the shown places before it is used:
    // the page's defaults, f(x) = x³ − 2x² + 3x − 5 on [1,5; 2] with e 0,001
    // (four places), where f·f'' > 0 at b; and f(x) = x² − 2 on [-2; -1] with
    // e 0,01 (three places), where f·f'' > 0 at a.
    void workedExamples_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QList<QStringList>>("steps");
        QTest::newRow("defaults")
            << QStringList{"1,5", "2", "0,001", "x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"}
            << QList<QStringList>{
                   {"f(1,5) * f''(1,5) = -1,625  *  5 = -8,125   < 0 ",
                    "f(2) * f''(2) = 1  *  8 = 8   > 0 ", "b(1) = 2 - f(2) / f'(2)",
                    "= 2 - 1 / 7 = 1,8571", "a(1) = 1,5* f(2)  -  2* f(1,5) / f(2)  -  f(1,5)",
                    "= 1,5 * 1" + kDash + "2 * -1,625 / 1" + kDash + "-1,625",
                    "= 4,75 / 2,625 = 1,8095", "=>   [1,8095 ; 1,8571]",
                    "1,8095" + kDash + "1,8571 = 0,0476" + kAbove2, ""},
                   {"f(1,8095) * f''(1,8095) = -0,1953  *  6,857 = -1,3388   < 0 ",
                    "f(1,8571) * f''(1,8571) = 0,0785  *  7,1426 = 0,5604   > 0 ",
                    "b(2) = 1,8571 - f(1,8571) / f'(1,8571)",
                    "= 1,8571 - 0,0785 / 5,9181 = 1,8438",
                    "a(2) = 1,8095* f(1,8571)  -  1,8571* f(1,8095) / f(1,8571)  -  f(1,8095)",
                    "= 1,8095 * 0,0785" + kDash + "1,8571 * -0,1953 / 0,0785" + kDash +
                        "-0,1953",
                    "= 0,5047 / 0,2738 = 1,8433", "=>   [1,8433 ; 1,8438]",
                    "1,8433" + kDash + "1,8438 = 0,0005" + kWithin2,
                    "КОНЕЦ РЕШЕНИЯ !x = (a + b) / 2 = (1,8433  +  1,8438) / 2x = 1,8436"}};
        QTest::newRow("tangent from a")
            << QStringList{"-2", "-1", "0,01", "x*x-2", "2*x", "2"}
            << QList<QStringList>{
                   {"f(-2) * f''(-2) = 2  *  2 = 4   > 0 ", "f(-1) * f''(-1) = -1  *  2 = -2   < 0 ",
                    "a(1) = -2 - f(-2) / f'(-2)", "= -2 - 2 / -4 = -1,5",
                    "b(1) = -2* f(-1)  -  -1* f(-2) / f(-1)  -  f(-2)",
                    "= -2 * -1" + kDash + "-1 * 2 / -1" + kDash + "2", "= 4 / -3 = -1,333",
                    "=>   [-1,5 ; -1,333]", "-1,5" + kDash + "-1,333 = 0,167" + kAbove2, ""},
                   {"f(-1,5) * f''(-1,5) = 0,25  *  2 = 0,5   > 0 ",
                    "f(-1,333) * f''(-1,333) = -0,223  *  2 = -0,446   < 0 ",
                    "a(2) = -1,5 - f(-1,5) / f'(-1,5)", "= -1,5 - 0,25 / -3 = -1,417",
                    "b(2) = -1,5* f(-1,333)  -  -1,333* f(-1,5) / f(-1,333)  -  f(-1,5)",
                    "= -1,5 * -0,223" + kDash + "-1,333 * 0,25 / -0,223" + kDash + "0,25",
                    "= 0,668 / -0,473 = -1,412", "=>   [-1,417 ; -1,412]",
                    "-1,417" + kDash + "-1,412 = 0,005" + kWithin2,
                    // The mean -1,4145 is stored as -1,41449999…: it rounds up to -1,414.
                    "КОНЕЦ РЕШЕНИЯ !x = (a + b) / 2 = (-1,417  +  -1,412) / 2x = -1,414"}};
    }

    void workedExamples() {
        QFETCH(QStringList, fields);
        QFETCH(QList<QStringList>, steps);
        SetCombinedPage(fields);
        QList<QStringList> views;
        QList<bool> going;
        QVERIFY(SolveIn(MetodKomb, [&] {
            views << Look();
            going << MetodKomb->Button1->isEnabled();
            for (int i = 0; i < 20 && MetodKomb->Button1->isEnabled(); ++i) {
                QTest::mouseClick(MetodKomb->Button1, Qt::LeftButton);
                views << Look();
                going << MetodKomb->Button1->isEnabled();
            }
        }));
        QCOMPARE(views.size(), steps.size());
        for (qsizetype i = 0; i < views.size(); ++i) {
            QCOMPARE(views[i], steps[i]);
            QCOMPARE(going[i], i + 1 < views.size());
        }
        QCOMPARE(StepNo, int(steps.size()));
        QVERIFY(rec.Dialogs.empty());
    }

    // The record's iteration table holds each step's new ends, the end the
    // tangent came from and the width; the last step's graph the tangent, the
    // chord and the root.
    void recordAndGraph() {
        SetCombinedPage({"1,5", "2", "0,001", "x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"});
        QVERIFY(SolveIn(MetodKomb, [] {
            QTest::mouseClick(MetodKomb->Button1, Qt::LeftButton);
        }));
        const TSolutionRecord* record = SolutionRecordOf(MetodKomb);
        QVERIFY(record);
        QCOMPARE(record->Method, QString("Комбинированный метод"));
        QCOMPARE(record->Table.Rows,
                 (QList<QStringList>{{"1", "1,8095", "1,8571", "b", "0,0476"},
                                     {"2", "1,8433", "1,8438", "b", "0,0005"}}));
        QCOMPARE(record->Root, QString("x = 1,8436"));
        const TGraphPicture& graph = record->Steps.last().Graph;
        QCOMPARE(graph.Lines.size(), 1);
        QCOMPARE(graph.Lines[0].Name, QString("касательная"));
        QCOMPARE(graph.Paths.size(), 1);
        QCOMPARE(graph.Paths[0].Name, QString("хорда"));
        QCOMPARE(graph.Marks.last().Labels, QStringList{"x = 1,8436"});
    }

    // The same sign check as the chord page's, with its refusal: no window opens.
    void signRefusal() {
        SetCombinedPage({"0", "1", "0,001", "x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"});
        QVERIFY(!SolveIn(MetodKomb, [] {}));
        QCOMPARE(rec.Texts(), QStringList{kRefusal});
        QCOMPARE(rec.Dialogs[0].Kind, DialogKind::ErrorDialog);
        QCOMPARE(StepNo, 0);
        rec.Clear();
    }

    // f'' = 2 / (x − 1,5)² (the product before the quotient) faults at 1,5,
    // the end that step 1 leaves: step 2 ends at the test of b with the box, the window stays, and the next press repeats it as step 3.
    void faultInLaterStep() {
        SetCombinedPage({"1", "2", "0,001", "x*x-2", "2*x", "2/(x-1,5)*(x-1,5)"});
        QStringList first, failed;
        QStringList boxes;
        int repeated = 0;
        QVERIFY(SolveIn(MetodKomb, [&] {
            first = Look();
            QTest::mouseClick(MetodKomb->Button1, Qt::LeftButton);
            failed = Look();
            boxes = rec.Texts();
            QVERIFY(MetodKomb->Button1->isEnabled());
            QTest::mouseClick(MetodKomb->Button1, Qt::LeftButton);
            repeated = StepNo;
        }));
        QCOMPARE(first[7], QString("=>   [1,3333 ; 1,5]"));
        QCOMPARE(boxes, QStringList{"Floating point division by zero."});
        QCOMPARE(failed[0], QString("f(1,3333) * f''(1,3333) = -0,2223  *  71,9712 = -16   < 0 "));
        // The rest keeps what step 1 wrote.
        QCOMPARE(failed.mid(1), first.mid(1));
        QCOMPARE(repeated, 3);
        QCOMPARE(rec.Texts().size(), 2);
        rec.Clear();
    }
};

QTEST_MAIN(TestCombined)
#include "tst_combined.moc"
