/*
 * Lists example texts of the function fields with the problem the text check must report, the
 * place it names and a piece of its message, and loads them as rows of a Qt data-driven test. Name
 * becomes each row's tag, while Text and Says pass through QString::fromUtf8, so the Cyrillic and
 * other non-ASCII characters in them reach the test intact.
 */
#pragma once
// Example texts of the function fields and what the check says of each: the
// reason, the place it names (counted in characters from 1; 0 for none) and a
// piece its message must hold. The core test and the test through the real
// fields share it.

#include "textcheck/TextCheck.h"

#include <QtTest>

struct TReasonCase {
    const char* Name;
    const char* Text;
    TTextProblem Problem;
    // In «x^3-2*x^2 3*x-5» place 9 is the 2 just before the space, and in «(x+1)(x-1)» place 5 is
    // the first «)».
    int Place;
    const char* Says;
};

// "x+x+...": 2n+1 cells.
inline constexpr const char* FortyNineCells = "x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x";
// The row using it expects TooManyCells at place 50 with a message naming 51 cells, while the
// FortyNineCells row passes with no problem.
inline constexpr const char* FiftyOneCells = "x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x";

// Each method's default texts come first and must pass; the rest hold one fault each. In
// «(lg(x)+3)^(1/2» the unpaired «(» is the one at place 11 after «^», since the first bracket
// pairs with the «)» at 9; in «1/ln(10)/x-2*x)» the stray «)» is the fifteenth and last character.
inline const TReasonCase ReasonCases[] = {
    {"chord default", "x^3-2*x^2+3*x-5", TTextProblem::None, 0, ""},
    {"tangent default f", "lg(x)-x*x+3", TTextProblem::None, 0, ""},
    {"tangent default f''", "0-ln(10)/x*x-2", TTextProblem::None, 0, ""},
    {"iteration default", "(lg(x)+3)^(1/2)", TTextProblem::None, 0, ""},
    {"spaces separate", "2 + 3*x", TTextProblem::None, 0, ""},
    {"brackets around one cell", "((x))", TTextProblem::None, 0, ""},
    {"49 cells", FortyNineCells, TTextProblem::None, 0, ""},
    {"two numbers", "2 3", TTextProblem::AdjacentOperands, 1, "«2*3»"},
    {"number and x", "2x", TTextProblem::AdjacentOperands, 1, "«2*x»"},
    {"two numbers inside", "x^3-2*x^2 3*x-5", TTextProblem::AdjacentOperands, 9, "«2 3»"},
    {"point in a number", "0.5*x", TTextProblem::AdjacentOperands, 1, "«0,5»"},
    {"brackets side by side", "(x+1)(x-1)", TTextProblem::AdjacentOperands, 5, "«)*(»"},
    {"number before a bracket", "2(x+1)", TTextProblem::AdjacentOperands, 1, "«2*(»"},
    {"x before a bracket", "x(1)", TTextProblem::AdjacentOperands, 1, "«x*(»"},
    {"name without brackets", "sin x", TTextProblem::NameWithoutBracket, 1, "«sin(x)»"},
    {"name at the end", "2*cos", TTextProblem::NameWithoutBracket, 3, "«cos(x)»"},
    {"name glued to x", "lnx", TTextProblem::NameWithoutBracket, 1, "«ln(x)»"},
    {"open bracket", "(2+3", TTextProblem::UnpairedOpen, 1, "не хватает «)»"},
    {"open power bracket", "(lg(x)+3)^(1/2", TTextProblem::UnpairedOpen, 11, ""},
    {"extra close bracket", "2+3)", TTextProblem::UnpairedClose, 4, "нет парной «(»"},
    {"extra close at the end", "1/ln(10)/x-2*x)", TTextProblem::UnpairedClose, 15, ""},
    {"minus in front", "-x+1", TTextProblem::MissingOperand, 1, "«0-x»"},
    {"minus after a bracket", "sin(-x)", TTextProblem::MissingOperand, 5, "«0-x»"},
    {"minus after an operator", "x*-2", TTextProblem::MissingOperand, 2, "«(0-x)»"},
    {"plus in front", "+x", TTextProblem::MissingOperand, 1, "в начале"},
    {"operator at the end", "x^2+", TTextProblem::MissingOperand, 4, "в конце"},
    {"operator before a bracket", "(x+)*2", TTextProblem::MissingOperand, 3, "перед «)»"},
    {"empty brackets", "2*()", TTextProblem::MissingOperand, 3, "«()»"},
    {"empty function brackets", "sin()", TTextProblem::MissingOperand, 4, "«()»"},
    {"50 cells", FiftyOneCells, TTextProblem::TooManyCells, 50, "51 клет"},
    {"two commas", "x+1,2,3", TTextProblem::BadNumber, 3, "«1,2,3»"},
    {"double comma", "1,,5*x", TTextProblem::BadNumber, 1, "одна запятая"},
    {"empty", "", TTextProblem::Empty, 0, ""},
    {"only spaces", "   ", TTextProblem::Empty, 0, ""},
    {"Cyrillic letter before", "х*2+1", TTextProblem::MissingOperand, 2, "«*» в начале"},
    {"skipped letters", "log(x)", TTextProblem::SkippedCharacters, 1, "«log»"},
    {"skipped letter", "x+2y", TTextProblem::SkippedCharacters, 4, "Знак «y»"},
    // Skipped characters that break the text are named, not the cells around them.
    {"typographic minus", "x\u22121", TTextProblem::UnknownCharacters, 2, "«x-1»"},
    {"name not in the language", "exp(x)", TTextProblem::UnknownCharacters, 1, "«exp»"},
    {"exponent letter", "1E3*x", TTextProblem::UnknownCharacters, 2, "«1*10^3»"},
    {"capitals pasted", "SIN(X)", TTextProblem::UnknownCharacters, 5, "«sin(x)»"},
    {"capitals skipped", "Sin(x)+Cos(x)", TTextProblem::SkippedCharacters, 1, "«sin(x)+cos(x)»"},
    {"superscript two", "x\u00B2-2", TTextProblem::SkippedCharacters, 2, "«x^2-2»"},
    {"no value at any x", "1/(x-x)", TTextProblem::NoValue, 0, "division by zero"},
    {"logarithm of a negative", "ln(0-1)", TTextProblem::NoValue, 0, "Invalid floating point"},
};

// Registers TTextProblem with Qt's meta-type system, which addColumn<TTextProblem> and streaming
// Problem into each row need.
Q_DECLARE_METATYPE(TTextProblem)

// The table as the rows of a data-driven test: text, problem, place, says.
inline void AddReasonRows() {
    // The values streamed into each row below must follow this order and these types.
    QTest::addColumn<QString>("text");
    QTest::addColumn<TTextProblem>("problem");
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("says");
    // Call it from a test's _data function; each case's Name becomes the row's tag.
    for (const TReasonCase& c : ReasonCases)
        QTest::newRow(c.Name) << QString::fromUtf8(c.Text) << c.Problem << c.Place
                              << QString::fromUtf8(c.Says);
}
