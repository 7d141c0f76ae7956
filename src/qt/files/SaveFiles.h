#pragma once
// Saving and printing: the file dialog, the error box and the print preview
// (replaceable, so that tests answer them), files written whole or not at all,
// and the page that is printed or saved as PDF.

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <functional>

class QWidget;

enum class TFileFormat { Text, Html, Pdf, Csv, Latex, Odt, Png, Svg };

// A kind of file the user may choose in the file dialog.
struct TFileType {
    TFileFormat Format;
    // e.g. "HTML (*.html *.htm)": its patterns are the suffixes of the type,
    // the first is added to a name without a known suffix.
    QString Filter;
};

// What the file dialog is asked and what it answers; an empty name: cancelled.
struct TSaveQuestion {
    QString Caption;
    QString Folder;
    QString Name;
    QStringList Filters;
    QString Filter;
};

struct TSaveAnswer {
    QString FileName;
    QString Filter;
};

// The dialogs of saving and printing.
struct TSaveDialogs {
    std::function<TSaveAnswer(QWidget* parent, const TSaveQuestion& question)> AskFileName;
    std::function<void(QWidget* parent, const QString& text)> ShowError;
    std::function<void(QWidget* parent, QTextDocument& document)> PrintPreview;
};

// The dialogs in use: the standard ones unless replaced.
TSaveDialogs& SaveDialogs();

// Writes `path` with what `write` puts out, through a temporary file beside it
// that takes the place of `path` only when it is complete. Returns why it
// failed, or "".
QString WriteFile(const QString& path, const std::function<void(QIODevice&)>& write);

// Asks for a file of one of `types` in the folder used last and writes it
// through `write` in the format chosen (by the name's suffix, else by the
// filter). The filter offered is `filter`, else the one chosen last without
// one. A failure is reported naming the file and the reason. Returns the path
// written, or "" when cancelled or failed.
QString SaveAs(QWidget* parent, const QString& caption, const QString& name,
               const QList<TFileType>& types,
               const std::function<void(TFileFormat, QIODevice&)>& write,
               const QString& filter = {});

// Fills `document` with `html` in the font of printed pages.
void FillDocument(QTextDocument& document, const QString& html);

// Writes `document` as PDF pages to `device`.
void WritePdf(QTextDocument& document, QIODevice& device);

// Text as UTF-8 with a byte order mark, by which spreadsheets know the encoding.
QByteArray Utf8WithMark(const QString& text);
