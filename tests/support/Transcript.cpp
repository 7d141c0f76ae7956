/*
 * Builds a text transcript of solves driven through the program's real windows, so two runs can be
 * compared line by line. Transcript saves the six pages' fields, zeroes the cell table and the
 * shared values, then hands each SolveCase to Recorder. Recorder types the fields, presses the
 * solve button and, through ModalDrivers, presses the step button of whichever step window opens.
 * After each opening, press and closing it writes an entry: recorded dialogs, visible controls of
 * the program's windows in a fixed order, the shared values and the cell table. Doubles are
 * written as bit patterns, so a difference in the last bit shows.
 */
#include "tests/support/Transcript.h"

#include "aids/FunctionTableWindow.h"
#include "aids/IntervalSearchWindow.h"
#include "evaluator/Evaluator.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"

#include <QtTest>

#include <cstring>
#include <initializer_list>

namespace {

// memcpy copies the double's bytes into an integer of the same size, so 0.5 and the next double
// above it give different texts where a rounded decimal could give one.
QString Exact(double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return QString::number(bits, 16);
}

// Position within the parent, so a control that moves changes its line.
QString Place(const QWidget* control) {
    const QRect r = control->geometry();
    return QStringLiteral("@%1,%2").arg(r.x()).arg(r.y());
}

// The given controls of a window that are on view: additions use Qt's own
// classes, never the program's control classes, so they do not show up here.
void Controls(const QWidget* window, QStringList& out) {
    out << QStringLiteral("window %1").arg(window->windowTitle());
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // Visibility is judged relative to the window, so hidden rows are left out even of a
        // window not yet on screen.
        if (!control->isVisibleTo(window))
            continue;
        // Controls of other classes give no line, and a memo's position is not written.
        if (const auto* label = qobject_cast<const TLabel*>(control))
            out << "  label " + label->text() + Place(label);
        else if (const auto* field = qobject_cast<const TEdit*>(control))
            out << "  field " + field->text() + Place(field);
        else if (const auto* button = qobject_cast<const TButton*>(control))
            out << "  button " + button->text() + (button->isEnabled() ? " on" : " off") +
                       Place(button);
        else if (const auto* memo = qobject_cast<const TMemo*>(control))
            out << "  memo " + memo->Lines().join(QLatin1Char('|'));
    }
}

void SharedValues(QStringList& out) {
    out << QStringLiteral("values XFind %1 ValA %2 ValB %3 Eps %4 XPrev %5 XCur %6 StepNo %7 "
                          "Digits %8")
               .arg(Exact(XFind), Exact(ValA), Exact(ValB), Exact(Eps), Exact(XPrev), Exact(XCur))
               .arg(StepNo)
               .arg(Digits);
}

void Table(QStringList& out) {
    QString cells = QStringLiteral("cells %1:").arg(Position);
    // Runs from cell 0 through MaxCells, writing each cell's kind as a number and its value
    // exactly.
    for (int i = 0; i <= MaxCells; ++i)
        cells += QStringLiteral(" %1/%2").arg(int(Cells[i].Kind)).arg(Exact(Cells[i].Value));
    out << cells;
}

class Recorder {
  public:
    explicit Recorder(QStringList& out) : out_(out) {}

    // One entry: what is on view now, and what happened since the last one.
    void Entry(const QString& moment) {
        out_ << "-- " + moment;
        // Dialogs are written and then cleared, so each entry lists only those raised since the
        // previous entry.
        for (const DialogRequest& dialog : DialogRecorder::Instance().Dialogs)
            out_ << QStringLiteral("dialog %1 | %2")
                        .arg(QString::fromStdString(dialog.Title),
                             QString::fromStdString(dialog.Text));
        DialogRecorder::Instance().Clear();
        // The program's windows in the order of their creation; Qt's own list
        // of windows has no fixed order.
        Controls(Form1, out_);
        // Only windows on view are written, after the main window, which is always written.
        for (QWidget* window : std::initializer_list<QWidget*>{Form2, Get_ab, MetodKas, MetodKas2,
                                                               MetodDel, MetodIter, SetAB,
                                                               MetodSek, MetodKomb})
            if (window->isVisible())
                Controls(window, out_);
        SharedValues(out_);
        Table(out_);
    }

    // Presses "Далее >>>" of a step window while it is enabled, an entry each.
    void Presses(QAbstractButton* next, int presses) {
        // Stops once the button is disabled, so a solve that ends after 4 presses writes 4 entries
        // even when Presses is 12.
        for (int i = 1; i <= presses && next->isEnabled(); ++i) {
            QTest::mouseClick(next, Qt::LeftButton);
            Entry(QStringLiteral("press %1").arg(i));
        }
    }

    void Solve(const SolveCase& solve) {
        out_ << "== " + solve.Name;
        const QList<TEdit*> fields = PageFields(solve.Page);
        // Fills only as many fields as both lists have; e.g. the iteration page's three texts go
        // to Edit16, Edit17 and Edit18.
        for (qsizetype i = 0; i < fields.size() && i < solve.Fields.size(); ++i)
            SetField(fields[i], solve.Fields[i]);
        // The page is chosen after the texts, so the solve button below acts on this page.
        Form1->TabbedNotebook1->setCurrentIndex(solve.Page);
        ModalDriver driver([&](QWidget* window) {
            Entry("opened");
            // MetodKas is the tangent method's first window: a nested driver waits for the window
            // its OKBtn opens and presses in MetodKas2.
            if (window == MetodKas) {
                ModalDriver steps([&](QWidget* stepsWindow) {
                    Entry("steps opened");
                    Presses(MetodKas2->Button1, solve.Presses);
                    CloseWindow(stepsWindow);
                });
                QTest::mouseClick(MetodKas->OKBtn, Qt::LeftButton);
            } else if (window == Form2) {
                Presses(Form2->Button1, solve.Presses);
            } else if (window == MetodDel) {
                Presses(MetodDel->Button1, solve.Presses);
            } else if (window == MetodIter) {
                Presses(MetodIter->Button1, solve.Presses);
            } else if (window == MetodSek) {
                Presses(MetodSek->Button1, solve.Presses);
            } else if (window == MetodKomb) {
                Presses(MetodKomb->Button1, solve.Presses);
            }
            // A window that matches none of these, such as an error box, is closed after its one
            // entry.
            CloseWindow(window);
        });
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        // Written after the click returns, once every window is closed, so it shows what the next
        // solve starts from.
        Entry("closed");
    }

  private:
    QStringList& out_;
};

} // namespace

// Each case gives a name, a page, the field texts with decimal commas and the most presses to
// make.
std::vector<SolveCase> StandardSolves() {
    const QString chord = "x^3-2*x^2+3*x-5";
    const QString bisection = "x*x-0,6";
    const QString iteration = "(lg(x)+3)^(1/2)";
    return {
        {"chord defaults", 0, {"1,5", "2", "0,001", chord}, 6},
        {"chord refused text", 0, {"1,5", "2", "0,001", "x^3-2*x^2 3*x-5"}, 3},
        {"chord fault in step 1", 0, {"1,5", "2", "0,001", chord + "+0/(x-1,8095)"}, 3},
        {"chord fault in step 2", 0, {"1,5", "2", "0,001", chord + "+0/(x-1,8406)"}, 3},
        {"tangent defaults",
         1,
         {"1,5", "2", "0,001", "lg(x)-x*x+3", "ln(10)/x-2*x", "0-ln(10)/x*x-2"},
         12},
        {"tangent fault in a later step",
         1,
         {"1,5", "2", "0,001", "lg(x)-x*x+3", "1/ln(10)/x-2*x+0/(x-1,8152)", "0-1/ln(10)/x*x-2"},
         4},
        {"tangent refused derivative",
         1,
         {"1,5", "2", "0,001", "lg(x)-x*x+3", "1/ln(10)/x-2*x)", "0-1/ln(10)/x*x-2"},
         2},
        {"bisection defaults", 2, {"0", "1", "0,001", bisection}, 12},
        {"bisection refused text", 2, {"0", "1", "0,001", "x*x 0,6"}, 2},
        {"bisection fault in a later step", 2, {"0", "1", "0,01", bisection + "+0/(x-0,75)"}, 4},
        {"iteration defaults", 3, {"2", "0,001", iteration}, 10},
        {"iteration refused text", 3, {"2", "0,001", "(lg(x)+3)^(1/2"}, 2},
        {"iteration fault in a later step", 3, {"2", "0,001", iteration + "+0/(x-1,8169)"}, 3},
    };
}

std::vector<SolveCase> NewMethodSolves() {
    const QString cubic = "x^3-2*x^2+3*x-5";
    return {
        {"secant defaults", 4, {"1,5", "2", "0,001", cubic}, 6},
        {"secant fault in a later step", 4, {"2", "10", "0,001", "lg(x)"}, 2},
        {"combined defaults", 5, {"1,5", "2", "0,001", cubic, "3*x^2-4*x+3", "6*x-4"}, 4},
        {"combined refused interval", 5, {"2", "3", "0,001", cubic, "3*x^2-4*x+3", "6*x-4"}, 1},
        {"combined fault in a later step",
         5,
         {"1", "2", "0,001", "x*x-2", "2*x", "2/(x-1,5)*(x-1,5)"},
         2},
    };
}

QStringList Transcript(const std::vector<SolveCase>& solves) {
    EnsureProgram();
    QStringList saved;
    // Saved in PageFields order, page 0 to 5, which the restore below walks in the same order.
    const int page = Form1->TabbedNotebook1->currentIndex();
    for (int p = 0; p < 6; ++p)
        for (const TEdit* field : PageFields(p))
            saved << field->text();

    // Zeroing the table and shared values gives every transcript the same start, whatever earlier
    // tests left.
    Cells = {};
    Position = 0;
    XFind = ValA = ValB = Eps = XPrev = XCur = 0;
    StepNo = 0;
    Digits = 0;
    DialogRecorder::Instance().Clear();

    QStringList out;
    Recorder recorder(out);
    for (const SolveCase& solve : solves)
        recorder.Solve(solve);

    qsizetype i = 0;
    for (int p = 0; p < 6; ++p)
        for (TEdit* field : PageFields(p))
            SetField(field, saved[i++]);
    Form1->TabbedNotebook1->setCurrentIndex(page);
    return out;
}

QStringList TranscriptEntry(const QString& moment) {
    QStringList out;
    // A temporary Recorder suffices: Entry uses only the list it writes to.
    Recorder(out).Entry(moment);
    return out;
}
