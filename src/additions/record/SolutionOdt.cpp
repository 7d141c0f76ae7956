/*
 * Writes a solution record as an OpenDocument text package held in memory. TBody writes the body's
 * XML paragraph by paragraph, measures text in the document's type to size its tables, and
 * collects the table widths, column widths and PNG graphs it used. Content turns those widths into
 * automatic styles, so the body must be complete before Content is called. Odt lays out the
 * record's parts in order, then packs mimetype, content, styles, meta, the pictures and a manifest
 * into a zip with libzip. Errors from libzip come out as std::runtime_error.
 */
#include "record/SolutionOdt.h"

#include "platform/Language.h"
#include "record/SolutionPieces.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QScopeGuard>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>

namespace {

// The page and the type of the PDF: A4, margins of 15 mm, 10 pt.
const QString kFamily = QStringLiteral("Liberation Sans");
constexpr qreal kFontSize = 10;
// A4's 210 mm less two 15 mm margins is 180 mm, and 180 × 72 / 25.4 ≈ 510.2 pt.
constexpr qreal kTextWidth = (210 - 2 * 15) * 72 / 25.4; // points
// Room either side of a formula's piece and of a value in the table, in points.
constexpr qreal kPiecePadding = 1.5;
constexpr qreal kValuePadding = 4.5;
// A raised step number is set at this share of the type's size.
constexpr qreal kRaisedSize = 0.58;
// A graph keeps the size of its panel at 96 pixels an inch.
constexpr qreal kPointsPerPixel = 0.75;

const char* const kNamespaces =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
    "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
    "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"1.2\"";

const QString kMimeType = QStringLiteral("application/vnd.oasis.opendocument.text");

// The named styles a student finds in the office suite's list (the headings
// make the steps the document's outline) and the page.
const char* const kStyles = R"(<office:font-face-decls>
<style:font-face style:name="%1" svg:font-family="'%1'" style:font-family-generic="swiss" style:font-pitch="variable"/>
</office:font-face-decls>
<office:styles>
<style:default-style style:family="paragraph">
<style:paragraph-properties fo:margin-top="0pt" fo:margin-bottom="0pt"/>
<style:text-properties style:font-name="%1" fo:font-size="%2pt" fo:language="%3" fo:country="none"/>
</style:default-style>
<style:style style:name="Standard" style:family="paragraph" style:class="text"/>
<style:style style:name="Heading_20_1" style:display-name="Heading 1" style:family="paragraph" style:parent-style-name="Standard" style:next-style-name="Standard" style:default-outline-level="1" style:class="text">
<style:paragraph-properties fo:margin-bottom="8pt" fo:keep-with-next="always"/>
<style:text-properties fo:font-size="18pt" fo:font-weight="bold"/>
</style:style>
<style:style style:name="Heading_20_2" style:display-name="Heading 2" style:family="paragraph" style:parent-style-name="Standard" style:next-style-name="Standard" style:default-outline-level="2" style:class="text">
<style:paragraph-properties fo:margin-top="12pt" fo:margin-bottom="4pt" fo:keep-with-next="always"/>
<style:text-properties fo:font-size="13pt" fo:font-weight="bold"/>
</style:style>
</office:styles>
<office:automatic-styles>
<style:page-layout style:name="Page">
<style:page-layout-properties fo:page-width="210mm" fo:page-height="297mm" style:print-orientation="portrait" fo:margin-top="15mm" fo:margin-bottom="15mm" fo:margin-left="15mm" fo:margin-right="15mm"/>
</style:page-layout>
</office:automatic-styles>
<office:master-styles>
<style:master-page style:name="Standard" style:page-layout-name="Page"/>
</office:master-styles>
)";

// The content's own styles: a fraction's numerator stands on a rule over its
// denominator, the pieces of a formula are centred on the rule.
const char* const kContentStyles = R"(
<style:style style:name="Piece" style:family="table-cell">
<style:table-cell-properties fo:padding-left="%1pt" fo:padding-right="%1pt" fo:padding-top="0pt" fo:padding-bottom="0pt" fo:border="none" style:vertical-align="middle"/>
</style:style>
<style:style style:name="Value" style:family="table-cell">
<style:table-cell-properties fo:padding-left="%2pt" fo:padding-right="%2pt" fo:padding-top="1.5pt" fo:padding-bottom="1.5pt" fo:border="0.5pt solid #000000" style:vertical-align="middle"/>
</style:style>
<style:style style:name="Over" style:family="paragraph" style:parent-style-name="Standard">
<style:paragraph-properties fo:text-align="center" fo:border-bottom="0.5pt solid #000000" fo:padding-bottom="1pt"/>
</style:style>
<style:style style:name="Under" style:family="paragraph" style:parent-style-name="Standard">
<style:paragraph-properties fo:text-align="center" fo:padding-top="1pt"/>
</style:style>
<style:style style:name="Line" style:family="paragraph" style:parent-style-name="Standard">
<style:paragraph-properties fo:margin-top="3pt"/>
</style:style>
<style:style style:name="Head" style:family="paragraph" style:parent-style-name="Standard">
<style:paragraph-properties fo:text-align="center"/>
<style:text-properties fo:font-weight="bold"/>
</style:style>
<style:style style:name="Fault" style:family="paragraph" style:parent-style-name="Line">
<style:text-properties fo:color="#c00000"/>
</style:style>
<style:style style:name="Answer" style:family="paragraph" style:parent-style-name="Standard">
<style:paragraph-properties fo:margin-top="10pt"/>
<style:text-properties fo:font-weight="bold"/>
</style:style>
<style:style style:name="Raised" style:family="text">
<style:text-properties style:text-position="super %3%"/>
</style:style>
)";

// Widths are kept in whole tenths, so equal widths share one style name. For example, 125 tenths
// gives "12.5pt".
QString Points(int tenths) {
    return QString::number(tenths / 10.0, 'f', 1) + "pt";
}

// Text widths in points as the office suite sets the text in the document's type.
class TMeasure {
  public:
    // Both metrics are built once for each TBody and reused for every measurement.
    TMeasure() : plain_(Font(false)), bold_(Font(true)) {}

    qreal Plain(const QString& text) const { return InPoints(plain_, text); }
    qreal Bold(const QString& text) const { return InPoints(bold_, text); }

    qreal Spans(const QList<TSpan>& spans) const {
        qreal width = 0;
        for (const TSpan& span : spans)
            width += Plain(span.Text) * (span.Raised ? kRaisedSize : 1);
        return width;
    }

  private:
    // No hinting, so the widths follow the font's outlines rather than screen pixel rounding.
    static QFont Font(bool bold) {
        QFont font(kFamily);
        font.setPointSizeF(kFontSize);
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }

    static qreal InPoints(const QFontMetricsF& metrics, const QString& text) {
        // horizontalAdvance is in pixels at the metrics' DPI, and × 72 / DPI turns it into points.
        // For example, 48 px at 96 DPI is 36 pt.
        return metrics.horizontalAdvance(text) * 72 / metrics.fontDpi();
    }

    QFontMetricsF plain_;
    QFontMetricsF bold_;
};

// Widths, in tenths of a point, of columns whose widest texts are `widest`
// points wide, with `padding` either side and a little to spare, as the office
// suite's type may run a little wider; narrowed in proportion (the texts then
// wrap) where they would run past the page.
QList<int> ColumnWidths(const QList<qreal>& widest, qreal padding) {
    QList<qreal> widths;
    qreal total = 0;
    for (const qreal width : widest) {
        // Each column adds 4% spare, the padding on both sides and 1 pt. For example, a 50 pt text
        // with padding 1.5 gives 50 × 1.04 + 3 + 1 = 56 pt.
        widths << width * 1.04 + 2 * padding + 1;
        total += widths.last();
    }
    // The scale never exceeds 1, so columns only shrink, and 0.1 pt per column is held back. For
    // example, three columns totalling 600 pt give (510.2 − 0.3) / 600 ≈ 0.85.
    const qreal scale = std::min<qreal>(1, (kTextWidth - 0.1 * widths.size()) / total);
    QList<int> tenths;
    for (const qreal width : widths)
        tenths << static_cast<int>(std::ceil(width * scale * 10));
    return tenths;
}

struct TPackedFile {
    QString Name;
    QByteArray Bytes;
    // Stored as it is: the package's "mimetype", and pictures that are packed already.
    bool Stored = false;
};

// The document's body, paragraph by paragraph; the widths of its tables and
// its pictures are kept for the styles and the package.
class TBody {
  public:
    // text_ is declared before xml_, so the string exists when the writer is built on it.
    TBody() : xml_(&text_) {}

    void Heading(int level, const QString& text) {
        xml_.writeStartElement("text:h");
        xml_.writeAttribute("text:style-name", QStringLiteral("Heading_20_%1").arg(level));
        xml_.writeAttribute("text:outline-level", QString::number(level));
        // A heading starts a new block, so blanks at its start are written as text:s.
        afterBlank_ = true;
        Text(text);
        xml_.writeEndElement();
    }

    void Paragraph(const QString& text, const QString& style = QStringLiteral("Standard")) {
        StartParagraph(style);
        Text(text);
        xml_.writeEndElement();
    }

    // A row of a step: a line of text, or a table of its pieces where it has
    // a fraction.
    void Row(const TRecordRow& row) {
        const QList<TSegment> segments = Segments(row);
        // Without a fraction, the segments go into one paragraph separated by single spaces.
        if (std::none_of(segments.begin(), segments.end(),
                         [](const TSegment& s) { return s.Fraction; })) {
            StartParagraph(QStringLiteral("Line"));
            for (qsizetype i = 0; i < segments.size(); ++i) {
                if (i > 0)
                    Text(QStringLiteral(" "));
                Spans(segments.at(i).Spans);
            }
            xml_.writeEndElement();
            return;
        }
        // With a fraction, each segment becomes a cell of a one-row table. A fraction's width is
        // the wider of its numerator and denominator, both measured in plain type.
        QList<qreal> widest;
        for (const TSegment& s : segments)
            widest << (s.Fraction ? std::max(measure_.Plain(s.Over), measure_.Plain(s.Under))
                                  : measure_.Spans(s.Spans));
        StartTable(QStringLiteral("Formula"), ColumnWidths(widest, kPiecePadding));
        xml_.writeStartElement("table:table-row");
        for (const TSegment& segment : segments) {
            StartCell(QStringLiteral("Piece"));
            if (segment.Fraction) {
                Paragraph(segment.Over, QStringLiteral("Over"));
                Paragraph(segment.Under, QStringLiteral("Under"));
            } else {
                StartParagraph(QStringLiteral("Standard"));
                Spans(segment.Spans);
                xml_.writeEndElement();
            }
            xml_.writeEndElement();
        }
        // These close the row and then the table that StartTable left open.
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    void Graph(const TRecordStep& step) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The graph is drawn to PNG in memory. Its frame is sized from kGraphSize at 0.75 pt a
        // pixel, so a 400-pixel width becomes 300 pt.
        StepGraph(step).save(&buffer, "PNG");
        // Pictures are numbered from 1 in the order drawn. The frame's name reads the count after
        // the append, so graph1 names Pictures/graph1.png.
        const QString name = QStringLiteral("Pictures/graph%1.png").arg(pictures_.size() + 1);
        // PNG is compressed already, so it is stored without further compression.
        pictures_ << TPackedFile{name, png, true};
        StartParagraph(QStringLiteral("Line"));
        xml_.writeStartElement("draw:frame");
        xml_.writeAttribute("draw:name", QStringLiteral("graph%1").arg(pictures_.size()));
        xml_.writeAttribute("text:anchor-type", "as-char");
        xml_.writeAttribute("svg:width", QString::number(kGraphSize.width() * kPointsPerPixel) + "pt");
        xml_.writeAttribute("svg:height",
                            QString::number(kGraphSize.height() * kPointsPerPixel) + "pt");
        xml_.writeEmptyElement("draw:image");
        xml_.writeAttribute("xlink:href", name);
        xml_.writeAttribute("xlink:type", "simple");
        xml_.writeAttribute("xlink:show", "embed");
        xml_.writeAttribute("xlink:actuate", "onLoad");
        // The graph's title goes into svg:title as the picture's text alternative.
        xml_.writeStartElement("svg:title");
        xml_.writeCharacters(Clean(GraphTitle(step)));
        xml_.writeEndElement();
        // draw:image is an empty element, so these close the frame and then the paragraph.
        xml_.writeEndElement();
        xml_.writeEndElement();
    }

    // The iteration table, ruled, its header repeated on every page it runs on.
    void Values(const TIterationTable& table) {
        QList<qreal> widest;
        for (const QString& column : table.Columns) {
            // A heading may wrap between its words.
            qreal width = 0;
            // A heading's width is its widest word, because the cell may wrap it at spaces.
            for (const QString& word : column.split(QLatin1Char(' ')))
                width = std::max(width, measure_.Bold(word));
            widest << width;
        }
        for (const QStringList& row : table.Rows)
            for (qsizetype c = 0; c < row.size() && c < widest.size(); ++c)
                widest[c] = std::max(widest[c], measure_.Plain(row.at(c)));
        StartTable(QStringLiteral("Values"), ColumnWidths(widest, kValuePadding));
        // Rows inside table:table-header-rows are repeated at the top of each page the table runs
        // on.
        xml_.writeStartElement("table:table-header-rows");
        ValueRow(table.Columns, widest.size(), QStringLiteral("Head"));
        xml_.writeEndElement();
        for (const QStringList& row : table.Rows)
            ValueRow(row, widest.size(), QStringLiteral("Standard"));
        xml_.writeEndElement();
    }

    QString Text() const { return text_; }

    // The styles of the tables' widths.
    QString Styles() const {
        // The content styles get their paddings and raised size filled in: 1.5, 4.5 and 58, so
        // Raised becomes "super 58%".
        QString styles = QString::fromUtf8(kContentStyles)
                             .arg(kPiecePadding)
                             .arg(kValuePadding)
                             .arg(std::lround(kRaisedSize * 100));
        QXmlStreamWriter xml(&styles);
        // The set holds each pair of kind and width once, so tables of the same kind and width
        // share one style, such as "Formula560".
        for (const auto& [kind, tenths] : tables_) {
            xml.writeStartElement("style:style");
            xml.writeAttribute("style:name", kind + QString::number(tenths));
            xml.writeAttribute("style:family", "table");
            xml.writeEmptyElement("style:table-properties");
            xml.writeAttribute("style:width", Points(tenths));
            xml.writeAttribute("table:align", "left");
            // Formula tables stand 3 pt below the text before them, value tables 6 pt.
            xml.writeAttribute("fo:margin-top", kind == "Formula" ? "3pt" : "6pt");
            xml.writeEndElement();
        }
        for (const int tenths : columns_) {
            xml.writeStartElement("style:style");
            xml.writeAttribute("style:name", "C" + QString::number(tenths));
            xml.writeAttribute("style:family", "table-column");
            xml.writeEmptyElement("style:table-column-properties");
            xml.writeAttribute("style:column-width", Points(tenths));
            xml.writeEndElement();
        }
        return styles;
    }

    const QList<TPackedFile>& Pictures() const { return pictures_; }

  private:
    // XML holds no control characters but the tab and the line end.
    static QString Clean(QString text) {
        // Each such character becomes U+FFFD, so the text keeps its length.
        for (QChar& c : text)
            if ((c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')) ||
                c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
                c = QChar(QChar::ReplacementCharacter);
        return text;
    }

    void StartParagraph(const QString& style) {
        xml_.writeStartElement("text:p");
        xml_.writeAttribute("text:style-name", style);
        afterBlank_ = true;
    }

    // The table is left open for the caller to fill and close. The style name is built from the
    // sum of the column widths in tenths.
    void StartTable(const QString& kind, const QList<int>& columns) {
        int total = 0;
        for (const int width : columns)
            total += width;
        tables_.insert({kind, total});
        xml_.writeStartElement("table:table");
        // The count runs across all tables, so names such as Formula1 and Values2 are unique in
        // the document.
        xml_.writeAttribute("table:name", kind + QString::number(++tableCount_));
        xml_.writeAttribute("table:style-name", kind + QString::number(total));
        for (const int width : columns) {
            columns_.insert(width);
            xml_.writeEmptyElement("table:table-column");
            xml_.writeAttribute("table:style-name", "C" + QString::number(width));
        }
    }

    void StartCell(const QString& style) {
        xml_.writeStartElement("table:table-cell");
        xml_.writeAttribute("table:style-name", style);
        xml_.writeAttribute("office:value-type", "string");
    }

    // A row of the table, cut or filled to its `count` columns.
    void ValueRow(const QStringList& cells, qsizetype count, const QString& style) {
        xml_.writeStartElement("table:table-row");
        for (qsizetype c = 0; c < count; ++c) {
            StartCell(QStringLiteral("Value"));
            // value(c) gives an empty string past the row's end, so short rows are filled to
            // `count`; the loop bound cuts long ones.
            Paragraph(cells.value(c), style);
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    void Spans(const QList<TSpan>& spans) {
        for (const TSpan& span : spans) {
            if (!span.Raised) {
                Text(span.Text);
                continue;
            }
            xml_.writeStartElement("text:span");
            xml_.writeAttribute("text:style-name", "Raised");
            Text(span.Text);
            xml_.writeEndElement();
        }
    }

    // `text` as the window spaced it: an office suite folds a run of blanks
    // into one and drops blanks at the start of a paragraph, so each of those
    // is written as <text:s/>; tabs and line ends are elements of their own.
    void Text(const QString& text) {
        QString run;
        int blanks = 0;
        const auto flush = [&] {
            xml_.writeCharacters(run);
            run.clear();
            if (blanks > 0) {
                xml_.writeEmptyElement("text:s");
                if (blanks > 1)
                    xml_.writeAttribute("text:c", QString::number(blanks));
                blanks = 0;
            }
        };
        for (const QChar c : Clean(text)) {
            if (c == QLatin1Char(' ') && afterBlank_) {
                ++blanks;
                continue;
            }
            if (blanks > 0)
                flush();
            // The pending run is written first so the order is kept. After a line break the next
            // blank counts as a line start.
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n')) {
                flush();
                xml_.writeEmptyElement(c == QLatin1Char('\t') ? "text:tab" : "text:line-break");
                afterBlank_ = c == QLatin1Char('\n');
                continue;
            }
            run += c;
            afterBlank_ = c == QLatin1Char(' ');
        }
        // Trailing blanks are written as text:s here.
        flush();
    }

    QString text_;
    QXmlStreamWriter xml_;
    TMeasure measure_;
    // Whether the next blank would be folded or dropped by the office suite; it is true at every
    // paragraph or heading start.
    bool afterBlank_ = true;
    int tableCount_ = 0;
    // Pairs of table kind and total width in tenths; Styles writes one table style for each.
    std::set<std::pair<QString, int>> tables_;
    // Column widths in tenths; Styles writes one column style for each.
    std::set<int> columns_;
    QList<TPackedFile> pictures_;
};

// Each step gets a level-2 heading, its rows, its messages and, if it has one, its fault line in
// the red Fault style. Then comes either its graph or, where GraphDrawn says no, any note
// LeftOutGraphs gives.
void Steps(TBody& body, const TSolutionRecord& record) {
    const qsizetype count = record.Steps.size();
    for (qsizetype i = 0; i < count; ++i) {
        const TRecordStep& step = record.Steps.at(i);
        body.Heading(2, StepTitle(step));
        for (const TRecordRow& row : step.Rows)
            body.Row(row);
        for (const QString& message : MessageLines(step))
            body.Paragraph(message, QStringLiteral("Line"));
        if (!step.Fault.isEmpty())
            body.Paragraph(FaultLine(step), QStringLiteral("Fault"));
        if (GraphDrawn(i, count))
            body.Graph(step);
        else if (const QString note = LeftOutGraphs(record, i); !note.isEmpty())
            body.Paragraph(note, QStringLiteral("Line"));
    }
}

// Wraps `inside` in `root`, carrying every namespace prefix and office:version that the parts use.
QByteArray Document(const char* root, const QString& inside) {
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + root + " " +
            kNamespaces + ">" + inside + "</" + root + ">\n")
        .toUtf8();
}

// body.Styles reads widths gathered while the body was written, so the body must be complete
// before this call.
QByteArray Content(const TBody& body) {
    return Document("office:document-content",
                    "<office:automatic-styles>" + body.Styles() +
                        "</office:automatic-styles><office:body><office:text>" + body.Text() +
                        "</office:text></office:body>");
}

QByteArray Styles() {
    // arg fills every %1 with the family, %2 with the size 10 and %3 with the language on view.
    return Document("office:document-styles",
                    QString::fromUtf8(kStyles).arg(kFamily).arg(kFontSize).arg(Language()));
}

QByteArray Meta(const TSolutionRecord& record) {
    QString meta;
    QXmlStreamWriter xml(&meta);
    xml.writeStartElement("office:meta");
    xml.writeTextElement("meta:generator", QCoreApplication::applicationName());
    xml.writeTextElement("dc:title", record.Method);
    xml.writeTextElement("dc:language", Language());
    xml.writeEndElement();
    return Document("office:document-meta", meta);
}

// Lists every packed file except mimetype. PNG files are typed image/png and the rest text/xml.
QByteArray Manifest(const QList<TPackedFile>& files) {
    QByteArray manifest;
    QXmlStreamWriter xml(&manifest);
    xml.writeStartDocument();
    xml.writeStartElement("manifest:manifest");
    xml.writeAttribute("xmlns:manifest", "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
    xml.writeAttribute("manifest:version", "1.2");
    const auto entry = [&xml](const QString& path, const QString& type) {
        xml.writeEmptyElement("manifest:file-entry");
        xml.writeAttribute("manifest:full-path", path);
        xml.writeAttribute("manifest:media-type", type);
    };
    // The package's own entry carries its version too.
    entry(QStringLiteral("/"), kMimeType);
    // writeAttribute still adds to the empty entry just written, since no other element has
    // started.
    xml.writeAttribute("manifest:version", "1.2");
    for (const TPackedFile& file : files)
        if (file.Name != QLatin1String("mimetype"))
            entry(file.Name, file.Name.endsWith(".png") ? QStringLiteral("image/png")
                                                        : QStringLiteral("text/xml"));
    xml.writeEndDocument();
    return manifest;
}

std::runtime_error ZipFault(zip_error_t* error) {
    return std::runtime_error(zip_error_strerror(error));
}

// The bytes of `archive`, a zip archive written into memory.
QByteArray ArchiveBytes(zip_source_t* archive) {
    // The archive source is opened again for reading; its size comes from seeking to the end.
    if (zip_source_open(archive) < 0)
        throw ZipFault(zip_source_error(archive));
    zip_source_seek(archive, 0, SEEK_END);
    QByteArray bytes(static_cast<qsizetype>(zip_source_tell(archive)), Qt::Uninitialized);
    zip_source_seek(archive, 0, SEEK_SET);
    const zip_int64_t read =
        zip_source_read(archive, bytes.data(), static_cast<zip_uint64_t>(bytes.size()));
    zip_source_close(archive);
    // A short read counts as an error.
    if (read != bytes.size())
        throw ZipFault(zip_source_error(archive));
    return bytes;
}

// Adds `file` to `zip`; false when it could not.
bool Add(zip_t* zip, const TPackedFile& file) {
    // Freeing is off, so libzip neither copies nor frees the bytes. It reads them at zip_close,
    // which is why `files` must live that long.
    zip_source_t* source = zip_source_buffer(zip, file.Bytes.constData(),
                                             static_cast<zip_uint64_t>(file.Bytes.size()), 0);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(zip, file.Name.toUtf8().constData(), source, 0);
    // On failure the source still belongs to this code and is freed here; on success the zip owns
    // it.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Only files marked Stored have their compression changed; the rest keep libzip's default.
    return !file.Stored ||
           zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0;
}

// The files packed as a zip archive in their order. `files` must live until
// the archive is closed: the zip reads them then.
QByteArray Zipped(const QList<TPackedFile>& files) {
    zip_error_t error;
    zip_error_init(&error);
    // The error is finalised on every exit, thrown ones included.
    const auto finished = qScopeGuard([&error] { zip_error_fini(&error); });
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> archive(
        zip_source_buffer_create(nullptr, 0, 0, &error), zip_source_free);
    if (!archive)
        throw ZipFault(&error);
    zip_t* zip = zip_open_from_source(archive.get(), ZIP_TRUNCATE, &error);
    if (!zip)
        throw ZipFault(&error);
    // The archive outlives the zip, which writes into it when it is closed.
    zip_source_keep(archive.get());
    // all_of stops at the first file that could not be added.
    const bool added = std::all_of(files.begin(), files.end(),
                                   [zip](const TPackedFile& file) { return Add(zip, file); });
    // The message is taken from the zip's error before zip_discard frees the zip without writing.
    if (!added || zip_close(zip) < 0) {
        const std::runtime_error fault = ZipFault(zip_get_error(zip));
        zip_discard(zip);
        throw fault;
    }
    // The archive is still alive because of zip_source_keep, and holds the finished zip.
    return ArchiveBytes(archive.get());
}

} // namespace

// The document runs: method heading, inputs, places, date, the steps, then the table under its
// heading and the answer in bold.
QByteArray Odt(const TSolutionRecord& record) {
    TBody body;
    body.Heading(1, record.Method);
    for (const TInput& input : record.Inputs)
        body.Paragraph(InputLine(input));
    body.Paragraph(PlacesLine(record));
    body.Paragraph(DateLine(record));
    Steps(body, record);
    body.Heading(2, TableTitle());
    body.Values(record.Table);
    body.Paragraph(Footer(record), QStringLiteral("Answer"));

    // The type of the package comes first and is stored as it is, so that it
    // can be read at a fixed place of the file.
    QList<TPackedFile> files{{QStringLiteral("mimetype"), kMimeType.toUtf8(), true},
                             {QStringLiteral("content.xml"), Content(body)},
                             {QStringLiteral("styles.xml"), Styles()},
                             {QStringLiteral("meta.xml"), Meta(record)}};
    // Pictures come after the three XML parts, in the order drawn.
    files << body.Pictures();
    // The manifest is built before it is appended, so it lists every part but mimetype and itself.
    files << TPackedFile{QStringLiteral("META-INF/manifest.xml"), Manifest(files)};
    // `files` lives until Zipped returns, which keeps its bytes valid through zip_close.
    return Zipped(files);
}
