#pragma once
// The record of one solution: every step as its window showed it, the
// iteration table made of the values the steps showed, a header with the input
// and a footer with the root.

#include "graph/GraphPicture.h"
#include "stepwindows/StepWindow.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One piece of a row as the window showed it.
struct TRecordPiece {
    // The label's text; for a fraction, its numerator.
    QString Text;
    // A fraction's denominator.
    QString Under;
    bool Fraction = false;
    // A step number raised after a character of the piece before it: it stands
    // after the first `At` characters of that piece's text (-1: after the piece).
    bool Raised = false;
    qsizetype At = -1;
};

using TRecordRow = QList<TRecordPiece>;

struct TRecordStep {
    // 0 for the choice of the initial approximation, else the step's number.
    int Number = 0;
    // The rows on view after the step, top to bottom, each with its shown pieces.
    QList<TRecordRow> Rows;
    // The evaluator's refusals shown while the step ran.
    QStringList Messages;
    // The text of the error box that ended the step; empty when it ran through.
    QString Fault;
    // The graph as it stood after the step.
    TGraphPicture Graph;
};

// The values of the steps, one row per step that ran through.
struct TIterationTable {
    QStringList Columns;
    QList<QStringList> Rows;
};

// One input of the solution, e.g. "a" and "1,5".
struct TInput {
    QString Name;
    QString Value;
};

struct TSolutionRecord {
    QString Method;
    QList<TInput> Inputs;
    int Places = 0;
    QDate Date;
    QList<TRecordStep> Steps;
    TIterationTable Table;
    // The root as the window showed it ("x = ..."); empty while not finished.
    QString Root;
};

// The rows of `window` as they are on view now, without the labels last
// written up to the label write numbered `since` (TLabel::WriteNumber): what a
// step that began then has shown.
QList<TRecordRow> ShownRows(const TStepForm& window, quint64 since);

