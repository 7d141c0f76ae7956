#pragma once
// The solution record as an OpenDocument text (ODT), written out in full: an
// office suite shows each fraction as its numerator over a rule over its
// denominator, in a small borderless table whose columns fit the texts, and
// every text stays editable. Qt's own ODF writer cannot be used: it writes a
// table inside a table cell as a row's child, which office suites drop, and it
// writes neither one side's border nor two paragraphs in one cell.

#include "record/SolutionRecord.h"

#include <QByteArray>

// The whole document: header, steps with their graphs, iteration table and
// footer, on A4 pages with the PDF's margins.
QByteArray Odt(const TSolutionRecord& record);
