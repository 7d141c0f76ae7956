#include "textcheck/TextCheck.h"

#include "evaluator/Evaluator.h"
#include "faults/Faults.h"
#include "texts/Utf8.h"
#include "texts/Words.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// Cell 50 must stay empty for the reduction to find the end of the list.
constexpr std::size_t ListCells = MaxCells - 1;

// Points at which a text that passed the walk is reduced once more; the first
// at which no fault stops the reduction decides. A text that faults at all of
// them most likely has no value at any x.
constexpr double SamplePoints[] = {1.5, 2.5, 0.5, -1.5, 10, 0, -10, 100, -100, 1000, -1000};
// The ends of the sample points, as the message names them.
constexpr const char* SampleLowest = "-1000";
constexpr const char* SampleHighest = "1000";

constexpr const char* HelpPointer =
    TR_NOOP("Checks", "Подробнее — в справке (F1), раздел «Как записывать функцию».");

bool IsOperator(TCellKind kind) {
    return kind >= ckPlus && kind <= ckPower;
}

bool IsFunction(TCellKind kind) {
    return kind >= ckSin && kind <= ckLn;
}

std::string Quoted(const std::string& piece) {
    return Fill(Tr("Checks", "«%1»"), {piece});
}

// A long piece cut to its first 20 characters, so that a tooltip stays short.
std::string Excerpt(const std::string& piece) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < piece.size(); ++i)
        if (StartsCharacter(piece[i]) && ++characters > 20)
            return piece.substr(0, i) + "…";
    return piece;
}

// The character that starts at byte i of a UTF-8 text, and its length in bytes.
// A byte that starts no valid sequence stands for itself.
char32_t CharacterAt(const std::string& text, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > text.size())
        length = 1;
    if (length == 1)
        return lead;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if (StartsCharacter(text[i + k])) {
            length = 1;
            return lead;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    return code;
}

// Letters of the alphabets a student may type or paste: Latin, Greek, Cyrillic.
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x4FF);
}

// Typographic characters with a meaning in the language under another sign;
// writing that sign keeps the meaning.
struct TLookAlike {
    char32_t Character;
    const char* Name;
    bool Feminine;
    const char* Sign;
};

constexpr TLookAlike LookAlikes[] = {
    {U'\u2212', TR_NOOP("Checks", "типографский минус"), false, "-"},
    {U'\u2013', TR_NOOP("Checks", "тире"), false, "-"},
    {U'\u2014', TR_NOOP("Checks", "тире"), false, "-"},
    {U'\u00D7', TR_NOOP("Checks", "типографский знак умножения"), false, "*"},
    {U'\u00B7', TR_NOOP("Checks", "точка умножения"), true, "*"},
    {U'\u22C5', TR_NOOP("Checks", "точка умножения"), true, "*"},
    {U'\u00F7', TR_NOOP("Checks", "типографский знак деления"), false, "/"},
    {U'\u00B2', TR_NOOP("Checks", "надстрочная двойка"), true, "^2"},
    {U'\u00B3', TR_NOOP("Checks", "надстрочная тройка"), true, "^3"},
};

const TLookAlike* LookAlike(char32_t c) {
    for (const TLookAlike& l : LookAlikes)
        if (l.Character == c)
            return &l;
    return nullptr;
}

enum class TPieceKind { LookAlike, Word, Other };

// A run of characters that the scan skips, other than spaces, with what the
// check says of it (once asked to tell it) and, where one keeps the meaning, a
// replacement for the bytes [FixFrom, FixFrom + FixLength).
struct TPiece {
    TPieceKind Kind;
    std::size_t From;
    std::size_t Length;
    std::string Message;
    std::optional<std::string> Fix;
    std::size_t FixFrom = 0;
    std::size_t FixLength = 0;
};

// The bytes of `text` that one of its cells takes.
std::vector<bool> BytesTaken(const std::string& text, const std::vector<TScannedCell>& cells) {
    std::vector<bool> covered(text.size());
    for (const TScannedCell& cell : cells)
        std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(cell.From), cell.Length, true);
    return covered;
}

// Walks the scanned cells as the reduction will meet them: an operand (a
// number, x, a bracket pair, a name with its bracket pair), then an operator
// and an operand, and so on. The first cell that breaks this order is the
// reason; a text that keeps it reduces to a number without help from a value
// left in the table.
class TTextWalk {
  public:
    explicit TTextWalk(const std::string& text)
        : Text(text), Scanned(ScanCells(text)), CoveredBytes(BytesTaken(text, Scanned)),
          Pieces(FindPieces()) {}

    TTextVerdict FirstProblem() const;
    TTextVerdict SkippedCharacters() const;
    bool HasVariable() const;

  private:
    // Bytes [From, To) of the text.
    struct TRange {
        std::size_t From;
        std::size_t To;
    };

    TTextVerdict ProblemAt(std::size_t i, bool expectOperand, bool open) const;
    TTextVerdict ProblemAtEnd(bool expectOperand, const std::vector<std::size_t>& opens) const;
    // `problem` told by the skipped piece in `gap` when there is one, since
    // that piece, not the cells around it, is what breaks the text.
    TTextVerdict Explained(TTextVerdict problem, std::optional<TRange> gap) const;
    // The characters between cell `cell` and the next cell or the end.
    TRange GapAfter(std::size_t cell) const;

    // The pieces are found without their messages, which only one or two of
    // them need: a long pasted text may hold thousands.
    std::vector<TPiece> FindPieces() const;
    TPiece MakePiece(TPieceKind kind, TRange range, bool told) const;
    std::string Told(const TPiece& piece) const;
    TPiece LookAlikePiece(TRange character, bool told) const;
    TPiece WordPiece(TRange word, bool told) const;
    std::optional<TPiece> ExponentPiece(TRange word, bool told) const;
    TPiece OtherPiece(TRange run, bool told) const;
    // The cells that lie inside `range`, quoted, joined by "и" ("and").
    std::string CellsIn(TRange range) const;
    std::optional<std::size_t> CellEndingAt(std::size_t end) const;
    std::optional<std::size_t> CellStartingAt(std::size_t from) const;
    bool Covered(std::size_t byte) const;
    // " Исправленное выражение: «…»." when every skipped piece has a
    // replacement that keeps the meaning and the text so mended is accepted.
    std::string MendedText() const;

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
    // The place of the character at byte `from`, as a message's "(позиция %n)" names it.
    std::string Where(std::size_t from) const;
    int PlaceOf(std::size_t from) const;
    bool IsNumberRun(std::size_t i) const;

    const std::string& Text;
    const std::vector<TScannedCell> Scanned;
    const std::vector<bool> CoveredBytes; // the bytes that some cell takes
    const std::vector<TPiece> Pieces;
};

// Whether the scan makes cells of every character of `text`.
bool FullyScanned(const std::string& text) {
    std::size_t taken = 0;
    for (const TScannedCell& cell : ScanCells(text))
        taken += cell.Length;
    return taken == text.size();
}

constexpr const char* Known = TR_NOOP("Checks", "Она знает числа с запятой, x, знаки + - * / ^, "
                                                "скобки и функции sin, cos, tg, lg, ln.");

bool TTextWalk::Covered(std::size_t byte) const {
    return CoveredBytes[byte];
}

std::optional<std::size_t> TTextWalk::CellStartingAt(std::size_t from) const {
    const auto cell =
        std::lower_bound(Scanned.begin(), Scanned.end(), from,
                         [](const TScannedCell& c, std::size_t byte) { return c.From < byte; });
    if (cell == Scanned.end() || cell->From != from)
        return std::nullopt;
    return static_cast<std::size_t>(cell - Scanned.begin());
}

std::optional<std::size_t> TTextWalk::CellEndingAt(std::size_t end) const {
    // The last cell that starts before `end`, if it reaches it.
    const auto after =
        std::lower_bound(Scanned.begin(), Scanned.end(), end,
                         [](const TScannedCell& c, std::size_t byte) { return c.From < byte; });
    if (after == Scanned.begin() || std::prev(after)->From + std::prev(after)->Length != end)
        return std::nullopt;
    return static_cast<std::size_t>(after - Scanned.begin()) - 1;
}

std::string TTextWalk::CellsIn(TRange range) const {
    std::string cells;
    for (std::size_t i = 0; i < Scanned.size(); ++i)
        if (Scanned[i].From >= range.From && Scanned[i].From + Scanned[i].Length <= range.To)
            cells = cells.empty() ? Quoted(Piece(i))
                                  : Fill(Tr("Checks", "%1 и %2"), {cells, Quoted(Piece(i))});
    return cells;
}

TTextWalk::TRange TTextWalk::GapAfter(std::size_t cell) const {
    const std::size_t from = Scanned[cell].From + Scanned[cell].Length;
    return {from, cell + 1 < Scanned.size() ? Scanned[cell + 1].From : Text.size()};
}

std::vector<TPiece> TTextWalk::FindPieces() const {
    std::vector<TPiece> pieces;
    std::size_t length = 0;
    for (std::size_t i = 0; i < Text.size();) {
        const char32_t c = CharacterAt(Text, i, length);
        if (IsLetter(c)) {
            // A word counts when the scan skips any of its letters: "exp"
            // keeps only its "x", "SIN" nothing.
            std::size_t end = i;
            bool skipped = false;
            while (end < Text.size() && IsLetter(CharacterAt(Text, end, length))) {
                skipped = skipped || !Covered(end);
                end += length;
            }
            if (skipped)
                pieces.push_back(WordPiece({i, end}, false));
            i = end;
        } else if (c == U' ' || Covered(i)) {
            i += length;
        } else if (LookAlike(c)) {
            pieces.push_back(LookAlikePiece({i, i + length}, false));
            i += length;
        } else {
            std::size_t end = i;
            while (end < Text.size()) {
                const char32_t d = CharacterAt(Text, end, length);
                if (d == U' ' || IsLetter(d) || LookAlike(d) || Covered(end))
                    break;
                end += length;
            }
            // A point between digits is told by the walk as a point in a number.
            const bool point = Text.substr(i, end - i) == "." && i > 0 && end < Text.size() &&
                               std::isdigit(static_cast<unsigned char>(Text[i - 1])) &&
                               std::isdigit(static_cast<unsigned char>(Text[end]));
            if (!point)
                pieces.push_back(OtherPiece({i, end}, false));
            i = end;
        }
    }
    return pieces;
}

TPiece TTextWalk::MakePiece(TPieceKind kind, TRange range, bool told) const {
    switch (kind) {
    case TPieceKind::LookAlike:
        return LookAlikePiece(range, told);
    case TPieceKind::Word:
        return WordPiece(range, told);
    case TPieceKind::Other:
        break;
    }
    return OtherPiece(range, told);
}

std::string TTextWalk::Told(const TPiece& piece) const {
    return MakePiece(piece.Kind, {piece.From, piece.From + piece.Length}, true).Message;
}

TPiece TTextWalk::LookAlikePiece(TRange character, bool told) const {
    std::size_t length = 0;
    const TLookAlike& look = *LookAlike(CharacterAt(Text, character.From, length));
    TPiece piece{TPieceKind::LookAlike, character.From, length, "", look.Sign,
                 character.From,        length};
    // "x²3" or "x²³" would become another power.
    if (look.Sign[0] == '^' && character.To < Text.size()) {
        const char32_t after = CharacterAt(Text, character.To, length);
        if ((after >= U'0' && after <= U'9') || after == U',' || LookAlike(after))
            piece.Fix.reset();
    }
    if (!told)
        return piece;
    // The Russian pronouns follow the gender of the sign's name.
    const std::string said =
        look.Feminine
            ? Tr("Checks", "Знак %1 (позиция %2) — %3: программа её не понимает и пропускает.")
            : Tr("Checks", "Знак %1 (позиция %2) — %3: программа его не понимает и пропускает.");
    const std::string instead =
        look.Feminine ? Tr("Checks", "Пиши вместо неё %1.") : Tr("Checks", "Пиши вместо него %1.");
    piece.Message = Fill(said, {Quoted(Text.substr(character.From, piece.Length)),
                                Where(character.From), Tr("Checks", look.Name)}) +
                    " " +
                    (piece.Fix ? Fill(instead, {Quoted(look.Sign)}) : Tr("Checks", HelpPointer));
    return piece;
}

std::optional<TPiece> TTextWalk::ExponentPiece(TRange word, bool told) const {
    const std::string letter = Text.substr(word.From, word.To - word.From);
    if (letter != "e" && letter != "E")
        return std::nullopt;
    const std::optional<std::size_t> mantissa = CellEndingAt(word.From);
    if (!mantissa || !IsNumberRun(*mantissa))
        return std::nullopt;
    std::optional<std::size_t> exponent = CellStartingAt(word.To);
    bool negative = false;
    if (exponent && (Scanned[*exponent].Kind == ckMinus || Scanned[*exponent].Kind == ckPlus)) {
        negative = Scanned[*exponent].Kind == ckMinus;
        exponent = CellStartingAt(word.To + 1);
    }
    if (!exponent || !IsNumberRun(*exponent))
        return std::nullopt;
    const std::string power = Piece(*exponent);
    std::string fix = Piece(*mantissa) + "*10^" + (negative ? "(0-" + power + ")" : power);
    // "^" is done before "*": beside another "^" the product needs brackets.
    if ((*mantissa > 0 && Scanned[*mantissa - 1].Kind == ckPower) ||
        (*exponent + 1 < Scanned.size() && Scanned[*exponent + 1].Kind == ckPower))
        fix = "(" + fix + ")";
    const std::size_t from = Scanned[*mantissa].From;
    return TPiece{TPieceKind::Word,
                  word.From,
                  word.To - word.From,
                  told ? Fill(Tr("Checks", "%1 (позиция %2) программа не понимает и пропускает: "
                                           "записи числа с порядком, как 1E3, в ней нет. Пиши "
                                           "степень десяти: %3."),
                              {Quoted(letter), Where(word.From), Quoted(fix)})
                       : "",
                  fix,
                  from,
                  Scanned[*exponent].From + Scanned[*exponent].Length - from};
}

TPiece TTextWalk::WordPiece(TRange word, bool told) const {
    if (std::optional<TPiece> exponent = ExponentPiece(word, told))
        return *exponent;
    TPiece piece{TPieceKind::Word, word.From, word.To - word.From, "", std::nullopt};
    // The word as the language would have it: lowercase, the Russian "х" as x.
    std::string lower;
    bool russian = false;
    int letters = 0;
    std::size_t length = 0;
    for (std::size_t i = word.From; i < word.To; i += length, ++letters) {
        const char32_t c = CharacterAt(Text, i, length);
        if (c < 0x80)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (c == U'\u0445' || c == U'\u0425') {
            lower += 'x';
            russian = true;
        } else
            lower += Text.substr(i, length);
    }
    const bool fixed = FullyScanned(lower);
    if (fixed) {
        piece.Fix = lower;
        piece.FixFrom = word.From;
        piece.FixLength = word.To - word.From;
    }
    if (!told)
        return piece;
    const std::string named = Quoted(Excerpt(Text.substr(word.From, word.To - word.From)));
    const std::string place = Where(word.From);
    if (fixed) {
        if (russian && letters == 1)
            piece.Message = Fill(Tr("Checks", "Буква %1 (позиция %2) — русская: программа её не "
                                              "понимает и пропускает. Пиши латинскую «x»."),
                                 {named, place});
        else if (russian)
            piece.Message =
                Fill(Tr("Checks", "В %1 (позиция %2) есть русская буква «х»: программа её не "
                                  "понимает и пропускает. Пиши латинскими буквами: %3."),
                     {named, place, Quoted(lower)});
        else
            piece.Message =
                Fill(Tr("Checks", "%1 (позиция %2) программа не понимает и пропускает: x и имена "
                                  "функций пишутся строчными буквами. Пиши %3."),
                     {named, place, Quoted(lower)});
        return piece;
    }
    if (lower == "e" || lower == "pi" || lower == "\u03C0") {
        const std::string said =
            letters == 1 ? Tr("Checks", "Константы %1 (позиция %2) в программе нет, и эту букву "
                                        "она пропускает. Пиши само число: %3.")
                         : Tr("Checks", "Константы %1 (позиция %2) в программе нет, и эти буквы "
                                        "она пропускает. Пиши само число: %3.");
        piece.Message =
            Fill(said, {named, place, lower == "e" ? "2,718281828459045" : "3,141592653589793"});
        return piece;
    }
    const std::string inside = CellsIn(word);
    const std::size_t next = Text.find_first_not_of(' ', word.To);
    if (next < Text.size() && Text[next] == '(') {
        piece.Message =
            (inside.empty()
                 ? Fill(Tr("Checks", "Функции %1 (позиция %2) в программе нет, и её буквы "
                                     "программа пропускает."),
                        {named, place})
                 : Fill(Tr("Checks", "Функции %1 (позиция %2) в программе нет: из этого слова "
                                     "программа читает только %3, а остальные буквы пропускает."),
                        {named, place, inside})) +
            " " + Tr("Checks", "Она знает функции sin, cos, tg, lg, ln.") + " " +
            Tr("Checks", HelpPointer);
        return piece;
    }
    // A word of one letter has no cell inside: its letter is what the scan skips.
    piece.Message =
        (inside.empty()
             ? Fill(letters == 1 ? Tr("Checks", "Знак %1 (позиция %2) программа не понимает и "
                                                "пропускает.")
                                 : Tr("Checks", "Слово %1 (позиция %2) программа не понимает и "
                                                "пропускает."),
                    {named, place})
             : Fill(Tr("Checks", "Слово %1 (позиция %2): из него программа читает только %3, а "
                                 "остальное пропускает."),
                    {named, place, inside})) +
        " " + Tr("Checks", Known) + " " + Tr("Checks", HelpPointer);
    return piece;
}

TPiece TTextWalk::OtherPiece(TRange run, bool told) const {
    TPiece piece{TPieceKind::Other, run.From, run.To - run.From, "", std::nullopt};
    if (told) {
        std::size_t length = 0;
        CharacterAt(Text, run.From, length);
        const std::string said =
            length == piece.Length
                ? Tr("Checks", "Знак %1 (позиция %2) программа не понимает и пропускает.")
                : Tr("Checks", "Знаки %1 (позиция %2) программа не понимает и пропускает.");
        piece.Message =
            Fill(said, {Quoted(Excerpt(Text.substr(run.From, piece.Length))), Where(run.From)}) +
            " " + Tr("Checks", Known) + " " + Tr("Checks", HelpPointer);
    }
    return piece;
}

std::string TTextWalk::MendedText() const {
    std::string mended;
    std::size_t at = 0;
    for (const TPiece& piece : Pieces) {
        if (!piece.Fix || piece.FixFrom < at)
            return {};
        mended += Text.substr(at, piece.FixFrom - at) + *piece.Fix;
        at = piece.FixFrom + piece.FixLength;
    }
    mended += Text.substr(at);
    const TTextVerdict verdict = CheckText(mended);
    if (verdict.Refused() || verdict.Problem == TTextProblem::SkippedCharacters)
        return {};
    return " " + Fill(Tr("Checks", "Исправленное выражение: %1."), {Quoted(mended)});
}

TTextVerdict TTextWalk::Explained(TTextVerdict problem, std::optional<TRange> gap) const {
    if (Pieces.empty())
        return problem;
    for (const TPiece& piece : Pieces)
        if (gap && piece.From < gap->To && piece.From + piece.Length > gap->From)
            return {TTextProblem::UnknownCharacters, PlaceOf(piece.From),
                    Told(piece) + MendedText()};
    problem.Message += " " + Told(Pieces.front()) + MendedText();
    return problem;
}

int TTextWalk::PlaceOf(std::size_t from) const {
    return 1 + static_cast<int>(Utf8Length(std::string_view(Text).substr(0, from)));
}

std::string TTextWalk::Where(std::size_t from) const {
    return std::to_string(PlaceOf(from));
}

std::string TTextWalk::Span(std::size_t first, std::size_t last) const {
    const std::size_t from = Scanned[first].From;
    return Text.substr(from, Scanned[last].From + Scanned[last].Length - from);
}

bool TTextWalk::IsNumberRun(std::size_t i) const {
    return Scanned[i].Kind == ckNumber && Text[Scanned[i].From] != 'x';
}

TTextVerdict TTextWalk::Verdict(TTextProblem problem, std::size_t from,
                                const std::string& message) const {
    return {problem, PlaceOf(from), message};
}

TTextVerdict TTextWalk::TooManyCells(std::size_t i) const {
    return Verdict(TTextProblem::TooManyCells, Scanned[i].From,
                   Fill(Tr("Checks", "Выражение слишком длинное: в нём %1, а программа вмещает %2 "
                                     "(каждое число, x, знак, скобка и имя функции — одна клетка). "
                                     "Лишнее начинается с %3 (позиция %4). Упрости выражение."),
                        {CellCount(Scanned.size()), std::to_string(ListCells), Quoted(Piece(i)),
                         Where(Scanned[i].From)}));
}

TTextVerdict TTextWalk::BadNumber(std::size_t i) const {
    return Verdict(TTextProblem::BadNumber, Scanned[i].From,
                   Fill(Tr("Checks", "Не число: %1 (позиция %2) — в числе может быть только "
                                     "одна запятая."),
                        {Quoted(Piece(i)), Where(Scanned[i].From)}));
}

TTextVerdict TTextWalk::Adjacent(std::size_t left, std::size_t right) const {
    const std::size_t from = Scanned[left].From;
    const std::string pair = Span(left, right);
    if (!IsNumberRun(left) || !IsNumberRun(right) || pair.find('.') == std::string::npos) {
        const bool numbers = Scanned[left].Kind == ckNumber && Scanned[right].Kind == ckNumber;
        const std::string said =
            numbers ? Tr("Checks", "Два числа подряд без знака действия: %1 (позиция %2). "
                                   "Поставь знак между ними, например %3.")
                    : Tr("Checks", "Пропущен знак действия: %1 (позиция %2). Поставь знак между "
                                   "ними, например %3.");
        return Verdict(
            TTextProblem::AdjacentOperands, from,
            Fill(said, {Quoted(pair), Where(from), Quoted(Piece(left) + "*" + Piece(right))}));
    }
    return Verdict(TTextProblem::AdjacentOperands, from,
                   Fill(Tr("Checks", "Точку в числе программа не читает: %1 (позиция %2) — это "
                                     "два числа, %3 и %4. Дробную часть пиши через запятую: %5."),
                        {Quoted(pair), Where(from), Piece(left), Piece(right),
                         Quoted(Piece(left) + "," + Piece(right))}));
}

TTextVerdict TTextWalk::NameWithoutBracket(std::size_t i) const {
    return Verdict(TTextProblem::NameWithoutBracket, Scanned[i].From,
                   Fill(Tr("Checks", "Функция %1 без скобок (позиция %2): её аргумент пишется в "
                                     "скобках, например %3."),
                        {Quoted(Piece(i)), Where(Scanned[i].From), Quoted(Piece(i) + "(x)")}));
}

// An operator where an operand should stand: at the start, after "(" or after
// another operator.
TTextVerdict TTextWalk::OperatorWithoutLeft(std::size_t i) const {
    const bool afterOperator = i > 0 && IsOperator(Scanned[i - 1].Kind);
    const std::size_t from = Scanned[afterOperator ? i - 1 : i].From;
    std::string message;
    if (afterOperator)
        message = Fill(Tr("Checks", "Два знака подряд: %1 (позиция %2) — после %3 нужно число."),
                       {Quoted(Span(i - 1, i)), Where(from), Quoted(Piece(i - 1))});
    else
        message =
            Fill(i == 0 ? Tr("Checks", "Знак %1 в начале без числа слева (позиция %2).")
                        : Tr("Checks", "Знак %1 сразу после «(» без числа слева (позиция %2)."),
                 {Quoted(Piece(i)), Where(from)});
    if (Scanned[i].Kind == ckMinus)
        message +=
            " " + Fill(Tr("Checks", "Минуса перед числом в программе нет: пиши %1 вместо %2."),
                       {Quoted(afterOperator ? "(0-x)" : "0-x"), Quoted("-x")});
    return Verdict(TTextProblem::MissingOperand, from, message);
}

// A ")" where an operand should stand: right after "(" or after an operator.
TTextVerdict TTextWalk::CloseAfterOperand(std::size_t i) const {
    const std::size_t before = i - 1;
    if (Scanned[before].Kind == ckOpen)
        return Verdict(TTextProblem::MissingOperand, Scanned[before].From,
                       Fill(Tr("Checks", "Пустые скобки %1 (позиция %2): в скобках должно быть "
                                         "выражение."),
                            {Quoted(Span(before, i)), Where(Scanned[before].From)}));
    return Verdict(TTextProblem::MissingOperand, Scanned[before].From,
                   Fill(Tr("Checks", "Знак %1 перед «)» без числа справа (позиция %2)."),
                        {Quoted(Piece(before)), Where(Scanned[before].From)}));
}

// The problem that cell i makes, given what came before it (whether an operand
// is due, whether a bracket is open); None when it fits.
TTextVerdict TTextWalk::ProblemAt(std::size_t i, bool expectOperand, bool open) const {
    const TCellKind kind = Scanned[i].Kind;
    if (i == ListCells)
        return TooManyCells(i);
    if (kind == ckClose && !open)
        return Verdict(
            TTextProblem::UnpairedClose, Scanned[i].From,
            Fill(Tr("Checks", "Лишняя скобка «)» (позиция %1): перед ней нет парной «(»."),
                 {Where(Scanned[i].From)}));
    if (IsNumberRun(i) && std::count(Text.begin() + Scanned[i].From,
                                     Text.begin() + Scanned[i].From + Scanned[i].Length, ',') > 1)
        return BadNumber(i);
    if (IsOperator(kind))
        return expectOperand ? OperatorWithoutLeft(i) : TTextVerdict{};
    if (kind == ckClose)
        return expectOperand ? CloseAfterOperand(i) : TTextVerdict{};
    if (!expectOperand)
        return Adjacent(i - 1, i);
    if (IsFunction(kind) && (i + 1 == Scanned.size() || Scanned[i + 1].Kind != ckOpen))
        return NameWithoutBracket(i);
    return {};
}

TTextVerdict TTextWalk::ProblemAtEnd(bool expectOperand,
                                     const std::vector<std::size_t>& opens) const {
    if (Scanned.empty())
        return {
            TTextProblem::Empty, 0,
            Tr("Checks",
               "Выражение пустое: в нём нет ни числа, ни x. Напиши функцию, например «x^2-2».")};
    const std::size_t last = Scanned.size() - 1;
    if (expectOperand && IsOperator(Scanned[last].Kind))
        return Verdict(TTextProblem::MissingOperand, Scanned[last].From,
                       Fill(Tr("Checks", "Знак %1 в конце без числа справа (позиция %2)."),
                            {Quoted(Piece(last)), Where(Scanned[last].From)}));
    if (!opens.empty())
        return Verdict(TTextProblem::UnpairedOpen, Scanned[opens.back()].From,
                       Fill(Tr("Checks", "Скобка «(» (позиция %1) не закрыта: не хватает «)»."),
                            {Where(Scanned[opens.back()].From)}));
    return {};
}

TTextVerdict TTextWalk::FirstProblem() const {
    bool expectOperand = true;
    std::vector<std::size_t> opens;
    for (std::size_t i = 0; i < Scanned.size(); ++i) {
        const TCellKind kind = Scanned[i].Kind;
        TTextVerdict problem = ProblemAt(i, expectOperand, !opens.empty());
        if (problem.Problem == TTextProblem::NameWithoutBracket)
            return Explained(problem, GapAfter(i));
        // What stands between a cell and the one before it.
        if (i > 0 && (problem.Problem == TTextProblem::AdjacentOperands ||
                      problem.Problem == TTextProblem::MissingOperand))
            return Explained(problem, GapAfter(i - 1));
        if (!problem.Sound())
            return Explained(problem, std::nullopt);
        if (kind == ckOpen)
            opens.push_back(i);
        if (kind == ckClose)
            opens.pop_back();
        expectOperand = IsOperator(kind) || kind == ckOpen || IsFunction(kind);
    }
    const TTextVerdict problem = ProblemAtEnd(expectOperand, opens);
    if (problem.Problem == TTextProblem::Empty)
        return Explained(problem, TRange{0, Text.size()});
    if (problem.Problem == TTextProblem::MissingOperand)
        return Explained(problem, GapAfter(Scanned.size() - 1));
    return Explained(problem, std::nullopt);
}

TTextVerdict TTextWalk::SkippedCharacters() const {
    if (Pieces.empty())
        return {};
    return {TTextProblem::SkippedCharacters, PlaceOf(Pieces.front().From),
            Told(Pieces.front()) + MendedText()};
}

bool TTextWalk::HasVariable() const {
    return std::any_of(Scanned.begin(), Scanned.end(), [this](const TScannedCell& cell) {
        return cell.Kind == ckNumber && Text[cell.From] == 'x';
    });
}

enum class TReduction { Reduced, Refused, FaultsEverywhere };

// What the evaluator makes of the text at the sample points: the first point
// where no fault stops it decides. `fault` gets the text of the first fault.
TReduction Sample(const std::string& text, std::string& fault) {
    TEvaluatorTable table;
    for (const double x : SamplePoints) {
        try {
            return Evaluate(table, text, x) ? TReduction::Reduced : TReduction::Refused;
        } catch (const EFault& error) {
            if (fault.empty())
                fault = error.Message();
        }
    }
    return TReduction::FaultsEverywhere;
}

} // namespace

TTextVerdict CheckText(const std::string& text, bool needsX) {
    const TTextWalk walk(text);
    if (TTextVerdict problem = walk.FirstProblem(); !problem.Sound())
        return problem;
    std::string fault;
    const TReduction reduction = Sample(text, fault);
    if (reduction == TReduction::Refused)
        return {TTextProblem::Unreducible, 0,
                Tr("Checks",
                   "Программа не может свести это выражение к числу: проверь знаки и скобки.")};
    if (reduction == TReduction::FaultsEverywhere)
        return {TTextProblem::NoValue, 0,
                Fill(Tr("Checks", "При всех проверенных x (от %1 до %2) вычисление прерывается "
                                  "ошибкой %3: похоже, у выражения нет значения ни при каком x. "
                                  "Программа его примет, но решение остановится на этой ошибке."),
                     {SampleLowest, SampleHighest, Quoted(fault)})};
    if (needsX && !walk.HasVariable())
        return {TTextProblem::NoVariable, 0,
                Tr("Checks", "В g(x) нет x: правая часть x = g(x) — постоянное число, и шаги не "
                             "зависят от x(0). Проверь, не пропущен ли x.")};
    return walk.SkippedCharacters();
}

std::string CellCount(std::size_t n) {
    // The three Russian forms; one cell alone has a text of its own, since the
    // form of 21 or 31 is not the singular in other languages.
    if (n == 1)
        return Tr("Checks", "1 клетка");
    const std::size_t last = n % 10;
    const bool teen = n % 100 >= 11 && n % 100 <= 14;
    const std::string word = teen || last == 0 || last >= 5 ? Tr("Checks", "%1 клеток")
                             : last == 1                    ? Tr("Checks", "%1 клетка")
                                                            : Tr("Checks", "%1 клетки");
    return Fill(word, {std::to_string(n)});
}
