// The secant method window, driven through the main window's solve request: two
// functions worked through by hand, every text of every step; a fault in a
// later step; a new request after an earlier solution.

#include "mainwindow/MainWindow.h"
#include "record/SolutionRecords.h"
#include "stepwindows/SecantWindow.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

namespace {

const QString kDash = QStringLiteral("  \u2014  ");
const QString kAbove = QStringLiteral("   >  \u20AC");
const QString kWithin = QStringLiteral("   <  \u20AC");

// What the secant window shows after a step, row by row.
struct View {
    int StepNo = 0;
    QStringList Rows; // the formula rows, the difference row, the end
    QString Root;
    bool CanGoOn = false;
    bool Shown = false;
};

QString Text(const TLabel* label) {
    return label->isHidden() ? QString() : label->text();
}

View Look() {
    const TMetodSek* w = MetodSek;
    View v;
    v.StepNo = StepNo;
    v.Rows = QStringList{
        "x" + w->Label2->text() + " = " + w->Label13->text() + " - " + w->Label4->text() + " / " +
            w->Label5->text(),
        "= " + w->Label16->text() + " - " + w->Label8->text() + " / " + w->Label10->text(),
        "= " + w->Label17->text() + " - " + w->Label12->text() + " / " + w->Label14->text() +
            " = " + w->Label15->text(),
        w->Label22->text() + w->Label20->text() + " " + w->Label18->text()};
    v.Root = Text(w->Label25).isEmpty() ? QString() : Text(w->Label26);
    v.CanGoOn = w->Button1->isEnabled();
    v.Shown = w->isVisible();
    return v;
}

void SetSecantPage(const QStringList& fields) {
    Form1->TabbedNotebook1->setCurrentIndex(4);
    const QList<TEdit*> page = PageFields(4);
    for (qsizetype i = 0; i < fields.size(); ++i)
        SetField(page[i], fields[i]);
}

// Solves and takes the view after the first step and after each press until the end.
QList<View> SolveToTheEnd(int limit = 20) {
    QList<View> views;
    SolveIn(MetodSek, [&] {
        views << Look();
        for (int i = 0; i < limit && MetodSek->Button1->isEnabled(); ++i) {
            QTest::mouseClick(MetodSek->Button1, Qt::LeftButton);
            views << Look();
        }
    });
    return views;
}

} // namespace

class TestSecant : public ProgramTest {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();

  private slots:
    // Worked by hand, each value rounded to the shown places before it is used:
    // the page's defaults, f(x) = x³ − 2x² + 3x − 5 from 1,5 and 2 with e 0,001
    // (four places), and f(x) = x² − 2 from 1 and 2 with e 0,01 (three places).
    void workedExamples_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QList<QStringList>>("steps");
        QTest::addColumn<QString>("root");
        QTest::newRow("defaults")
            << QStringList{"1,5", "2", "0,001", "x^3-2*x^2+3*x-5"}
            << QList<QStringList>{
                   {"x(2) = 2 - f(2) * (2  -  1,5) / f(2)  -  f(1,5)",
                    "= 2 - 1 * (2" + kDash + "1,5) / 1" + kDash + "-1,625",
                    "= 2 - 0,5 / 2,625 = 1,8095",
                    "(2)(1) 1,8095" + kDash + "2 = 0,1905" + kAbove},
                   {"x(3) = 1,8095 - f(1,8095) * (1,8095  -  2) / f(1,8095)  -  f(2)",
                    "= 1,8095 - -0,1953 * (1,8095" + kDash + "2) / -0,1953" + kDash + "1",
                    "= 1,8095 - 0,0372 / -1,1953 = 1,8406",
                    "(3)(2) 1,8406" + kDash + "1,8095 = 0,0311" + kAbove},
                   {"x(4) = 1,8406 - f(1,8406) * (1,8406  -  1,8095) / f(1,8406)  -  f(1,8095)",
                    "= 1,8406 - -0,0182 * (1,8406" + kDash + "1,8095) / -0,0182" + kDash +
                        "-0,1953",
                    "= 1,8406 - -0,0006 / 0,1771 = 1,844",
                    "(4)(3) 1,844" + kDash + "1,8406 = 0,0034" + kAbove},
                   // p = 0,0015·0,0034 rounds to 0: x(5) = x(4), the distance 0.
                   {"x(5) = 1,844 - f(1,844) * (1,844  -  1,8406) / f(1,844)  -  f(1,8406)",
                    "= 1,844 - 0,0015 * (1,844" + kDash + "1,8406) / 0,0015" + kDash +
                        "-0,0182",
                    "= 1,844 - 0 / 0,0197 = 1,844", "(5)(4) 1,844" + kDash + "1,844 = 0" + kWithin}}
            << "x = 1,844";
        QTest::newRow("x*x-2")
            << QStringList{"1", "2", "0,01", "x*x-2"}
            << QList<QStringList>{
                   {"x(2) = 2 - f(2) * (2  -  1) / f(2)  -  f(1)",
                    "= 2 - 2 * (2" + kDash + "1) / 2" + kDash + "-1", "= 2 - 2 / 3 = 1,333",
                    "(2)(1) 1,333" + kDash + "2 = 0,667" + kAbove},
                   {"x(3) = 1,333 - f(1,333) * (1,333  -  2) / f(1,333)  -  f(2)",
                    "= 1,333 - -0,223 * (1,333" + kDash + "2) / -0,223" + kDash + "2",
                    "= 1,333 - 0,149 / -2,223 = 1,4",
                    "(3)(2) 1,4" + kDash + "1,333 = 0,067" + kAbove},
                   {"x(4) = 1,4 - f(1,4) * (1,4  -  1,333) / f(1,4)  -  f(1,333)",
                    "= 1,4 - -0,04 * (1,4" + kDash + "1,333) / -0,04" + kDash + "-0,223",
                    "= 1,4 - -0,003 / 0,183 = 1,416",
                    "(4)(3) 1,416" + kDash + "1,4 = 0,016" + kAbove},
                   {"x(5) = 1,416 - f(1,416) * (1,416  -  1,4) / f(1,416)  -  f(1,4)",
                    "= 1,416 - 0,005 * (1,416" + kDash + "1,4) / 0,005" + kDash + "-0,04",
                    "= 1,416 - 0 / 0,045 = 1,416", "(5)(4) 1,416" + kDash + "1,416 = 0" + kWithin}}
            << "x = 1,416";
    }

    void workedExamples() {
        QFETCH(QStringList, fields);
        QFETCH(QList<QStringList>, steps);
        SetSecantPage(fields);
        const QList<View> views = SolveToTheEnd();
        QCOMPARE(views.size(), steps.size());
        for (qsizetype i = 0; i < views.size(); ++i) {
            QVERIFY(views[i].Shown);
            QCOMPARE(views[i].StepNo, i + 1);
            QCOMPARE(views[i].Rows, steps[i]);
            const bool last = i + 1 == views.size();
            QCOMPARE(views[i].CanGoOn, !last);
            if (!last)
                QCOMPARE(views[i].Root, QString());
        }
        QTEST(views.last().Root, "root");
        QVERIFY(rec.Dialogs.empty());
    }

    // The record's iteration table holds every x(n) with f there as the steps
    // showed them, and its last step's graph the secant with the root.
    void recordAndGraph() {
        SetSecantPage({"1,5", "2", "0,001", "x^3-2*x^2+3*x-5"});
        SolveToTheEnd();
        const TSolutionRecord* record = SolutionRecordOf(MetodSek);
        QVERIFY(record);
        QCOMPARE(record->Method, QString("Метод секущих"));
        QCOMPARE(record->Table.Rows, (QList<QStringList>{{"0", "1,5", "-1,625", ""},
                                                         {"1", "2", "1", ""},
                                                         {"2", "1,8095", "-0,1953", "0,1905"},
                                                         {"3", "1,8406", "-0,0182", "0,0311"},
                                                         {"4", "1,844", "0,0015", "0,0034"},
                                                         {"5", "1,844", "", "0"}}));
        QCOMPARE(record->Root, QString("x = 1,844"));
        const TGraphPicture& graph = record->Steps.last().Graph;
        QCOMPARE(graph.Lines.size(), 1);
        QCOMPARE(graph.Lines[0].Name, QString("секущая"));
        QCOMPARE(graph.Marks.last().Labels, QStringList{"x = 1,844"});
    }

    // Step 1 jumps left of 0; step 2 takes lg there: the box, the window stays
    // with what step 2 wrote before the fault, and the next press repeats it
    // as step 3.
    void faultInLaterStep() {
        SetSecantPage({"2", "10", "0,001", "lg(x)"});
        View first, failed;
        QStringList boxes;
        int repeated = 0;
        QVERIFY(SolveIn(MetodSek, [&] {
            first = Look();
            QTest::mouseClick(MetodSek->Button1, Qt::LeftButton);
            failed = Look();
            boxes = rec.Texts();
            QTest::mouseClick(MetodSek->Button1, Qt::LeftButton);
            repeated = StepNo;
        }));
        QCOMPARE(first.Rows[2], QString("= 10 - 8 / 0,699 = -1,4449"));
        QCOMPARE(boxes, QStringList{"Invalid floating point operation."});
        QVERIFY(failed.Shown && failed.CanGoOn);
        QCOMPARE(failed.Rows[0],
                 QString("x(3) = -1,4449 - f(-1,4449) * (-1,4449  -  10) / f(-1,4449)  -  f(10)"));
        // What comes after the values keeps the first step's texts.
        QCOMPARE(failed.Rows.mid(1), first.Rows.mid(1));
        QCOMPARE(repeated, 3);
        QCOMPARE(rec.Texts().size(), 2);
        rec.Clear();
    }
};

QTEST_MAIN(TestSecant)
#include "tst_secant.moc"
