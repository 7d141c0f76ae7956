/*
 * Compares every method on the current page's input, in a window with a table, a chart of errors
 * and buttons. Compare snapshots the page's fields through PageInput, and ShowRows runs
 * CompareMethods on them. ShowRows then fills the equation line, the table cells and the chart
 * lines, and keeps the rows in rows_. Copy, save and print read the table back through Cells, so
 * they output what is shown. On a language change, ShowWords relabels everything, and ShowRows
 * recomputes only when the rows were shown in another language. There is one window, made on first
 * request with Form1 as its parent.
 */
#include "compareview/CompareWindow.h"

#include "files/SaveFiles.h"
#include "mainwindow/MainWindow.h"
#include "platform/Controls.h"
#include "platform/Language.h"
#include "platform/QtPlatform.h"
#include "record/SolutionTexts.h"
#include "theory/Theory.h"
#include "theoryview/StepChart.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLogValueAxis>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The one window, created by CompareWindow and deleted by Qt along with its parent Form1.
TCompareWindow* Comparison = nullptr;

// `text` of the comparison's window in the language on view.
QString CompareWords(const char* text) {
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the lookup in the "CompareView"
    // context happens here, at run time.
    return QCoreApplication::translate("CompareView", text);
}

// The table's header in the language on view.
QStringList CompareHeader() {
    // The column order is relied on: ShowRows fills cells in this order, and PageHtml splits
    // columns 0–3 from 4–6, with the last column as the note.
    static const char* const header[] = {
        QT_TRANSLATE_NOOP("CompareView", "Метод"),
        QT_TRANSLATE_NOOP("CompareView", "Шагов"),
        QT_TRANSLATE_NOOP("CompareView", "Вычислений f / f' / f''"),
        QT_TRANSLATE_NOOP("CompareView", "Корень"),
        QT_TRANSLATE_NOOP("CompareView", "|f(корня)|"),
        QT_TRANSLATE_NOOP("CompareView", "Оценка последнего шага"),
        QT_TRANSLATE_NOOP("CompareView", "Истинная ошибка"),
        QT_TRANSLATE_NOOP("CompareView", "Примечание"),
    };
    QStringList words;
    for (const char* text : header)
        words << CompareWords(text);
    return words;
}

QString CompareTitle() {
    return CompareWords(QT_TRANSLATE_NOOP("CompareView", "Сравнение методов"));
}

// A button's words in the language on view, as NamedButton gives them.
void SetCompareButtonWords(QPushButton* button, const char* text, const char* accessibleName) {
    RenameButton(button, CompareWords(text), CompareWords(accessibleName));
}

// The chart on a printed page, as wide as the page takes: laid out half as
// large again, so that the titles fit beside it, and drawn at twice its pixels
// so that it stays sharp in print.
const QSize kPrintedChart(520, 280);

// A colour for each method, in the order of the pages: the chart theme has only five.
const QColor kMethodColours[] = {QColor(0x20, 0x9f, 0xdf), QColor(0x99, 0xca, 0x53),
                                 QColor(0xf6, 0xa6, 0x25), QColor(0x6d, 0x5f, 0xd5),
                                 QColor(0xbf, 0x59, 0x3e), QColor(0x2a, 0x2a, 0x2a)};

QString Shown(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Std(const TEdit* field) {
    return field->text().toStdString();
}

QString Optional(const std::optional<double>& value) {
    // An absent bound gives an empty cell.
    return value ? Shown(BoundNumberText(*value)) : QString();
}

// The current page's fields as the comparison takes them.
TCompareInput PageInput() {
    const TMethod method = Form1->CurrentPage();
    const TForm1::TPageFields& page = Form1->Fields(method);
    // B is empty on a page without that field; DF and D2F are filled in below.
    TCompareInput in{method,      Std(page.F), Std(page.A), page.B ? Std(page.B) : "",
                     Std(page.E), "",          ""};
    if (method == TMethod::Iteration)
        return in;
    // f' and f'' typed on the tangent or the combined page for this very f.
    for (const TMethod typed : {TMethod::Tangent, TMethod::Combined}) {
        const TForm1::TPageFields& fields = Form1->Fields(typed);
        if (Std(fields.F) == in.F) {
            in.DF = Std(fields.DF);
            in.D2F = Std(fields.D2F);
            break;
        }
    }
    return in;
}

} // namespace

TCompareWindow::TCompareWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("compareWindow"));
    Subject = new QLabel;
    Subject->setObjectName(QStringLiteral("compareSubject"));
    Subject->setTextFormat(Qt::PlainText);
    Subject->setWordWrap(true);
    // One column per header word, eight in all.
    Table = new QTableWidget(0, static_cast<int>(CompareHeader().size()));
    Table->setObjectName(QStringLiteral("compareTable"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->horizontalHeader()->setStretchLastSection(true);
    Chart = new TStepChart(QStringLiteral("compareChart"), {});
    Chart->ValueAxis()->setTitleText(QStringLiteral("|x(n) − ξ|"));
    // Six titles side by side above the chart would be cut short.
    Chart->chart()->legend()->setAlignment(Qt::AlignRight);
    CompareButton = NamedButton({}, QStringLiteral("compareAgain"), {}, QKeySequence(Qt::Key_F5));
    CopyButton = NamedButton({}, QStringLiteral("compareCopy"), {},
                             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    SaveButton = NamedButton({}, QStringLiteral("compareSave"), {}, QKeySequence::Save);
    PrintButton = NamedButton({}, QStringLiteral("comparePrint"), {}, QKeySequence::Print);
    // Gives the labels and buttons their words before the first show.
    ShowWords();
    connect(CompareButton, &QPushButton::clicked, this, &TCompareWindow::Compare);
    connect(CopyButton, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(TableText()); });
    connect(SaveButton, &QPushButton::clicked, this, [this] { RunHandler([this] { Save(); }); });
    connect(PrintButton, &QPushButton::clicked, this, [this] { RunHandler([this] { Print(); }); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CompareButton);
    buttons->addWidget(CopyButton);
    buttons->addWidget(SaveButton);
    buttons->addWidget(PrintButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Subject);
    layout->addWidget(Table, 1);
    layout->addWidget(Chart, 1);
    layout->addLayout(buttons);
    resize(980, 600);
    CloseOnEscape(this);
}

void TCompareWindow::ShowWords() {
    setWindowTitle(CompareTitle());
    Subject->setAccessibleName(
        CompareWords(QT_TRANSLATE_NOOP("CompareView", "Уравнение сравнения")));
    Table->setAccessibleName(
        CompareWords(QT_TRANSLATE_NOOP("CompareView", "Методы: шаги, корень, оценка и ошибка")));
    Table->setHorizontalHeaderLabels(CompareHeader());
    Chart->setAccessibleName(CompareWords(
        QT_TRANSLATE_NOOP("CompareView", "Истинная ошибка |x(n) − ξ| каждого метода по шагам")));
    SetCompareButtonWords(
        CompareButton, QT_TRANSLATE_NOOP("CompareView", "Пересчитать"),
        QT_TRANSLATE_NOOP("CompareView", "Сравнить заново по полям текущей страницы"));
    SetCompareButtonWords(CopyButton, QT_TRANSLATE_NOOP("CompareView", "Копировать"),
                          QT_TRANSLATE_NOOP("CompareView", "Копировать таблицу сравнения"));
    SetCompareButtonWords(
        SaveButton, QT_TRANSLATE_NOOP("CompareView", "Сохранить…"),
        QT_TRANSLATE_NOOP("CompareView", "Сохранить сравнение в файл (CSV, PDF)"));
    SetCompareButtonWords(PrintButton, QT_TRANSLATE_NOOP("CompareView", "Печать…"),
                          QT_TRANSLATE_NOOP("CompareView", "Печатать сравнение"));
}

void TCompareWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ShowWords();
        // The rows' words come with their figures: the same equation is
        // compared again, once for each change of language.
        if (compared_ && shownIn_ != Language())
            ShowRows();
    }
    QWidget::changeEvent(event);
}

void TCompareWindow::Compare() {
    // input_ is a snapshot, so a later language change recomputes this input, not whatever the
    // fields hold by then.
    input_ = PageInput();
    compared_ = true;
    ShowRows();
}

void TCompareWindow::ShowRows() {
    // Recorded first, so changeEvent can tell whether these rows are already in the language on
    // view.
    shownIn_ = Language();
    const TCompareInput& in = input_;
    // A field shows without the blanks around it, an empty one as a dash: the
    // rows say what is wrong with it.
    const auto field = [](const std::string& text) {
        const std::string shown = QString::fromStdString(text).trimmed().toStdString();
        return shown.empty() ? std::string("—") : shown;
    };
    // The iteration page shows the x = g(x) form with x(0) taken from field A; the other pages
    // show the interval through a translated template.
    Subject->setText(
        in.Page == TMethod::Iteration
            ? Shown("x = g(x), g(x) = " + field(in.F) + ", x(0) = " + field(in.A) +
                    ", e = " + field(in.E))
            : CompareWords(
                  QT_TRANSLATE_NOOP("CompareView",
                                    "f(x) = %1, [a; b] = [%2; %3], e = %4 (секущие: x(0) = a, "
                                    "x(1) = b)"))
                  .arg(Shown(field(in.F)), Shown(field(in.A)), Shown(field(in.B)),
                       Shown(field(in.E))));
    rows_ = CompareMethods(in);
    Table->setRowCount(static_cast<int>(rows_.size()));
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const TCompareRow& r = rows_[static_cast<std::size_t>(i)];
        // Zero steps means the method did not run: its step and evaluation cells stay blank.
        const bool ran = r.Steps > 0;
        std::string note = r.Why;
        // Why and Note are joined by one space; when either is empty, the other stands alone.
        if (!r.Note.empty())
            note += (note.empty() ? "" : " ") + r.Note;
        const QStringList cells{
            Shown(r.Title),
            ran ? QString::number(r.Steps) : QString(),
            ran ? QStringLiteral("%1 / %2 / %3").arg(r.FValues).arg(r.DFValues).arg(r.D2FValues)
                : QString(),
            Shown(r.Root),
            r.Residual ? Shown(ValueText(*r.Residual)) : QString(),
            Optional(r.Bound),
            r.Error ? Shown(ValueText(*r.Error)) : QString(),
            Shown(note)};
        // The table owns the new items; setItem replaces and deletes any item already in that
        // cell.
        for (int c = 0; c < static_cast<int>(cells.size()); ++c)
            Table->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    Table->resizeColumnsToContents();
    QList<TStepChart::TLine> lines;
    // Starts at 1, so the step axis spans at least one step even when no method has errors.
    int last = 1;
    for (const TCompareRow& r : rows_) {
        if (r.Errors.empty())
            continue;
        // The colour is indexed by the method's enum value, so the six colours cover values 0 to
        // 5.
        TStepChart::TLine line{Shown(r.Title), {}, kMethodColours[static_cast<int>(r.Method)]};
        for (std::size_t n = 0; n < r.Errors.size(); ++n)
            line.Points << QPointF(static_cast<qreal>(n + 1), r.Errors[n]);
        last = std::max(last, static_cast<int>(r.Errors.size()));
        lines << line;
    }
    Chart->Show(lines, 1, last);
}

QList<QStringList> TCompareWindow::Cells() const {
    QList<QStringList> rows;
    for (int i = 0; i < Table->rowCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < Table->columnCount(); ++c)
            cells << (Table->item(i, c) ? Table->item(i, c)->text() : QString());
        rows << cells;
    }
    return rows;
}

QString TCompareWindow::TableText() const {
    // The equation line, then the header, then one line per row, with cells separated by tabs.
    QStringList lines{Subject->text(), CompareHeader().join('\t')};
    for (const QStringList& cells : Cells())
        lines << cells.join('\t');
    return lines.join('\n');
}

QString TCompareWindow::PageHtml() {
    // The table is cut in two, each with the methods' titles, and the notes go
    // under it, a paragraph each: whole, it would be wider than a page.
    const QList<QStringList> rows = Cells();
    QList<QStringList> work, accuracy;
    QStringList notes;
    for (const QStringList& row : rows) {
        // work takes method, steps, evaluations and root; accuracy repeats the method and adds
        // |f(root)|, the bound and the true error.
        work << row.mid(0, 4);
        accuracy << QStringList{row.first()} + row.mid(4, 3);
        if (!row.last().isEmpty())
            notes << "<p>" + (row.first() + ": " + row.last()).toHtmlEscaped() + "</p>";
    }
    const QStringList header = CompareHeader();
    QStringList body{"<p>" + Subject->text().toHtmlEscaped() + "</p>",
                     HtmlTable(header.mid(0, 4), work), "<p></p>",
                     HtmlTable(QStringList{header.first()} + header.mid(4, 3), accuracy)};
    body << notes
         << "<p>" +
                HtmlPicture(Chart->Picture(kPrintedChart * 3 / 2, 2), kPrintedChart,
                            Chart->accessibleName()) +
                "</p>";
    return HtmlPage(CompareTitle(), body);
}

void TCompareWindow::Save() {
    // The CSV filter is translated; the PDF filter is the same in every language.
    const QList<TFileType> types{
        {TFileFormat::Csv, CompareWords(QT_TRANSLATE_NOOP("CompareView", "Таблица CSV (*.csv)"))},
        {TFileFormat::Pdf, QStringLiteral("PDF (*.pdf)")},
    };
    SaveAs(this, CompareWords(QT_TRANSLATE_NOOP("CompareView", "Сохранить сравнение методов")),
           CompareTitle(), types, [this](TFileFormat format, QIODevice& device) {
               if (format == TFileFormat::Csv) {
                   // CSV comes from the shown cells, with the byte order mark first.
                   device.write(Utf8WithMark(Csv(CompareHeader(), Cells())));
                   return;
               }
               QTextDocument document;
               // The same page as the printed one.
               FillDocument(document, PageHtml());
               WritePdf(document, device);
           });
}

void TCompareWindow::Print() {
    QTextDocument document;
    FillDocument(document, PageHtml());
    // Goes through SaveDialogs, so the preview dialog can be replaced.
    SaveDialogs().PrintPreview(this, document);
}

TCompareWindow* CompareWindow() {
    // Made once; later calls return the same window.
    if (!Comparison)
        Comparison = new TCompareWindow(Form1);
    return Comparison;
}

void AttachCompare() {
    auto* button = NamedButton({}, QStringLiteral("compareButton"), {},
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    KeepWords(button, [button] {
        SetCompareButtonWords(
            button, QT_TRANSLATE_NOOP("CompareView", "Сравнить методы"),
            QT_TRANSLATE_NOOP("CompareView", "Сравнить методы на уравнении текущей страницы"));
    });
    QObject::connect(button, &QPushButton::clicked, Form1, [] {
        TCompareWindow* window = CompareWindow();
        // Each press recomputes on the page now on view, then brings the window to the front.
        window->Compare();
        ShowInFront(window);
    });
    Form1->AddToStrip(button);
}
