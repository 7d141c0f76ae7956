#pragma once
// The forms in which a solution record is handed out: plain text, HTML (also
// the page that is printed and saved as PDF and ODT), LaTeX, and CSV for the
// iteration table; and the function table's rows as CSV.

#include "record/SolutionRecord.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Header, steps, iteration table and footer, one row of a step per line;
// fractions are written as (numerator) / (denominator), raised step numbers
// inline after the character they stand over.
QString PlainText(const TSolutionRecord& record);

// Whether an HTML page shows each step's graph. Drawing one takes about a
// twelfth of a second: too long to wait for at every copy of a long solution.
enum class TStepGraphs { Left, Drawn };

// The same as an HTML page: fractions stacked over a bar, step numbers raised,
// below each step its graph (when drawn) as a PNG picture inside the page (in
// a solution of more than 50 steps, those of the first 49 and of the last), the
// iteration table as a table.
QString Html(const TSolutionRecord& record, TStepGraphs graphs);

// The pieces of such a page, for other tables that are printed and saved as PDF:
// the page with `title` as its title and first heading, the tables' style and
// `body`, one line each; a table of plain texts under the header `columns`; a
// picture put inside the page as PNG, shown at `size`.
QString HtmlPage(const QString& title, const QStringList& body);
QString HtmlTable(const QStringList& columns, const QList<QStringList>& rows);
QString HtmlPicture(const QImage& image, QSize size, const QString& alt);

// The same as a LaTeX document (amsmath): each row of a step a displayed
// formula, fractions as \frac, step numbers raised as x^{(n)}, the shown texts
// kept as they stand; it compiles as it is with pdflatex.
QString Latex(const TSolutionRecord& record);

// A table with ";" between the values and the decimal comma, one line per row,
// the column names first.
QString Csv(const QStringList& columns, const QList<QStringList>& rows);

// The rows of the function table ("x= ...    f(x)= ...") as a table of x and
// f(x); a line that is no row (the note that stopped the table) stands alone.
QList<QStringList> FunctionTableRows(const QStringList& lines);
