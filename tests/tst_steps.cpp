// "Решить до конца" and "< Назад" in the four step windows, through the real
// windows: a step taken back and taken again leaves the same transcript as the
// step alone, the record and the graph go back with the window, and solving to
// the end gives what pressing "Далее >>>" to the end gives.

#include "graph/GraphPanel.h"
#include "graph/GraphView.h"
#include "mainwindow/MainWindow.h"
#include "record/SolutionRecords.h"
#include "record/SolutionTexts.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Transcript.h"

#include <QAbstractSeries>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QXYSeries>
#include <QtTest>

namespace {

TStepForm* StepsWindow(QWidget* window) {
    return qobject_cast<TStepForm*>(window);
}

QAbstractButton* NextOf(const TStepForm* window) {
    return window->findChild<TButton*>();
}

// The graph beside `window` once it has caught up: its note, its labels and
// every series with its points.
QStringList GraphState(const TStepForm* window) {
    auto* panel = qobject_cast<TGraphPanel*>(window->SidePanel());
    const QDeadlineTimer deadline(5000);
    while (panel->isVisible() && !panel->UpToDate() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    const TGraphView* view = panel->View();
    QStringList state{view->Note(), view->ShownLabels().join('|')};
    for (const QAbstractSeries* series : view->chart()->series()) {
        QString line = series->name();
        if (const auto* xy = qobject_cast<const QXYSeries*>(series))
            for (const QPointF& point : xy->points())
                line += QStringLiteral(" %1,%2").arg(point.x(), 0, 'g', 17).arg(point.y(), 0, 'g', 17);
        // The view keeps series it no longer needs, empty and without a name.
        if (!line.isEmpty())
            state << line;
    }
    return state;
}

// Everything a step may change: the transcript's entry, the record (as text
// and as its table) and the graph.
struct State {
    QStringList Entry;
    QString Record;
    QStringList Graph;
};

State Now(const TStepForm* window, const QString& moment) {
    const TSolutionRecord* record = SolutionRecordOf(window);
    return {TranscriptEntry(moment),
            PlainText(*record) + Csv(record->Table.Columns, record->Table.Rows),
            GraphState(window)};
}

QStringList WithoutDialogs(QStringList entry) {
    entry.removeIf([](const QString& line) { return line.startsWith("dialog "); });
    return entry;
}

void SetPage(int page, const QStringList& fields) {
    const QList<TEdit*> edits = PageFields(page);
    for (qsizetype i = 0; i < edits.size() && i < fields.size(); ++i)
        SetField(edits[i], fields[i]);
    Form1->TabbedNotebook1->setCurrentIndex(page);
}

// The solves of the transcript that open a step window, with a step limit.
void AddSolves() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("presses");
    for (const SolveCase& solve : StandardSolves())
        // A fault in the first chord step comes before its window opens.
        if (solve.Name != "chord fault in step 1")
            QTest::newRow(qPrintable(solve.Name)) << solve.Page << solve.Fields << solve.Presses;
}

} // namespace

class TestSteps : public ProgramTest {
    Q_OBJECT

  private slots:
    void buttonsInTheStrip_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("keys");
        for (QWidget* window : QList<QWidget*>{Form2, MetodKas2, MetodDel, MetodIter}) {
            const char* title = window->metaObject()->className();
            QTest::addRow("%s solve to end", title)
                << window << "solveToEnd" << QKeySequence(Qt::CTRL | Qt::Key_End);
            QTest::addRow("%s back", title)
                << window << "stepBack" << QKeySequence(Qt::CTRL | Qt::Key_Z);
        }
    }

    // Both buttons stand in the strip, named, with their keys, and leave Enter
    // to "Далее >>>"; the tangent method's first window has no steps to take.
    void buttonsInTheStrip() {
        QFETCH(QWidget*, window);
        QFETCH(QString, name);
        QFETCH(QKeySequence, keys);
        const auto* button = window->findChild<QPushButton*>(name);
        QVERIFY(button);
        QCOMPARE(button->parentWidget(), static_cast<TForm*>(window)->Strip());
        QVERIFY(!button->accessibleName().isEmpty());
        QCOMPARE(button->shortcut(), keys);
        QVERIFY(!button->autoDefault());
        QVERIFY(!MetodKas->findChild<QPushButton*>(name));
    }

    void backThenNextRepeatsTheStep_data() { AddSolves(); }

    // Each step taken back shows what stood before it, record and graph
    // included; taken again, it shows what it showed the first time, its
    // dialogs too. The step that opens the solution cannot be taken back.
    void backThenNextRepeatsTheStep() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(int, presses);
        SetPage(page, fields);
        QList<State> forward;
        QList<State> again;
        QList<State> back;
        bool backOffAtStart = false;
        bool backOffAtEnd = false;
        const bool ran = SolveInSteps([&](QWidget* opened) {
            TStepForm* window = StepsWindow(opened);
            QAbstractButton* next = NextOf(window);
            QAbstractButton* stepBack = window->StepBackButton();
            backOffAtStart = !stepBack->isEnabled();
            forward << Now(window, "step");
            for (int i = 0; i < presses && next->isEnabled(); ++i) {
                QTest::mouseClick(next, Qt::LeftButton);
                forward << Now(window, "step");
            }
            for (qsizetype i = 1; i < forward.size(); ++i) {
                QTest::mouseClick(stepBack, Qt::LeftButton);
                back.prepend(Now(window, "step"));
            }
            backOffAtEnd = !stepBack->isEnabled();
            again << forward.front();
            for (qsizetype i = 1; i < forward.size(); ++i) {
                QTest::mouseClick(next, Qt::LeftButton);
                again << Now(window, "step");
            }
        });
        QVERIFY(ran);
        QVERIFY(forward.size() > 1);
        QVERIFY(backOffAtStart);
        QVERIFY(backOffAtEnd);
        for (qsizetype i = 0; i < back.size(); ++i) {
            QCOMPARE(WithoutDialogs(back[i].Entry), WithoutDialogs(forward[i].Entry));
            QCOMPARE(back[i].Record, forward[i].Record);
            QCOMPARE(back[i].Graph, forward[i].Graph);
        }
        for (qsizetype i = 0; i < forward.size(); ++i) {
            QCOMPARE(again[i].Entry, forward[i].Entry);
            QCOMPARE(again[i].Record, forward[i].Record);
            QCOMPARE(again[i].Graph, forward[i].Graph);
        }
    }

    void enterPastTheEndDoesNothing_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        // The solves that end: after a fault "Далее >>>" stays enabled and repeats the step.
        for (const std::vector<SolveCase>& solves : {StandardSolves(), NewMethodSolves()})
            for (const SolveCase& solve : solves)
                if (solve.Name.endsWith("defaults"))
                    QTest::newRow(qPrintable(solve.Name)) << solve.Page << solve.Fields;
    }

    // Enter pressed on and on with the focus on "Далее >>>" solves to the end
    // and then does nothing: the focus never passes to "< Назад".
    void enterPastTheEndDoesNothing() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        SetPage(page, fields);
        const auto enter = [] {
            QWidget* focused = QApplication::focusWidget();
            QTest::keyClick(focused ? focused : QApplication::activeWindow(), Qt::Key_Return);
        };
        QVERIFY(SolveInSteps([&](QWidget* opened) {
            TStepForm* window = StepsWindow(opened);
            QAbstractButton* next = NextOf(window);
            next->setFocus();
            for (int i = 0; i < 100 && next->isEnabled(); ++i)
                enter();
            const QStringList end = WithoutDialogs(TranscriptEntry("end"));
            for (int i = 0; i < 3; ++i)
                enter();
            QVERIFY(!window->StepBackButton()->hasFocus());
            QCOMPARE(WithoutDialogs(TranscriptEntry("end")), end);
        }));
        DialogRecorder::Instance().Clear();
    }

    void solveToEndIsNextUntilTheEnd_data() { AddSolves(); }

    // "Решить до конца" shows what pressing "Далее >>>" shows when pressed
    // until it is disabled or until a step shows a dialog, that dialog once.
    void solveToEndIsNextUntilTheEnd() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        SetPage(page, fields);
        State pressed;
        State solved;
        const bool pressedRan = SolveInSteps([&](QWidget* opened) {
            TStepForm* window = StepsWindow(opened);
            TranscriptEntry("opened");
            QAbstractButton* next = NextOf(window);
            for (int i = 0; i < TStepForm::MaxStepsAtOnce && next->isEnabled(); ++i) {
                QTest::mouseClick(next, Qt::LeftButton);
                if (!DialogRecorder::Instance().Dialogs.empty())
                    break;
            }
            pressed = Now(window, "end");
        });
        const bool solvedRan = SolveInSteps([&](QWidget* opened) {
            TStepForm* window = StepsWindow(opened);
            TranscriptEntry("opened");
            QTest::mouseClick(window->SolveToEndButton(), Qt::LeftButton);
            QVERIFY(window->StopNote()->isHidden());
            QCOMPARE(window->SolveToEndButton()->isEnabled(), NextOf(window)->isEnabled());
            solved = Now(window, "end");
        });
        QVERIFY(pressedRan && solvedRan);
        QCOMPARE(solved.Entry, pressed.Entry);
        QCOMPARE(solved.Record, pressed.Record);
        QCOMPARE(solved.Graph, pressed.Graph);
        DialogRecorder::Instance().Clear();
    }

    // An iteration that never ends stops after MaxStepsAtOnce steps with a note;
    // the keys solve on and take a step back, which hides the note.
    void solveToEndStopsADivergingIteration() {
        SetPage(3, {"0", "0,001", "x+1"});
        int afterFirst = 0;
        int afterSecond = 0;
        bool noted = false;
        bool nextOn = false;
        bool noteAfterBack = true;
        int afterBack = 0;
        bool keysWorked = false;
        const bool ran = SolveInSteps([&](QWidget* opened) {
            TStepForm* window = StepsWindow(opened);
            QTest::mouseClick(window->SolveToEndButton(), Qt::LeftButton);
            afterFirst = StepNo;
            noted = window->StopNote()->isVisibleTo(window);
            nextOn = NextOf(window)->isEnabled() && window->SolveToEndButton()->isEnabled();
            // A button's keys click it a moment later, as a press would.
            QTest::keyClick(window, Qt::Key_End, Qt::ControlModifier);
            keysWorked = QTest::qWaitFor([&] { return StepNo != afterFirst; });
            afterSecond = StepNo;
            QTest::keyClick(window, Qt::Key_Z, Qt::ControlModifier);
            keysWorked = keysWorked && QTest::qWaitFor([&] { return StepNo != afterSecond; });
            afterBack = StepNo;
            noteAfterBack = window->StopNote()->isVisibleTo(window);
        });
        QVERIFY(ran);
        QVERIFY(keysWorked);
        QCOMPARE(afterFirst, 1 + TStepForm::MaxStepsAtOnce);
        QVERIFY(noted);
        QVERIFY(nextOn);
        QCOMPARE(afterSecond, 1 + 2 * TStepForm::MaxStepsAtOnce);
        QCOMPARE(afterBack, 2 * TStepForm::MaxStepsAtOnce);
        QVERIFY(!noteAfterBack);
        QCOMPARE(ValA, double(afterBack));
    }

    // A window that grows with its rows stays on the screen: moved aside, it
    // comes back as far as it grew past the edge (here the numbers of a
    // diverging iteration widen the rows to the whole screen).
    void growingWindowStaysOnScreen() {
        const bool graphs = GraphsShown();
        ShowGraphs(false);
        SetPage(3, {"2", "0,001", "2*x"});
        QRect room;
        QRect before;
        QRect after;
        QVERIFY(SolveInSteps([&](QWidget* opened) {
            TStepForm* window = StepsWindow(opened);
            room = window->screen()->availableGeometry();
            // Aside, with room to the screen's edge.
            window->move(room.right() - window->frameGeometry().width() - 10, room.top() + 20);
            before = window->frameGeometry();
            QTest::mouseClick(window->SolveToEndButton(), Qt::LeftButton);
            QCoreApplication::processEvents();
            after = window->frameGeometry();
        }));
        ShowGraphs(graphs);
        QVERIFY2(room.contains(before), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(before.x())
                                                       .arg(before.y())
                                                       .arg(before.width())
                                                       .arg(before.height())));
        QVERIFY(after.width() > before.width());
        QVERIFY2(room.contains(after), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                      .arg(after.x())
                                                      .arg(after.y())
                                                      .arg(after.width())
                                                      .arg(after.height())));
    }

    // A new solution forgets the steps of the last one.
    void newSolutionClearsTheSteps() {
        SetPage(2, {"0", "1", "0,001", "x*x-0,6"});
        int kept = 0;
        QVERIFY(SolveInSteps([&](QWidget* opened) {
            QTest::mouseClick(NextOf(StepsWindow(opened)), Qt::LeftButton);
            QTest::mouseClick(NextOf(StepsWindow(opened)), Qt::LeftButton);
            kept = StepsWindow(opened)->StepsBack();
        }));
        QCOMPARE(kept, 2);
        bool backOn = true;
        QVERIFY(SolveInSteps([&](QWidget* opened) {
            kept = StepsWindow(opened)->StepsBack();
            backOn = StepsWindow(opened)->StepBackButton()->isEnabled();
        }));
        QCOMPARE(kept, 0);
        QVERIFY(!backOn);
    }
};

QTEST_MAIN(TestSteps)
#include "tst_steps.moc"
