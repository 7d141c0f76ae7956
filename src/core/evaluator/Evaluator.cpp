#include "evaluator/Evaluator.h"

#include "faults/Dialogs.h"
#include "faults/Faults.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"

#include <algorithm>
#include <cmath>
#include <cstring>

TCellTable Cells{};
int Position = 0;
const char* const CrookedExpression = TR_NOOP("Forms", "Выражение КРИВОЕ. Перепиши!");

namespace {

// The first and the last cell of a pass.
struct TRange {
    int First;
    int Last;
};

bool IsDigitOrComma(char c) {
    return (c >= '0' && c <= '9') || c == ',';
}

bool IsFunction(TCellKind kind) {
    return kind >= ckSin && kind <= ckLn;
}

// The order in which the operator kinds are performed, as ranks: "^" first,
// then "*", "/", "-" and "+"; 0 for every other kind.
int Rank(TCellKind kind) {
    static constexpr int Ranks[ckLn + 1] = {0, 0, 1, 2, 4, 3, 5, 0, 0, 0, 0, 0, 0, 0};
    return Ranks[kind];
}

// Whether the letters after the one at p are `rest`, all before the end of the
// text.
template <std::size_t N> bool RestFollows(const char* p, const char* end, const char (&rest)[N]) {
    constexpr std::size_t length = N - 1;
    return static_cast<std::size_t>(end - p) > length && std::memcmp(p + 1, rest, length) == 0;
}

// 10^n for the places of a short number run; each of them is exact in a double.
constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The value of a number run [from, to) of more than one character. A run of at
// most 15 digits and one comma is a whole number below 2^53 divided by an exact
// power of ten: one correctly rounded division gives what the number
// conversion gives, without building a string. Every other run goes through the
// number conversion.
double ConvertLongRun(const char* from, const char* to) {
    if (to - from <= 16) {
        const char* comma = nullptr;
        bool oneComma = true;
        long long digits = 0;
        for (const char* p = from; p < to; ++p) {
            if (*p != ',')
                digits = digits * 10 + (*p - '0');
            else if (comma)
                oneComma = false;
            else
                comma = p;
        }
        if (oneComma && to - from - (comma != nullptr) <= 15)
            return static_cast<double>(digits) / PowersOfTen[comma ? to - comma - 1 : 0];
    }
    return ConvertNumber(std::string(from, to));
}

// The value of the number run [from, to); a single digit, the common run, is
// its own value.
inline double ConvertRun(const char* from, const char* to) {
    return to - from == 1 && *from != ',' ? *from - '0' : ConvertLongRun(from, to);
}

// The kind of a function name at p, moving p to the name's last letter; ckEmpty
// when no name stands there.
TCellKind NameAt(const char*& p, const char* end) {
    TCellKind kind = ckEmpty;
    switch (*p) {
    case 's':
        kind = RestFollows(p, end, "in") ? ckSin : ckEmpty;
        break;
    case 'c':
        kind = RestFollows(p, end, "os") ? ckCos : ckEmpty;
        break;
    case 't':
        kind = RestFollows(p, end, "g") ? ckTg : ckEmpty;
        break;
    case 'l':
        kind = RestFollows(p, end, "g") ? ckLg : RestFollows(p, end, "n") ? ckLn : ckEmpty;
        break;
    }
    if (kind == ckSin || kind == ckCos)
        p += 2;
    else if (kind != ckEmpty)
        ++p;
    return kind;
}

// The kind of the cell that the character at p makes, moving p to the last
// character that the cell takes: the end of a number run, the last letter of a
// name. Inlined into both sweeps over the text: it runs once per character.
[[gnu::always_inline]] inline TCellKind KindAt(const char*& p, const char* end) {
    switch (*p) {
    case '+':
        return ckPlus;
    case '-':
        return ckMinus;
    case '*':
        return ckMul;
    case '/':
        return ckDiv;
    case '^':
        return ckPower;
    case '(':
        return ckOpen;
    case ')':
        return ckClose;
    case 'x':
        return ckNumber;
    case 's':
    case 'c':
    case 't':
    case 'l':
        return NameAt(p, end);
    default:
        if (!IsDigitOrComma(*p))
            return ckEmpty;
        while (p + 1 < end && IsDigitOrComma(p[1]))
            ++p;
        return ckNumber;
    }
}

long double Power(long double a, long double b) {
    if (a == 0)
        return 0;
    if (a > 0)
        return std::exp(b * std::log(a));
    const long double whole = std::trunc(b);
    if (!(whole >= -0x1p63L && whole < 0x1p63L))
        throw EInvalidOp();
    const long double magnitude = std::exp(b * std::log(-a));
    return static_cast<long long>(whole) % 2 == 0 ? magnitude : -magnitude;
}

long double Logarithm(long double v) {
    if (v == 0)
        throw EZeroDivide();
    if (v < 0)
        throw EInvalidOp();
    return std::log(v);
}

double ApplyFunction(TCellKind kind, double v) {
    const long double lv = v;
    switch (kind) {
    case ckSin:
        return StoreDouble(std::sin(lv));
    case ckCos:
        return StoreDouble(std::cos(lv));
    case ckTg: {
        const long double c = std::cos(lv);
        if (c == 0)
            throw EZeroDivide();
        return StoreDouble(std::sin(lv) / c);
    }
    case ckLg:
        return StoreDouble(Logarithm(lv) / std::log(10.0L));
    default:
        return StoreDouble(Logarithm(lv));
    }
}

double ApplyOperator(TCellKind kind, double a, double b) {
    const long double la = a, lb = b;
    switch (kind) {
    case ckPower:
        return StoreDouble(Power(la, lb));
    case ckMul:
        return StoreDouble(la * lb);
    case ckDiv:
        if (b == 0) {
            if (a == 0)
                throw EInvalidOp();
            throw EZeroDivide();
        }
        return StoreDouble(la / lb);
    case ckMinus:
        return StoreDouble(la - lb);
    default:
        return StoreDouble(la + lb);
    }
}

// Clears the kinds of all cells; the values stay.
void ClearCells(TCellTable& cells) {
#pragma GCC unroll 50
    for (int i = 1; i <= MaxCells; ++i)
        cells[i].Kind = ckEmpty;
}

// Moves cells n+count..50 `count` places to the front in one move; cell 50
// keeps its contents and fills the places behind the moved cells, just as
// `count` calls of DelCell(n) leave them. n is 1..49.
void ShiftCells(TCellTable& cells, int n, int count) {
    const int moved = MaxCells + 1 - n - count;
    if (moved > 0)
        std::memmove(&cells[n], &cells[n + count], sizeof(TCell) * static_cast<std::size_t>(moved));
    const TCell last = cells[MaxCells];
    std::fill(&cells[std::max(n, MaxCells + 1 - count)], &cells[MaxCells], last);
}

// The list of one evaluation: cells 1 up to the first empty cell, with what a
// pass needs to know about it kept up to date instead of searched for.
class TCellList {
  public:
    TCellList(TCellTable& cells, int& position) : Cells(cells), Position(position) {}

    // Scans the text into cells 1, 2, ... Returns false, with the scan stopped,
    // when the text would make a 50th cell: the reduction needs cell 50 empty.
    bool Scan(const std::string& text, double x);

    // Performs passes until the list is down to one cell. Returns false when a
    // pass finds no step: every step shortens the list, so a text that can be
    // reduced ends long before the limit of 125000 passes, and a pass without a
    // step leaves the table as it was, so every later pass up to the limit
    // would do the same.
    bool Reduce();

    // Moves the cells behind the list to their places right behind it.
    void PlaceTail();

  private:
    void AddCell(TCellKind kind, double value);
    bool IsOpenInList(int n) const;
    int InnermostOpen();
    TRange FindRange();
    bool ReductionPass(const TRange& range);
    void ReduceBracket(int open);
    int ChooseOperator(const TRange& range);
    bool PerformOperator(const TRange& range);
    const TCell& CellAfter(int n) const;
    void RemoveCells(int n, int count);

    TCellTable& Cells;
    int& Position;
    // The number of cells in the list: the cells before the first empty one.
    int Used = 0;
    // Where the cells behind the list start. A removal inside the list moves
    // only the list's own cells; the cells behind it are moved into place once,
    // when the reduction ends (cell 50 repeating, as DelCell leaves it).
    int TailFrom = 1;
    // No operator of a higher rank is left in the list.
    int TopRank = 0;
    // The cell numbers of the "(" cells in the order of the text: a step
    // removes or overwrites at most the innermost one, and never moves the
    // cells before it. Only the first OpenCount entries are ever read.
    std::array<int, MaxCells> Opens;
    int OpenCount = 0;
};

void TCellList::AddCell(TCellKind kind, double value) {
    TCell& cell = Cells[++Used];
    if (kind == ckNumber)
        cell.Value = value;
    cell.Kind = kind;
    if (kind == ckOpen)
        Opens[OpenCount++] = Used;
    TopRank = std::max(TopRank, Rank(kind));
}

bool TCellList::Scan(const std::string& text, double x) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* p = begin; p < end; ++p) {
        const char* const start = p;
        const TCellKind kind = KindAt(p, end);
        if (kind == ckEmpty)
            continue;
        const bool run = kind == ckNumber && *start != 'x';
        if (Used + 1 >= MaxCells) {
            // The scan stands where the cell would be made: at the last
            // character of a number run, at the first letter of a name.
            Position = static_cast<int>((run ? p : start) - begin) + 1;
            return false;
        }
        AddCell(kind, run ? ConvertRun(start, p + 1) : x);
    }
    Position = static_cast<int>(text.size()) + 1;
    TailFrom = Used + 1;
    return true;
}

bool TCellList::Reduce() {
    for (TRange range = FindRange(); range.Last > 1; range = FindRange())
        if (!ReductionPass(range))
            return false;
    return true;
}

void TCellList::PlaceTail() {
    if (TailFrom > Used + 1)
        ShiftCells(Cells, Used + 1, TailFrom - Used - 1);
    TailFrom = Used + 1;
}

// Whether cell n is a "(" of the list. Behind the list the cells have not yet
// been moved into place and may still hold a "(" that the list has lost.
bool TCellList::IsOpenInList(int n) const {
    return n <= Used && Cells[n].Kind == ckOpen;
}

// The last "(" of the list, or 0.
int TCellList::InnermostOpen() {
    while (OpenCount > 0 && !IsOpenInList(Opens[OpenCount - 1]))
        --OpenCount;
    return OpenCount > 0 ? Opens[OpenCount - 1] : 0;
}

// The range of a pass: from the last "(" to the first ")" behind it, or to the
// end of the list; the whole list when there is no "(".
TRange TCellList::FindRange() {
    TRange range{1, Used};
    if (const int open = InnermostOpen()) {
        range.First = open;
        for (int i = open + 1; i <= Used; ++i)
            if (Cells[i].Kind == ckClose) {
                range.Last = i;
                break;
            }
    }
    return range;
}

// Performs the first step that applies in the range and returns whether there
// was one.
bool TCellList::ReductionPass(const TRange& range) {
    const bool bracketed = Cells[range.First].Kind == ckOpen && Cells[range.Last].Kind == ckClose;
    if (bracketed && range.Last == range.First + 1) {
        RemoveCells(range.First, 2);
        return true;
    }
    if (bracketed && range.Last == range.First + 2) {
        ReduceBracket(range.First);
        return true;
    }
    return PerformOperator(range);
}

// Drops the brackets around the one cell after `open`, applying the function
// that stands before them.
void TCellList::ReduceBracket(int open) {
    if (open > 1 && IsFunction(Cells[open - 1].Kind)) {
        TCell& function = Cells[open - 1];
        function.Value = ApplyFunction(function.Kind, Cells[open + 1].Value);
        function.Kind = ckNumber;
        RemoveCells(open, 3);
    } else {
        Cells[open] = Cells[open + 1];
        RemoveCells(open + 1, 2);
    }
}

// The leftmost operator of the highest rank in the range, or 0. The sweep ends
// early at an operator of the highest rank left in the list.
int TCellList::ChooseOperator(const TRange& range) {
    int chosen = 0;
    int chosenRank = 0;
    for (int i = range.First; i <= range.Last; ++i) {
        const int rank = Rank(Cells[i].Kind);
        if (rank > chosenRank) {
            chosen = i;
            chosenRank = rank;
            if (rank == TopRank)
                return chosen;
        }
    }
    if (range.First == 1 && range.Last == Used)
        TopRank = chosenRank;
    return chosen;
}

// Performs the chosen operator on the cells on either side of it. An operator
// in cell 1 has no left cell: it is not performed, and the text cannot be
// reduced.
bool TCellList::PerformOperator(const TRange& range) {
    const int n = ChooseOperator(range);
    if (n <= 1)
        return false;
    TCell& left = Cells[n - 1];
    left.Value = ApplyOperator(Cells[n].Kind, left.Value, CellAfter(n).Value);
    left.Kind = ckNumber;
    RemoveCells(n, 2);
    return true;
}

// Cell n+1; behind the list it is the first cell behind it.
const TCell& TCellList::CellAfter(int n) const {
    return n < Used ? Cells[n + 1] : Cells[std::min(TailFrom, MaxCells)];
}

// Removes `count` cells from cell n on. An operator at the end of the list
// takes the first cell behind the list with it.
void TCellList::RemoveCells(int n, int count) {
    Position = n;
    const int inList = std::min(count, Used + 1 - n);
    std::memmove(&Cells[n], &Cells[n + inList],
                 sizeof(TCell) * static_cast<std::size_t>(Used + 1 - n - inList));
    Used -= inList;
    TailFrom += count - inList;
}

// The value at x of a plain text, one whose cells are operands and operators in
// turn, every function name followed by "(", every bracket closed and none
// empty, at most 49 cells; `count` receives the number of its cells. Empty for
// any other text. On a plain text the passes perform exactly the operations
// that this one sweep over the text performs: brackets first, then the
// operators by rank, those of one rank from the left. Raises the faults that
// the operations and the number conversion raise; never touches a table.
std::optional<double> CalculatePlain(const std::string& text, double x, int& count) {
    std::array<double, MaxCells> values;
    // Operators, "(" and function names that wait for their operands.
    std::array<TCellKind, MaxCells> waiting;
    int valueCount = 0, waitingCount = 0, depth = 0;
    bool operandDue = true, openDue = false;
    const auto performLast = [&] {
        const double right = values[--valueCount];
        values[valueCount - 1] =
            ApplyOperator(waiting[--waitingCount], values[valueCount - 1], right);
    };
    count = 0;
    const char* const end = text.data() + text.size();
    for (const char* p = text.data(); p < end; ++p) {
        const char* const start = p;
        const TCellKind kind = KindAt(p, end);
        if (kind == ckEmpty)
            continue;
        if (++count == MaxCells || (openDue && kind != ckOpen))
            return std::nullopt;
        openDue = false;
        switch (kind) {
        case ckNumber:
            if (!operandDue)
                return std::nullopt;
            values[valueCount++] = *start == 'x' ? x : ConvertRun(start, p + 1);
            operandDue = false;
            break;
        case ckClose:
            if (operandDue || depth == 0)
                return std::nullopt;
            --depth;
            while (waiting[waitingCount - 1] != ckOpen)
                performLast();
            --waitingCount;
            if (waitingCount > 0 && IsFunction(waiting[waitingCount - 1]))
                values[valueCount - 1] =
                    ApplyFunction(waiting[--waitingCount], values[valueCount - 1]);
            break;
        case ckPlus:
        case ckMinus:
        case ckMul:
        case ckDiv:
        case ckPower:
            if (operandDue)
                return std::nullopt;
            // "(" and function names have no rank: nothing is performed past them.
            while (waitingCount > 0 && Rank(waiting[waitingCount - 1]) >= Rank(kind))
                performLast();
            waiting[waitingCount++] = kind;
            operandDue = true;
            break;
        default: // "(" or a function name
            if (!operandDue)
                return std::nullopt;
            waiting[waitingCount++] = kind;
            depth += kind == ckOpen;
            openDue = kind != ckOpen;
        }
    }
    if (operandDue || depth > 0)
        return std::nullopt;
    while (waitingCount > 0)
        performLast();
    return values[0];
}

// Evaluates a plain text in one sweep and leaves the table and the position as
// clearing, scanning and the passes leave them: the value in cell 1, behind it
// the cells that stood behind the list. False when the text is not plain or
// meets a fault; the passes then meet that fault as well, or one before it.
bool EvaluatePlain(TCellTable& cells, int& position, const std::string& text, double x) {
    int count = 0;
    std::optional<double> value;
    try {
        value = CalculatePlain(text, x, count);
    } catch (const EFault&) {
        return false;
    }
    if (!value)
        return false;
    // Cells 2 to 50 take the values of the cells count - 1 places further on,
    // cell 50's value where there is none, and all of them are empty.
    const int shift = count - 1;
    const int moved = MaxCells - 1 - shift;
    const TCell last = cells[MaxCells];
    std::memmove(&cells[2], &cells[2 + shift], sizeof(TCell) * static_cast<std::size_t>(moved));
    std::fill(cells.begin() + 2 + moved, cells.end(), last);
    for (int i = 2; i <= MaxCells; ++i)
        cells[i].Kind = ckEmpty;
    cells[1].Kind = ckNumber;
    cells[1].Value = *value;
    // The last pass with a step removes cells from cell 2 on.
    position = count > 1 ? 2 : static_cast<int>(text.size()) + 1;
    return true;
}

// Clears, scans and reduces; false when the text cannot be reduced or would
// fill the table.
bool Reduce(TCellTable& cells, int& position, const std::string& text, double x) {
    if (EvaluatePlain(cells, position, text, x))
        return true;
    ClearCells(cells);
    TCellList list(cells, position);
    if (!list.Scan(text, x))
        return false;
    bool reduced = false;
    try {
        reduced = list.Reduce();
    } catch (...) {
        // The table stays as the fault left it.
        list.PlaceTail();
        throw;
    }
    list.PlaceTail();
    return reduced;
}

} // namespace

void DelCell(int n) {
    if (n >= 1 && n < MaxCells)
        ShiftCells(Cells, n, 1);
}

// Cold: the checks call it as the user types, and it stays out of the way of
// the evaluation's own code.
[[gnu::cold]] std::vector<TScannedCell> ScanCells(const std::string& text) {
    std::vector<TScannedCell> cells;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    for (const char* p = begin; p < end; ++p) {
        const char* const start = p;
        const TCellKind kind = KindAt(p, end);
        if (kind != ckEmpty)
            cells.push_back({kind, static_cast<std::size_t>(start - begin),
                             static_cast<std::size_t>(p + 1 - start)});
    }
    return cells;
}

std::optional<double> Evaluate(TEvaluatorTable& table, const std::string& text, double x) {
    if (!Reduce(table.Cells, table.Position, text, x))
        return std::nullopt;
    return table.Cells[1].Value;
}

double CalcExpr(std::string text, double x) {
    if (!Reduce(Cells, Position, text, x))
        ShowErrorDialog(Tr("Forms", CrookedExpression));
    return Cells[1].Value;
}
