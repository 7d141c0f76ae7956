#pragma once
// The forms in which a solution record is handed out: plain text, HTML (also
// the page that is printed and saved as PDF) and CSV for the iteration table;
// and the function table's rows as CSV.

#include "solution/SolutionRecord.h"

#include <QString>
#include <QStringList>

// Header, steps, iteration table and footer, one row of a step per line;
// fractions are written as (numerator) / (denominator), raised step numbers
// inline after the character they stand over.
QString PlainText(const TSolutionRecord& record);

// The same as an HTML page: fractions stacked over a bar, step numbers raised,
// the iteration table as a table.
QString Html(const TSolutionRecord& record);

// A table with ";" between the values and the decimal comma, one line per row,
// the column names first.
QString Csv(const QStringList& columns, const QList<QStringList>& rows);

// The rows of the function table ("x= ...    f(x)= ...") as a table of x and
// f(x); a line that is no row (the note that stopped the table) stands alone.
QList<QStringList> FunctionTableRows(const QStringList& lines);
