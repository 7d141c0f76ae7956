#pragma once
// A transcript of solves made through the real windows: everything the program
// shows and keeps after each step. Two transcripts of the same solves, one with
// an addition switched on and one with it off, must be identical.

#include <QString>
#include <QStringList>

#include <vector>

class TEdit;

// One solve as a user makes it.
struct SolveCase {
    QString Name;
    int Page = 0;       // 0 chord, 1 tangent, 2 bisection, 3 iteration, 4 secant, 5 combined
    QStringList Fields; // the page's fields in tab order (a, b, e, then the function texts)
    int Presses = 0;    // presses of "Далее >>>" in the step window, while it is enabled
};

// For every page: the defaults, a text the evaluator refuses, a fault in the
// first step and a fault in a later step.
std::vector<SolveCase> StandardSolves();

// The same for the secant and the combined method: the defaults, a fault in a
// later step, and the combined method's refused interval.
std::vector<SolveCase> NewMethodSolves();

// Makes each solve from the same start (the program's cell table, shared values
// and dialogs as at start-up) and returns, after each window opens and after
// each press: every visible label and field text of the given controls of the
// open windows with its place, the buttons' states, the shared values, the
// dialogs shown since the last entry, and the evaluator's table. The fields are
// restored afterwards.
QStringList Transcript(const std::vector<SolveCase>& solves);

// One entry of a transcript taken now: every visible label and field text of
// the given controls of the open windows with its place, the buttons' states,
// the shared values, the evaluator's table, and the dialogs shown since the
// last entry (which it then forgets).
QStringList TranscriptEntry(const QString& moment);
