/*
 * Checks a function's text before evaluation and returns its first problem as a verdict with a
 * 1-based character position and a message. TTextWalk holds the scanned cells and walks them as
 * operand, operator, operand, keeping a stack of open brackets. A text that passes the walk is
 * then tried with the evaluator at sample points. Next comes the x check when needsX is set, and
 * last the characters lying between cells. Each stage stops at its first problem, so a call yields
 * at most one verdict.
 */
#include "checks/TextCheck.h"

#include "evaluator/Evaluator.h"
#include "platform/Faults.h"

#include <algorithm>
#include <vector>

namespace {

// Cell 50 must stay empty for the reduction to find the end of the list.
constexpr std::size_t ListCells = MaxCells - 1;

// Points at which a text that passed the walk is reduced once more; the first
// at which no fault stops the reduction decides.
constexpr double SamplePoints[] = {1.5, 2.5, 0.5, -1.5, 10};

// Both ranges rely on the order of TCellKind: the operators lie from ckPlus to ckPower, and the
// function names from ckSin to ckLn.
bool IsOperator(TCellKind kind) {
    return kind >= ckPlus && kind <= ckPower;
}

bool IsFunction(TCellKind kind) {
    return kind >= ckSin && kind <= ckLn;
}

// "1 клетка", "2 клетки", "5 клеток".
std::string CellCount(std::size_t n) {
    // Russian agreement by the last digits: 11 to 14 in the last two digits, 0 and 5 to 9 take
    // клеток; otherwise 1 takes клетка and 2 to 4 take клетки. Example: 21 gives клетка, 23 gives
    // клетки, 112 gives клеток.
    const std::size_t last = n % 10;
    const bool teen = n % 100 >= 11 && n % 100 <= 14;
    const char* word = teen || last == 0 || last >= 5 ? " клеток"
                       : last == 1                    ? " клетка"
                                                      : " клетки";
    return std::to_string(n) + word;
}

std::string Quoted(const std::string& piece) {
    return "«" + piece + "»";
}

// Walks the scanned cells as the reduction will meet them: an operand (a
// number, x, a bracket pair, a name with its bracket pair), then an operator
// and an operand, and so on. The first cell that breaks this order is the
// reason; a text that keeps it reduces to a number without help from a value
// left in the table.
class TTextWalk {
  public:
    // Text is held by reference, so the walk must not outlive the string it was made from.
    explicit TTextWalk(const std::string& text) : Text(text), Scanned(ScanCells(text)) {}

    TTextVerdict FirstProblem() const;
    TTextVerdict SkippedCharacters() const;
    bool HasVariable() const;

  private:
    TTextVerdict ProblemAt(std::size_t i, bool expectOperand, bool open) const;
    TTextVerdict ProblemAtEnd(bool expectOperand, const std::vector<std::size_t>& opens) const;

    TTextVerdict Verdict(TTextProblem problem, std::size_t from, const std::string& message) const;
    TTextVerdict TooManyCells(std::size_t i) const;
    TTextVerdict BadNumber(std::size_t i) const;
    TTextVerdict Adjacent(std::size_t left, std::size_t right) const;
    TTextVerdict NameWithoutBracket(std::size_t i) const;
    TTextVerdict OperatorWithoutLeft(std::size_t i) const;
    TTextVerdict CloseAfterOperand(std::size_t i) const;

    std::string Piece(std::size_t i) const {
        return Text.substr(Scanned[i].From, Scanned[i].Length);
    }
    // The text from the start of cell `first` to the end of cell `last`.
    std::string Span(std::size_t first, std::size_t last) const;
    std::string Where(std::size_t from) const;
    int PlaceOf(std::size_t from) const;
    bool IsNumberRun(std::size_t i) const;

    const std::string& Text;
    const std::vector<TScannedCell> Scanned;
};

// Gives a 1-based position in characters, not bytes. Example: in "ж+x" the "+" starts at byte 2;
// the one lead byte before it gives position 2.
int TTextWalk::PlaceOf(std::size_t from) const {
    // A character is a UTF-8 lead byte; continuation bytes are 10xxxxxx.
    return 1 + static_cast<int>(std::count_if(Text.begin(), Text.begin() + from, [](char c) {
               return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
           }));
}

std::string TTextWalk::Where(std::size_t from) const {
    return "(позиция " + std::to_string(PlaceOf(from)) + ")";
}

// Includes whatever lies between the two cells, such as spaces or a dot.
std::string TTextWalk::Span(std::size_t first, std::size_t last) const {
    const std::size_t from = Scanned[first].From;
    return Text.substr(from, Scanned[last].From + Scanned[last].Length - from);
}

// A number cell made of digits and commas; a cell scanned from x is also ckNumber but starts with
// 'x'.
bool TTextWalk::IsNumberRun(std::size_t i) const {
    return Scanned[i].Kind == ckNumber && Text[Scanned[i].From] != 'x';
}

TTextVerdict TTextWalk::Verdict(TTextProblem problem, std::size_t from,
                                const std::string& message) const {
    return {problem, PlaceOf(from), message};
}

TTextVerdict TTextWalk::TooManyCells(std::size_t i) const {
    return Verdict(TTextProblem::TooManyCells, Scanned[i].From,
                   "Выражение слишком длинное: в нём " + CellCount(Scanned.size()) +
                       ", а программа вмещает " + std::to_string(ListCells) +
                       " (каждое число, x, знак, скобка и имя функции — одна клетка). "
                       "Лишнее начинается с " +
                       Quoted(Piece(i)) + " " + Where(Scanned[i].From) + ". Упрости выражение.");
}

TTextVerdict TTextWalk::BadNumber(std::size_t i) const {
    return Verdict(TTextProblem::BadNumber, Scanned[i].From,
                   "Не число: " + Quoted(Piece(i)) + " " + Where(Scanned[i].From) +
                       " — в числе может быть только одна запятая.");
}

// Called when an operand follows an operand. Two digit runs with a '.' between them are read as a
// decimal point the scanner did not take: "1.5" gives cells 1 and 5, and the hint offers "1,5".
// Any other pair asks for an operator, worded as two numbers when both cells are ckNumber, x
// included, as in "2x".
TTextVerdict TTextWalk::Adjacent(std::size_t left, std::size_t right) const {
    const std::size_t from = Scanned[left].From;
    const std::string pair = Span(left, right);
    if (!IsNumberRun(left) || !IsNumberRun(right) || pair.find('.') == std::string::npos) {
        const bool numbers = Scanned[left].Kind == ckNumber && Scanned[right].Kind == ckNumber;
        return Verdict(TTextProblem::AdjacentOperands, from,
                       std::string(numbers ? "Два числа подряд без знака действия: "
                                           : "Пропущен знак действия: ") +
                           Quoted(pair) + " " + Where(from) +
                           ". Поставь знак между ними, например " +
                           Quoted(Piece(left) + "*" + Piece(right)) + ".");
    }
    return Verdict(TTextProblem::AdjacentOperands, from,
                   "Точку в числе программа не читает: " + Quoted(pair) + " " + Where(from) +
                       " — это два числа, " + Piece(left) + " и " + Piece(right) +
                       ". Дробную часть пиши через запятую: " +
                       Quoted(Piece(left) + "," + Piece(right)) + ".");
}

TTextVerdict TTextWalk::NameWithoutBracket(std::size_t i) const {
    return Verdict(TTextProblem::NameWithoutBracket, Scanned[i].From,
                   "Функция " + Quoted(Piece(i)) + " без скобок " + Where(Scanned[i].From) +
                       ": её аргумент пишется в скобках, например " + Quoted(Piece(i) + "(x)") +
                       ".");
}

// An operator where an operand should stand: at the start, after "(" or after
// another operator.
TTextVerdict TTextWalk::OperatorWithoutLeft(std::size_t i) const {
    // Without an operator before it, this cell is first or follows "(": a function name not
    // followed by "(" has already been reported at the name, so no other cell can come before it
    // here.
    const bool afterOperator = i > 0 && IsOperator(Scanned[i - 1].Kind);
    const std::size_t from = Scanned[afterOperator ? i - 1 : i].From;
    std::string message;
    if (afterOperator)
        message = "Два знака подряд: " + Quoted(Span(i - 1, i)) + " " + Where(from) + " — после " +
                  Quoted(Piece(i - 1)) + " нужно число.";
    else
        message = "Знак " + Quoted(Piece(i)) + (i == 0 ? " в начале" : " сразу после «(»") +
                  " без числа слева " + Where(from) + ".";
    // The scanner has no unary minus, so the hint writes negation as a subtraction from zero, in
    // brackets when it follows another operator.
    if (Scanned[i].Kind == ckMinus)
        message += std::string(" Минуса перед числом в программе нет: пиши ") +
                   (afterOperator ? "«(0-x)»" : "«0-x»") + " вместо «-x».";
    return Verdict(TTextProblem::MissingOperand, from, message);
}

// A ")" where an operand should stand: right after "(" or after an operator.
TTextVerdict TTextWalk::CloseAfterOperand(std::size_t i) const {
    // i is at least 1, because a ")" at the start has no open bracket and is reported as unpaired
    // first. The cell before is "(" or an operator, since a name is always followed by "(".
    const std::size_t before = i - 1;
    if (Scanned[before].Kind == ckOpen)
        return Verdict(TTextProblem::MissingOperand, Scanned[before].From,
                       "Пустые скобки " + Quoted(Span(before, i)) + " " +
                           Where(Scanned[before].From) + ": в скобках должно быть выражение.");
    return Verdict(TTextProblem::MissingOperand, Scanned[before].From,
                   "Знак " + Quoted(Piece(before)) + " перед «)» без числа справа " +
                       Where(Scanned[before].From) + ".");
}

// The problem that cell i makes, given what came before it (whether an operand
// is due, whether a bracket is open); None when it fits.
TTextVerdict TTextWalk::ProblemAt(std::size_t i, bool expectOperand, bool open) const {
    const TCellKind kind = Scanned[i].Kind;
    // The length check comes first: index ListCells is the first cell past the ListCells the
    // reduction can hold, whatever kind it is.
    if (i == ListCells)
        return TooManyCells(i);
    if (kind == ckClose && !open)
        return Verdict(TTextProblem::UnpairedClose, Scanned[i].From,
                       "Лишняя скобка «)» " + Where(Scanned[i].From) +
                           ": перед ней нет парной «(».");
    if (IsNumberRun(i) && std::count(Text.begin() + Scanned[i].From,
                                     Text.begin() + Scanned[i].From + Scanned[i].Length, ',') > 1)
        return BadNumber(i);
    if (IsOperator(kind))
        return expectOperand ? OperatorWithoutLeft(i) : TTextVerdict{};
    if (kind == ckClose)
        return expectOperand ? CloseAfterOperand(i) : TTextVerdict{};
    // From here the cell is an operand (number, x, "(" or a name); i is at least 1 because an
    // operand is due at the start.
    if (!expectOperand)
        return Adjacent(i - 1, i);
    // A name must be followed at once by "("; a name at the very end is caught here too, so the
    // end check never meets one.
    if (IsFunction(kind) && (i + 1 == Scanned.size() || Scanned[i + 1].Kind != ckOpen))
        return NameWithoutBracket(i);
    return {};
}

TTextVerdict TTextWalk::ProblemAtEnd(bool expectOperand,
                                     const std::vector<std::size_t>& opens) const {
    if (Scanned.empty())
        return {TTextProblem::Empty, 0,
                "Выражение пустое: в нём нет ни числа, ни x. Напиши функцию, например «x^2-2»."};
    const std::size_t last = Scanned.size() - 1;
    // An operand still due at the end follows a final operator or "("; the operator gets its own
    // message, and a final "(" stays open and is reported below.
    if (expectOperand && IsOperator(Scanned[last].Kind))
        return Verdict(TTextProblem::MissingOperand, Scanned[last].From,
                       "Знак " + Quoted(Piece(last)) + " в конце без числа справа " +
                           Where(Scanned[last].From) + ".");
    // Of several unclosed brackets the innermost, last opened, is named.
    if (!opens.empty())
        return Verdict(TTextProblem::UnpairedOpen, Scanned[opens.back()].From,
                       "Скобка «(» " + Where(Scanned[opens.back()].From) +
                           " не закрыта: не хватает «)».");
    return {};
}

TTextVerdict TTextWalk::FirstProblem() const {
    // An operand is due at the start and after an operator, "(" or a name; after a number, x or
    // ")" an operator or ")" is due.
    bool expectOperand = true;
    std::vector<std::size_t> opens;
    for (std::size_t i = 0; i < Scanned.size(); ++i) {
        const TCellKind kind = Scanned[i].Kind;
        TTextVerdict problem = ProblemAt(i, expectOperand, !opens.empty());
        if (!problem.Sound())
            return problem;
        if (kind == ckOpen)
            opens.push_back(i);
        // The stack has an entry here, because ProblemAt already rejected a ")" with no open
        // bracket.
        if (kind == ckClose)
            opens.pop_back();
        expectOperand = IsOperator(kind) || kind == ckOpen || IsFunction(kind);
    }
    return ProblemAtEnd(expectOperand, opens);
}

TTextVerdict TTextWalk::SkippedCharacters() const {
    // The characters between the cells, spaces aside, form the skipped pieces.
    std::size_t from = 0;
    // The loop runs one past the cells, so the gap from the last cell to the end of the text is
    // checked too; only the first gap holding more than spaces is reported. Example: in "x $+1",
    // where "$" makes no cell, the piece is "$" at position 3.
    for (std::size_t i = 0; i <= Scanned.size(); ++i) {
        const std::size_t to = i < Scanned.size() ? Scanned[i].From : Text.size();
        // For a gap of spaces, or an empty gap at the end, this yields npos, which is never below
        // to, so such gaps pass.
        const std::size_t first = Text.find_first_not_of(' ', from);
        if (first < to) {
            const std::size_t end = Text.find_last_not_of(' ', to - 1) + 1;
            const std::string piece = Text.substr(first, end - first);
            const bool one = PlaceOf(end) - PlaceOf(first) == 1;
            return Verdict(TTextProblem::SkippedCharacters, first,
                           std::string(one ? "Знак " : "Знаки ") + Quoted(piece) + " " +
                               Where(first) + " программа не понимает и пропускает. " +
                               "Она знает числа с запятой, x, знаки + - * / ^, скобки "
                               "и функции sin, cos, tg, lg, ln.");
        }
        if (i < Scanned.size())
            from = Scanned[i].From + Scanned[i].Length;
    }
    return {};
}

bool TTextWalk::HasVariable() const {
    return std::any_of(Scanned.begin(), Scanned.end(), [this](const TScannedCell& cell) {
        return cell.Kind == ckNumber && Text[cell.From] == 'x';
    });
}

// Whether the evaluator reduces the text: at the first sample point where no
// fault stops it. A text that faults at every point counts as reduced.
bool Reduces(const std::string& text) {
    TEvaluatorTable table;
    for (const double x : SamplePoints) {
        // The first point that raises no EFault decides through has_value; a fault only moves on
        // to the next point.
        try {
            return Evaluate(table, text, x).has_value();
        } catch (const EFault&) {
        }
    }
    return true;
}

} // namespace

TTextVerdict CheckText(const std::string& text, bool needsX) {
    const TTextWalk walk(text);
    // The evaluator is never tried on a text that breaks the order of the walk.
    if (TTextVerdict problem = walk.FirstProblem(); !problem.Sound())
        return problem;
    if (!Reduces(text))
        return {TTextProblem::Unreducible, 0,
                "Программа не может свести это выражение к числу: проверь знаки и скобки."};
    // The x check runs only when the caller asks for it, and skipped characters come last, so they
    // never hide a problem found above.
    if (needsX && !walk.HasVariable())
        return {TTextProblem::NoVariable, 0,
                "В g(x) нет x: правая часть x = g(x) — постоянное число, и шаги не зависят "
                "от x(0). Проверь, не пропущен ли x."};
    return walk.SkippedCharacters();
}
