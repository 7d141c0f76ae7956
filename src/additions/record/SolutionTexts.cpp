/*
 * Turns a solution record into plain text, an HTML page, a LaTeX document or CSV, and splits the
 * function table's lines into cells. The three record formats walk the record in the same order:
 * method name, inputs, places and date lines, then each step's title, rows, messages and fault,
 * then the iteration table and footer. The wording of those lines comes from the helper functions
 * they all call. Each row is broken into segments by Segments, and each format renders a segment
 * its own way: as a fraction, or as a run of spans that are raised or not.
 */
#include "record/SolutionTexts.h"

#include "platform/Language.h"
#include "record/SolutionPieces.h"

#include <QBuffer>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// --- Plain text

QString Bracketed(const QString& text) {
    // Brackets are added only when the text holds a blank: "x + 1" over "2" is written as "(x + 1)
    // / 2".
    return text.contains(QLatin1Char(' ')) ? "(" + text + ")" : text;
}

QString PlainSegment(const TSegment& segment) {
    if (segment.Fraction)
        return Bracketed(segment.Over) + " / " + Bracketed(segment.Under);
    QString text;
    for (const TSpan& span : segment.Spans)
        text += span.Text;
    return text;
}

// Chops trailing whitespace one character at a time; an empty or all-blank line comes back empty.
QString RightTrimmed(QString line) {
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

QString PlainRow(const TRecordRow& row) {
    QStringList parts;
    for (const TSegment& segment : Segments(row))
        parts << PlainSegment(segment);
    // The trim drops the blanks that empty trailing segments would leave after the join.
    return RightTrimmed(parts.join(QLatin1Char(' ')));
}

// Columns padded to their widest value, two blanks apart.
QStringList PlainTable(const TIterationTable& table) {
    // Widths start at the header lengths and only grow with the rows; cells beyond the header's
    // count are ignored here and in the printed lines.
    QList<qsizetype> widths;
    for (const QString& column : table.Columns)
        widths << column.size();
    for (const QStringList& row : table.Rows)
        for (qsizetype c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], row.at(c).size());
    // Each cell is padded to its column's width and followed by two blanks. For example, with
    // header "n","x" and row "12","0.5", the widths are 2 and 3, giving the lines "n   x" and "12
    // 0.5".
    const auto line = [&widths](const QStringList& cells) {
        QString text;
        for (qsizetype c = 0; c < cells.size() && c < widths.size(); ++c)
            text += cells.at(c).leftJustified(widths[c]) + "  ";
        return RightTrimmed(text);
    };
    QStringList lines{line(table.Columns)};
    for (const QStringList& row : table.Rows)
        lines << line(row);
    return lines;
}

// --- HTML

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString HtmlSegment(const TSegment& segment) {
    // The fraction becomes a nested two-row table; the lower cell's class "under" gets the top
    // border from kStyle, which draws the bar.
    if (segment.Fraction)
        return "<td><table class=\"fraction\" cellspacing=\"0\"><tr><td align=\"center\">" +
               Escaped(segment.Over) + "</td></tr><tr><td align=\"center\" class=\"under\">" +
               Escaped(segment.Under) + "</td></tr></table></td>";
    QString cell = "<td>";
    for (const TSpan& span : segment.Spans)
        cell += span.Raised ? "<sup>" + Escaped(span.Text) + "</sup>" : Escaped(span.Text);
    return cell + "</td>";
}

QString HtmlRow(const TRecordRow& row) {
    QString html = "<table class=\"row\" cellspacing=\"0\"><tr>";
    for (const TSegment& segment : Segments(row))
        html += HtmlSegment(segment);
    return html + "</tr></table>";
}

// `tag` is "th" for the header row and "td" for data rows.
QString HtmlTableRow(const QStringList& cells, const QString& tag) {
    QString html = "<tr>";
    for (const QString& cell : cells)
        html += "<" + tag + ">" + Escaped(cell) + "</" + tag + ">";
    return html + "</tr>";
}

QString Div(const QString& text, const QString& cssClass = QString()) {
    const QString open = cssClass.isEmpty() ? "<div>" : "<div class=\"" + cssClass + "\">";
    return open + Escaped(text) + "</div>";
}

// Embeds the step's graph at kGraphSize, with its title as the picture's alt text.
QString GraphParagraph(const TRecordStep& step) {
    return "<p class=\"graph\">" + HtmlPicture(StepGraph(step), kGraphSize, GraphTitle(step)) +
           "</p>";
}

// "white-space: pre" keeps blanks as the window spaced them, td.under draws the fraction bar,
// table.values borders the iteration table, and div.fault colours fault lines red.
const char* const kStyle = "td { white-space: pre; vertical-align: middle; padding: 0 2px; }\n"
                           "td.under { border-top: 1px solid black; }\n"
                           "table.row { margin-top: 4px; }\n"
                           "table.values { margin-top: 6px; border-collapse: collapse; }\n"
                           "table.values td, table.values th { border: 1px solid black; "
                           "padding: 2px 6px; }\n"
                           "div.fault { color: #c00000; }\n";

// --- CSV

QString CsvField(const QString& value) {
    // A value is quoted only when it holds the separator, a quote or a newline: a"b;c becomes
    // "a""b;c".
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"')) &&
        !value.contains(QLatin1Char('\n')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return "\"" + quoted + "\"";
}

QString CsvLine(const QStringList& cells) {
    QStringList fields;
    for (const QString& cell : cells)
        fields << CsvField(cell);
    // Each line ends with CRLF, including the last one.
    return fields.join(QLatin1Char(';')) + "\r\n";
}

// --- LaTeX

// Text as LaTeX typesets it in text mode: its special characters and the
// signs whose glyph differs by font encoding are written as commands.
QString LatexEscaped(const QString& text) {
    // The table is built once, on the first call.
    static const QHash<QChar, QString> commands{
        {QLatin1Char('\\'), QStringLiteral("\\textbackslash{}")},
        {QLatin1Char('{'), QStringLiteral("\\{")},
        {QLatin1Char('}'), QStringLiteral("\\}")},
        {QLatin1Char('$'), QStringLiteral("\\$")},
        {QLatin1Char('&'), QStringLiteral("\\&")},
        {QLatin1Char('#'), QStringLiteral("\\#")},
        {QLatin1Char('%'), QStringLiteral("\\%")},
        {QLatin1Char('_'), QStringLiteral("\\_")},
        {QLatin1Char('^'), QStringLiteral("\\textasciicircum{}")},
        {QLatin1Char('~'), QStringLiteral("\\textasciitilde{}")},
        {QLatin1Char('|'), QStringLiteral("\\textbar{}")},
        {QLatin1Char('<'), QStringLiteral("\\textless{}")},
        {QLatin1Char('>'), QStringLiteral("\\textgreater{}")},
        {QLatin1Char('"'), QStringLiteral("\\textquotedbl{}")},
        {QChar(0x20AC), QStringLiteral("\\texteuro{}")},
        {QChar(0x2014), QStringLiteral("\\textemdash{}")},
        {QChar(0x2212), QStringLiteral("\\textminus{}")},
        {QChar(0x03BE), QStringLiteral("$\\xi$")},
        {QChar(0x2081), QStringLiteral("$_1$")},
        {QChar(0x2082), QStringLiteral("$_2$")},
        {QChar(0x00B2), QStringLiteral("$^2$")},
        {QChar(0x00B7), QStringLiteral("$\\cdot$")},
        {QChar(0x2264), QStringLiteral("$\\le$")},
        {QChar(0x2265), QStringLiteral("$\\ge$")},
    };
    QString escaped;
    for (const QChar c : text) {
        if (commands.contains(c))
            escaped += commands.value(c);
        else if (c.unicode() < 0x80 || c.script() == QChar::Script_Cyrillic)
            escaped += c;
        else
            // The fonts of the document have no other letters: the code stands
            // in their place, so that the document still compiles.
            escaped += QStringLiteral("[U+%1]").arg(QString::number(c.unicode(), 16).toUpper());
    }
    return escaped;
}

// Shown text inside a formula, blanks kept as the window spaced it.
QString LatexText(const QString& text) {
    QString escaped = LatexEscaped(text);
    // Each blank becomes a tie, so runs of blanks keep their width instead of collapsing, and a
    // piece never breaks across lines.
    escaped.replace(QLatin1Char(' '), QLatin1String("~"));
    return "\\text{" + escaped + "}";
}

QString LatexSegment(const TSegment& segment) {
    if (segment.Fraction)
        return "\\frac{" + LatexText(segment.Over) + "}{" + LatexText(segment.Under) + "}";
    // A raised step number such as "(3)" goes into the superscript directly, giving x^{(3)}; other
    // raised text is wrapped in \text.
    static const QRegularExpression stepNumber(QStringLiteral("^\\(\\d+\\)$"));
    QString formula;
    for (const TSpan& span : segment.Spans)
        formula += !span.Raised ? LatexText(span.Text)
                   : stepNumber.match(span.Text).hasMatch() ? "^{" + span.Text + "}"
                                                            : "^{" + LatexText(span.Text) + "}";
    // An empty segment yields an empty group rather than nothing between the separators.
    return formula.isEmpty() ? QStringLiteral("{}") : formula;
}

// A row of a step as a displayed formula, its pieces a blank apart.
QString LatexRow(const TRecordRow& row) {
    QStringList parts;
    for (const TSegment& segment : Segments(row))
        parts << LatexSegment(segment);
    // Pieces are separated by \; (a medium space) inside display math.
    return "\\[ " + parts.join(QLatin1String(" \\; ")) + " \\]";
}

// A paragraph of plain text, kept on its own line.
QString LatexLine(const QString& text) {
    // \par ends the paragraph, so each line stands on its own.
    return LatexEscaped(text) + "\\par";
}

QString LatexTable(const TIterationTable& table) {
    auto line = [](const QStringList& cells) {
        QStringList escaped;
        for (const QString& cell : cells)
            escaped << LatexEscaped(cell);
        // Cells are joined with &, and each row ends with a line break and a horizontal rule.
        return escaped.join(QLatin1String(" & ")) + " \\\\ \\hline";
    };
    // Small type and narrow gaps, so that the columns fit the page.
    QStringList lines{"\\begingroup\\footnotesize\\setlength{\\tabcolsep}{3pt}",
                      "\\begin{longtable}{|" + QString("l|").repeated(table.Columns.size()) + "}",
                      "\\hline", line(table.Columns), "\\endhead"};
    for (const QStringList& row : table.Rows)
        lines << line(row);
    // \endgroup ends the small type and narrow column gaps begun above.
    lines << "\\end{longtable}" << "\\endgroup";
    return lines.join(QLatin1Char('\n'));
}

const char* const kLatexPackages = "\\usepackage{textcomp}\n"
                                   "\\usepackage[fleqn]{amsmath}\n"
                                   "\\usepackage{longtable}\n"
                                   "\\usepackage[margin=15mm]{geometry}\n"
                                   "\\setlength{\\parindent}{0pt}\n";

// The document's language, for hyphenation; Russian stays at hand for what
// the windows showed in it.
QString LatexPreamble() {
    // Babel's last option is the main language: "ru" gives Russian only; any other language gives
    // English as the main language, with Russian loaded too.
    const QString babel = Language() == QLatin1String("ru") ? QStringLiteral("russian")
                                                            : QStringLiteral("russian,english");
    return "\\documentclass[a4paper,11pt]{article}\n"
           "\\usepackage[T2A]{fontenc}\n"
           "\\usepackage[utf8]{inputenc}\n"
           "\\usepackage[" +
           babel + "]{babel}\n" + kLatexPackages;
}

} // namespace

QString PlainText(const TSolutionRecord& record) {
    // The method name is the first line and acts as the title.
    QStringList lines{record.Method};
    for (const TInput& input : record.Inputs)
        lines << InputLine(input);
    lines << PlacesLine(record) << DateLine(record);
    for (const TRecordStep& step : record.Steps) {
        // A blank line separates the steps from each other and from the header.
        lines << QString() << StepTitle(step);
        for (const TRecordRow& row : step.Rows)
            lines << PlainRow(row);
        lines << MessageLines(step);
        if (!step.Fault.isEmpty())
            lines << FaultLine(step);
    }
    lines << QString() << TableTitle() << PlainTable(record.Table);
    lines << QString() << Footer(record);
    // The text ends with a newline.
    return lines.join(QLatin1Char('\n')) + "\n";
}

QString HtmlPage(const QString& title, const QStringList& body) {
    const QStringList lines{"<!DOCTYPE html>",
                            "<html lang=\"" + Language() + "\">",
                            "<head>",
                            "<meta charset=\"utf-8\">",
                            "<title>" + Escaped(title) + "</title>",
                            "<style>\n" + QString::fromUtf8(kStyle) + "</style>",
                            "</head>",
                            "<body>",
                            "<h1>" + Escaped(title) + "</h1>"};
    // The body lines sit between the heading and the closing tags, one per line.
    return (lines + body + QStringList{"</body>", "</html>"}).join(QLatin1Char('\n')) + "\n";
}

QString HtmlTable(const QStringList& columns, const QList<QStringList>& rows) {
    QStringList lines{"<table class=\"values\" cellspacing=\"0\">", HtmlTableRow(columns, "th")};
    for (const QStringList& row : rows)
        lines << HtmlTableRow(row, "td");
    lines << "</table>";
    return lines.join(QLatin1Char('\n'));
}

QString HtmlPicture(const QImage& image, QSize size, const QString& alt) {
    QByteArray png;
    // The PNG is written into an in-memory byte array, not a file.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The picture is inlined as a base64 data URI. Width and height come from `size`, not from the
    // image, so a larger image is scaled down to `size` when shown.
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\" "
                          "alt=\"%4\">")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(size.width())
        .arg(size.height())
        .arg(Escaped(alt));
}

QString Html(const TSolutionRecord& record, TStepGraphs graphs) {
    QStringList lines;
    for (const TInput& input : record.Inputs)
        lines << Div(InputLine(input));
    lines << Div(PlacesLine(record)) << Div(DateLine(record));
    const qsizetype count = record.Steps.size();
    for (qsizetype i = 0; i < count; ++i) {
        const TRecordStep& step = record.Steps.at(i);
        lines << "<h2>" + Escaped(StepTitle(step)) + "</h2>";
        for (const TRecordRow& row : step.Rows)
            lines << HtmlRow(row);
        for (const QString& message : MessageLines(step))
            lines << Div(message);
        if (!step.Fault.isEmpty())
            lines << Div(FaultLine(step), "fault");
        // Without TStepGraphs::Drawn no graph or note is added for any step.
        if (graphs != TStepGraphs::Drawn)
            continue;
        // GraphDrawn decides by the step's index and the step count. For a step left without a
        // graph, LeftOutGraphs' note is added only when it is non-empty.
        if (GraphDrawn(i, count))
            lines << GraphParagraph(step);
        else if (const QString note = LeftOutGraphs(record, i); !note.isEmpty())
            lines << Div(note);
    }
    lines << "<h2>" + Escaped(TableTitle()) + "</h2>"
          << HtmlTable(record.Table.Columns, record.Table.Rows)
          << "<p><b>" + Escaped(Footer(record)) + "</b></p>";
    // The method name becomes the page title and the first heading.
    return HtmlPage(record.Method, lines);
}

QString Latex(const TSolutionRecord& record) {
    // The method name heads the document through \section*; the \title is never typeset.
    QStringList lines{LatexPreamble(), "\\title{" + LatexEscaped(record.Method) + "}", "\\date{}",
                      "\\begin{document}", "\\section*{" + LatexEscaped(record.Method) + "}"};
    for (const TInput& input : record.Inputs)
        lines << LatexLine(InputLine(input));
    lines << LatexLine(PlacesLine(record)) << LatexLine(DateLine(record));
    for (const TRecordStep& step : record.Steps) {
        lines << QString() << "\\subsection*{" + LatexEscaped(StepTitle(step)) + "}";
        for (const TRecordRow& row : step.Rows)
            lines << LatexRow(row);
        for (const QString& message : MessageLines(step))
            lines << LatexLine(message);
        if (!step.Fault.isEmpty())
            lines << "\\textbf{" + LatexEscaped(FaultLine(step)) + "}\\par";
    }
    lines << QString() << "\\subsection*{" + LatexEscaped(TableTitle()) + "}"
          << LatexTable(record.Table) << QString()
          << "\\textbf{" + LatexEscaped(Footer(record)) + "}"
          << "\\end{document}";
    return lines.join(QLatin1Char('\n')) + "\n";
}

QString Csv(const QStringList& columns, const QList<QStringList>& rows) {
    // The column names come first, then one line per row.
    QString text = CsvLine(columns);
    for (const QStringList& row : rows)
        text += CsvLine(row);
    return text;
}

QList<QStringList> FunctionTableRows(const QStringList& lines) {
    const QString x = QStringLiteral("x= ");
    const QString f = QStringLiteral("    f(x)= ");
    QList<QStringList> rows;
    for (const QString& line : lines) {
        // `at` must be positive, meaning the f marker was found after the start. For example, with
        // "x= 0.5    f(x)= 1.25", `at` is 6, giving the cells "0.5" and "1.25".
        const qsizetype at = line.indexOf(f);
        if (line.startsWith(x) && at > 0)
            rows << QStringList{line.mid(x.size(), at - x.size()), line.mid(at + f.size())};
        else
            rows << QStringList{line};
    }
    return rows;
}
