// The graph beside the method windows, through the real windows: the geometry
// of each method step by step, gaps where f cannot be computed, a note for a
// text the evaluator refuses, the same solves with the graph shown and hidden,
// the choice remembered, zoom and fit, and saving as PNG and SVG.

#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "graph/GraphPanel.h"
#include "graph/GraphView.h"
#include "graph/MethodGraphs.h"
#include "mainwindow/MainWindow.h"
#include "platform/Language.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Transcript.h"
#include "texts/NumberTexts.h"

#include <QAction>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QContextMenuEvent>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLineSeries>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QXYSeries>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

TGraphPanel* PanelOf(const TForm* window) {
    return qobject_cast<TGraphPanel*>(window->SidePanel());
}

TGraphView* ViewOf(const TForm* window) {
    return PanelOf(window)->View();
}

// Lets the graph of `window` catch up with what the window shows.
void Settle(const QWidget* window) {
    const TGraphPanel* panel = PanelOf(qobject_cast<const TForm*>(window));
    const QDeadlineTimer deadline(5000);
    while (panel->isVisible() && !panel->UpToDate() && !deadline.hasExpired())
        QCoreApplication::processEvents();
}

// The points of every series named `name`; of an area, its upper edge.
QList<QList<QPointF>> Series(const TGraphView* view, const QString& name) {
    QList<QList<QPointF>> found;
    for (QAbstractSeries* series : view->chart()->series()) {
        if (series->name() != name)
            continue;
        if (const auto* xy = qobject_cast<QXYSeries*>(series))
            found << xy->points();
        else if (const auto* area = qobject_cast<QAreaSeries*>(series))
            found << area->upperSeries()->points();
    }
    return found;
}

// The x range of a band.
std::pair<double, double> BandOf(const TGraphView* view, const QString& name) {
    const QList<QList<QPointF>> bands = Series(view, name);
    if (bands.size() != 1 || bands.front().size() != 2)
        return {0, 0};
    return {bands.front()[0].x(), bands.front()[1].x()};
}

QCategoryAxis* Axis(const TGraphView* view, Qt::Orientation orientation) {
    return qobject_cast<QCategoryAxis*>(view->chart()->axes(orientation).value(0));
}

double Shown(const QLabel* label) {
    return ConvertNumber(label->text().toStdString());
}

// Solves on `page` with its fields set to `fields` and runs `inside` in the
// method's window once its first step has run; on the tangent page `first`
// runs in the first window before it leads on to the steps window.
bool SolveOn(int page, const QStringList& fields, const std::function<void(TForm*)>& inside,
             const std::function<void()>& first = {}) {
    const QList<TEdit*> edits = PageFields(page);
    for (qsizetype i = 0; i < fields.size(); ++i)
        SetField(edits[i], fields[i]);
    Form1->TabbedNotebook1->setCurrentIndex(page);
    bool ran = false;
    ModalDriver driver([&](QWidget* window) {
        if (window == MetodKas) {
            Settle(MetodKas);
            if (first)
                first();
            ModalDriver steps([&](QWidget* stepsWindow) {
                ran = stepsWindow == MetodKas2;
                Settle(MetodKas2);
                if (ran)
                    inside(MetodKas2);
                CloseWindow(stepsWindow);
            });
            QTest::mouseClick(MetodKas->OKBtn, Qt::LeftButton);
        } else if (auto* form = qobject_cast<TForm*>(window)) {
            ran = true;
            Settle(form);
            inside(form);
        }
        CloseWindow(window);
    });
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    return ran && !driver.TimedOut();
}

// Every word of a window's graph: its panel, button, tab and menu, the names
// in its legend and its note.
QStringList GraphWords(const TForm* window) {
    TGraphPanel* panel = PanelOf(window);
    TGraphView* view = panel->View();
    QStringList words{panel->accessibleName(),    panel->Tabs()->accessibleName(),
                      panel->Tabs()->tabText(0),  panel->Button()->text(),
                      panel->Button()->toolTip(), panel->Button()->accessibleName(),
                      view->accessibleName(),     view->Note()};
    for (const QWidget* child : view->findChildren<QWidget*>())
        words << child->accessibleName();
    for (const QAction* action : view->findChildren<QAction*>())
        words << action->text();
    for (const QAbstractSeries* series : view->chart()->series())
        words << series->name();
    return words;
}

// Presses "Далее >>>" once.
void Press(QAbstractButton* next) {
    QTest::mouseClick(next, Qt::LeftButton);
    Settle(next->window());
}

void PressToTheEnd(QAbstractButton* next) {
    PressUntilDisabled(next);
    Settle(next->window());
}

const QStringList ChordDefaults{"1,5", "2", "0,001", "x^3-2*x^2+3*x-5"};
const QStringList TangentDefaults{"1,5",           "2", "0,001", "lg(x)-x*x+3", "ln(10)/x-2*x",
                                  "0-ln(10)/x*x-2"};
const QStringList BisectionDefaults{"0", "1", "0,001", "x*x-0,6"};
const QStringList IterationDefaults{"2", "0,001", "(lg(x)+3)^(1/2)"};

// Sends one notch of the mouse wheel at the centre of the plot.
void Wheel(TGraphView* view, int notches) {
    const QPointF at =
        view->mapFromScene(view->chart()->mapToScene(view->chart()->plotArea().center()));
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &event);
}

// Sends `notches` notches of the mouse wheel at `at` in the view.
void WheelAt(TGraphView* view, QPointF at, int notches) {
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &event);
    // The axes' labels take their room, and the view follows.
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// Where a point of the plane is in the view.
QPointF PlaceOf(const TGraphView* view, QPointF value) {
    return view->viewportTransform().map(
        view->chart()->mapToScene(view->chart()->mapToPosition(value)));
}

// What is wrong with the ticks: two alike, one not in the program's number
// style, a label cut short, hidden or sticking out of the view.
QStringList TickFaults(const TGraphView* view) {
    QStringList faults;
    QStringList ticks;
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const QStringList labels =
            qobject_cast<QCategoryAxis*>(view->chart()->axes(orientation).value(0))
                ->categoriesLabels();
        if (labels.isEmpty())
            faults << "no ticks";
        for (qsizetype i = 0; i < labels.size(); ++i) {
            if (i > 0 && labels[i] == labels[i - 1])
                faults << "alike: " + labels[i];
            if (QString::fromStdString(GeneralNumberText(ConvertNumber(labels[i].toStdString()))) !=
                labels[i])
                faults << "style: " + labels[i];
        }
        ticks << labels;
    }
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    QStringList seen;
    for (const QGraphicsItem* item : view->scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (!text || !text->isVisible())
            continue;
        const QString plain = text->toPlainText();
        if (plain.endsWith("...") && std::any_of(ticks.begin(), ticks.end(), [&](const QString& t) {
                return t.startsWith(plain.chopped(3));
            }))
            faults << "cut: " + plain;
        if (!ticks.contains(plain))
            continue;
        seen << plain;
        if (!shown.contains(text->sceneBoundingRect()))
            faults << "sticks out: " + plain;
    }
    for (const QString& tick : ticks)
        if (!seen.contains(tick))
            faults << "hidden: " + tick;
    return faults;
}

void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, target->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

class TestGraph : public QObject {
    Q_OBJECT

    QStringList saved_;

  private slots:
    void initTestCase() {
        EnsureProgram();
        for (int page = 0; page < 4; ++page)
            for (const TEdit* field : PageFields(page))
                saved_ << field->text();
    }

    void init() {
        ShowGraphs(true);
        DialogRecorder::Instance().Clear();
    }

    void cleanup() {
        qsizetype i = 0;
        for (int page = 0; page < 4; ++page)
            for (TEdit* field : PageFields(page))
                SetField(field, saved_[i++]);
        ShowGraphs(true);
    }

    // The standard solves, with their faults and refused texts, show, keep
    // and ask exactly the same with the graph hidden and shown.
    void identicalSolves() {
        ShowGraphs(false);
        const QStringList hidden = Transcript(StandardSolves());
        ShowGraphs(true);
        const int before = ViewOf(MetodIter)->Evaluations();
        const QStringList shown = Transcript(StandardSolves());
        QVERIFY(ViewOf(MetodIter)->Evaluations() != before);
        QCOMPARE(shown.size(), hidden.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
            QCOMPARE(shown[i], hidden[i]);
    }

    // Drawing, fitting and zooming leave the program's cell table as the step
    // before them left it.
    void cellTableUntouched() {
        QVERIFY(SolveOn(0, ChordDefaults, [](TForm*) {
            ShowGraphs(false);
            Press(Form2->Button1);
            const TCellTable cells = Cells;
            const int position = Position;
            TGraphView* view = ViewOf(Form2);
            const int evaluations = view->Evaluations();
            ShowGraphs(true);
            Settle(Form2);
            Wheel(view, 2);
            QCoreApplication::processEvents();
            QVERIFY(view->Evaluations() > evaluations);
            QVERIFY(std::memcmp(&Cells, &cells, sizeof cells) == 0);
            QCOMPARE(Position, position);
        }));
    }

    // The chord through the ends and values the step shows, its crossing at
    // the x(n) the window shows, the new interval, the earlier approximations
    // and, at the end, the root.
    void chord() {
        QVERIFY(SolveOn(0, ChordDefaults, [](TForm*) {
            TGraphView* view = ViewOf(Form2);
            QCOMPARE(*view->LabelledPoint("x(1)"), QPointF(1.8095, 0));
            Press(Form2->Button1);
            QCOMPARE(*view->LabelledPoint("x(2)"), QPointF(Shown(Form2->Label15), 0));
            QCOMPARE(*view->LabelledPoint("x(1)"), QPointF(1.8095, 0));
            const QList<QList<QPointF>> chord = Series(view, "хорда");
            QCOMPARE(chord.size(), 1);
            QCOMPARE(chord.front(), QList<QPointF>({{1.8095, -0.1953}, {2, 1}}));
            QCOMPARE(BandOf(view, "новый отрезок"), std::make_pair(ValA, ValB));
            QVERIFY(!Series(view, "f(x)").isEmpty());
            QVERIFY(view->ShownLabels().contains("x(2)"));
            QVERIFY(view->Note().isEmpty());

            PressToTheEnd(Form2->Button1);
            QCOMPARE(Form2->Label26->text(), QString("x = 1,8437"));
            QCOMPARE(*view->LabelledPoint("x = 1,8437"), QPointF(1.8437, 0));
            QVERIFY(view->ShownLabels().contains("x = 1,8437"));
            QVERIFY(Series(view, "новый отрезок").isEmpty());
        }));
    }

    // The start window shows the curve on [a; b] with the sign of f·f'' at
    // either end and x(0); the steps window the tangent at x(n-1), which
    // crosses the axis at the x(n) the window shows.
    void tangent() {
        QStringList start;
        QPointF x0;
        const bool solved = SolveOn(
            1, TangentDefaults,
            [](TForm*) {
                TGraphView* view = ViewOf(MetodKas2);
                for (int n = 1; n <= 2; ++n) {
                    const double x = Shown(MetodKas2->Label13);
                    const double f = Shown(MetodKas2->Label8);
                    const double df = Shown(MetodKas2->Label10);
                    const double xn = Shown(MetodKas2->Label15);
                    const QList<QList<QPointF>> tangent = Series(view, "касательная");
                    QCOMPARE(tangent.size(), 1);
                    for (const QPointF& p : tangent.front())
                        QVERIFY(std::fabs(p.y() - (f + df * (p.x() - x))) < 1e-9);
                    // It crosses the axis where the window's x(n) lies, to the
                    // places the window rounds to.
                    QVERIFY(std::fabs(x - f / df - xn) <= 0.00005 + 1e-12);
                    QCOMPARE(*view->LabelledPoint(QString("x(%1)").arg(n)), QPointF(xn, 0));
                    QCOMPARE(*view->LabelledPoint(QString("x(%1)").arg(n - 1)), QPointF(x, 0));
                    Press(MetodKas2->Button1);
                }
            },
            [&] {
                TGraphView* view = ViewOf(MetodKas);
                start = view->ShownLabels();
                x0 = view->LabelledPoint("x(0)").value_or(QPointF(-1, -1));
            });
        QVERIFY(solved);
        // f(1,5) = 0,926; f''(1,5) = -2,4343...: below 0 at a; at b above 0.
        QVERIFY2(start.contains("a: f·f'' < 0"), qPrintable(start.join('|')));
        QVERIFY2(start.contains("b: f·f'' > 0"), qPrintable(start.join('|')));
        QCOMPARE(x0, QPointF(2, 0));
    }

    // The interval, its midpoint with f there, and the half kept.
    void bisection() {
        QVERIFY(SolveOn(2, BisectionDefaults, [](TForm*) {
            TGraphView* view = ViewOf(MetodDel);
            QCOMPARE(*view->LabelledPoint("x(1)"), QPointF(0.5, 0));
            QCOMPARE(Series(view, "[a; b]").value(0), QList<QPointF>({{0, 0}, {1, 0}}));
            QCOMPARE(BandOf(view, "оставленная половина"), std::make_pair(0.5, 1.0));
            Press(MetodDel->Button1);
            QCOMPARE(*view->LabelledPoint("x(2)"), QPointF(0.75, 0));
            QCOMPARE(BandOf(view, "оставленная половина"), std::make_pair(0.75, 1.0));
            QCOMPARE(Series(view, "[a; b]").value(0), QList<QPointF>({{0.5, 0}, {1, 0}}));
            PressToTheEnd(MetodDel->Button1);
            const double root = ConvertNumber(MetodDel->Label26->text().mid(4).toStdString());
            QCOMPARE(*view->LabelledPoint(MetodDel->Label26->text()), QPointF(root, 0));
        }));
    }

    // The curve y = g(x), the line y = x and the staircase of every step.
    void iteration() {
        QVERIFY(SolveOn(3, IterationDefaults, [](TForm*) {
            TGraphView* view = ViewOf(MetodIter);
            QCOMPARE(Series(view, "лестница").value(0),
                     QList<QPointF>({{2, 2}, {2, 1.8169}, {1.8169, 1.8169}}));
            QCOMPARE(*view->LabelledPoint("x(1)"), QPointF(1.8169, 1.8169));
            Press(MetodIter->Button1);
            const double x2 = Shown(MetodIter->Label7);
            const QList<QPointF> stairs = Series(view, "лестница").value(0);
            QCOMPARE(stairs.size(), 6);
            QCOMPARE(stairs.back(), QPointF(x2, x2));
            const QList<QPointF> diagonal = Series(view, "y = x").value(0);
            QCOMPARE(diagonal.size(), 2);
            for (const QPointF& p : diagonal)
                QCOMPARE(p.y(), p.x());
            QCOMPARE(Series(view, "g(x)").size(), 1);
        }));
    }

    // The tolerance stands around the newest approximation as a band, when it
    // is wide enough to see.
    void toleranceBand_data() {
        QTest::addColumn<QString>("eps");
        QTest::addColumn<bool>("band");
        QTest::newRow("wide") << "0,1" << true;
        QTest::newRow("too thin to see") << "0,001" << false;
    }
    void toleranceBand() {
        QFETCH(QString, eps);
        QFETCH(bool, band);
        QVERIFY(SolveOn(2, {"0", "1", eps, "x*x-0,6"}, [&](TForm*) {
            const TGraphView* view = ViewOf(MetodDel);
            if (band)
                QCOMPARE(BandOf(view, "x(1) ± €"), std::make_pair(0.4, 0.6));
            else
                QVERIFY(Series(view, "x(1) ± €").isEmpty());
        }));
    }

    // A step that ends in a fault leaves the graph of the step before, with a
    // note of the fault.
    void faultInALaterStep() {
        QVERIFY(SolveOn(0, {"1,5", "2", "0,001", "x^3-2*x^2+3*x-5+0/(x-1,8406)"}, [](TForm*) {
            Press(Form2->Button1);
            const TGraphView* view = ViewOf(Form2);
            QVERIFY2(
                view->Note().startsWith("Вычисление прервано: Invalid floating point operation"),
                qPrintable(view->Note()));
            QCOMPARE(*view->LabelledPoint("x(1)"), QPointF(1.8095, 0));
            QVERIFY(!view->LabelledPoint("x(2)"));
            Press(Form2->Button1);
            QVERIFY(view->Note().startsWith("Вычисление прервано"));
        }));
        QCOMPARE(DialogRecorder::Instance().Texts(),
                 QStringList(2, QString::fromStdString(
                                    DefaultErrorBoxText("Invalid floating point operation"))));
    }

    // Where f cannot be computed inside the range the curve has a gap, and
    // the step windows show no box of the graph's.
    void gaps_data() {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<double>("gap");
        QTest::addColumn<int>("pieces");
        QTest::newRow("pole") << QStringList{"1,5", "2", "0,01", "1/(x-1,7)"} << 1.7 << 2;
        QTest::newRow("logarithm up to 0") << QStringList{"0,1", "2", "0,01", "ln(x)"} << 0.0 << 1;
    }
    void gaps() {
        QFETCH(QStringList, fields);
        QFETCH(double, gap);
        QFETCH(int, pieces);
        QVERIFY(SolveOn(0, fields, [&](TForm*) {
            Press(Form2->Button1);
            TGraphView* view = ViewOf(Form2);
            QVERIFY(Axis(view, Qt::Horizontal)->min() < gap);
            QVERIFY(Axis(view, Qt::Horizontal)->max() > gap);
            const QList<QList<QPointF>> curve = Series(view, "f(x)");
            QCOMPARE(curve.size(), pieces);
            for (const QList<QPointF>& piece : curve)
                QVERIFY(piece.front().x() > gap || piece.back().x() < gap);
        }));
        QVERIFY(DialogRecorder::Instance().Dialogs.empty());
    }

    // A text the evaluator refuses draws no curve and a note, and only the
    // step's own boxes are shown.
    void refusedText() {
        QVERIFY(SolveOn(3, {"2", "0,001", "(lg(x)+3)^(1/2"}, [](TForm*) {
            TGraphView* view = ViewOf(MetodIter);
            QVERIFY(Series(view, "g(x)").isEmpty());
            QVERIFY2(view->Note().contains("не разобрано"), qPrintable(view->Note()));
            QVERIFY(!Series(view, "лестница").isEmpty());
        }));
        QCOMPARE(DialogRecorder::Instance().Texts(), QStringList{CrookedExpression});
    }

    // Hidden, the graph samples nothing; shown again, it draws the step the
    // window has reached.
    void hiddenGraphSamplesNothing() {
        QVERIFY(SolveOn(0, ChordDefaults, [](TForm*) {
            TGraphView* view = ViewOf(Form2);
            const int evaluations = view->Evaluations();
            Form2->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form2));
            // A shortcut clicks its button after a short delay.
            QTest::keyClick(Form2->windowHandle(), Qt::Key_G, Qt::ControlModifier);
            QTRY_VERIFY(PanelOf(Form2)->isHidden());
            QCOMPARE(Form2->width(), Form2->ClientArea().width());
            Press(Form2->Button1);
            Press(Form2->Button1);
            QCOMPARE(view->Evaluations(), evaluations);
            PanelOf(Form2)->Button()->click();
            Settle(Form2);
            QVERIFY(PanelOf(Form2)->isVisible());
            QVERIFY(view->Evaluations() != evaluations);
            QVERIFY(view->LabelledPoint("x(3)"));
        }));
    }

    // The button and its shortcut hide and show the graphs of every window;
    // the choice is kept in the settings and read by a window made later.
    void choiceRemembered() {
        QPushButton* button = PanelOf(MetodDel)->Button();
        QCOMPARE(button->objectName(), QString("graphButton"));
        QCOMPARE(button->accessibleName(), QString("График"));
        QCOMPARE(button->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QVERIFY(button->isCheckable() && button->isChecked());
        QCOMPARE(PanelOf(MetodDel)->objectName(), QString("graphPanel"));
        QVERIFY(!PanelOf(MetodDel)->accessibleName().isEmpty());

        button->click();
        QCOMPARE(QSettings().value("graph/shown").toBool(), false);
        for (const TForm* window : {static_cast<TForm*>(Form2), static_cast<TForm*>(MetodKas),
                                    static_cast<TForm*>(MetodKas2), static_cast<TForm*>(MetodDel),
                                    static_cast<TForm*>(MetodIter)}) {
            QVERIFY(PanelOf(window)->isHidden());
            QVERIFY(!PanelOf(window)->Button()->isChecked());
        }
        {
            TForm2 later;
            // The window owns its panel.
            auto* panel = new TGraphPanel(&later, std::make_unique<TChordGraph>(&later));
            QVERIFY(panel->isHidden());
            QVERIFY(!panel->Button()->isChecked());
        }
        button->click();
        QCOMPARE(QSettings().value("graph/shown").toBool(), true);
        QVERIFY(!PanelOf(Form2)->isHidden());
    }

    // The wheel and the rubber band zoom in, and the curve is sampled anew for
    // the part on view; "Показать всё" shows everything again. The ticks are
    // numbers as the program writes them.
    void zoomAndFit() {
        QVERIFY(SolveOn(0, ChordDefaults, [](TForm*) {
            TGraphView* view = ViewOf(Form2);
            QCategoryAxis* x = Axis(view, Qt::Horizontal);
            const double width = x->max() - x->min();
            const double left = x->min();
            for (const QString& tick :
                 x->categoriesLabels() + Axis(view, Qt::Vertical)->categoriesLabels())
                QCOMPARE(
                    QString::fromStdString(GeneralNumberText(ConvertNumber(tick.toStdString()))),
                    tick);
            QVERIFY(x->categoriesLabels().join("").contains(','));

            Wheel(view, 1);
            QCoreApplication::processEvents();
            QVERIFY(x->max() - x->min() < width * 0.9);
            QCOMPARE(Series(view, "f(x)").value(0).value(0).x(), x->min());

            view->FitAction()->trigger();
            QCOMPARE(x->min(), left);
            QCOMPARE(x->max() - x->min(), width);

            const QRect plot =
                view->mapFromScene(view->chart()->mapToScene(view->chart()->plotArea()))
                    .boundingRect();
            const QPoint from = plot.center() - QPoint(40, 30);
            const QPoint to = plot.center() + QPoint(40, 30);
            Mouse(view->viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton);
            Mouse(view->viewport(), QEvent::MouseMove, to, Qt::LeftButton);
            Mouse(view->viewport(), QEvent::MouseButtonRelease, to, Qt::NoButton);
            QCoreApplication::processEvents();
            QVERIFY2(x->max() - x->min() < width / 2,
                     qPrintable(QString("%1 of %2").arg(x->max() - x->min()).arg(width)));
            view->Fit();
        }));
    }

    // The wheel zooms in around the point under the mouse, which stays there
    // within a pixel, down to the narrowest view and no further: the width
    // never grows on the way in and the point stays on view. The view shows
    // a chord's first step on its own, since a window with numbers as long as
    // the second's leaves the graph no room on the test's screen.
    void wheelZoomLimit_data() {
        QTest::addColumn<QString>("function");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("x1");
        QTest::newRow("default chord over x(1)") << "x^3-2*x^2+3*x-5" << 1.5 << 2.0 << 1.8095;
        QTest::newRow("far from zero") << "x-123457" << 123456.789 << 200000.0 << 123457.0;
    }
    void wheelZoomLimit() {
        QFETCH(QString, function);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, x1);
        TEvaluatorTable table;
        const QPointF fa(a, *Evaluate(table, function.toStdString(), a));
        const QPointF fb(b, *Evaluate(table, function.toStdString(), b));
        TGraphPicture picture;
        picture.Function = function;
        picture.FunctionName = "f(x)";
        picture.From = a - (b - a) / 4;
        picture.To = b + (b - a) / 4;
        picture.Paths << TGraphPath{{fa, fb}, "хорда", Qt::darkYellow};
        TGraphMarks marks;
        marks.Add(fa, "a");
        marks.Add(fb, "b");
        marks.Add(QPointF(x1, 0), "x(1)");
        picture.Marks << marks;
        TGraphView view;
        view.resize(380, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.Show(picture);
        QCoreApplication::processEvents();

        const QCategoryAxis* x = Axis(&view, Qt::Horizontal);
        const QCategoryAxis* y = Axis(&view, Qt::Vertical);
        const QPointF point(x1, 0);
        const QPointF mouse = PlaceOf(&view, point);
        double width = x->max() - x->min();
        double height = y->max() - y->min();
        const double fitted = height;
        QStringList faults;
        for (int notch = 1; notch <= 200 && faults.size() < 5; ++notch) {
            WheelAt(&view, mouse, 1);
            const QString at = QString("notch %1: ").arg(notch);
            if (x->max() - x->min() > width)
                faults << at + QString("width %1 after %2").arg(x->max() - x->min()).arg(width);
            if (y->max() - y->min() > height)
                faults << at + QString("height %1 after %2").arg(y->max() - y->min()).arg(height);
            width = x->max() - x->min();
            height = y->max() - y->min();
            const QPointF place = PlaceOf(&view, point);
            if (std::fabs(place.x() - mouse.x()) > 1 || std::fabs(place.y() - mouse.y()) > 1)
                faults << at + QString("point at %1, %2 for %3, %4")
                                   .arg(place.x())
                                   .arg(place.y())
                                   .arg(mouse.x())
                                   .arg(mouse.y());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Both axes have come to their narrowest.
        QVERIFY2(width < x1 * 1e-8, qPrintable(QString::number(width)));
        QVERIFY2(height < fitted * 1e-10, qPrintable(QString::number(height)));
        QVERIFY(point.x() > x->min() && point.x() < x->max());
        QVERIFY(point.y() > y->min() && point.y() < y->max());
        QVERIFY(view.ShownLabels().contains("x(1)"));
        const QStringList ticks = TickFaults(&view);
        QVERIFY2(ticks.isEmpty(), qPrintable(ticks.join(" | ")));
    }

    // However far a rubber band or the wheel takes the view, the ticks differ,
    // are whole, inside the view and in the program's number style.
    void ticksWhole() {
        QVERIFY(SolveOn(0, ChordDefaults, [](TForm*) {
            TGraphView* view = ViewOf(Form2);
            for (int i = 0; i < 4; ++i)
                QCoreApplication::processEvents();
            QStringList faults = TickFaults(view);
            QVERIFY2(faults.isEmpty(), qPrintable("fitted: " + faults.join(" | ")));
            for (int zoom = 1; zoom <= 12; ++zoom) {
                const QRect plot =
                    view->mapFromScene(view->chart()->mapToScene(view->chart()->plotArea()))
                        .boundingRect();
                const QPoint from = plot.center() - QPoint(15, 10);
                const QPoint to = plot.center() + QPoint(25, 20);
                Mouse(view->viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton);
                Mouse(view->viewport(), QEvent::MouseMove, to, Qt::LeftButton);
                Mouse(view->viewport(), QEvent::MouseButtonRelease, to, Qt::NoButton);
                for (int i = 0; i < 4; ++i)
                    QCoreApplication::processEvents();
                faults = TickFaults(view);
                QVERIFY2(faults.isEmpty(),
                         qPrintable(QString("zoom %1: ").arg(zoom) + faults.join(" | ")));
            }
            view->Fit();
            for (int out = 1; out <= 10; ++out) {
                Wheel(view, -20);
                for (int i = 0; i < 4; ++i)
                    QCoreApplication::processEvents();
                faults = TickFaults(view);
                QVERIFY2(faults.isEmpty(),
                         qPrintable(QString("out %1: ").arg(out) + faults.join(" | ")));
            }
            view->Fit();
        }));
    }

    // The note that the curve is not on view shows only when it is not: far
    // out the cubic still crosses the view, and the diverging staircase of
    // g(x) = x*x+1 runs along its parabola.
    void curveOnView() {
        QVERIFY(SolveOn(0, ChordDefaults, [](TForm*) {
            TGraphView* view = ViewOf(Form2);
            for (int out = 1; out <= 10; ++out) {
                Wheel(view, -20);
                for (int i = 0; i < 4; ++i)
                    QCoreApplication::processEvents();
                QVERIFY2(view->Note().isEmpty(),
                         qPrintable(QString("out %1: ").arg(out) + view->Note()));
                QVERIFY(!Series(view, "f(x)").isEmpty());
            }
            view->Fit();
        }));
        QVERIFY(SolveOn(3, {"1", "0,001", "x*x+1"}, [](TForm*) {
            TGraphView* view = ViewOf(MetodIter);
            for (int step = 1; step <= 8; ++step) {
                QVERIFY2(view->Note().isEmpty(),
                         qPrintable(QString("step %1: ").arg(step) + view->Note()));
                QVERIFY(!Series(view, "g(x)").isEmpty());
                Press(MetodIter->Button1);
            }
        }));
    }

    // When the window needs the whole screen for its texts, the pressed button
    // says why there is no graph; with the graph hidden it says no more.
    void noRoomSaid() {
        QVERIFY(SolveOn(3, {"1", "0,001", "x*x+1"}, [](TForm*) {
            TGraphPanel* panel = PanelOf(MetodIter);
            const QString plain = "Показать или скрыть график (Ctrl+G)";
            QVERIFY(!panel->Button()->toolTip().contains("места"));
            for (int step = 1; step <= 12 && panel->width() >= panel->minimumSizeHint().width();
                 ++step)
                Press(MetodIter->Button1);
            QVERIFY(!panel->isHidden());
            QVERIFY2(panel->width() < panel->minimumSizeHint().width(),
                     qPrintable(QString::number(panel->width())));
            const QString tip =
                QTextDocumentFragment::fromHtml(panel->Button()->toolTip()).toPlainText();
            QVERIFY2(tip.startsWith("Графику нет места: окну нужна вся ширина экрана."),
                     qPrintable(tip));
            QVERIFY(tip.endsWith(plain));
            panel->Button()->click();
            QCOMPARE(QTextDocumentFragment::fromHtml(panel->Button()->toolTip()).toPlainText(),
                     plain);
            panel->Button()->click();
            QVERIFY(panel->Button()->toolTip().contains("места"));
        }));
    }

    // A fault in the first tangent step leaves x(0) on the axis over [a; b],
    // with a note of the fault.
    void faultInTheFirstTangentStep() {
        QVERIFY(SolveOn(1, {"1", "2", "0,001", "x*x-2", "x-2", "2"}, [](TForm*) {
            const TGraphView* view = ViewOf(MetodKas2);
            QVERIFY2(
                view->Note().startsWith("Вычисление прервано: Floating point division by zero"),
                qPrintable(view->Note()));
            QCOMPARE(*view->LabelledPoint("x(0)"), QPointF(2, 0));
            QVERIFY(view->ShownLabels().contains("x(0)"));
            const QCategoryAxis* x = Axis(view, Qt::Horizontal);
            const QCategoryAxis* y = Axis(view, Qt::Vertical);
            QVERIFY(x->min() <= 1 && x->max() >= 2);
            QVERIFY(y->min() < 0 && y->max() > 0);
            QVERIFY(!Series(view, "f(x)").isEmpty());
        }));
    }

    void speaksEnglish_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("english");
        QTest::newRow("chord step") << 0 << ChordDefaults << "chord";
        QTest::newRow("bisection step") << 2 << BisectionDefaults << "half kept";
        QTest::newRow("fault") << 0
                               << QStringList{"1,5", "2", "0,001", "x^3-2*x^2+3*x-5+0/(x-1,8406)"}
                               << "Computation stopped: ";
        QTest::newRow("refused text")
            << 3 << QStringList{"2", "0,001", "(lg(x)+3)^(1/2"} << "could not be read";
    }

    // Switched to English with a graph on view, the graph keeps the part of
    // the plane it shows and speaks English in its legend, note, button and
    // menu; back in Russian, every word is as it was.
    void speaksEnglish() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(QString, english);
        const auto russianAgain = qScopeGuard([] { Speak("ru"); });
        QStringList russian, translated, back;
        bool kept = false;
        QVERIFY(SolveOn(page, fields, [&](TForm* window) {
            if (auto* next = window->findChild<TButton*>())
                Press(next);
            TGraphView* view = ViewOf(window);
            Wheel(view, 1);
            QCoreApplication::processEvents();
            const QCategoryAxis* x = Axis(view, Qt::Horizontal);
            const std::pair<double, double> range{x->min(), x->max()};
            russian = GraphWords(window);
            Speak("en");
            translated = GraphWords(window);
            kept = range == std::make_pair(x->min(), x->max());
            Speak("ru");
            back = GraphWords(window);
        }));
        for (const QString& word : translated)
            QVERIFY2(!word.contains(CyrillicLetter), qPrintable(word));
        QVERIFY2(translated.join('\n').contains(english), qPrintable(translated.join('\n')));
        QVERIFY(translated.contains("Graph"));
        QVERIFY(kept);
        QCOMPARE(back, russian);
    }

    // The graph saved as PNG and as SVG.
    void saving() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath("график.png");
        const QString svg = dir.filePath("график.svg");
        QVERIFY(SolveOn(2, BisectionDefaults, [&](TForm*) {
            TGraphView* view = ViewOf(MetodDel);
            QVERIFY(view->SavePng(png));
            QVERIFY(view->SaveSvg(svg));
            QImage image(png);
            QVERIFY(!image.isNull());
            QCOMPARE(image.size(), view->size() * view->devicePixelRatio());
        }));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("<path") || text.contains("<polyline"));
        QVERIFY(!ViewOf(MetodDel)->SavePng(dir.filePath("missing/график.png")));
        QVERIFY(!ViewOf(MetodDel)->SaveSvg(dir.filePath("missing/график.svg")));
    }

    // Keyboard alone: Tab reaches the graph, and the menu key opens its menu
    // with the saving; the window's first focus stays on its own button.
    void keyboardReachesTheGraphMenu() {
        bool firstFocusOwn = false;
        bool reached = false;
        QStringList offered;
        QVERIFY(SolveOn(2, BisectionDefaults, [&](TForm* window) {
            TGraphView* view = ViewOf(window);
            firstFocusOwn = QApplication::focusWidget() != view;
            for (int i = 0; i < 30 && !reached; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                reached = QApplication::focusWidget() == view;
            }
            if (!reached)
                return;
            QTimer poll;
            QDeadlineTimer deadline(5000);
            connect(&poll, &QTimer::timeout, [&] {
                QWidget* popup = QApplication::activePopupWidget();
                if (popup) {
                    for (const QAction* action : popup->actions())
                        offered << action->objectName();
                    popup->close();
                } else if (deadline.hasExpired()) {
                    poll.stop();
                }
            });
            poll.start(20);
            // What the platform sends for the keyboard's menu key.
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, view->rect().center(),
                                      view->mapToGlobal(view->rect().center()));
            QCoreApplication::sendEvent(view, &menuKey);
        }));
        QVERIFY(firstFocusOwn);
        QVERIFY(reached);
        QVERIFY(offered.contains("graphSavePng"));
        QVERIFY(offered.contains("graphSaveSvg"));
    }

    void savingThroughTheDialog_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::newRow("svg") << "graphSaveSvg"
                             << "Рисунок SVG (*.svg)"
                             << "график хорд.svg";
        QTest::newRow("png") << "graphSavePng"
                             << "Рисунок PNG (*.png)"
                             << "график хорд.png";
    }

    // "Сохранить как SVG…" offers the SVG type in the folder used last, and a
    // typed name without a suffix gets the type's; the type chosen last for the
    // solution record is left as it was.
    void savingThroughTheDialog() {
        QFETCH(QString, action);
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The type chosen last for the solution record stays its own.
        QSettings().setValue("saving/filter", "Текст (*.txt)");
        QString folderOffered;
        QString filterOffered;
        bool opened = false;
        QVERIFY(SolveOn(2, BisectionDefaults, [&](TForm*) {
            auto* save = ViewOf(MetodDel)->findChild<QAction*>(action);
            {
                // An earlier save chooses the folder.
                FileDialogAnswer earlier(dir.filePath("earlier.svg"), "Рисунок SVG (*.svg)");
                save->trigger();
            }
            RealFileDialog real;
            ModalDriver driver([&](QWidget* window) {
                auto* dialog = qobject_cast<QFileDialog*>(window);
                if (!dialog) {
                    CloseWindow(window);
                    return;
                }
                folderOffered = dialog->directory().absolutePath();
                filterOffered = dialog->selectedNameFilter();
                EnterFileName(dialog, "график хорд");
                if (dialog->isVisible())
                    CloseWindow(dialog);
            });
            save->trigger();
            opened = driver.Ran() && !driver.TimedOut() && real.Errors.isEmpty();
        }));
        QVERIFY(opened);
        QCOMPARE(folderOffered, QDir(dir.path()).absolutePath());
        QCOMPARE(filterOffered, filter);
        QCOMPARE(QSettings().value("saving/filter").toString(), QString("Текст (*.txt)"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"earlier.svg", file}));
        QFile saved(dir.filePath(file));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray head = saved.read(100);
        QVERIFY2(file.endsWith(".svg") ? head.contains("<svg") || head.startsWith("<?xml")
                                       : head.startsWith("\x89PNG"),
                 head.constData());
    }

    void fullDiskKeepsTheOlderPicture_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("filter");
        QTest::newRow("png") << "graphSavePng"
                             << "g.png"
                             << "Рисунок PNG (*.png)";
        QTest::newRow("svg") << "graphSaveSvg"
                             << "g.svg"
                             << "Рисунок SVG (*.svg)";
    }

    // On a full disk the older picture stays byte for byte, and the box names
    // the file and the reason.
    void fullDiskKeepsTheOlderPicture() {
        QFETCH(QString, action);
        QFETCH(QString, file);
        QFETCH(QString, filter);
        const QByteArray old = QByteArray("an earlier picture\n").repeated(200);
        const FullFolder folder({{file, old}});
        if (!folder.Skip().isEmpty())
            QSKIP(qPrintable(folder.Skip()));
        const QString path = folder.FilePath(file);
        FileDialogAnswer answer(path, filter);
        QVERIFY(SolveOn(2, BisectionDefaults,
                        [&](TForm*) { ViewOf(MetodDel)->findChild<QAction*>(action)->trigger(); }));
        QCOMPARE(answer.Errors.size(), 1);
        QVERIFY2(answer.Errors[0].contains(QDir::toNativeSeparators(path)),
                 qPrintable(answer.Errors[0]));
        QVERIFY2(answer.Errors[0].contains(NoSpaceReason()), qPrintable(answer.Errors[0]));
        QCOMPARE(Contents(path), old);
        QCOMPARE(folder.Files(), QStringList({"filler", file}));
    }
};

QTEST_MAIN(TestGraph)
#include "tst_graph.moc"
