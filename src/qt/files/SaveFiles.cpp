#include "files/SaveFiles.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString kFolderKey = QStringLiteral("saving/folder");
const QString kFilterKey = QStringLiteral("saving/filter");

// The suffixes a filter's patterns name: {"html", "htm"} for "HTML (*.html *.htm)".
QStringList FilterSuffixes(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    QStringList suffixes;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(filter))
        suffixes << match.captured(1);
    return suffixes;
}

// `name` as it is saved when `filter` is chosen among `filters`: unchanged when
// its suffix is one of theirs, else with the chosen filter's suffix added, so
// that "lab.2" becomes "lab.2.txt".
QString NameWithSuffix(const QString& name, const QString& filter, const QStringList& filters) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    for (const QString& known : filters)
        if (!suffix.isEmpty() && FilterSuffixes(known).contains(suffix))
            return name;
    return name + "." + FilterSuffixes(filter).value(0);
}

// A file dialog that completes the typed name before it accepts it. Qt adds
// the default suffix only to a name without a dot ("lab.2" stays as it is);
// completed here, the name is the one the dialog's own question about
// replacing a file asks about. The name field is set directly: selectFile()
// leaves it alone while it has the focus.
class TSaveFileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

  protected:
    void accept() override {
        auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        const QStringList files = selectedFiles();
        if (field && files.size() == 1 && !QFileInfo(files.first()).isDir())
            field->setText(NameWithSuffix(field->text(), selectedNameFilter(), nameFilters()));
        QFileDialog::accept();
    }
};

// Qt's own dialog rather than the desktop's: only it lets the name be
// completed before the question about replacing a file.
TSaveAnswer AskWithFileDialog(QWidget* parent, const TSaveQuestion& question) {
    TSaveFileDialog dialog(parent, question.Caption, question.Folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(question.Filters);
    dialog.selectNameFilter(question.Filter);
    dialog.setDefaultSuffix(FilterSuffixes(question.Filter).value(0));
    dialog.selectFile(question.Name);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         dialog.setDefaultSuffix(FilterSuffixes(filter).value(0));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().first(), dialog.selectedNameFilter()};
}

void ShowErrorBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Files", "Файл не сохранён"),
                    text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void PreviewAndPrint(QWidget* parent, QTextDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&document](QPrinter* target) { document.print(target); });
    preview.exec();
}

// The type the answer asks for, and the file name with its suffix.
std::pair<TFileType, QString> Chosen(const TSaveAnswer& answer, const QList<TFileType>& types) {
    QStringList filters;
    for (const TFileType& type : types)
        filters << type.Filter;
    const QString path = NameWithSuffix(answer.FileName, answer.Filter, filters);
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const TFileType& type : types)
        if (FilterSuffixes(type.Filter).contains(suffix))
            return {type, path};
    return {types.first(), path};
}

QString FailureText(const QString& path, const QString& reason) {
    return QCoreApplication::translate("Files", "Не удалось сохранить файл\n%1\n\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

TSaveDialogs& SaveDialogs() {
    static TSaveDialogs dialogs{AskWithFileDialog, ShowErrorBox, PreviewAndPrint};
    return dialogs;
}

QString WriteFile(const QString& path, const std::function<void(QIODevice&)>& write) {
    // Whatever writes the file (a PDF or SVG painter, an image writer) writes
    // into memory; the bytes then reach the disk through the one path below.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    const QByteArray& bytes = buffer.data();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // On a full disk a write comes back short or lands only in Qt's buffer,
    // and commit() still replaces the older file and reports success: every
    // count, the flush and the error are checked before it.
    bool written = true;
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + done, bytes.size() - done);
        written = count > 0;
        done += count;
    }
    if (!written || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString SaveAs(QWidget* parent, const QString& caption, const QString& name,
               const QList<TFileType>& types,
               const std::function<void(TFileFormat, QIODevice&)>& write, const QString& filter) {
    QSettings settings;
    QStringList filters;
    for (const TFileType& type : types)
        filters << type.Filter;
    QString offered = filter.isEmpty() ? settings.value(kFilterKey).toString() : filter;
    // A filter chosen in another language is known by its suffixes.
    if (!filters.contains(offered)) {
        const QStringList suffixes = FilterSuffixes(offered);
        const auto same = std::find_if(filters.begin(), filters.end(), [&](const QString& f) {
            return FilterSuffixes(f) == suffixes;
        });
        offered = same != filters.end() ? *same : filters.first();
    }
    const QString folder =
        settings
            .value(kFolderKey, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .toString();

    const TSaveAnswer answer =
        SaveDialogs().AskFileName(parent, {caption, folder, name, filters, offered});
    if (answer.FileName.isEmpty())
        return {};
    const auto [type, path] = Chosen(answer, types);
    const QString failure =
        WriteFile(path, [&, format = type.Format](QIODevice& device) { write(format, device); });
    if (!failure.isEmpty()) {
        SaveDialogs().ShowError(parent, FailureText(path, failure));
        return {};
    }
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    // A caller that names its filter leaves the others' choice as it was.
    if (filter.isEmpty())
        settings.setValue(kFilterKey, type.Filter);
    return path;
}

void FillDocument(QTextDocument& document, const QString& html) {
    QFont font = QApplication::font();
    font.setPointSize(10);
    document.setDefaultFont(font);
    document.setHtml(html);
}

void WritePdf(QTextDocument& document, QIODevice& device) {
    QPdfWriter writer(&device);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    writer.setCreator(QApplication::applicationName());
    document.print(&writer);
}

QByteArray Utf8WithMark(const QString& text) {
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}
