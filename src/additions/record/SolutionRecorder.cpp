/*
 * Keeps one method's solution record current by following the signals of its windows. The first
 * window's SolutionStarted resets the record and reads the page's inputs. Each window's
 * StepStarted notes the latest label write and starts collecting error dialogs. StepFinished turns
 * what the window now shows into a step with its graph and table rows, and StepUndone drops the
 * last step and restores the table from the mark saved for it. Every handler first tests the
 * shared recording switch, and each window's geometry is advanced alongside so that the graph
 * pictures follow the steps.
 */
#include "record/SolutionRecorder.h"

#include "graph/Geometry.h"
#include "graph/Graphs.h"
#include "mainwindow/MainWindow.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Shared by all recorders. The handlers test it at each signal, so while it is off nothing in any
// record changes.
bool recording = true;

QHash<const TStepForm*, const TSolutionRecorder*>& Recorders() {
    // A function-local static, so the map exists on first use. It maps every followed window, not
    // only the home one, to its recorder.
    static QHash<const TStepForm*, const TSolutionRecorder*> recorders;
    return recorders;
}

} // namespace

TSolutionRecorder::TSolutionRecorder(TMethodReading reading)
    : QObject(reading.Windows.last().Window), reading_(std::move(reading)) {
    // This is connected before the per-window handlers, so on the first window the record is reset
    // before its geometry starts.
    connect(reading_.Windows.first().Window, &TStepForm::SolutionStarted, this, [this] {
        if (recording)
            Start();
    });
    for (const TWindowReading& window : reading_.Windows) {
        Recorders().insert(window.Window, this);
        // The geometries are held by unique_ptr, so the raw pointer captured below stays valid
        // when the vector grows.
        geometries_.push_back(GeometryOf(window.Window));
        TGeometry* geometry = geometries_.back().get();
        connect(window.Window, &TStepForm::SolutionStarted, this, [geometry] {
            if (recording)
                geometry->Start();
        });
        connect(window.Window, &TStepForm::StepStarted, this, [this] {
            if (recording)
                BeginStep();
        });
        connect(window.Window, &TStepForm::StepFinished, this,
                [this, window, geometry](const QString& fault) {
                    if (recording)
                        EndStep(window, *geometry, fault);
                });
        connect(window.Window, &TStepForm::StepUndone, this, [this, window, geometry] {
            if (recording)
                UndoStep(window, *geometry);
        });
    }
}

TSolutionRecorder::~TSolutionRecorder() = default;

const TSolutionRecord* TSolutionRecorder::RecordOf(const TStepForm* window) {
    const TSolutionRecorder* recorder = Recorders().value(window);
    // Unknown windows map to nullptr through QHash::value's default.
    return recorder ? &recorder->Record() : nullptr;
}

void TSolutionRecorder::SetRecording(bool on) {
    recording = on;
}

namespace {

TInput Field(const QString& name, const TEdit* field) {
    return {name, field->text()};
}

// The page's given values as the record lists them: the functions, the ends
// (x(0) and x(1) on the secant page, x(0) on the iteration page) and e.
QList<TInput> PageInputs(TMethod method) {
    const TForm1::TPageFields& page = Form1->Fields(method);
    const bool iteration = method == TMethod::Iteration;
    const bool secant = method == TMethod::Secant;
    QList<TInput> inputs{Field(iteration ? "x" : "f(x)", page.F)};
    // A page that has a first-derivative field is taken to have a second-derivative field as well.
    if (page.DF)
        inputs << Field("f'(x)", page.DF) << Field("f''(x)", page.D2F);
    inputs << Field(iteration || secant ? "x(0)" : "a", page.A);
    if (page.B)
        inputs << Field(secant ? "x(1)" : "b", page.B);
    inputs << Field("€", page.E);
    return inputs;
}

} // namespace

// The fields cannot change while a method window is open: they are read once.
void TSolutionRecorder::Start() {
    // Wipes the steps, table and root of any earlier solution in this window.
    record_ = TSolutionRecord();
    record_.Method = Form1->TabbedNotebook1->tabText(static_cast<int>(reading_.Method));
    record_.Inputs = PageInputs(reading_.Method);
    record_.Places = Digits + 1;
    record_.Date = QDate::currentDate();
    // Named in the language of the windows' texts that the record keeps.
    for (const QString& column : reading_.Columns)
        record_.Table.Columns << QCoreApplication::translate("Solution",
                                                             column.toUtf8().constData());
    // Cleared together with the steps, so that each recorded step has one mark.
    marks_.clear();
}

void TSolutionRecorder::BeginStep() {
    // ShownRows later treats any label whose write number is at or below this value as an earlier
    // result.
    stepBegan_ = TLabel::LatestWriteNumber();
    messages_.clear();
    // Lives until EndStep resets it; only error dialogs are collected.
    observation_ = std::make_unique<DialogObservation>([this](const DialogRequest& dialog) {
        if (dialog.Kind == DialogKind::ErrorDialog)
            messages_ << QString::fromStdString(dialog.Text);
    });
}

void TSolutionRecorder::EndStep(const TWindowReading& window, TGeometry& geometry,
                                const QString& fault) {
    observation_.reset();
    TRecordStep step;
    if (!window.Choice) {
        // The choice step keeps 0. A numbered step counts the earlier numbered steps, so after a
        // choice step the first tangent step becomes 1.
        step.Number = 1;
        for (const TRecordStep& earlier : record_.Steps)
            step.Number += earlier.Number > 0 ? 1 : 0;
    }
    step.Rows = ShownRows(*window.Window, stepBegan_);
    step.Messages = messages_;
    if (!fault.isEmpty())
        step.Fault = QString::fromStdString(DefaultErrorBoxText(fault.toStdString()));
    // Advanced before StepPicture, so the graph includes the step that just ran through.
    if (fault.isEmpty())
        geometry.StepDone();
    step.Graph = StepPicture(geometry, fault);
    record_.Steps << step;
    const QList<QStringList>& rows = record_.Table.Rows;
    // The mark is taken before AddValues, because a step may change the previous row as well as
    // append one.
    marks_ << TTableMark{rows.size(), rows.isEmpty() ? QStringList() : rows.last()};
    if (fault.isEmpty())
        window.AddValues(record_.Table);
    // An invisible root label leaves the earlier root in place.
    if (window.Root && window.Root->isVisibleTo(window.Window))
        record_.Root = window.Root->text();
}

void TSolutionRecorder::UndoStep(const TWindowReading& window, TGeometry& geometry) {
    // Nothing to undo; the record and the marks stay as they are.
    if (record_.Steps.isEmpty() || marks_.isEmpty())
        return;
    geometry.StepUndone();
    record_.Steps.removeLast();
    const TTableMark mark = marks_.takeLast();
    QList<QStringList>& rows = record_.Table.Rows;
    rows.resize(mark.Rows);
    // Restores the last row, in case the undone step filled a cell in it.
    if (!rows.isEmpty())
        rows.last() = mark.Last;
    // Undo may hide the root label again, so the root is read afresh.
    record_.Root = window.Root && window.Root->isVisibleTo(window.Window) ? window.Root->text()
                                                                         : QString();
}
