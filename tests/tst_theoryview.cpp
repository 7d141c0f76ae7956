// The pages "Условия" and "Сходимость" beside the method windows, through the
// real windows: the chord defaults' conditions with the values worked out by
// hand, the convergence chart on a logarithmic axis, the keys that bring the
// pages on view, no work while typing, and the same solves leaving the same
// transcript with the pages on view and with the panel hidden.

#include "graph/GraphPanel.h"
#include "mainwindow/MainWindow.h"
#include "platform/Language.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Transcript.h"
#include "theoryview/TheoryViews.h"

#include <QChartView>
#include <QLogValueAxis>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QShortcut>
#include <QXYSeries>

namespace {

const QList<TStepForm*> Windows() {
    return {Form2, MetodKas, MetodKas2, MetodDel, MetodIter, MetodSek, MetodKomb};
}

TGraphPanel* PanelOf(const TForm* window) {
    return qobject_cast<TGraphPanel*>(window->SidePanel());
}

// Every panel with page `index` on view (0 the graph).
void ShowPage(int index) {
    for (TStepForm* window : Windows())
        PanelOf(window)->Tabs()->setCurrentIndex(index);
}

QString PageText(const QWidget* window, const char* name) {
    const auto* text = window->findChild<QPlainTextEdit*>(name);
    return text ? text->toPlainText() : QString();
}

// Solves on the page with `fields`, presses "Далее >>>" `presses` times in the
// steps window and runs `inside` there.
bool Solve(int page, const QStringList& fields, int presses,
           const std::function<void(QWidget*)>& inside) {
    const QList<TEdit*> edits = PageFields(page);
    for (qsizetype i = 0; i < fields.size(); ++i)
        SetField(edits[i], fields[i]);
    Form1->TabbedNotebook1->setCurrentIndex(page);
    return SolveInSteps([&](QWidget* window) {
        for (int i = 0; i < presses; ++i)
            if (auto* next = window->findChild<TButton*>(); next && next->isEnabled())
                QTest::mouseClick(next, Qt::LeftButton);
        QCoreApplication::processEvents();
        inside(window);
    });
}

// The words of the theory's pages of `window`'s panel, the texts on them
// aside: the tabs with their tips, the accessible names and the chart's legend.
QStringList PageWords(QWidget* window) {
    QTabWidget* tabs = PanelOf(qobject_cast<TForm*>(window))->Tabs();
    QStringList words;
    for (int i = 1; i < tabs->count(); ++i)
        words << tabs->tabText(i) << tabs->tabToolTip(i) << tabs->widget(i)->accessibleName();
    for (const char* name : {"conditionsText", "convergenceText", "convergenceChart"})
        if (const auto* control = window->findChild<QWidget*>(name))
            words << control->accessibleName();
    if (const auto* chart = window->findChild<QChartView*>("convergenceChart"))
        for (QAbstractSeries* series : chart->chart()->series())
            words << series->name();
    return words;
}

// The pages' texts and words of `window`, after page `page` was brought on view.
QStringList PagesShown(QWidget* window, int page) {
    PanelOf(qobject_cast<TForm*>(window))->Tabs()->setCurrentIndex(page);
    QCoreApplication::processEvents();
    return QStringList{PageText(window, "conditionsText"), PageText(window, "convergenceText")} +
           PageWords(window);
}

} // namespace

class TestTheoryView : public ProgramTest {
    Q_OBJECT
  private slots:
    void init() {
        ShowGraphs(true);
        ShowPage(0);
    }
    void cleanup() {
        ShowGraphs(true);
        ShowPage(0);
    }

    void pagesNamedAndPlain() {
        for (TStepForm* window : Windows()) {
            QTabWidget* tabs = PanelOf(window)->Tabs();
            QCOMPARE(tabs->count(), 3);
            QCOMPARE(tabs->tabText(1), QString("Условия"));
            QCOMPARE(tabs->tabText(2), QString("Сходимость"));
            for (int i = 0; i < 3; ++i) {
                QVERIFY(!tabs->widget(i)->objectName().isEmpty());
                QVERIFY(!tabs->widget(i)->accessibleName().isEmpty());
            }
            for (int key = 1; key <= 3; ++key)
                QVERIFY(window->findChild<QShortcut*>(QString("sidePageKeys%1").arg(key)));
        }
    }

    // The chord page's defaults, worked by hand: f' = 3x² − 4x + 3, m1 = 3,75 at 1,5,
    // M1 = 7 at 2, f'' = 6x − 4, M2 = 8 at 2, d = 2.
    void chordDefaultsConditions() {
        ShowPage(1);
        QString text;
        QVERIFY(Solve(0, {"1,5", "2", "0,001", "x^3-2*x^2+3*x-5"}, 1,
                      [&](QWidget* window) { text = PageText(window, "conditionsText"); }));
        for (const char* line :
             {"f'(x) = 3*x^2-4*x+3 (найдена программой)", "m1 = min|f'| ≈ 3,75 при x ≈ 1,5",
              "M1 = max|f'| ≈ 7 при x ≈ 2", "f''(x) = 6*x-4 (найдена программой)",
              "M2 = max|f''| ≈ 8 при x ≈ 2", "Неподвижный конец хорд d = 2",
              "Шаги программы держат неподвижным тот же конец 2.",
              "Шаг 2: x(2) = 1,8406", "|x(n) − ξ| ≤ (M1 − m1)/m1 · |x(n) − x(n−1)|"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), qPrintable(line + ("\n" + text)));
    }

    // The secant's and the combined method's defaults solved to the end, worked
    // by hand: the secant's bound |f(1,844)|/m1 = 0,0015476/3,75, no rounding
    // share; the combined method's tangent from 2 and its last bracket.
    void newMethodsConditions_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("lines");
        const QString cubic = "x^3-2*x^2+3*x-5";
        QTest::newRow("secant") << 4 << QStringList{"1,5", "2", "0,001", cubic}
                                << QStringList{"m1 = min|f'| ≈ 3,75 при x ≈ 1,5",
                                               "Оценка секущих |x(n) − ξ| ≤ |f(x(n))|/m1 верна",
                                               "Шаг 5: x(5) = 1,844",
                                               "|x(n) − ξ| ≤ |f(x(n))|/m1 = 0,0015476/3,75 = 0,000413"};
        QTest::newRow("combined")
            << 5 << QStringList{"1,5", "2", "0,001", cubic, "3*x^2-4*x+3", "6*x-4"}
            << QStringList{"f'(x) = 3*x^2-4*x+3 (как введена)",
                           "Касательная проводится из конца 2: f(2)·f''(2) = 1 · 8 = 8 > 0",
                           "f' и f'' сохраняют знак", "Шаг 2: x(2) = 1,8436",
                           "|x(n) − ξ| ≤ |b(n) − a(n)|/2 = 0,0005/2 = 0,000251"};
    }

    void newMethodsConditions() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, lines);
        ShowPage(1);
        QString text;
        QVERIFY(Solve(page, fields, 20,
                      [&](QWidget* window) { text = PageText(window, "conditionsText"); }));
        for (const QString& line : lines)
            QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
    }

    // The keys bring the hidden panel back with the page asked for.
    void keysShowThePage() {
        QVERIFY(Solve(2, {"0", "1", "0,001", "x*x-0,6"}, 0, [](QWidget* window) {
            ShowGraphs(false);
            QTest::keySequence(window, QKeySequence(Qt::CTRL | Qt::Key_2));
            QCoreApplication::processEvents();
            QVERIFY(PanelOf(MetodDel)->isVisible());
            QCOMPARE(PanelOf(MetodDel)->Tabs()->currentIndex(), 1);
            QVERIFY(PageText(window, "conditionsText").contains("n = 10."));
        }));
    }

    // The chart: the true error and the bound of every step, on a logarithmic axis.
    void convergenceChart() {
        ShowPage(2);
        QVERIFY(Solve(1, {"1,5", "2", "0,0000001", "x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"},
                      20, [](QWidget* window) {
                          const auto* chart = window->findChild<QChartView*>("convergenceChart");
                          QVERIFY(chart);
                          QVERIFY(!chart->chart()->axes(Qt::Vertical).isEmpty());
                          QVERIFY(qobject_cast<QLogValueAxis*>(
                              chart->chart()->axes(Qt::Vertical).first()));
                          QMap<QString, QList<QPointF>> series;
                          for (QAbstractSeries* s : chart->chart()->series())
                              series[s->name()] = qobject_cast<QXYSeries*>(s)->points();
                          QVERIFY(series.value("|x(n) − ξ|").size() >= 3);
                          QVERIFY(series.value("оценка").size() >= 2);
                          const QString text = PageText(window, "convergenceText");
                          QVERIFY2(text.contains("делением пополам"), qPrintable(text));
                          QVERIFY2(text.contains("; p = 2") || text.contains("; p = 1,9"),
                                   qPrintable(text));
                      }));
    }

    // Typing in a function field makes no theory: it is made only for a page on view.
    void typingWaitsForNothing() {
        ShowPage(1);
        const int before = TTheoryTrack::Made();
        Form1->TabbedNotebook1->setCurrentIndex(0);
        Form1->Edit3->setFocus();
        QTest::keyClicks(Form1->Edit3, "+x");
        QCoreApplication::processEvents();
        QCOMPARE(TTheoryTrack::Made(), before);
    }

    // Both pages of every method, open while the language changes: English with
    // no Russian letter, then the same Russian as before.
    void englishPages_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("conditions");
        const QString cubic = "x^3-2*x^2+3*x-5";
        QTest::newRow("chord") << 0 << QStringList{"1,5", "2", "0,001", cubic}
                               << "The fixed end of the chords is d = 2";
        QTest::newRow("tangent") << 1
                                 << QStringList{"1,5", "2", "0,001", cubic, "3*x^2-4*x+3", "6*x-4"}
                                 << "the convergence condition for x(0) holds";
        QTest::newRow("bisection")
            << 2 << QStringList{"0", "1", "0,001", "x*x-0,6"} << "A priori number of steps";
        QTest::newRow("iteration") << 3 << QStringList{"1", "0,001", "0,5*x+1"}
                                   << "q < 1: the iterations converge on this interval.";
        QTest::newRow("secant") << 4 << QStringList{"1,5", "2", "0,001", cubic}
                                << "The secant bound |x(n) − ξ| ≤ |f(x(n))|/m1 holds";
        QTest::newRow("combined") << 5
                                  << QStringList{"1,5", "2", "0,001", cubic, "3*x^2-4*x+3", "6*x-4"}
                                  << "The tangent is drawn from the end 2";
    }

    void englishPages() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(QString, conditions);
        QVERIFY(Solve(page, fields, 3, [&](QWidget* window) {
            PagesShown(window, 1);
            const QStringList russian = PagesShown(window, 2);
            QVERIFY(russian.join('\n').contains("оценка"));
            QStringList english;
            {
                RussianAfter guard;
                Speak("en");
                // The convergence page is on view and follows at once.
                english << PageText(window, "convergenceText") << PagesShown(window, 1);
            }
            const QString all = english.join('\n');
            QVERIFY2(!all.contains(CyrillicLetter), qPrintable(all));
            QVERIFY2(all.contains(conditions), qPrintable(all));
            for (const char* phrase : {"Conditions (Ctrl+2)", "Convergence (Ctrl+3)", "bound",
                                       "Chart of the errors by step", "found by bisection"})
                QVERIFY2(all.contains(phrase), qPrintable(phrase + ("\n" + all)));
            QVERIFY2(all.contains(QRegularExpression("\nStep (\\d+): x\\(\\1\\) = ")),
                     qPrintable(all));
            QCOMPARE(PagesShown(window, 2), russian);
        }));
    }

    // The same solves show, keep and ask exactly the same with the pages on
    // view and with the panel hidden.
    void identicalSolves() {
        std::vector<SolveCase> solves = StandardSolves();
        for (const SolveCase& solve : NewMethodSolves())
            solves.push_back(solve);
        ShowGraphs(false);
        const QStringList hidden = Transcript(solves);
        ShowGraphs(true);
        for (int page = 1; page <= 2; ++page) {
            ShowPage(page);
            const int before = TTheoryTrack::Made();
            const QStringList shown = Transcript(solves);
            QVERIFY(TTheoryTrack::Made() > before);
            QCOMPARE(shown.size(), hidden.size());
            for (qsizetype i = 0; i < shown.size(); ++i)
                QCOMPARE(shown[i], hidden[i]);
        }
    }
};

QTEST_MAIN(TestTheoryView)
#include "tst_theoryview.moc"
