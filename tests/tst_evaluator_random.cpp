// CalcExpr against a plain reading of the evaluator's algorithm: the scan one
// character at a time with its number text, every pass searching the table for
// the end of the list, the brackets and each operator kind in turn, DelCell one
// cell at a time and the whole pass counter. Both work from the same table, so
// the values that earlier evaluations left in unused cells take part as well.

#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "faults/Faults.h"
#include "texts/NumberTexts.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace reference {

using Table = std::array<TCell, MaxCells + 1>;

// How many passes the plain evaluation performs: all that the counter allows,
// or only until a pass leaves the table exactly as it found it. Every pass
// depends on the table alone, so from such a pass on nothing changes any more;
// the stalling test checks that both end alike.
enum class Passes { All, UntilUnchanged };

// One evaluation's result: value, fault text (empty when none) and number of refusal boxes.
// Difference compares it field by field.
struct Outcome {
    double Value = 0;
    QString Error;
    int Boxes = 0;
};

// Indexed 1 to MaxCells like the program's table; cell 0 is never written by the scan but is
// compared too.
Table Cells{};
// The scan's position in the text, then the cell that the reduction last handed
// to DelCell.
int Position = 0;

// Compares representations, so 0 and -0 count as different and a NaN matches a NaN with the same
// bits.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameCell(const TCell& a, const TCell& b) {
    return a.Kind == b.Kind && SameBits(a.Value, b.Value);
}

bool Same(const Table& a, const Table& b) {
    return std::equal(a.begin(), a.end(), b.begin(), SameCell);
}

// Records n as Position even when n is out of range. Example: DelCell(3) copies cell 4 into 3, and
// so on up to cell 50 into 49, while cell 50 keeps its contents.
void DelCell(int n) {
    Position = n;
    if (n < 1 || n >= MaxCells)
        return;
    for (int i = n; i < MaxCells; ++i)
        Cells[i] = Cells[i + 1];
}

// Treats every kind from ckSin to ckLn as a function name preceding a bracket.
bool IsFunction(TCellKind kind) {
    return kind >= ckSin && kind <= ckLn;
}

// Each character position is offered to four readers in turn: numbers, x, operators and brackets,
// then names. The cursor current_ advances only after a position gave the current cell a kind.
class Scanner {
  public:
    Scanner(const std::string& text, double x) : text_(text), x_(x) {}

    // Fills cells 1, 2, ...; false when the text would make a 50th cell.
    bool Scan() {
        for (position_ = 1; position_ <= static_cast<int>(text_.size()); ++position_) {
            // The first reader that finds no room stops the scan, and Position keeps the position
            // where it stopped.
            if (!NumberRun() || !Variable() || !OperatorOrBracket() || !Names()) {
                Position = position_;
                return false;
            }
            // Digits inside a run and skipped characters leave the cell empty, so they do not
            // advance the cell.
            if (Cells[current_].Kind != ckEmpty)
                ++current_;
        }
        // After a full scan Position is one past the text's length.
        Position = position_;
        return true;
    }

  private:
    // Positions are 1-based. Past the end it returns '\0', so the last character of a number run
    // sees no continuation.
    char At(int position) const {
        return position <= static_cast<int>(text_.size()) ? text_[position - 1] : '\0';
    }

    static bool DigitOrComma(char c) { return (c >= '0' && c <= '9') || c == ','; }

    // The program's choice: a text that would make a 50th cell is refused, since
    // the reduction needs cell 50 empty. False when the current cell is cell 50.
    bool Room() const { return current_ < MaxCells; }

    bool Make(TCellKind kind) {
        if (!Room())
            return false;
        Cells[current_].Kind = kind;
        return true;
    }

    // Every digit or comma is appended to numberText_, but only the run's last character converts
    // the whole run and makes the cell. Example: "12,5" makes one cell at '5'. A malformed run
    // such as "1,,5" lets ConvertNumber's fault escape from the scan.
    bool NumberRun() {
        const char c = At(position_);
        if (!DigitOrComma(c))
            return true;
        numberText_ += c;
        if (DigitOrComma(At(position_ + 1)))
            return true;
        if (!Room())
            return false;
        Cells[current_].Value = ConvertNumber(numberText_);
        Cells[current_].Kind = ckNumber;
        numberText_.clear();
        return true;
    }

    // Only lowercase 'x' is the variable; 'X' is skipped like any other unknown character.
    bool Variable() {
        if (At(position_) != 'x')
            return true;
        if (!Room())
            return false;
        Cells[current_].Value = x_;
        Cells[current_].Kind = ckNumber;
        return true;
    }

    bool OperatorOrBracket() {
        const char symbols[] = "+-*/^()";
        const TCellKind kinds[] = {ckPlus, ckMinus, ckMul, ckDiv, ckPower, ckOpen, ckClose};
        for (int i = 0; i < 7; ++i)
            if (At(position_) == symbols[i])
                return Make(kinds[i]);
        return true;
    }

    // On a match, position_ moves to the name's last letter, so the loop's increment steps past
    // the name. For "sin(", position_ goes from 's' to 'n'.
    bool Name(const char* letters, TCellKind kind) {
        const int length = static_cast<int>(std::strlen(letters));
        for (int i = 0; i < length; ++i)
            if (At(position_ + i) != letters[i])
                return true;
        if (!Make(kind))
            return false;
        position_ += length - 1;
        return true;
    }

    // Names are tried in this order at the position left by the previous reader, which is how
    // "ctg" reads as tg after the 'c' is skipped.
    bool Names() {
        return Name("sin", ckSin) && Name("cos", ckCos) && Name("tg", ckTg) && Name("lg", ckLg) &&
               Name("ln", ckLn);
    }

    const std::string& text_;
    const double x_;
    // 1-based index of the character being read.
    int position_ = 1;
    // The cell the next token goes into; it stays below MaxCells, which keeps cell 50 free.
    int current_ = 1;
    std::string numberText_;
};

// Worked in long double. A zero base gives 0, so 0^0 and 0^-1 are 0. A positive base uses exp(b*ln
// a). A negative base takes |a|^b and negates it when b's whole part is odd; a whole part outside
// the 64-bit range is an invalid operation.
long double Power(long double a, long double b) {
    if (a == 0)
        return 0;
    if (a > 0)
        return std::exp(b * std::log(a));
    const long double t = std::trunc(b);
    if (t < -0x1p63L || t >= 0x1p63L)
        throw EInvalidOp();
    const long double magnitude = std::exp(b * std::log(-a));
    return static_cast<long long>(t) % 2 == 0 ? magnitude : -magnitude;
}

// Zero raises division by zero and a negative value raises invalid operation, which is what lg and
// ln show for those inputs.
long double Ln(long double v) {
    if (v == 0)
        throw EZeroDivide();
    if (v < 0)
        throw EInvalidOp();
    return std::log(v);
}

// Computes in long double from the stored double, then passes the result through StoreDouble
// before it goes into a cell. tg raises division by zero only when the cosine is exactly 0, and lg
// is ln divided by ln 10.
double Function(TCellKind kind, double value) {
    const long double v = value;
    switch (kind) {
    case ckSin:
        return StoreDouble(std::sin(v));
    case ckCos:
        return StoreDouble(std::cos(v));
    case ckTg:
        if (std::cos(v) == 0)
            throw EZeroDivide();
        return StoreDouble(std::sin(v) / std::cos(v));
    case ckLg:
        return StoreDouble(Ln(v) / std::log(10.0L));
    default:
        return StoreDouble(Ln(v));
    }
}

// 0/0 is checked before any other zero divisor, so it raises invalid operation rather than
// division by zero. Any kind not listed is treated as plus.
double Operator(TCellKind kind, double left, double right) {
    const long double a = left, b = right;
    switch (kind) {
    case ckPower:
        return StoreDouble(Power(a, b));
    case ckMul:
        return StoreDouble(a * b);
    case ckDiv:
        if (b == 0 && a == 0)
            throw EInvalidOp();
        if (b == 0)
            throw EZeroDivide();
        return StoreDouble(a / b);
    case ckMinus:
        return StoreDouble(a - b);
    default:
        return StoreDouble(a + b);
    }
}

// One pass; `last` receives the range's end for the end test.
void Pass(int& last) {
    int first = 1;
    last = 0;
    // Stops at the first empty cell. Because the scan never fills cell 50, last is at most 49.
    while (last < MaxCells && Cells[last + 1].Kind != ckEmpty)
        ++last;
    int open = 0;
    for (int i = first; i <= last; ++i)
        if (Cells[i].Kind == ckOpen)
            open = i;
    if (open != 0) {
        first = open;
        // Without a ")" after the open bracket, the range keeps the list's end, as in "(2+3".
        for (int i = first; i <= last; ++i)
            if (Cells[i].Kind == ckClose) {
                last = i;
                break;
            }
    }
    // Bracket handling needs brackets at both ends; otherwise the operators inside the range are
    // searched.
    const bool bracketed = Cells[first].Kind == ckOpen && Cells[last].Kind == ckClose;
    if (bracketed && last == first + 1) {
        // Each DelCell moves the next cell into first, so two calls remove "(" and ")".
        DelCell(first);
        DelCell(first);
        return;
    }
    if (bracketed && last == first + 2) {
        const double v = Cells[first + 1].Value;
        // Example: cells sin, (, 0, ) with first = 2 and last = 4. Cell 1 becomes sin(0) = 0, and
        // three deletions at cell 2 remove "(", "0" and ")".
        if (first > 1 && IsFunction(Cells[first - 1].Kind)) {
            Cells[first - 1].Value = Function(Cells[first - 1].Kind, v);
            Cells[first - 1].Kind = ckNumber;
            DelCell(first);
            DelCell(first);
            DelCell(first);
        } else {
            // The value overwrites the "(" cell, then its old copy and the ")" are deleted.
            Cells[first] = Cells[first + 1];
            DelCell(first + 1);
            DelCell(first + 1);
        }
        return;
    }
    // Kinds are searched in this fixed order and the leftmost of a kind wins, which gives "8/2*2"
    // = 2. A range with no operator leaves the table unchanged, which is a stall.
    for (TCellKind kind : {ckPower, ckMul, ckDiv, ckMinus, ckPlus}) {
        for (int n = first; n <= last; ++n) {
            if (Cells[n].Kind != kind)
                continue;
            // The program's choice: an operator in cell 1 is not performed.
            if (n == 1)
                return;
            // Neighbours are read whatever their kind, so a trailing operator uses the stale value
            // in the empty cell after it.
            Cells[n - 1].Value = Operator(kind, Cells[n - 1].Value, Cells[n + 1].Value);
            Cells[n - 1].Kind = ckNumber;
            // The first call removes the operator and the second removes the right operand, which
            // has just moved into cell n.
            DelCell(n);
            DelCell(n);
            return;
        }
    }
}

// Only kinds are reset; values stay behind for stale reads. A failed scan counts one box and
// returns cell 1's value. The counter allows 125000 passes before the same refusal.
double Evaluate(const std::string& text, double x, Passes passes, int& boxes) {
    for (int i = 1; i <= MaxCells; ++i)
        Cells[i].Kind = ckEmpty;
    if (!Scanner(text, x).Scan()) {
        ++boxes;
        return Cells[1].Value;
    }
    for (int counter = -62500;;) {
        ++counter;
        if (counter > 62500) {
            ++boxes;
            return Cells[1].Value;
        }
        const Table before = Cells;
        int last = 0;
        Pass(last);
        // last is the range's end found at the start of the pass, so the loop ends on the pass
        // that finds the list at one cell or empty; an empty text therefore returns the stale cell
        // 1.
        if (last <= 1)
            break;
        // A pass that changes nothing makes every later pass change nothing, so stopping here ends
        // with the same box, value and table as running out the counter.
        if (passes == Passes::UntilUnchanged && Same(before, Cells)) {
            ++boxes;
            return Cells[1].Value;
        }
    }
    return Cells[1].Value;
}

// Faults thrown during the scan or the arithmetic become the fault text; boxes counted before the
// throw are kept.
Outcome Run(const std::string& text, double x, Passes passes) {
    Outcome outcome;
    try {
        outcome.Value = Evaluate(text, x, passes, outcome.Boxes);
    } catch (const std::exception& e) {
        outcome.Error = QString::fromUtf8(e.what());
    }
    return outcome;
}

} // namespace reference

namespace {

// Random texts of the expression language, from a fixed seed.
class TextMaker {
  public:
    // A fixed seed makes each run produce the same texts, so a failure can be reproduced.
    explicit TextMaker(quint32 seed) : random_(seed) {}

    // Stops at depth 0 or with a 35% chance, giving x (30%) or a number. Otherwise it gives a
    // plain bracket (1 in 5), a function (1 in 5) or a binary operation without brackets (3 in 5),
    // so the evaluator's own operator order decides the result.
    std::string WellFormed(int depth = 3) {
        if (depth == 0 || Chance(35))
            return Chance(30) ? "x" : Number();
        switch (random_.bounded(5)) {
        case 0:
            return Bracketed("", WellFormed(depth - 1));
        case 1:
            return Bracketed(Pick(Functions), WellFormed(depth - 1));
        default:
            return WellFormed(depth - 1) + Pick(Operators) + WellFormed(depth - 1);
        }
    }

    // Pieces of the language and characters the scan skips, in any order.
    std::string Malformed() {
        std::string text;
        for (int i = 0, n = 1 + random_.bounded(20); i < n; ++i)
            text += Chance(20) ? Number() : Pick(Pieces);
        return text;
    }

    // A well-formed text with characters deleted, inserted or swapped.
    std::string Mutated() {
        // One to three edits, each a deletion, an inserted piece or a swap with the next
        // character. A swap at the last character does nothing.
        std::string text = WellFormed();
        for (int i = 0, n = 1 + random_.bounded(3); i < n && !text.empty(); ++i) {
            const int at = random_.bounded(static_cast<int>(text.size()));
            switch (random_.bounded(3)) {
            case 0:
                text.erase(at, 1);
                break;
            case 1:
                text = text.substr(0, at) + Pick(Pieces) + text.substr(at);
                break;
            default:
                if (at + 1 < static_cast<int>(text.size()))
                    std::swap(text[at], text[at + 1]);
            }
        }
        return text;
    }

    // Sums of enough terms to come near or beyond the 49 cells of the table.
    std::string Long() {
        // bounded(20) gives 10 to 29 added terms. For example, 29 single-number terms after the
        // first make 30 numbers and 29 operators, which is 59 cells, beyond the limit.
        std::string text = WellFormed(1);
        for (int i = 0, n = 10 + random_.bounded(20); i < n; ++i)
            text += Pick(Operators) + WellFormed(1);
        return text;
    }

    // 70% of the time an edge value is used, such as -0 or 1e300 for overflow; otherwise a uniform
    // value in [-10, 10).
    double X() {
        static const double values[] = {0.0, -0.0, 1.0,   1.5,  2.0,  -2.0,
                                        0.5, 10.0, -0.25, 1e-5, 1e300};
        if (Chance(70))
            return values[random_.bounded(static_cast<int>(std::size(values)))];
        return random_.bounded(20.0) - 10.0;
    }

  private:
    bool Chance(int percent) { return random_.bounded(100) < percent; }

    template <std::size_t N> std::string Pick(const char* const (&pieces)[N]) {
        return pieces[random_.bounded(static_cast<int>(N))];
    }

    // A name and a bracket around an inner text.
    static std::string Bracketed(const std::string& name, const std::string& inner) {
        std::string text = name;
        text += '(';
        text += inner;
        text += ')';
        return text;
    }

    // One to three digits, or one to twenty with a 5% chance. A comma is inserted with 30% chance
    // and a second one with 3%; two commas make the malformed-number fault.
    std::string Number() {
        std::string digits;
        for (int i = 0, n = 1 + random_.bounded(Chance(5) ? 20 : 3); i < n; ++i)
            digits += static_cast<char>('0' + random_.bounded(10));
        for (int percent : {30, 3})
            if (Chance(percent))
                digits.insert(digits.begin() + random_.bounded(static_cast<int>(digits.size()) + 1),
                              ',');
        return digits;
    }

    static constexpr const char* Operators[] = {"+", "-", "*", "/", "^"};
    static constexpr const char* Functions[] = {"sin", "cos", "tg", "lg", "ln"};
    // Besides real tokens, includes characters the scan skips and name fragments, so partial names
    // like "si" or "co" are exercised.
    static constexpr const char* Pieces[] = {
        "1",   "2",   "0",  ",",  "x",  "+", "-",  "*",  "/", "^", "(", ")",   "(", ")", " ", ".",
        "sin", "cos", "tg", "lg", "ln", "s", "si", "co", "l", "t", "X", "SIN", "e", "ч", "()"};

    QRandomGenerator random_;
};

// x is printed with 17 significant digits, so the failing input can be rebuilt exactly.
QString Describe(const std::string& text, double x) {
    return QStringLiteral("text \"%1\" at x = %2")
        .arg(QString::fromStdString(text))
        .arg(x, 0, 'g', 17);
}

// The first difference between the outcomes and tables, or an empty string.
QString Difference(const reference::Outcome& expected, const reference::Outcome& actual) {
    if (actual.Error != expected.Error)
        return QStringLiteral("error \"%1\", expected \"%2\"").arg(actual.Error, expected.Error);
    if (actual.Boxes != expected.Boxes)
        return QStringLiteral("%1 boxes, expected %2").arg(actual.Boxes).arg(expected.Boxes);
    if (actual.Error.isEmpty() && !reference::SameBits(actual.Value, expected.Value))
        return QStringLiteral("value %1, expected %2")
            .arg(actual.Value, 0, 'g', 17)
            .arg(expected.Value, 0, 'g', 17);
    if (actual.Error.isEmpty() && std::isnan(actual.Value))
        return QStringLiteral("the value is not a number");
    if (Position != reference::Position)
        return QStringLiteral("position %1, expected %2").arg(Position).arg(reference::Position);
    for (int i = 0; i <= MaxCells; ++i)
        if (!reference::SameCell(Cells[i], reference::Cells[i]))
            return QStringLiteral("cell %1 is (%2, %3), expected (%4, %5)")
                .arg(i)
                .arg(Cells[i].Kind)
                .arg(Cells[i].Value, 0, 'g', 17)
                .arg(reference::Cells[i].Kind)
                .arg(reference::Cells[i].Value, 0, 'g', 17);
    return {};
}

} // namespace

class TestEvaluatorRandom : public QObject {
    Q_OBJECT

    int boxes_ = 0;

    // boxes_ is reset here, so Outcome.Boxes counts only this call's refusals.
    reference::Outcome Calc(const std::string& text, double x) {
        reference::Outcome outcome;
        boxes_ = 0;
        try {
            outcome.Value = CalcExpr(text, x);
        } catch (const std::exception& e) {
            outcome.Error = QString::fromUtf8(e.what());
        }
        outcome.Boxes = boxes_;
        return outcome;
    }

    // Evaluates with both and returns the first difference, or an empty string.
    QString Compare(const std::string& text, double x, reference::Passes passes,
                    reference::Outcome* outcome = nullptr) {
        const reference::Outcome expected = reference::Run(text, x, passes);
        const reference::Outcome actual = Calc(text, x);
        if (outcome)
            *outcome = actual;
        const QString difference = Difference(expected, actual);
        return difference.isEmpty() ? difference : Describe(text, x) + ": " + difference;
    }

  private slots:
    // Only refusal boxes are counted. Copying the table and Position makes the stale values and
    // the position on both sides match from the first text on.
    void init() {
        SetDialogHandler([this](const DialogRequest& r) {
            if (r.Kind == DialogKind::ErrorDialog && r.Text == CrookedExpression)
                ++boxes_;
        });
        reference::Cells = Cells;
        reference::Position = Position;
    }

    void randomTexts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::newRow("well-formed") << 0 << 4000;
        QTest::newRow("malformed") << 1 << 4000;
        QTest::newRow("mutated") << 2 << 3000;
        QTest::newRow("near and beyond 49 cells") << 3 << 500;
    }

    void randomTexts() {
        QFETCH(int, kind);
        QFETCH(int, count);
        // One seed per kind, so each row's texts repeat across runs.
        TextMaker maker(20240611 + kind);
        int faults = 0, refusals = 0;
        for (int i = 0; i < count; ++i) {
            std::string text;
            switch (kind) {
            case 0:
                text = maker.WellFormed();
                break;
            case 1:
                text = maker.Malformed();
                break;
            case 2:
                text = maker.Mutated();
                break;
            default:
                text = maker.Long();
                break;
            }
            // x is drawn after the text from the same generator, so the pairs are also fixed.
            const double x = maker.X();
            reference::Outcome outcome;
            const QString difference =
                Compare(text, x, reference::Passes::UntilUnchanged, &outcome);
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            faults += !outcome.Error.isEmpty();
            refusals += outcome.Boxes;
        }
        // The texts reach the faults and the refusal, not only plain values.
        if (kind != 0)
            QVERIFY(refusals > count / 20);
        QVERIFY(faults > 0);
    }

    // Texts that stall, some after a few steps, inside brackets, on stale values, or at the 48-
    // and 50-cell edges.
    void stallingEndsLikeAllPasses_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::newRow("two numbers") << "2 3" << 1.5;
        QTest::newRow("implied product") << "2x" << 1.5;
        QTest::newRow("number before bracket") << "x(1)" << 2.0;
        QTest::newRow("function without brackets") << "sin x" << 2.0;
        QTest::newRow("open without close") << "(2+3" << 0.0;
        QTest::newRow("close without open") << "2+3)" << 0.0;
        QTest::newRow("point") << "0.5*2" << 0.0;
        QTest::newRow("leading minus") << "-x" << 3.0;
        QTest::newRow("plus in cell 1") << "(+)+1" << 0.0;
        QTest::newRow("operator at the end") << "2 3+" << 0.0;
        QTest::newRow("open and operator at the end") << "(2+" << 0.0;
        QTest::newRow("stall after steps") << "(1+2)*3 4^2-1" << 0.0;
        QTest::newRow("stall inside brackets") << "sin(cos(x) 2)+1" << 0.5;
        QTest::newRow("stall on stale values") << "5*7+1 2+ 3" << 0.0;
        QTest::newRow("48 cells") << QString("1 ").repeated(48) << 0.0;
        QTest::newRow("50 cells") << QString("1+").repeated(25) << 0.0;
    }

    // Skipping the passes after one without a step gives the same refusal, value
    // and table as performing all 125000 of them.
    void stallingEndsLikeAllPasses() {
        QFETCH(QString, text);
        QFETCH(double, x);
        const std::string utf8 = text.toStdString();
        // Leave stale values in the unused cells first.
        QCOMPARE(Compare("1,5*2+(3)-sin(1)/x^4+12345", 1.25, reference::Passes::All), QString());
        // Here the reference runs the whole counter, so the program must match a true 125000-pass
        // run.
        const QString difference = Compare(utf8, x, reference::Passes::All);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // boxes_ holds only the last Calc's count, so each row must be refused exactly once.
        QCOMPARE(boxes_, 1);
    }
};

// No QApplication is created; refusal boxes reach only the handler installed in init().
QTEST_APPLESS_MAIN(TestEvaluatorRandom)
#include "tst_evaluator_random.moc"
