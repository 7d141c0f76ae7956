/*
 * Builds a reading for each of the six method windows, which says how a finished step's values
 * become rows of the iteration table, and gives each reading to a new TSolutionRecorder. Chord,
 * tangent, bisection and iteration also append theory columns through a TTheoryColumns shared by
 * that method's lambdas. The home window of each method gets copy, save and print buttons with
 * matching keys, and these write the record as plain text, HTML, CSV, PDF, LaTeX or ODT. The
 * function-table window gets a save button for its lines. The readings read the global window
 * pointers, so attaching needs those windows to exist.
 */
#include "record/SolutionRecords.h"

#include "aids/FunctionTableWindow.h"
#include "files/SaveFiles.h"
#include "mainwindow/MainWindow.h"
#include "platform/Language.h"
#include "record/SolutionOdt.h"
#include "record/SolutionRecorder.h"
#include "record/SolutionTexts.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "texts/NumberTexts.h"
#include "theoryview/TheoryInputs.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>

#include <functional>
#include <memory>

namespace {

const QString kN = QStringLiteral("n");
const QString kX = QStringLiteral("x(n)");
const QString kF = QStringLiteral("f(x(n))");
const QString kDistance = QStringLiteral("|x(n) − x(n−1)|");

// A number of a step as the window showed it: rounded to the solution's places.
QString Shown(double value) {
    // Uses the program-wide Digits, so table cells match the windows' rounding.
    return QString::fromStdString(RoundedDisplayText(value, Digits));
}

// The theory's columns of the iteration table: the bound of the step, |f(x(n))|/m1,
// the true error and the order p(n), which a row gets once the next step is known.
// The recorder names the columns in the language on view.
const QStringList TheoryColumns{QT_TRANSLATE_NOOP("Solution", "оценка |x(n) − ξ|"),
                                QStringLiteral("|f(x(n))|/m₁"), QStringLiteral("|x(n) − ξ|"),
                                QStringLiteral("p(n)")};

class TTheoryColumns {
  public:
    explicit TTheoryColumns(TMethod method) : method_(method) {}

    // Appends the theory of `window`'s last step to the table's last row, one
    // approximation per row, and the order to the row before.
    void Add(TIterationTable& table, const TStepForm* window) {
        // The index of the new last row, which equals the number of earlier rows; the theory
        // should hold one step for each of them.
        const qsizetype rows = table.Rows.size() - 1;
        // The theory is rebuilt when a table starts afresh, when no theory exists, or when the
        // theory has fewer steps than earlier rows, such as rows added while it was missing.
        if (rows == 0 || !theory_ || theory_->Count() < rows) {
            const std::optional<TTheoryInput> input = TheoryInput(method_);
            theory_ = input ? std::make_unique<TTheory>(*input) : nullptr;
        }
        if (!theory_) {
            // Without theory input the row gets four empty cells, so that its width still matches
            // the columns.
            for (int i = 0; i < TheoryColumns.size(); ++i)
                table.Rows.last() << QString();
            return;
        }
        // After an undo the theory can run ahead of the table. For example, with 5 theory steps
        // and 4 rows, rows = 3, so two Undo calls bring it to 3 and Add makes it 4.
        while (theory_->Count() > rows)
            theory_->Undo();
        theory_->Add(LastApproximation(window, theory_->Input().Digits));
        const std::vector<TStepTheory> steps = theory_->Steps();
        const TStepTheory& t = steps.back();
        const auto bound = [](const std::optional<double>& v) {
            return v ? QString::fromStdString(BoundNumberText(*v)) : QString();
        };
        table.Rows.last() << bound(t.Bound) << bound(t.ResidualBound)
                          << (t.Error ? QString::fromStdString(ValueText(*t.Error)) : QString())
                          << QString();
        // The previous step's order becomes known only now, so it is written into the last cell of
        // the previous row.
        if (steps.size() >= 2 && steps[steps.size() - 2].Order)
            table.Rows[rows - 1].last() =
                QString::fromStdString(ValueText(*steps[steps.size() - 2].Order));
    }

  private:
    TMethod method_;
    std::unique_ptr<TTheory> theory_;
};

TMethodReading Chord() {
    const TForm2* w = Form2;
    auto theory = std::make_shared<TTheoryColumns>(TMethod::Chord);
    return {TMethod::Chord,
            QStringList{kN, kX, kF, kDistance} + TheoryColumns,
            {{Form2, false, w->Label26, [w, theory](TIterationTable& table) {
                  // The f(x) row gives way to the root; the distance starts at step 2.
                  const TChordStep& step = w->LastStep();
                  // On the final step the f cell is empty, and the distance is empty for step 1.
                  table.Rows << QStringList{QString::number(step.N), Shown(step.X),
                                            step.End ? QString() : Shown(step.FX),
                                            step.N >= 2 ? Shown(step.D) : QString()};
                  theory->Add(table, w);
              }}}};
}

TMethodReading Tangent() {
    const TMetodKas* start = MetodKas;
    const TMetodKas2* w = MetodKas2;
    auto theory = std::make_shared<TTheoryColumns>(TMethod::Tangent);
    return {TMethod::Tangent,
            QStringList{kN, kX, kF, kDistance} + TheoryColumns,
            {{MetodKas, true, nullptr,
              [start, theory](TIterationTable& table) {
                  // The choice window's step gives row 0 from x(0), with f and the distance left
                  // empty.
                  table.Rows << QStringList{"0", Shown(start->Start().X0), "", ""};
                  theory->Add(table, start);
              }},
             {MetodKas2, false, w->Label26, [w, theory](TIterationTable& table) {
                  // A step computes f at x(n-1): it belongs to the row before.
                  const TTangentStep& step = w->LastStep();
                  // The previous row gets f only when its shown x matches the x this step
                  // evaluated f at.
                  if (!table.Rows.isEmpty() && table.Rows.last().at(1) == Shown(step.X))
                      table.Rows.last()[2] = Shown(step.F);
                  // The f cell stays empty for the next step to fill.
                  table.Rows << QStringList{QString::number(step.N), Shown(step.XN), "",
                                            Shown(step.D)};
                  theory->Add(table, w);
              }}}};
}

TMethodReading Bisection() {
    const TMetodDel* w = MetodDel;
    auto theory = std::make_shared<TTheoryColumns>(TMethod::Bisection);
    return {TMethod::Bisection,
            QStringList{kN, "a", "b", kX, kF, QStringLiteral("|a − b|")} + TheoryColumns,
            {{MetodDel, false, w->Label26, [w, theory](TIterationTable& table) {
                  // The width within 2e ends before f is computed; f(c) = 0 ends
                  // with the width row hidden.
                  const TBisectionStep& step = w->LastStep();
                  // A final step that was not ended by the width is the f(c) = 0 case, so its
                  // width cell stays empty.
                  const bool zero = step.End && !step.Narrow;
                  table.Rows << QStringList{QString::number(step.N),
                                            Shown(step.A),
                                            Shown(step.B),
                                            Shown(step.C),
                                            step.Narrow ? QString() : Shown(step.FC),
                                            zero ? QString() : Shown(step.W)};
                  theory->Add(table, w);
              }}}};
}

TMethodReading Iteration() {
    const TMetodIter* w = MetodIter;
    auto theory = std::make_shared<TTheoryColumns>(TMethod::Iteration);
    return {TMethod::Iteration,
            QStringList{kN, kX, kDistance} + TheoryColumns,
            {{MetodIter, false, w->Label26, [w, theory](TIterationTable& table) {
                  const TIterationStep& step = w->LastStep();
                  table.Rows << QStringList{QString::number(step.N), Shown(step.G),
                                            Shown(step.D)};
                  theory->Add(table, w);
              }}}};
}

TMethodReading Secant() {
    const TMetodSek* w = MetodSek;
    return {TMethod::Secant,
            {kN, kX, kF, kDistance},
            {{MetodSek, false, w->Label26, [w](TIterationTable& table) {
                  // Step n computes f at x(n−1) and x(n) and gives x(n+1): the
                  // first step gives the rows of x(0) and x(1) too.
                  const TSecantStep& step = w->LastStep();
                  // Only the first step lacks rows 0 and 1, so it adds them from x(0), f(0), x(1)
                  // and f(1).
                  if (table.Rows.isEmpty())
                      table.Rows << QStringList{"0", Shown(step.X0), Shown(step.F0), ""};
                  if (table.Rows.size() < 2)
                      table.Rows << QStringList{"1", Shown(step.X1), Shown(step.F1), ""};
                  // Fills f of the previous x. On the first step this repeats the value just
                  // written; later it completes the row of x(n).
                  table.Rows.last()[2] = Shown(step.F1);
                  // Step N adds the row of x(N+1): step 1 gives row 2.
                  table.Rows << QStringList{QString::number(step.N + 1), Shown(step.X), "",
                                            Shown(step.D)};
              }}}};
}

TMethodReading Combined() {
    const TMetodKomb* w = MetodKomb;
    return {TMethod::Combined,
            {kN, "a", "b", QT_TRANSLATE_NOOP("Solution", "касательная из"),
             QStringLiteral("|a − b|")},
            {{MetodKomb, false, w->Label26, [w](TIterationTable& table) {
                  const TCombinedStep& step = w->LastStep();
                  // Records which end the tangent started from, as "a" or "b".
                  table.Rows << QStringList{QString::number(step.N), Shown(step.NewA),
                                            Shown(step.NewB),
                                            step.TangentAtA ? QStringLiteral("a")
                                                            : QStringLiteral("b"),
                                            Shown(step.W)};
              }}}};
}

// --- The ways out

QList<TFileType> SolutionFileTypes() {
    // The order here is the order in which the save dialog offers the types. PNG and SVG are not
    // offered.
    return {
        {TFileFormat::Pdf, QStringLiteral("PDF (*.pdf)")},
        {TFileFormat::Text, QCoreApplication::translate("Solution", "Текст (*.txt)")},
        {TFileFormat::Html, QStringLiteral("HTML (*.html *.htm)")},
        {TFileFormat::Csv, QCoreApplication::translate("Solution", "Таблица итераций CSV (*.csv)")},
        {TFileFormat::Latex, QStringLiteral("LaTeX (*.tex)")},
        {TFileFormat::Odt, QCoreApplication::translate("Solution", "Документ ODF (*.odt)")},
    };
}

void CopyRecord(const TSolutionRecord& record) {
    // Qt's clipboard takes ownership of the mime data passed to setMimeData.
    auto* data = new QMimeData;
    data->setText(PlainText(record));
    // The clipboard HTML uses TStepGraphs::Left, while files and printing use Drawn.
    data->setHtml(Html(record, TStepGraphs::Left));
    QGuiApplication::clipboard()->setMimeData(data);
}

// Copies the text selected in a label of `window`, the focused label first.
bool CopySelectedText(const QWidget* window) {
    QList<QLabel*> labels = window->findChildren<QLabel*>();
    // The focused label is put first, so its selection wins over any other label's; it may appear
    // twice in the list.
    if (auto* focused = qobject_cast<QLabel*>(window->focusWidget()))
        labels.prepend(focused);
    for (const QLabel* label : labels)
        if (label->hasSelectedText()) {
            QGuiApplication::clipboard()->setText(label->selectedText());
            return true;
        }
    return false;
}

void WriteRecord(const TSolutionRecord& record, TFileFormat format, QIODevice& device) {
    switch (format) {
    case TFileFormat::Text:
        device.write(PlainText(record).toUtf8());
        break;
    case TFileFormat::Html:
        device.write(Html(record, TStepGraphs::Drawn).toUtf8());
        break;
    case TFileFormat::Csv:
        device.write(Utf8WithMark(Csv(record.Table.Columns, record.Table.Rows)));
        break;
    case TFileFormat::Pdf: {
        QTextDocument document;
        // The PDF is made from the same HTML as the HTML file, laid out in a QTextDocument.
        FillDocument(document, Html(record, TStepGraphs::Drawn));
        WritePdf(document, device);
        break;
    }
    case TFileFormat::Latex:
        device.write(Latex(record).toUtf8());
        break;
    case TFileFormat::Odt:
        device.write(Odt(record));
        break;
    case TFileFormat::Png:
    case TFileFormat::Svg:
        // Pictures are the graph's: the record is not offered as one.
        break;
    }
}

void SaveRecord(QWidget* window, const TSolutionRecord& record) {
    SaveAs(window, QCoreApplication::translate("Solution", "Сохранить решение"), record.Method,
           SolutionFileTypes(), [&record](TFileFormat format, QIODevice& device) {
               WriteRecord(record, format, device);
           });
}

void PrintRecord(QWidget* window, const TSolutionRecord& record) {
    QTextDocument document;
    FillDocument(document, Html(record, TStepGraphs::Drawn));
    SaveDialogs().PrintPreview(window, document);
}

// A button of the strip whose click runs `action` through the handler guard;
// its tooltip names it and the keys of `shortcut`. `text` and `accessibleName`
// are put in the language on view.
void StripButton(TForm* window, const char* text, const QString& name, const char* accessibleName,
                 const QShortcut* shortcut, const std::function<void()>& action) {
    // The button has no parent until AddToStrip places it in the window.
    auto* button = new QPushButton;
    button->setObjectName(name);
    // Source texts are stored untranslated and translated inside the KeepWords callback.
    KeepWords(button, [button, text, accessibleName, shortcut] {
        const QString accessible = QCoreApplication::translate("Solution", accessibleName);
        button->setText(QCoreApplication::translate("Solution", text));
        button->setAccessibleName(accessible);
        // The tooltip shows the shortcut's keys in the platform's notation; the shortcut is
        // parented to the window, so the pointer stays valid while the window lives.
        SetPlainToolTip(button, accessible + " (" +
                                    shortcut->key().toString(QKeySequence::NativeText) + ")");
    });
    // With autoDefault off, Enter in the window does not press this button.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, window, [action] { RunHandler(action); });
    window->AddToStrip(button);
}

// Keys of the window that run `action` through the handler guard.
QShortcut* WindowShortcut(TForm* window, QKeySequence::StandardKey keys, const QString& name,
                          const std::function<void()>& action) {
    // Parented to the window, so it lives and dies with it.
    auto* shortcut = new QShortcut(keys, window);
    shortcut->setObjectName(name);
    QObject::connect(shortcut, &QShortcut::activated, window, [action] { RunHandler(action); });
    return shortcut;
}

void AddSolutionButtons(const TSolutionRecorder* recorder) {
    TStepForm* window = recorder->Home();
    // Each action reads Record() when it runs, so it sees the record as it stands at that moment.
    const auto copy = [recorder] { CopyRecord(recorder->Record()); };
    const auto save = [window, recorder] { SaveRecord(window, recorder->Record()); };
    const auto print = [window, recorder] { PrintRecord(window, recorder->Record()); };
    // Ctrl+C copies the text selected in a label, else the whole solution.
    const QShortcut* copyKeys = WindowShortcut(window, QKeySequence::Copy,
                                               QStringLiteral("copySolutionKeys"), [window, copy] {
                                                   // With no label selection, Ctrl+C falls back to
                                                   // copying the whole solution.
                                                   if (!CopySelectedText(window))
                                                       copy();
                                               });
    StripButton(window, QT_TRANSLATE_NOOP("Solution", "Копировать"), QStringLiteral("copySolution"),
                QT_TRANSLATE_NOOP("Solution", "Копировать решение"), copyKeys, copy);
    StripButton(
        window, QT_TRANSLATE_NOOP("Solution", "Сохранить…"), QStringLiteral("saveSolution"),
        QT_TRANSLATE_NOOP("Solution", "Сохранить решение в файл"),
        WindowShortcut(window, QKeySequence::Save, QStringLiteral("saveSolutionKeys"), save), save);
    StripButton(
        window, QT_TRANSLATE_NOOP("Solution", "Печать…"), QStringLiteral("printSolution"),
        QT_TRANSLATE_NOOP("Solution", "Печатать решение"),
        WindowShortcut(window, QKeySequence::Print, QStringLiteral("printSolutionKeys"), print),
        print);
}

// --- The function table

QList<TFileType> TableFileTypes() {
    return {
        {TFileFormat::Csv, QStringLiteral("CSV (*.csv)")},
        {TFileFormat::Text, QCoreApplication::translate("Solution", "Текст (*.txt)")},
    };
}

void WriteTableRows(const QStringList& lines, TFileFormat format, QIODevice& device) {
    if (format == TFileFormat::Csv)
        device.write(Utf8WithMark(Csv({"x", "f(x)"}, FunctionTableRows(lines))));
    else
        device.write((lines.join(QLatin1Char('\n')) + "\n").toUtf8());
}

void AddTableButton(TGet_ab* window) {
    const auto save = [window] {
        // The lines are read when save runs, and the writer captures them by reference.
        const QStringList lines = window->Memo1->Lines();
        SaveAs(window, QCoreApplication::translate("Solution", "Сохранить таблицу значений"),
               QCoreApplication::translate("Solution", "Таблица значений f(x)"), TableFileTypes(),
               [&lines](TFileFormat format, QIODevice& device) {
                   WriteTableRows(lines, format, device);
               });
    };
    StripButton(
        window, QT_TRANSLATE_NOOP("Solution", "Сохранить…"), QStringLiteral("saveTableRows"),
        QT_TRANSLATE_NOOP("Solution", "Сохранить строки таблицы в файл"),
        WindowShortcut(window, QKeySequence::Save, QStringLiteral("saveTableRowsKeys"), save),
        save);
}

} // namespace

void AttachSolutionRecords() {
    for (const TMethodReading& reading : {Chord(), Tangent(), Bisection(), Iteration(), Secant(), Combined()})
        AddSolutionButtons(new TSolutionRecorder(reading));
    AddTableButton(Get_ab);
}

const TSolutionRecord* SolutionRecordOf(const TStepForm* window) {
    // nullptr for any window no recorder follows.
    return TSolutionRecorder::RecordOf(window);
}

void SetSolutionRecording(bool on) {
    TSolutionRecorder::SetRecording(on);
}
