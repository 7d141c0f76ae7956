/*
 * A window for making sets of task variants with their keys and exporting them. On construction it
 * restores its choices (methods, kind of function, count, tolerance, seed) from QSettings, and
 * each Make writes them back. Make checks the choices, calls MakeVariants, and ShowSet fills the
 * table. Open copies a variant's request into the main window's page fields. The save buttons turn
 * the same set into a PDF of tasks, a PDF of keys, Moodle XML or CSV, and stay disabled until a
 * set has variants. VariantsWindow creates the single window on first use, and AttachVariants puts
 * its button on the main window's strip.
 */
#include "variantsview/VariantsWindow.h"

#include "files/SaveFiles.h"
#include "mainwindow/MainWindow.h"
#include "platform/Controls.h"
#include "platform/Language.h"
#include "platform/QtPlatform.h"
#include "record/SolutionTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QXmlStreamWriter>

namespace {

const char* const kTitle = QT_TRANSLATE_NOOP("TVariantsWindow", "Варианты заданий");
const QString kSettings = QStringLiteral("variants/");

// kMethods and kMethodNames run in parallel: index i belongs to check box i, to its settings key
// "method" followed by i, and to the loops over 4.
const TMethod kMethods[] = {TMethod::Chord, TMethod::Tangent, TMethod::Bisection,
                            TMethod::Iteration};
const char* const kMethodNames[] = {
    QT_TRANSLATE_NOOP("TVariantsWindow", "хорд"),
    QT_TRANSLATE_NOOP("TVariantsWindow", "касательных"),
    QT_TRANSLATE_NOOP("TVariantsWindow", "половинного деления"),
    QT_TRANSLATE_NOOP("TVariantsWindow", "итераций"),
};

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The fields of a method's page in the order of TSolveRequest: a, b, e, f, f', f''.
QList<TEdit*> PageFields(TMethod method) {
    const TForm1::TPageFields& page = Form1->Fields(method);
    QList<TEdit*> fields{page.A, page.B, page.E, page.F};
    if (page.DF)
        fields << page.DF << page.D2F;
    return fields;
}

// The page's interval, or x(0) and g for the iteration, as the table shows it.
QString Given(const TVariant& v) {
    if (v.Request.Method == TMethod::Iteration)
        return Text("x(0) = " + v.Request.A + ", g(x) = " + v.Request.F);
    return Text("[" + v.A + " ; " + v.B + "]");
}

// A number of the program's texts as Moodle reads it, with a decimal point.
QString Pointed(const std::string& number) {
    // Every comma is replaced, so "0,001" becomes "0.001".
    return Text(number).replace(QLatin1Char(','), QLatin1Char('.'));
}

// Only the title is escaped here; callers must escape the text that goes into body.
QString Page(const QString& title, const QString& body) {
    return "<!DOCTYPE html>\n<html lang=\"" + Language() +
           "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title.toHtmlEscaped() +
           "</title>\n</head>\n<body>\n<h1>" + title.toHtmlEscaped() + "</h1>\n" + body +
           "</body>\n</html>\n";
}

// Offers PDF as the only format; the document is filled from the html and then written to the
// chosen device.
void SavePdf(QWidget* parent, const QString& caption, const QString& name, const QString& html) {
    SaveAs(parent, caption, name, {{TFileFormat::Pdf, QStringLiteral("PDF (*.pdf)")}},
           [&html](TFileFormat, QIODevice& device) {
               QTextDocument document;
               FillDocument(document, html);
               WritePdf(document, device);
           });
}

// The single window, made by VariantsWindow() on first call.
TVariantsWindow* Window = nullptr;

} // namespace

TVariantsWindow::TVariantsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("variantsWindow"));
    // Defaults for values not yet stored: every method checked, kind 0, 30 variants, e "0,001" and
    // seed 1.
    QSettings settings;

    auto* methods = new QHBoxLayout;
    methodsLabel_ = new QLabel;
    methods->addWidget(methodsLabel_);
    for (int i = 0; i < 4; ++i) {
        MethodBoxes[i] = new QCheckBox;
        MethodBoxes[i]->setObjectName(QStringLiteral("method%1").arg(i));
        MethodBoxes[i]->setChecked(settings.value(kSettings + "method" + QString::number(i), true).toBool());
        methods->addWidget(MethodBoxes[i]);
    }
    methods->addStretch();

    KindBox = new QComboBox;
    KindBox->setObjectName(QStringLiteral("kind"));
    // The three items get their texts in Retranslate. Request casts the current index straight to
    // TVariantKind, so the items must follow that enum's order.
    KindBox->addItems({QString(), QString(), QString()});
    KindBox->setCurrentIndex(settings.value(kSettings + "kind", 0).toInt());
    CountBox = new QSpinBox;
    CountBox->setObjectName(QStringLiteral("count"));
    // QSpinBox clamps a stored count outside 1..200 into the range.
    CountBox->setRange(1, 200);
    CountBox->setValue(settings.value(kSettings + "count", 30).toInt());
    ToleranceEdit = new QLineEdit(settings.value(kSettings + "e", "0,001").toString());
    ToleranceEdit->setObjectName(QStringLiteral("tolerance"));
    SeedBox = new QSpinBox;
    SeedBox->setObjectName(QStringLiteral("seed"));
    SeedBox->setRange(1, 999999);
    SeedBox->setValue(settings.value(kSettings + "seed", 1).toInt());
    choices_ = new QFormLayout;
    choices_->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The labels start empty; Retranslate finds them through labelForField and sets their texts.
    for (QWidget* field :
         std::initializer_list<QWidget*>{KindBox, CountBox, ToleranceEdit, SeedBox}) {
        auto* label = new QLabel;
        label->setBuddy(field);
        choices_->addRow(label, field);
    }

    MakeButton = NamedButton(QString(), QStringLiteral("makeVariants"), QString(),
                             QKeySequence(Qt::CTRL | Qt::Key_Return));
    Note = new QLabel;
    Note->setObjectName(QStringLiteral("variantsNote"));
    Note->setTextFormat(Qt::PlainText);
    Note->setWordWrap(true);

    // Six text columns, plus a seventh for each row's open button, whose header stays empty.
    Table = new QTableWidget(0, 7);
    Table->setObjectName(QStringLiteral("variantsTable"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->verticalHeader()->hide();

    OpenButton = NamedButton(QString(), QStringLiteral("openVariant"), QString(),
                             QKeySequence(Qt::CTRL | Qt::Key_O));
    TasksButton = NamedButton(QString(), QStringLiteral("saveTasks"), QString(),
                              QKeySequence(Qt::CTRL | Qt::Key_T));
    KeysButton = NamedButton(QString(), QStringLiteral("saveKeys"), QString(),
                             QKeySequence(Qt::CTRL | Qt::Key_K));
    MoodleButton = NamedButton(QString(), QStringLiteral("saveMoodle"), QString(),
                               QKeySequence(Qt::CTRL | Qt::Key_M));
    CsvButton = NamedButton(QString(), QStringLiteral("saveVariantsCsv"), QString(),
                            QKeySequence(Qt::CTRL | Qt::Key_S));
    auto* out = new QHBoxLayout;
    for (QPushButton* button : {OpenButton, TasksButton, KeysButton, MoodleButton, CsvButton})
        out->addWidget(button);
    out->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(methods);
    layout->addLayout(choices_);
    auto* make = new QHBoxLayout;
    make->addWidget(MakeButton);
    make->addWidget(Note, 1);
    layout->addLayout(make);
    layout->addWidget(Table, 1);
    layout->addLayout(out);
    resize(1000, 560);
    CloseOnEscape(this);

    connect(MakeButton, &QPushButton::clicked, this, [this] { RunHandler([this] { Make(); }); });
    connect(OpenButton, &QPushButton::clicked, this,
            [this] { RunHandler([this] { Open(Table->currentRow()); }); });
    // The column argument of the signal is not used; any cell opens its row.
    connect(Table, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { RunHandler([this, row] { Open(row); }); });
    connect(TasksButton, &QPushButton::clicked, this, [this] { RunHandler([this] { SaveTasks(); }); });
    connect(KeysButton, &QPushButton::clicked, this, [this] { RunHandler([this] { SaveKeys(); }); });
    connect(MoodleButton, &QPushButton::clicked, this, [this] { RunHandler([this] { SaveMoodle(); }); });
    connect(CsvButton, &QPushButton::clicked, this, [this] { RunHandler([this] { SaveCsv(); }); });
    // The buttons stay disabled until Make yields at least one variant.
    for (QPushButton* button : {OpenButton, TasksButton, KeysButton, MoodleButton, CsvButton})
        button->setEnabled(false);
    // Sets every text. With made_ still false, ShowSet leaves the note empty and the table without
    // rows.
    Retranslate();
}

void TVariantsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
}

void TVariantsWindow::Retranslate() {
    setWindowTitle(tr(kTitle));
    methodsLabel_->setText(tr("Методы:"));
    for (int i = 0; i < 4; ++i) {
        MethodBoxes[i]->setText(tr(kMethodNames[i]));
        MethodBoxes[i]->setAccessibleName(QString::fromStdString(MethodTitle(kMethods[i])));
    }
    KindBox->setItemText(0, tr("многочлен 3–4 степени"));
    KindBox->setItemText(1, tr("с lg или ln"));
    KindBox->setItemText(2, tr("с sin или cos"));
    const std::pair<QWidget*, QString> fields[] = {
        {KindBox, tr("Вид функции")},
        {CountBox, tr("Число вариантов")},
        {ToleranceEdit, tr("Точность e")},
        {SeedBox, tr("Номер набора")},
    };
    for (const auto& [field, name] : fields)
        field->setAccessibleName(name);
    const std::pair<QWidget*, QString> rows[] = {
        {KindBox, tr("Вид функции:")},
        {CountBox, tr("Число вариантов:")},
        {ToleranceEdit, tr("Точность e:")},
        {SeedBox, tr("Номер набора (тот же номер — те же варианты):")},
    };
    for (const auto& [field, label] : rows)
        static_cast<QLabel*>(choices_->labelForField(field))->setText(label);
    RenameButton(MakeButton, tr("Составить"), tr("Составить варианты"));
    Note->setAccessibleName(tr("Сколько вариантов составлено"));
    Table->setAccessibleName(tr("Варианты и ключи"));
    Table->setHorizontalHeaderLabels({tr("№"), tr("Метод"), tr("Уравнение f(x) = 0"), tr("Дано"),
                                      tr("Ключ: корень"), tr("Шагов"), QString()});
    RenameButton(OpenButton, tr("Открыть в главном окне"), tr("Открыть вариант в главном окне"));
    RenameButton(TasksButton, tr("Задания PDF…"), tr("Сохранить задания в PDF"));
    RenameButton(KeysButton, tr("Ключи PDF…"), tr("Сохранить ключи в PDF"));
    RenameButton(MoodleButton, QStringLiteral("Moodle XML…"), tr("Сохранить для теста Moodle"));
    RenameButton(CsvButton, QStringLiteral("CSV…"), tr("Сохранить варианты в CSV"));
    // ShowSet rebuilds every row and loses the selection, so the current row is chosen again
    // afterwards.
    const int current = Table->currentRow();
    ShowSet();
    if (current >= 0)
        Table->selectRow(current);
}

TVariantRequest TVariantsWindow::Request() const {
    TVariantRequest request;
    // The methods are collected in kMethods order, whatever order the boxes were checked in.
    for (int i = 0; i < 4; ++i)
        if (MethodBoxes[i]->isChecked())
            request.Methods.push_back(kMethods[i]);
    request.Count = CountBox->value();
    request.Kind = static_cast<TVariantKind>(KindBox->currentIndex());
    request.E = ToleranceEdit->text().trimmed().toStdString();
    request.Seed = static_cast<std::uint32_t>(SeedBox->value());
    return request;
}

void TVariantsWindow::Remember() const {
    QSettings settings;
    for (int i = 0; i < 4; ++i)
        settings.setValue(kSettings + "method" + QString::number(i), MethodBoxes[i]->isChecked());
    settings.setValue(kSettings + "kind", KindBox->currentIndex());
    settings.setValue(kSettings + "count", CountBox->value());
    settings.setValue(kSettings + "e", ToleranceEdit->text());
    settings.setValue(kSettings + "seed", SeedBox->value());
}

void TVariantsWindow::Make() {
    // The choices are stored before they are checked, so even rejected input comes back next time.
    Remember();
    const TVariantRequest request = Request();
    bool number = false;
    // The text is parsed with the Russian locale, which takes a comma as the decimal separator:
    // "0,001" gives 0.001.
    const double e = QLocale(QLocale::Russian).toDouble(ToleranceEdit->text().trimmed(), &number);
    made_ = true;
    problem_ = nullptr;
    if (request.Methods.empty())
        problem_ = QT_TR_NOOP("Выберите хотя бы один метод.");
    else if (!number || !(e > 0 && e < 1))
        problem_ = QT_TR_NOOP("Точность e — число от 0 до 1 с запятой, например 0,001.");
    // problem_ holds the untranslated source text, which ShowSet translates, so a later change of
    // language rewords the note. On a problem the set is emptied, which clears the table and
    // disables the export buttons.
    set_ = problem_ ? TVariantSet() : MakeVariants(request);
    ShowSet();
    if (Table->rowCount() > 0)
        Table->selectRow(0);
    for (QPushButton* button : {OpenButton, TasksButton, KeysButton, MoodleButton, CsvButton})
        button->setEnabled(!set_.Variants.empty());
}

void TVariantsWindow::ShowSet() {
    const std::string shortfall = Shortfall(set_);
    // Before the first Make the note is empty. After it, the note shows the problem, or
    // Shortfall's text when that is not empty, or else the number of variants made.
    Note->setText(!made_     ? QString()
                  : problem_ ? tr(problem_)
                  : shortfall.empty() ? tr("Составлено вариантов: %1.").arg(set_.Variants.size())
                                      : Text(shortfall));
    Table->setRowCount(static_cast<int>(set_.Variants.size()));
    for (int row = 0; row < Table->rowCount(); ++row) {
        const TVariant& v = set_.Variants[static_cast<std::size_t>(row)];
        const QStringList cells{QString::number(v.Number),
                                tr(kMethodNames[static_cast<int>(v.Request.Method)]),
                                Text(v.F),
                                Given(v),
                                Text(v.Root),
                                QString::number(v.Steps)};
        for (int column = 0; column < cells.size(); ++column)
            Table->setItem(row, column, new QTableWidgetItem(cells[column]));
        // One click shows the variant's solution.
        QPushButton* open =
            NamedButton(tr("Открыть"), QStringLiteral("openVariant%1").arg(v.Number),
                        tr("Открыть вариант %1 в главном окне").arg(v.Number));
        // The row is captured by value; Open checks its bounds against the current set.
        connect(open, &QPushButton::clicked, this, [this, row] { RunHandler([this, row] { Open(row); }); });
        Table->setCellWidget(row, static_cast<int>(cells.size()), open);
    }
    Table->resizeColumnsToContents();
}

void TVariantsWindow::Open(int index) {
    // A row of -1, which currentRow gives when nothing is selected, or any row past the set is
    // ignored.
    if (index < 0 || index >= static_cast<int>(set_.Variants.size()))
        return;
    const TSolveRequest& request = set_.Variants[static_cast<std::size_t>(index)].Request;
    // The notebook's tab index is taken to be the method's enum value.
    Form1->TabbedNotebook1->setCurrentIndex(static_cast<int>(request.Method));
    const QList<TEdit*> fields = PageFields(request.Method);
    const std::string texts[] = {request.A, request.B, request.E, request.F, request.DF, request.D2F};
    // Null entries are skipped, and only as many texts are copied as the page has fields.
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i])
            fields[i]->setText(Text(texts[i]));
    Form1->raise();
    Form1->activateWindow();
}

QString TVariantsWindow::TasksHtml() const {
    // An ordered list, so the numbers follow the set's order; each task text is escaped because
    // Page inserts the body as it is.
    QString body = "<ol>\n";
    for (const TVariant& v : set_.Variants)
        body += "<li>" + Text(TaskText(v)).toHtmlEscaped() + "</li>\n";
    return Page(tr(kTitle), body + "</ol>\n");
}

QString TVariantsWindow::KeysHtml() const {
    QString body = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>";
    for (const QString& column :
         {tr("№"), tr("Метод"), tr("Уравнение"), tr("Дано"), tr("Корень"), tr("Шагов")})
        body += "<th>" + column.toHtmlEscaped() + "</th>";
    body += "</tr>\n";
    for (const TVariant& v : set_.Variants) {
        // Unlike the table, the equation here ends in " = 0", and the method is given by its full
        // title.
        const QStringList cells{QString::number(v.Number), Text(MethodTitle(v.Request.Method)),
                                Text(v.F + " = 0"), Given(v), Text(v.Root),
                                QString::number(v.Steps)};
        body += "<tr>";
        for (const QString& cell : cells)
            body += "<td>" + cell.toHtmlEscaped() + "</td>";
        body += "</tr>\n";
    }
    return Page(tr("Варианты заданий: ключи"), body + "</table>\n");
}

// One numerical question per variant, with the full mark for the root within the variant's e. For
// example, root "1,2345" and e "0,001" are written as 1.2345 with tolerance 0.001.
QByteArray TVariantsWindow::MoodleXml() const {
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement("quiz");
    // Writes the element with a nested text element holding the value, the form the name element
    // takes.
    const auto text = [&writer](const QString& element, const QString& value) {
        writer.writeStartElement(element);
        writer.writeTextElement("text", value);
        writer.writeEndElement();
    };
    for (const TVariant& v : set_.Variants) {
        writer.writeStartElement("question");
        writer.writeAttribute("type", "numerical");
        text("name", tr("Вариант %1").arg(v.Number));
        writer.writeStartElement("questiontext");
        writer.writeAttribute("format", "plain_text");
        writer.writeTextElement("text",
                                tr("%1 Ответ: корень с точностью e.").arg(Text(TaskText(v))));
        writer.writeEndElement();
        writer.writeTextElement("defaultgrade", "1");
        writer.writeStartElement("answer");
        writer.writeAttribute("fraction", "100");
        writer.writeTextElement("text", Pointed(v.Root));
        writer.writeTextElement("tolerance", Pointed(v.Request.E));
        writer.writeEndElement();
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

QString TVariantsWindow::CsvText() const {
    QList<QStringList> rows;
    // The x(0) and g(x) columns are filled only for the iteration; a and b come from the variant
    // for every method.
    for (const TVariant& v : set_.Variants)
        rows << QStringList{QString::number(v.Number), Text(MethodTitle(v.Request.Method)),
                            Text(v.F), Text(v.A), Text(v.B), Text(v.Request.E),
                            v.Request.Method == TMethod::Iteration ? Text(v.Request.A) : QString(),
                            v.Request.Method == TMethod::Iteration ? Text(v.Request.F) : QString(),
                            Text(v.Request.DF), Text(v.Request.D2F), Text(v.Root),
                            QString::number(v.Steps)};
    return Csv({tr("№"), tr("Метод"), "f(x)", "a", "b", "e", "x(0)", "g(x)", "f'(x)", "f''(x)",
                tr("Корень"), tr("Шагов")},
               rows);
}

void TVariantsWindow::SaveTasks() {
    SavePdf(this, tr("Сохранить задания"), tr("Варианты"), TasksHtml());
}

void TVariantsWindow::SaveKeys() {
    SavePdf(this, tr("Сохранить ключи"), tr("Ключи"), KeysHtml());
}

void TVariantsWindow::SaveMoodle() {
    const QByteArray xml = MoodleXml();
    SaveAs(this, tr("Сохранить для Moodle"), tr("Варианты"),
           {{TFileFormat::Text, QStringLiteral("Moodle XML (*.xml)")}},
           [&xml](TFileFormat, QIODevice& device) { device.write(xml); });
}

void TVariantsWindow::SaveCsv() {
    // The CSV text is encoded by Utf8WithMark before it is written.
    const QByteArray csv = Utf8WithMark(CsvText());
    SaveAs(this, tr("Сохранить варианты"), tr("Варианты"),
           {{TFileFormat::Csv, QStringLiteral("CSV (*.csv)")}},
           [&csv](TFileFormat, QIODevice& device) { device.write(csv); });
}

// Parented to Form1 but made with the Qt::Window flag, so it is a separate top-level window that
// Form1 owns.
TVariantsWindow* VariantsWindow() {
    if (!Window)
        Window = new TVariantsWindow(Form1);
    return Window;
}

void AttachVariants() {
    // Opens the window with Ctrl+Shift+V; KeepWords gives the button its texts again at each
    // change of language.
    auto* button = NamedButton(QString(), QStringLiteral("variantsButton"), QString(),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    KeepWords(button, [button] {
        RenameButton(button, TVariantsWindow::tr("Варианты заданий…"),
               TVariantsWindow::tr("Варианты заданий с ключами для преподавателя"));
    });
    QObject::connect(button, &QPushButton::clicked, Form1, [] {
        TVariantsWindow* window = VariantsWindow();
        ShowInFront(window);
    });
    Form1->AddToStrip(button);
}
