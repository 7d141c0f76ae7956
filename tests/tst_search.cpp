// The interval search through the real windows: the walk on each page, its
// faults, the walks that would never end, and "Далее >>>".

#include "aids/IntervalSearchWindow.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/BisectionWindow.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

namespace {

const QString kNotFound = "Интервал, на концах которого f(x) меняет знак, не найден.";

// The interval fields of all pages.
QList<TEdit*> IntervalFields() {
    return {Form1->Edit1, Form1->Edit2,  Form1->Edit11, Form1->Edit12,
            Form1->Edit9, Form1->Edit10, Form1->Edit16};
}

QStringList Texts(const QList<TEdit*>& fields) {
    QStringList texts;
    for (const TEdit* field : fields)
        texts << field->text();
    return texts;
}

// Opens the search from the main window and closes it with its close box once
// the search has run.
bool RunSearch() {
    ModalDriver driver([](QWidget* window) { CloseWindow(window); });
    QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
    return driver.Ran() && !driver.TimedOut() && !SetAB->isVisible();
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();
    QList<TEdit*> touched;
    QStringList saved;

  private slots:
    void initTestCase() {
        EnsureProgram();
        touched = IntervalFields() +
                  QList<TEdit*>{Form1->Edit3, Form1->Edit7, Form1->Edit15, Form1->Edit18};
    }

    void init() {
        saved = Texts(touched);
        rec.Clear();
    }

    void cleanup() {
        for (qsizetype i = 0; i < touched.size(); ++i)
            SetField(touched[i], saved[i]);
        Form1->TabbedNotebook1->setCurrentIndex(0);
    }

    void defaultPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("memo");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("chord") << 0 << QStringList{"f(0) = -5", "f(1) = -3",      "f(1,5) = -1,63",
                                                   "f(1) = -3", "f(1,5) = -1,63", "f(2) = 1"}
                               << "[ 1,5 ; 2 ]" << QStringList{"1,5", "2", "9", "9", "9", "9", "9"};
        QTest::newRow("tangent") << 1 << QStringList{"f(1) = 2", "f(2) = -0,7"} << "[ 1 ; 2 ]"
                                 << QStringList{"9", "9", "1", "2", "9", "9", "9"};
        QTest::newRow("bisection") << 2 << QStringList{"f(0) = -0,6", "f(1) = 0,4"} << "[ 0 ; 1 ]"
                                   << QStringList{"9", "9", "9", "9", "0", "1", "9"};
        QTest::newRow("iteration") << 3 << QStringList{"f(1) = 0,73", "f(2) = -0,18"} << "[ 1 ; 2 ]"
                                   << QStringList{"9", "9", "9", "9", "9", "9", "1"};
    }

    // Each page searches its own function and fills only its own fields.
    void defaultPages() {
        QFETCH(int, page);
        QFETCH(QStringList, memo);
        QFETCH(QString, label);
        QFETCH(QStringList, fields);
        Form1->TabbedNotebook1->setCurrentIndex(page);
        for (TEdit* field : IntervalFields())
            SetField(field, "9");
        Digits = 5;
        QVERIFY(RunSearch());
        QCOMPARE(SetAB->Memo1->Lines(), memo);
        QCOMPARE(SetAB->Label2->text(), label);
        QCOMPARE(Texts(IntervalFields()), fields);
        QCOMPARE(int(Digits), 1);
        QVERIFY(rec.Dialogs.empty());
    }

    // A walk to the left ends with a above b; the ends are written in ascending order.
    void walkToTheLeft() {
        SetField(Form1->Edit3, "x+2,2");
        QVERIFY(RunSearch());
        const QStringList memo = SetAB->Memo1->Lines();
        QCOMPARE(memo.size(), 12);
        QCOMPARE(memo.mid(10), (QStringList{"f(-2) = 0,2", "f(-2,5) = -0,3"}));
        QCOMPARE(SetAB->Label2->text(), QString("[ -2,5 ; -2 ]"));
        QCOMPARE(Form1->Edit1->text(), QString("-2,5"));
        QCOMPARE(Form1->Edit2->text(), QString("-2"));
    }

    void faults_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("box");
        QTest::newRow("first start point") << "1/x" << 0 << "Floating point division by zero.";
        QTest::newRow("sixth round") << "lg(x+1,2)+5" << 10 << "Invalid floating point operation.";
    }

    // A fault ends the search: the rounds done stay listed, nothing else changes.
    void faults() {
        QFETCH(QString, function);
        QFETCH(int, lines);
        QFETCH(QString, box);
        SetAB->Memo1->AddLine("old");
        const QString label = SetAB->Label2->text();
        SetField(Form1->Edit3, function);
        const QStringList fields = Texts(IntervalFields());
        QVERIFY(RunSearch());
        QCOMPARE(SetAB->Memo1->Lines().size(), lines);
        QCOMPARE(rec.Texts(), QStringList{box});
        QCOMPARE(rec.Dialogs[0].Kind, DialogKind::DefaultErrorBox);
        QCOMPARE(SetAB->Label2->text(), label);
        QCOMPARE(Texts(IntervalFields()), fields);
    }

    void neverEnding_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("no sign change, pair repeats") << "x*x+1" << 2 << QStringList();
        QTest::newRow("root at a multiple of 0,5") << "x-2" << 3 << QStringList();
        QTest::newRow("decreasing") << "0-x-5" << 2 << QStringList();
        QTest::newRow("equal values") << "x-x+1" << 1 << QStringList();
        QTest::newRow("root too far away") << "x+1000" << -1 << QStringList();
        const QString crooked = "Выражение КРИВОЕ. Перепиши!";
        QTest::newRow("malformed text") << "2 3" << 1 << QStringList{crooked, crooked};
    }

    // A walk that cannot reach a sign change stops with one line; the label and
    // the fields keep their texts. rounds -1: stopped by the round limit.
    void neverEnding() {
        QFETCH(QString, function);
        QFETCH(int, rounds);
        QFETCH(QStringList, boxes);
        const QString label = SetAB->Label2->text();
        SetField(Form1->Edit3, function);
        const QStringList fields = Texts(IntervalFields());
        QVERIFY(RunSearch());
        const QStringList memo = SetAB->Memo1->Lines();
        if (rounds >= 0)
            QCOMPARE(memo.size(), 2 * rounds + 1);
        else
            QVERIFY(memo.size() > 100);
        QCOMPARE(memo.last(), kNotFound);
        QCOMPARE(rec.Texts(), boxes);
        QCOMPARE(SetAB->Label2->text(), label);
        QCOMPARE(Texts(IntervalFields()), fields);
    }

    // "Далее >>>" makes the solve request: the method window opens over the
    // search window, which goes away once the method window is closed.
    void nextSolves() {
        Form1->TabbedNotebook1->setCurrentIndex(2);
        SetField(Form1->Edit9, "5");
        SetField(Form1->Edit10, "6");
        QWidget* method = nullptr;
        bool searchUnder = false;
        bool innerRan = false;
        ModalDriver outer([&](QWidget*) {
            ModalDriver inner([&](QWidget* window) {
                method = window;
                searchUnder = SetAB->isVisible();
                CloseWindow(window);
            });
            QTest::mouseClick(SetAB->Button1, Qt::LeftButton);
            innerRan = inner.Ran() && !inner.TimedOut();
        });
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        QVERIFY(outer.Ran() && !outer.TimedOut());
        QVERIFY(innerRan);
        QCOMPARE(method, static_cast<QWidget*>(MetodDel));
        QVERIFY(searchUnder);
        QVERIFY(!SetAB->isVisible());
        QCOMPARE(Form1->Edit9->text(), QString("0"));
        QCOMPARE(Form1->Edit10->text(), QString("1"));
        // The solve request has read the tolerance again.
        QCOMPARE(int(Digits), 3);
    }
};

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
