#pragma once
// The expression evaluator: a function text and a value of x give a double.
// It works in one program-wide table of cells and is not re-entrant.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum TCellKind : std::uint8_t {
    ckEmpty = 0,
    ckNumber = 1,
    ckPlus = 2,
    ckMinus = 3,
    ckMul = 4,
    ckDiv = 5,
    ckPower = 6,
    ckOpen = 7,
    ckClose = 8,
    ckSin = 9,
    ckCos = 10,
    ckTg = 11,
    ckLg = 12,
    ckLn = 13,
};

struct TCell {
    TCellKind Kind = ckEmpty;
    double Value = 0;
};

constexpr int MaxCells = 50;

// Cells 1 .. MaxCells; element 0 is never used.
using TCellTable = std::array<TCell, MaxCells + 1>;

// The program-wide table that the program's own evaluations work in.
extern TCellTable Cells;

// The scan's position in the text and the reduction's current cell number.
extern int Position;

// A table of one's own, for evaluations that must leave the program's table as
// it is (a graph, a check of a text as it is typed).
struct TEvaluatorTable {
    TCellTable Cells{};
    int Position = 0;
};

// One cell that the scan makes of a text, with the characters it takes there.
struct TScannedCell {
    TCellKind Kind;
    std::size_t From;   // the index of its first character in the text
    std::size_t Length; // the number of characters it takes
};

// The cells that the scan makes of `text`, in order, without converting the
// number runs and without a limit on their number; nothing else is touched.
std::vector<TScannedCell> ScanCells(const std::string& text);

// The evaluator's refusal of a text that it cannot reduce.
extern const char* const CrookedExpression;

// Removes cell n (1..49) by moving cells n+1..50 one place to the front; cell 50
// keeps its contents. Does nothing for n of 50 or more.
void DelCell(int n);

// The value of `text` at x, worked out in `table`; no box is ever shown. Empty
// when the text cannot be reduced or would fill the table; the table then
// holds what the reduction left. Raises the faults that CalcExpr raises.
std::optional<double> Evaluate(TEvaluatorTable& table, const std::string& text, double x);

// The value of `text` at x in the program's table. Raises EConvertError for a malformed number run,
// EZeroDivide, EInvalidOp or EOverflow for a floating-point fault. A text that
// cannot be reduced, or that would fill the table, shows the error dialog and
// returns Value of cell 1 as it then stands.
double CalcExpr(std::string text, double x);
