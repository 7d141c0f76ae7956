#pragma once
// Follows the windows of one method through their signals and keeps the record
// of the solution shown in them.

#include "faults/Dialogs.h"
#include "record/SolutionRecord.h"
#include "solve/Method.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class TGeometry;

// How one window of a method is read after each of its steps.
struct TWindowReading {
    TStepForm* Window = nullptr;
    // Its step chooses x(0) rather than being a numbered step.
    bool Choice = false;
    // The label that shows the root at the end.
    const QLabel* Root = nullptr;
    // Adds what a step that ran through shows to the iteration table.
    std::function<void(TIterationTable&)> AddValues;
};

struct TMethodReading {
    TMethod Method = TMethod::Chord; // its page gives the name and the input
    // The iteration table's columns as the program writes them; the record
    // has them in the language on view when a solution begins.
    QStringList Columns;
    // The first window begins a solution; the last shows its steps.
    QList<TWindowReading> Windows;
};

class TSolutionRecorder : public QObject {
  public:
    // Follows the windows of `reading`; owned by the last of them.
    explicit TSolutionRecorder(TMethodReading reading);
    ~TSolutionRecorder() override;
    const TSolutionRecord& Record() const { return record_; }
    // The window that shows the steps.
    TStepForm* Home() const { return reading_.Windows.last().Window; }

    // The record kept for `window`; nullptr for a window that is not followed.
    static const TSolutionRecord* RecordOf(const TStepForm* window);
    // Recording is on from the start; switched off, no window is followed.
    static void SetRecording(bool on);

  private:
    void Start();
    void BeginStep();
    void EndStep(const TWindowReading& window, TGeometry& geometry, const QString& fault);
    // The window has taken its last step back: so do the record and its graph.
    void UndoStep(const TWindowReading& window, TGeometry& geometry);

    TMethodReading reading_;
    TSolutionRecord record_;
    // The evaluator's refusals shown while a step runs.
    QStringList messages_;
    // The iteration table before each step recorded: its length and its last
    // row, which a tangent step completes.
    struct TTableMark {
        qsizetype Rows;
        QStringList Last;
    };
    QList<TTableMark> marks_;
    // The latest label write before the step began.
    quint64 stepBegan_ = 0;
    // For each window, a geometry that pictures its graph after every step.
    std::vector<std::unique_ptr<TGeometry>> geometries_;
    std::unique_ptr<DialogObservation> observation_;
};
