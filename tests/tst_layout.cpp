// The layout of the windows at any length of number: after every step of the
// worst cases, no two texts meet, every text lies inside its window and its
// group box, and no text is cut. The same binary runs at device pixel ratio 1
// and 2, in Russian and in English (see CMakeLists.txt).

#include "aids/FunctionTableWindow.h"
#include "aids/IntervalSearchWindow.h"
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

#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

#include <map>
#include <optional>

namespace {

// Longer than any number the windows show, shorter than what wraps on a small screen.
const QString kPlaces8 = "0,00000001";
const QString kPlaces15 = "0,000000000000001";
const QString kBigEnd = "123456,789";
const QString kSmallEnd = "-0,000123";
// A g(x) of 40 cells whose fixed point is 2: every x is written out as a number.
const QString kLongG = "(x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x)/34+1";

int Advance(const QWidget* control, const QString& text) {
    return QFontMetrics(control->font()).horizontalAdvance(text);
}

// The spans of the blanks of a label's text, in its own coordinates.
QList<QPair<int, int>> BlankRuns(const TLabel* label) {
    const QString text = label->text();
    QList<QPair<int, int>> runs;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != ' ')
            continue;
        qsizetype end = i;
        while (end < text.size() && text[end] == ' ')
            ++end;
        runs << qMakePair(Advance(label, text.left(i)), Advance(label, text.left(end)));
        i = end;
    }
    return runs;
}

// A raised step number may stand over its base's text only in a run of blanks.
bool StandsInBlanks(const TLabel* raised, const TLabel* base) {
    const int left = raised->x() - base->x();
    const int right = left + Advance(raised, raised->text());
    for (const auto& [from, to] : BlankRuns(base))
        if (left >= from - 1 && right <= to + 1)
            return true;
    return false;
}

// What is wrong with the layout of `window` as it is now; empty when nothing is.
QStringList LayoutFaults(QWidget* window) {
    std::map<const QWidget*, const QWidget*> baseOf;
    if (auto* stepWindow = qobject_cast<TStepForm*>(window))
        for (const TRow& row : stepWindow->Rows()) {
            const TLabel* base = nullptr;
            for (const TRowPiece& piece : row) {
                if (piece.Raised)
                    baseOf[piece.Text] = base;
                else
                    base = piece.Text;
            }
        }
    QStringList faults;
    QList<const QWidget*> shown;
    for (const TLabel* label : window->findChildren<TLabel*>())
        if (label->isVisibleTo(window))
            shown << label;
    for (const TButton* button : window->findChildren<TButton*>())
        if (button->isVisibleTo(window))
            shown << button;
    const QRect client(QPoint(0, 0), static_cast<TForm*>(window)->ClientArea());
    for (const QWidget* control : shown) {
        const auto* label = qobject_cast<const TLabel*>(control);
        const QString name = label ? "\"" + label->text() + "\"" : "button";
        const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
        if (!client.contains(inWindow))
            faults << name + " outside the window";
        if (qobject_cast<const QGroupBox*>(control->parentWidget()) &&
            !control->parentWidget()->rect().contains(control->geometry()))
            faults << name + " outside its group box";
        if (label && !label->wordWrap() && label->width() < Advance(label, label->text()))
            faults << name + " narrower than its text";
        if (label && label->wordWrap()) {
            int widestWord = 0;
            for (const QString& word : label->text().split(' '))
                widestWord = std::max(widestWord, Advance(label, word));
            if (label->width() < widestWord ||
                label->height() < label->heightForWidth(label->width()))
                faults << name + " cut when wrapped";
        }
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QWidget* a = shown[i];
            const QWidget* b = shown[j];
            const QRect ra(a->mapTo(window, QPoint(0, 0)), a->size());
            const QRect rb(b->mapTo(window, QPoint(0, 0)), b->size());
            if (!ra.intersects(rb))
                continue;
            const auto* la = qobject_cast<const TLabel*>(a);
            const auto* lb = qobject_cast<const TLabel*>(b);
            if (la && lb && baseOf.count(a) && baseOf[a] == b && StandsInBlanks(la, lb))
                continue;
            if (la && lb && baseOf.count(b) && baseOf[b] == a && StandsInBlanks(lb, la))
                continue;
            faults << QString("%1 meets %2")
                          .arg(la ? la->text() : "button", lb ? lb->text() : "button");
        }
    return faults;
}

// The lines of a memo that are in view can be read whole by scrolling sideways.
QStringList MemoFaults(TMemo* memo) {
    memo->scrollToBottom();
    memo->viewport()->repaint();
    QCoreApplication::processEvents();
    memo->viewport()->repaint();
    QStringList faults;
    const int reach = memo->horizontalScrollBar()->maximum() + memo->viewport()->width();
    for (int row = 0; row < memo->model()->rowCount(); ++row) {
        const QModelIndex index = memo->model()->index(row, 0);
        const QRect rect = memo->visualRect(index);
        if (!memo->viewport()->rect().intersects(rect))
            continue;
        const QString line = memo->Lines().at(row);
        if (rect.width() < Advance(memo, line) ||
            reach < Advance(memo, line) + memo->horizontalScrollBar()->value())
            faults << "line cut: " + line;
    }
    return faults;
}

void SetPage(int page, const QList<TEdit*>& fields, const QStringList& texts) {
    Form1->TabbedNotebook1->setCurrentIndex(page);
    for (qsizetype i = 0; i < fields.size(); ++i)
        SetField(fields[i], texts[i]);
}

// Presses "Далее >>>" up to `presses` times; the faults after each state, named.
void CheckSteps(QWidget* window, QAbstractButton* next, int presses, QStringList& faults,
                const QString& name) {
    for (int step = 0;; ++step) {
        for (const QString& fault : LayoutFaults(window))
            faults << QString("%1, state %2: %3").arg(name).arg(step).arg(fault);
        if (step == presses || !next->isEnabled())
            break;
        QTest::mouseClick(next, Qt::LeftButton);
    }
}

// A side panel that would take 400 pixels and can do with 100.
class TPanel : public QWidget {
  public:
    QSize sizeHint() const override { return {400, 100}; }
    QSize minimumSizeHint() const override { return {100, 100}; }
};

class TProbeForm : public TForm {
  public:
    TProbeForm() { SetClientSize(300, 200, false); }
};

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

    std::optional<FieldsKept> kept;

  private slots:
    // The layout in the language the run names (English when
    // APPROX_TEST_LANGUAGE=en), Russian otherwise.
    void initTestCase() {
        EnsureProgram();
        if (qEnvironmentVariable("APPROX_TEST_LANGUAGE") == QLatin1String("en")) {
            QVERIFY(SetLanguage("en"));
            QCoreApplication::processEvents();
        }
    }

    // Every page of the main window: each label whole, inside the page and
    // clear of the fields.
    void mainWindowPages() {
        QStringList faults;
        for (int page = 0; page < Form1->TabbedNotebook1->count(); ++page) {
            QWidget* shown = Form1->TabbedNotebook1->widget(page);
            const QList<TEdit*> fields = shown->findChildren<TEdit*>();
            for (const TLabel* label : shown->findChildren<TLabel*>()) {
                if (!shown->rect().contains(label->geometry()) ||
                    label->width() < Advance(label, label->text()))
                    faults << "\"" + label->text() + "\" cut";
                for (const TEdit* field : fields)
                    if (label->geometry().intersects(field->geometry()))
                        faults << "\"" + label->text() + "\" meets a field";
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }

    // A window that would not fit the screen takes the room from its side panel
    // first, all of it when the panel would be left with less than it can do
    // with, and its client area never grows past what the screen leaves.
    void sidePanelGivesWayFirst() {
        TProbeForm form;
        form.SetSidePanel(new TPanel);
        const int room = form.screen()->availableGeometry().width();
        QCOMPARE(form.width(), 300 + 400);
        form.SetClientArea({room - 250, 200});
        QCOMPARE(form.width(), room);
        QCOMPARE(form.SidePanel()->width(), 250);
        form.SetClientArea({room - 60, 200});
        QCOMPARE(form.width(), room - 60);
        QCOMPARE(form.SidePanel()->width(), 0);
        form.SetClientArea({room + 500, 200});
        QCOMPARE(form.ClientArea().width(), room);
        QCOMPARE(form.SidePanel()->width(), 0);
        form.SidePanel()->hide();
        form.SetClientArea({room + 500, 200});
        QCOMPARE(form.ClientArea().width(), room);
    }

    void methodWindows_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("presses");
        for (const QString& e : {QString("0,001"), kPlaces8, kPlaces15}) {
            QTest::addRow("chord, e %s", qPrintable(e))
                << 0 << QStringList{kSmallEnd, kBigEnd, e, "x^3-2*x^2+3*x-5"} << 40;
            QTest::addRow("bisection, e %s", qPrintable(e))
                << 2 << QStringList{kSmallEnd, kBigEnd, e, "x*x-0,6"} << 80;
            QTest::addRow("bisection, defaults, e %s", qPrintable(e))
                << 2 << QStringList{"0", "1", e, "x*x-0,6"} << 80;
            QTest::addRow("iteration, e %s", qPrintable(e))
                << 3 << QStringList{kBigEnd, e, kLongG} << 80;
            QTest::addRow("iteration, defaults, e %s", qPrintable(e))
                << 3 << QStringList{"2", e, "(lg(x)+3)^(1/2)"} << 80;
            QTest::addRow("secant, e %s", qPrintable(e))
                << 4 << QStringList{kSmallEnd, kBigEnd, e, "x^3-2*x^2+3*x-5"} << 80;
            QTest::addRow("secant, defaults, e %s", qPrintable(e))
                << 4 << QStringList{"1,5", "2", e, "x^3-2*x^2+3*x-5"} << 80;
            QTest::addRow("combined, e %s", qPrintable(e))
                << 5
                << QStringList{kSmallEnd, kBigEnd, e, "x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"}
                << 80;
            QTest::addRow("combined, defaults, e %s", qPrintable(e))
                << 5 << QStringList{"1,5", "2", e, "x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"}
                << 80;
        }
    }

    void methodWindows() {
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(int, presses);
        SetPage(page, PageFields(page), texts);
        const std::map<int, std::pair<TStepForm*, QAbstractButton*>> windows = {
            {0, {Form2, Form2->Button1}},
            {2, {MetodDel, MetodDel->Button1}},
            {3, {MetodIter, MetodIter->Button1}},
            {4, {MetodSek, MetodSek->Button1}},
            {5, {MetodKomb, MetodKomb->Button1}}};
        const auto [window, next] = windows.at(page);
        QStringList faults;
        QVERIFY(SolveIn(window, [&] { CheckSteps(window, next, presses, faults, "steps"); }));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Every page's tab title is whole in one row inside the main window, and the
    // window is no wider than the tabs need.
    void tabTitles() {
        QTabBar* bar = Form1->TabbedNotebook1->tabBar();
        QCOMPARE(bar->count(), 6);
        const QRect window(QPoint(0, 0), Form1->ClientArea());
        int right = 0;
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab(bar->mapTo(Form1, bar->tabRect(i).topLeft()), bar->tabRect(i).size());
            QVERIFY2(window.contains(tab), qPrintable(bar->tabText(i)));
            QVERIFY2(tab.width() > Advance(bar, bar->tabText(i)), qPrintable(bar->tabText(i)));
            QCOMPARE(tab.top(), bar->mapTo(Form1, bar->tabRect(0).topLeft()).y());
            right = std::max(right, tab.right() + 1);
        }
        QVERIFY(Form1->ClientArea().width() == 480 || Form1->ClientArea().width() <= right + 1);
    }

    // A window grows to hold its widest row and starts the next solution at its
    // given size again.
    void shrinksForNextSolution() {
        SetPage(0, {Form1->Edit1, Form1->Edit2, Form1->Edit5}, {kSmallEnd, kBigEnd, kPlaces15});
        QSize grown;
        QVERIFY(SolveIn(Form2, [&] { grown = Form2->ClientArea(); }));
        QVERIFY(grown.width() > Form2->GivenClientSize().width());
        SetPage(0, {Form1->Edit1, Form1->Edit2, Form1->Edit5}, {"1,5", "2", "0,001"});
        QSize next;
        QVERIFY(SolveIn(Form2, [&] { next = Form2->ClientArea(); }));
        QCOMPARE(next, Form2->GivenClientSize());
    }

    void tangentWindows_data() {
        QTest::addColumn<QStringList>("texts");
        for (const QString& e : {QString("0,001"), kPlaces8, kPlaces15}) {
            QTest::addRow("far ends, e %s", qPrintable(e))
                << QStringList{kSmallEnd, kBigEnd, e, "x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"};
            QTest::addRow("defaults, e %s", qPrintable(e))
                << QStringList{"1,5", "2", e, "lg(x)-x*x+3", "ln(10)/x-2*x", "0-ln(10)/x*x-2"};
        }
    }

    void tangentWindows() {
        QFETCH(QStringList, texts);
        SetPage(
            1,
            {Form1->Edit11, Form1->Edit12, Form1->Edit13, Form1->Edit7, Form1->Edit8, Form1->Edit6},
            texts);
        QStringList faults;
        bool stepsOpened = false;
        ModalDriver first([&](QWidget* window) {
            for (const QString& fault : LayoutFaults(MetodKas))
                faults << "start: " + fault;
            ModalDriver steps([&](QWidget* stepsWindow) {
                stepsOpened = stepsWindow == MetodKas2;
                CheckSteps(MetodKas2, MetodKas2->Button1, 60, faults, "steps");
                CloseWindow(stepsWindow);
            });
            QTest::mouseClick(MetodKas->OKBtn, Qt::LeftButton);
            if (window->isVisible())
                CloseWindow(window);
        });
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QVERIFY(first.Ran() && !first.TimedOut());
        QVERIFY(stepsOpened);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // A search that finds nothing says so in a line that can be read whole.
    void failedSearch() {
        SetPage(0, {Form1->Edit3}, {"x*x+1"});
        QStringList faults;
        ModalDriver driver([&](QWidget* window) {
            faults << LayoutFaults(window) << MemoFaults(SetAB->Memo1);
            CloseWindow(window);
        });
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        QVERIFY(driver.Ran() && !driver.TimedOut());
        QCOMPARE(SetAB->Memo1->Lines().last(),
                 FormWords("Интервал, на концах которого f(x) меняет знак, не найден."));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void table_data() {
        QTest::addColumn<QStringList>("range");
        QTest::newRow("stop line") << QStringList{"0", "1", "0"};
        QTest::newRow("long numbers") << QStringList{kBigEnd, "123457", "0,000000000001"};
    }

    // The table's rows and its stop line can be read whole.
    void table() {
        QFETCH(QStringList, range);
        SetField(Form1->Edit3, "x^3-2*x^2+3*x-5");
        QStringList faults;
        ModalDriver driver([&](QWidget* window) {
            SetField(Get_ab->Edit1, range[0]);
            SetField(Get_ab->Edit2, range[1]);
            SetField(Get_ab->Edit3, range[2]);
            QTest::mouseClick(Get_ab->Button1, Qt::LeftButton);
            faults << LayoutFaults(window) << MemoFaults(Get_ab->Memo1);
            CloseWindow(window);
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(driver.Ran() && !driver.TimedOut());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
