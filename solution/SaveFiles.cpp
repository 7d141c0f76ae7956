/*
 * Saves files through a table of three replaceable dialogs. SaveAs builds the filter list from the
 * given file types and restores the last folder and filter from settings. It then asks for a name
 * through SaveDialogs().AskFileName and settles the type and suffix with Chosen. The file is
 * written through WriteFile, and an error box appears if that fails. Folder and filter are
 * remembered only after a successful write. The remaining helpers fill a text document, print it
 * to PDF and prefix UTF-8 text with a byte order mark.
 */
#include "solution/SaveFiles.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Settings keys; both are written only after a save succeeds.
const QString kFolderKey = QStringLiteral("saving/folder");
const QString kFilterKey = QStringLiteral("saving/filter");

// The suffix of a filter's first pattern: "pdf" for "PDF (*.pdf)".
QString FilterSuffix(const QString& filter) {
    // Captures the first "*.word" pattern; a filter without one gives an empty suffix, so the
    // dialog adds none.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

// The dialog adds the chosen filter's suffix to a bare name itself, so that
// it asks before it replaces a file of the full name.
TSaveAnswer AskWithFileDialog(QWidget* parent, const TSaveQuestion& question) {
    QFileDialog dialog(parent, question.Caption, question.Folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(question.Filters);
    dialog.selectNameFilter(question.Filter);
    dialog.setDefaultSuffix(FilterSuffix(question.Filter));
    dialog.selectFile(question.Name);
    // Keeps the default suffix in step with the filter the user switches to, so a bare name gets
    // the new filter's suffix.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(FilterSuffix(filter)); });
    // A cancel, or an accept with no file, returns an empty answer, which SaveAs treats as no
    // save.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Файл не сохранён"), text, QMessageBox::Ok,
                    parent);
    // Plain text, so a path or reason containing "<" or "&" shows as typed.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void PreviewAndPrint(QWidget* parent, QTextDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    // The preview asks for its pages again on each repaint, so the document must outlive exec.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&document](QPrinter* target) { document.print(target); });
    preview.exec();
}

// The type the answer asks for, and the file name with its suffix.
std::pair<TFileType, QString> Chosen(const TSaveAnswer& answer, const QList<TFileType>& types) {
    // Example: "table.CSV" has suffix "csv", so the CSV type wins whatever filter was picked, and
    // the name is kept; "table" with the PDF filter matches no suffix, so the type whose Filter
    // equals the chosen one is taken and "table.pdf" is returned.
    const QString suffix = QFileInfo(answer.FileName).suffix().toLower();
    for (const TFileType& type : types)
        if (type.Suffixes.contains(suffix))
            return {type, answer.FileName};
    // With no filter match the first type is used, so types must not be empty; if filters repeat,
    // the last match wins.
    TFileType chosen = types.first();
    for (const TFileType& type : types)
        if (type.Filter == answer.Filter)
            chosen = type;
    return {chosen, answer.FileName + "." + chosen.Suffixes.first()};
}

QString FailureText(const QString& path, const QString& reason) {
    return QStringLiteral("Не удалось сохранить файл\n%1\n\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

TSaveDialogs& SaveDialogs() {
    // Built once; a reference is returned so its entries can be replaced.
    static TSaveDialogs dialogs{AskWithFileDialog, ShowErrorBox, PreviewAndPrint};
    return dialogs;
}

QString WriteFile(const QString& path, const std::function<void(QIODevice&)>& write) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file untouched.
    QSaveFile file(path);
    // Returns the error text; an empty string means success.
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    write(file);
    // A failed write is remembered: the commit then removes the temporary file.
    if (!file.commit())
        return file.errorString();
    return {};
}

QString SaveAs(QWidget* parent, const QString& caption, const QString& name,
               const QList<TFileType>& types,
               const std::function<void(TFileFormat, QIODevice&)>& write) {
    QSettings settings;
    QStringList filters;
    for (const TFileType& type : types)
        filters << type.Filter;
    QString filter = settings.value(kFilterKey).toString();
    // A stored filter that is no longer offered falls back to the first type's filter; types must
    // not be empty.
    if (!filters.contains(filter))
        filter = filters.first();
    // The Documents folder is used until a save has succeeded once.
    const QString folder =
        settings
            .value(kFolderKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .toString();

    const TSaveAnswer answer =
        SaveDialogs().AskFileName(parent, {caption, folder, name, filters, filter});
    if (answer.FileName.isEmpty())
        return {};
    const auto [type, path] = Chosen(answer, types);
    const QString failure =
        WriteFile(path, [&, format = type.Format](QIODevice& device) { write(format, device); });
    if (!failure.isEmpty()) {
        SaveDialogs().ShowError(parent, FailureText(path, failure));
        return {};
    }
    // Only reached on success, so a cancelled or failed save keeps the previous folder and filter.
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    settings.setValue(kFilterKey, type.Filter);
    // The written path; empty means cancelled or failed, and a failure has already been shown.
    return path;
}

void FillDocument(QTextDocument& document, const QString& html) {
    QFont font = QApplication::font();
    // 10-point default; sizes set in the HTML itself take precedence.
    font.setPointSize(10);
    document.setDefaultFont(font);
    document.setHtml(html);
}

void WritePdf(QTextDocument& document, QIODevice& device) {
    QPdfWriter writer(&device);
    // A4 portrait with 15 mm margins on every side.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    // The title comes from the document's title meta information, which setHtml takes from the
    // page's title element.
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QApplication::applicationName());
    document.print(&writer);
}

QByteArray Utf8WithMark(const QString& text) {
    // The UTF-8 byte order mark goes first, so readers that guess the encoding take the text as
    // UTF-8.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
