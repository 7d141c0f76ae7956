#pragma once
// The check of a solution written by hand. Each line is judged from the
// student's own line before it, by the method's step (solve/) run on a private
// state, a private evaluator table and a view of its own: one slip is counted
// once, and the rest of a consistent solution is judged fairly.
//
// A method takes part through its judge (TJudge): the names of a line's
// numbers, the judgement of one line, and the taking of a line as the
// student's own, with the stop test on the student's numbers.

#include "marking/StudentLines.h"

#include <optional>
#include <string>
#include <vector>

// What a line is found to be: right, or the first thing wrong with it.
enum class TMark {
    Right,
    Rounding,   // the unrounded value agrees; rounded otherwise
    Slip,       // the formula on the student's previous numbers gives another value
    WrongEnd,   // the other end of the interval was kept
    WrongStart, // not the x(0) the method chooses
    WrongPoint, // an older point kept where the method takes the last two
    Late,       // the solution had ended before this line
    Fault,      // the step cannot be computed from the student's numbers
    Unchecked,  // past the end, or after a line the method cannot go on from
};

// The mark in words as written: "верно", "округлено иначе" …; Tr("Checker", …)
// gives them in the language on view.
const char* MarkText(TMark mark);

struct TJudgement {
    TMark Mark = TMark::Right;
    std::string Reason;
};

// The stop test of a step with the student's numbers put in.
struct TStopTest {
    bool Ends = false;
    std::string Text;
};

class TJudge {
  public:
    virtual ~TJudge() = default;
    // The names of a line's numbers: {"x(n)"}, {"a", "b", "c"}.
    virtual std::vector<std::string> Columns() const = 0;
    // The step of the first line: 1, or 0 when the list starts with x(0).
    virtual int FirstStep() const { return 1; }
    // How the verdict names step `n`: "x(3) = 1,84".
    virtual std::string StepName(int n, const TWrittenLine& line) const;
    // Judges the line of step `n` from the lines before it, which Take has
    // taken. Raises the faults of the step.
    virtual TJudgement Judge(int n, const TWrittenLine& line) = 0;
    // Takes the line of step `n` as the student's own, for the line after it;
    // returns the stop test on its numbers, none where the method makes none.
    // Raises the faults of the evaluation.
    virtual std::optional<TStopTest> Take(int n, const TWrittenLine& line) = 0;
};

struct TLineVerdict {
    int Step = 0;
    std::string Name; // "x(3) = 1,84"
    TMark Mark = TMark::Right;
    std::string Reason;
};

struct TCheckResult {
    // Why the lines could not be judged (unreadable text, an empty list);
    // empty when they were.
    std::string Error;
    std::vector<TLineVerdict> Lines;
    // Where the solution stops, and whether that is right.
    std::string Ending;
    bool EndingRight = false;
    // The slips found; a late stop counts once, with its line.
    int Slips = 0;
};

// Reads `text` and judges its lines with `judge`, whose state it advances.
TCheckResult CheckSolution(TJudge& judge, const std::string& text);

// The result as plain text: a line per step with its mark and reason, the
// ending, the count.
std::string ResultText(const TCheckResult& result);
