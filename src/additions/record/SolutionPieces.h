#pragma once
// What every form of a solution record is made of: a row of a step cut into
// runs of text and fractions, the lines around the steps in the language on
// view, and which steps' graphs a page draws.

#include "record/SolutionRecord.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// A run of text, raised or on the line.
struct TSpan {
    QString Text;
    bool Raised = false;
};

// What one piece of a row becomes: a text with raised step numbers in it, or a
// fraction.
struct TSegment {
    QList<TSpan> Spans;
    bool Fraction = false;
    QString Over;
    QString Under;
};

// The pieces of `row` as they read: each raised step number put in the room
// the window left for it in the text before it.
QList<TSegment> Segments(const TRecordRow& row);

// The lines around the steps. The words are those of the language on view when
// the record is handed out; the shown texts stay as they were recorded.
QString InputLine(const TInput& input);
QString PlacesLine(const TSolutionRecord& record);
QString DateLine(const TSolutionRecord& record);
QString StepTitle(const TRecordStep& step);
// The evaluator's refusals, a repeated one once with its count.
QStringList MessageLines(const TRecordStep& step);
QString FaultLine(const TRecordStep& step);
QString TableTitle();
QString Footer(const TSolutionRecord& record);

// The graph after a step, the size of a graph panel beside a window.
inline constexpr QSize kGraphSize(480, 300);

// Whether a page draws the graph of step `index` of `count`: a long solution
// shows those of its first steps and of its last, as each takes a twelfth of a
// second to draw and tens of kilobytes of the file.
bool GraphDrawn(qsizetype index, qsizetype count);

// The note that stands in place of the first graph left out, "" at any other
// step.
QString LeftOutGraphs(const TSolutionRecord& record, qsizetype index);

// The graph of `step`, drawn at twice the panel's pixels so that it stays
// sharp in print.
QImage StepGraph(const TRecordStep& step);

// The alternative text of a step's graph.
QString GraphTitle(const TRecordStep& step);
