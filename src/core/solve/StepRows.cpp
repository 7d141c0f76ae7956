/*
 * Describes the labels of every step window, row by row. Each piece names a control and gives its
 * first text and look; steps later overwrite these texts through TStepView by the same names. The
 * small builders here fill TPiece fields in order. StepWindowRows builds all seven windows once
 * and hands one out by the enumerator of TStepWindow.
 */
#include "solve/StepRows.h"

#include "texts/Words.h"

namespace {

using L = TPieceLook;

// A visible piece whose text stays as given unless a step writes to its name.
TPiece Text(const char* name, const char* text, L look = L::Plain) {
    return {name, text, look};
}

// A raised piece. Its text defaults to "(1)" and `at` is passed through unchanged as the piece's
// last field (-1 when not given).
TPiece Raised(const char* name, const char* text = "(1)", int at = -1) {
    return {name, text, L::Raised, nullptr, nullptr, at};
}

// A piece with a second label under it: `under` names that control and `underText` is its first
// text.
TPiece Fraction(const char* name, const char* text, const char* under, const char* underText) {
    return {name, text, L::Plain, under, underText};
}

// Takes the piece by value, so the caller's piece is unchanged.
TPiece Hidden(TPiece piece) {
    piece.HiddenAtStart = true;
    return piece;
}

// Label25 is hidden until ShowEnd shows it. Its text is marked for translation, unlike the plain
// pieces.
TPiece EndMark() {
    TPiece piece{"Label25", TR_NOOP("Forms", "КОНЕЦ РЕШЕНИЯ !"), L::EndMark};
    piece.HiddenAtStart = true;
    piece.Translated = true;
    return piece;
}

// Label26 starts with "x = " and hidden; ShowEnd shows it and writes "x = root".
TPiece Root() {
    return Hidden({"Label26", "x = ", L::Root});
}

// "|x(n) - x(n-1)| =" with both step numbers, then the distance against e.
TPieceRow DistanceRow(const char* newer = "(1)") {
    return {Text("Label21", "|x      - x    | =", L::Formula), Raised("Label22", newer, 2),
            Raised("Label20", "(1)", 11), Text("Label18", "Label18")};
}

// The chord window: x with its step number, the formula in three fractions, the distance row, then
// f at the new point and the new interval.
TWindowRows Chord() {
    return {TR_NOOP("Forms", "Решение МЕТОДОМ ХОРД"),
            {{Text("Label1", "x", L::Bold), Raised("Label2", "(1)", 1),
              Text("Label3", "=", L::Formula), Fraction("Label4", "Label4", "Label5", "Label5"),
              Text("Label6", "=", L::Formula)},
             {Text("Label7", "=", L::Formula), Fraction("Label8", "Label4", "Label10", "Label5"),
              Text("Label9", "=", L::Formula)},
             {Text("Label11", "=", L::Formula), Fraction("Label12", "Label4", "Label14", "Label5"),
              Text("Label13", "=", L::Formula), Text("Label15", "Label15")},
             DistanceRow(),
             {Text("Label16", "f(x    ) =", L::Bold), Raised("Label17", "(1)", 3),
              Text("Label24", "Label24"), Text("Label19", "=>    [a ;  b]", L::Bold)},
             {EndMark()},
             {Root()}},
            3};
}

// The tangent method's first window. Only this title and the choice text are marked for
// translation. Label3 and Label4 start with fixed texts that the choice step is expected to
// overwrite.
TWindowRows TangentStart() {
    TPiece choice{"Label1", TR_NOOP("Forms", "Находим начальное приближение   x"), L::Plain};
    choice.Translated = true;
    return {TR_NOOP("Forms", "Решение МЕТОДОМ КАСАТЕЬНЫХ (метод Ньютона)"),
            {{choice, Raised("Label2", "(0)")},
             {Text("Label3", "f(1,5) * f''(1,5) =42425421    > 0")},
             {Text("Label4", "f(1,5) * f''(1,5) =42425421    > 0")},
             {Text("Label5", "x    =", L::Bold), Raised("Label6", "(0)", 1)}}};
}

// The tangent window: the subtraction x − fraction written twice, ending in Label15, then the
// distance row.
TWindowRows Tangent() {
    return {TR_NOOP("Forms", "Решение МЕТОДОМ КАСАТЕЬНЫХ (метод Ньютона)"),
            {{Text("Label1", "x", L::Bold), Raised("Label2", "(1)", 1),
              Text("Label3", "=", L::Formula), Text("Label13", "Label13"),
              Text("Label23", "-", L::Bold), Fraction("Label4", "Label4", "Label5", "Label5"),
              Text("Label6", "=", L::Formula)},
             {Text("Label7", "=", L::Formula), Text("Label16", "Label16"),
              Text("Label24", "-", L::Bold), Fraction("Label8", "Label4", "Label10", "Label5"),
              Text("Label9", "=", L::Formula), Text("Label15", "Label15")},
             DistanceRow(),
             {EndMark()},
             {Root()}},
            2};
}

// The bisection window. Its fraction has the fixed text "2" under it, and the rows of f(a), the
// new interval and f at the midpoint start hidden.
TWindowRows Bisection() {
    return {TR_NOOP("Forms", "Решение МЕТОДОМ ПОЛОВИННОГО ДЕЛЕНИЯ"),
            {{Text("Label1", "x", L::Bold), Raised("Label2", "(1)", 1),
              Text("Label3", "=", L::Formula), Fraction("Label4", "Label4", "Label5", "2"),
              Text("Label13", "=", L::Formula), Text("Label15", "Label15")},
             {Text("Label21", "|a  -  b| =", L::Formula), Text("Label18", "Label18")},
             {Hidden(Text("Label7", "f(a) =", L::Bold)), Hidden(Text("Label8", "Label8")),
              Hidden(Text("Label19", "=>    [a ;  b]", L::Bold))},
             {Hidden(Text("Label16", "f(x    ) =", L::Bold)), Hidden(Raised("Label6", "(1)", 3)),
              Hidden(Text("Label24", "f(gsg) ="))},
             {EndMark()},
             {Root()}},
            1};
}

// The iteration window. Its rows hold exactly the names IterationStep writes: Label2, Label4 and
// Label7, then the distance row.
TWindowRows Iteration() {
    return {TR_NOOP("Forms", "Решение МЕТОДОМ ПРОСТОЙ ИТЕРАЦИИ"),
            {{Text("Label1", "x", L::Bold), Raised("Label2", "(1)", 1),
              Text("Label3", "=", L::Formula), Text("Label4", "Label4"),
              Text("Label5", "=", L::Formula)},
             {Text("Label6", "=", L::Formula), Text("Label7", "Label7")},
             DistanceRow(),
             {EndMark()},
             {Root()}}};
}

// The secant window. It starts at step number (2) in both its first row and its distance row,
// matching SecantStep's n + 1.
TWindowRows Secant() {
    return {TR_NOOP("Forms", "Решение МЕТОДОМ СЕКУЩИХ"),
            {{Text("Label1", "x", L::Bold), Raised("Label2", "(2)", 1),
              Text("Label3", "=", L::Formula), Text("Label13", "Label13"),
              Text("Label23", "-", L::Bold), Fraction("Label4", "Label4", "Label5", "Label5"),
              Text("Label6", "=", L::Formula)},
             {Text("Label7", "=", L::Formula), Text("Label16", "Label16"),
              Text("Label24", "-", L::Bold), Fraction("Label8", "Label4", "Label10", "Label5"),
              Text("Label9", "=", L::Formula)},
             {Text("Label11", "=", L::Formula), Text("Label17", "Label17"),
              Text("Label27", "-", L::Bold), Fraction("Label12", "Label4", "Label14", "Label5"),
              Text("Label19", "=", L::Formula), Text("Label15", "Label15")},
             DistanceRow("(2)"),
             {EndMark()},
             {Root()}},
            3};
}

// The combined window. Its a rows take the tangent's shape, x minus one fraction written twice.
// Its b rows take the chord's shape, three fractions ending in Label42. They are followed by the
// interval, the width row, and the root as (a + b) / 2.
TWindowRows Combined() {
    return {TR_NOOP("Forms", "Решение КОМБИНИРОВАННЫМ МЕТОДОМ (хорд и касательных)"),
            {{Text("Label3", "f(a) * f''(a)")},
             {Text("Label4", "f(b) * f''(b)")},
             {Text("Label1", "a", L::Bold), Raised("Label2", "(1)", 1),
              Text("Label5", "=", L::Formula), Text("Label13", "Label13"),
              Text("Label23", "-", L::Bold), Fraction("Label6", "Label6", "Label7", "Label7"),
              Text("Label8", "=", L::Formula)},
             {Text("Label11", "=", L::Formula), Text("Label16", "Label16"),
              Text("Label24", "-", L::Bold), Fraction("Label9", "Label9", "Label10", "Label10"),
              Text("Label12", "=", L::Formula), Text("Label15", "Label15")},
             {Text("Label29", "b", L::Bold), Raised("Label30", "(1)", 1),
              Text("Label28", "=", L::Formula), Fraction("Label31", "Label31", "Label32", "Label32"),
              Text("Label33", "=", L::Formula)},
             {Text("Label34", "=", L::Formula), Fraction("Label35", "Label35", "Label36", "Label36"),
              Text("Label37", "=", L::Formula)},
             {Text("Label38", "=", L::Formula), Fraction("Label39", "Label39", "Label40", "Label40"),
              Text("Label41", "=", L::Formula), Text("Label42", "Label42")},
             {Text("Label19", "=>    [a ;  b]", L::Bold)},
             {Text("Label21", "|a  -  b| =", L::Formula), Text("Label18", "Label18")},
             {EndMark()},
             {Text("Label27", "x = (a + b) / 2")},
             {Root()}},
            7};
}

} // namespace

// The array is built once, on the first call, as a function-local static. Its order must follow
// the enumerators of TStepWindow, since the enumerator's value indexes it unchecked.
const TWindowRows& StepWindowRows(TStepWindow window) {
    static const TWindowRows windows[] = {Chord(),     TangentStart(), Tangent(), Bisection(),
                                          Iteration(), Secant(),       Combined()};
    return windows[static_cast<int>(window)];
}
