#pragma once
// The numbers of a solution written by hand, one step a line, as typed or
// pasted from a spreadsheet or a notebook: a comma or a point as the decimal
// separator, blanks or tabs between the columns.

#include <string>
#include <vector>

// One number as the student wrote it.
struct TWrittenNumber {
    double Value = 0;
    std::string Text; // as written, with the decimal comma
    int Places = 0;   // the decimal places it was written with
};

struct TWrittenLine {
    int TextLine = 0; // the line's number in the text, from 1
    std::vector<TWrittenNumber> Numbers;
};

struct TWrittenLines {
    std::vector<TWrittenLine> Lines;
    // What keeps the text from being read, naming the line and the character;
    // empty when it was read.
    std::string Error;
};

// The most steps one check takes.
constexpr int MaxWrittenLines = 10000;

// Reads `text`, as many numbers a line as `columns` names ("x(n)"; "a", "b",
// "c"); blank lines are skipped. No line at all is an error too.
TWrittenLines ReadWrittenLines(const std::string& text, const std::vector<std::string>& columns);

// `count` in the form `forms` gives it: the forms, each with %1 for the count,
// are separated by "|", as a translation writes them. Three forms follow the
// Russian rule ("%1 знак|%1 знака|%1 знаков": 1 знак, 2 знака, 5 знаков, 21
// знак), two the English one ("%1 place|%1 places"), one serves every count.
std::string CountText(long long count, const std::string& forms);
