// "Сравнить методы" through the real windows: the button on the main window's
// strip, a row for each of the six methods, and each row's root and step count
// equal to what that method's own window shows for the same input; a method
// that cannot run says why; nothing the program shows or keeps changes. Below
// the table a chart of every method's error by step; the table is saved as
// CSV, the page with the chart as PDF and printed; Esc closes the window.

#include "compareview/CompareWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/Language.h"
#include "sharedvalues/SharedValues.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/CombinedWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/SecantWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Transcript.h"
#include "theoryview/StepChart.h"

#include <QDir>
#include <QLogValueAxis>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QXYSeries>

namespace {

const QString kCubic = "x^3-2*x^2+3*x-5";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The page, the step window's button, its root and the number of its last step.
struct TMethodWindow {
    int Page;
    TButton* Next;
    TLabel* Root;
    std::function<int()> LastStep;
};

TMethodWindow WindowOf(TMethod method) {
    switch (method) {
    case TMethod::Chord:
        return {0, Form2->Button1, Form2->Label26, [] { return Form2->LastStep().N; }};
    case TMethod::Tangent:
        return {1, MetodKas2->Button1, MetodKas2->Label26, [] { return MetodKas2->LastStep().N; }};
    case TMethod::Bisection:
        return {2, MetodDel->Button1, MetodDel->Label26, [] { return MetodDel->LastStep().N; }};
    case TMethod::Iteration:
        return {3, MetodIter->Button1, MetodIter->Label26, [] { return MetodIter->LastStep().N; }};
    case TMethod::Secant:
        return {4, MetodSek->Button1, MetodSek->Label26, [] { return MetodSek->LastStep().N; }};
    case TMethod::Combined:
        break;
    }
    return {5, MetodKomb->Button1, MetodKomb->Label26, [] { return MetodKomb->LastStep().N; }};
}

QStringList Fields(const TSolveRequest& r) {
    if (r.Method == TMethod::Iteration)
        return {Q(r.A), Q(r.E), Q(r.F)};
    return {Q(r.A), Q(r.B), Q(r.E), Q(r.F), Q(r.DF), Q(r.D2F)};
}

void SetPage(int page, const QStringList& fields) {
    const QList<TEdit*> edits = PageFields(page);
    for (qsizetype i = 0; i < fields.size(); ++i)
        SetField(edits[i], fields[i]);
    Form1->TabbedNotebook1->setCurrentIndex(page);
}

TCompareWindow* Compare() {
    auto* button = Form1->findChild<QPushButton*>("compareButton");
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    return CompareWindow();
}

// The chord page's defaults compared, the window shown and active for its keys.
TCompareWindow* ComparedAndActive() {
    SetPage(0, {"1,5", "2", "0,001", kCubic});
    TCompareWindow* window = Compare();
    return window && QTest::qWaitForWindowActive(window) ? window : nullptr;
}

// The pictures of a document, as the printer gets them.
QList<QImage> Pictures(QTextDocument& document) {
    QList<QImage> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat format = it.fragment().charFormat(); format.isImageFormat())
                pictures << document
                                .resource(QTextDocument::ImageResource,
                                          QUrl(format.toImageFormat().name()))
                                .value<QImage>();
    return pictures;
}

// How many colours a picture has: a chart drawn has lines, labels and a legend.
qsizetype Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

// Every text the window and the main window's button show: titles, labels,
// buttons, tooltips, accessible names, the table's header and cells as shown
// and copied, the chart's titles and legend.
QStringList ComparisonTexts(TCompareWindow* window) {
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all << window << Form1->findChild<QPushButton*>("compareButton");
    QStringList texts{window->windowTitle(), window->TableText()};
    for (QWidget* widget : all) {
        texts << widget->accessibleName() << widget->toolTip();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
    }
    for (int c = 0; c < window->Table->columnCount(); ++c)
        texts << window->Table->horizontalHeaderItem(c)->text();
    for (const QStringList& row : window->Cells())
        texts << row;
    const QChart* chart = window->Chart->chart();
    texts << chart->title();
    for (const QAbstractAxis* axis : chart->axes())
        texts << axis->titleText();
    for (const QAbstractSeries* series : chart->series())
        texts << series->name();
    return texts;
}

} // namespace

class TestCompare : public ProgramTest {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();

  private slots:
    void buttonNamedWithKey() {
        auto* button = Form1->findChild<QPushButton*>("compareButton");
        QVERIFY(button);
        QCOMPARE(button->text(), QString("Сравнить методы"));
        QVERIFY(!button->accessibleName().isEmpty());
        QCOMPARE(button->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    }

    // The defaults of the chord and the combined page: every method runs, and
    // its row says what its own window shows for the same fields.
    void rowsAgreeWithTheWindows_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("cannot"); // the method that cannot run, if any
        QTest::newRow("chord page") << 0 << QStringList{"1,5", "2", "0,001", kCubic} << "";
        QTest::newRow("combined page, e 0,00001")
            << 5 << QStringList{"1,5", "2", "0,00001", kCubic, "3*x^2-4*x+3", "6*x-4"} << "";
        // f' = 2x is 0 at a: no λ signed as f'.
        QTest::newRow("bisection page") << 2 << QStringList{"0", "1", "0,001", "x*x-0,6"}
                                        << "Метод итераций: f' меняет знак на [a; b]: λ со знаком f' не выбрать.";
    }

    void rowsAgreeWithTheWindows() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(QString, cannot);
        SetPage(page, fields);
        const QStringList before = TranscriptEntry("compared");
        TCompareWindow* window = Compare();
        QVERIFY(window && window->isVisible());
        QCOMPARE(TranscriptEntry("compared"), before);
        QVERIFY(rec.Texts().isEmpty());
        const std::vector<TCompareRow> rows = window->Rows();
        QCOMPARE(rows.size(), std::size_t(6));
        QCOMPARE(window->Table->rowCount(), 6);
        for (const TCompareRow& row : rows) {
            const QString name = Q(row.Title);
            if (!cannot.isEmpty() && cannot.startsWith(name)) {
                QCOMPARE(name + ": " + Q(row.Why), cannot);
                continue;
            }
            QVERIFY2(row.Why.empty() && !row.Root.empty(), qPrintable(name + ": " + Q(row.Why)));
            QVERIFY2(row.Error && row.Residual, qPrintable(name));
            QCOMPARE(window->Table->item(static_cast<int>(&row - rows.data()), 3)->text(), Q(row.Root));
            const TMethodWindow own = WindowOf(row.Method);
            const QList<TEdit*> edits = PageFields(own.Page);
            const QStringList values = Fields(row.Request);
            SetPage(own.Page, values.mid(0, edits.size()));
            QString root;
            int steps = -1;
            QVERIFY(SolveInSteps([&](QWidget*) {
                PressUntilDisabled(own.Next, 1000);
                root = own.Root->text();
                steps = own.LastStep();
            }));
            QCOMPARE(root, "x = " + Q(row.Root));
            QVERIFY2(steps == row.Steps, qPrintable(name + QString(": %1 / %2").arg(steps).arg(row.Steps)));
        }
        window->close();
    }

    // Methods that cannot run say why in their row; the others go on.
    void rowsSayWhy() {
        // x² + 1 has no root: no sign change, and the secant's steps fault or wander.
        SetPage(0, {"1", "2", "0,001", "x*x+1"});
        TCompareWindow* window = Compare();
        QVERIFY(window);
        const std::vector<TCompareRow> rows = window->Rows();
        for (const TMethod method : {TMethod::Chord, TMethod::Bisection, TMethod::Combined})
            QCOMPARE(rows[static_cast<std::size_t>(method)].Why,
                     std::string("f(a) и f(b) одного знака: корень на [a; b] не отделён."));
        QVERIFY(!rows[static_cast<std::size_t>(TMethod::Secant)].Why.empty());
        // The iteration page gives only g and x(0).
        SetPage(3, {"2", "0,001", "(lg(x)+3)^(1/2)"});
        window = Compare();
        const std::vector<TCompareRow> iteration = window->Rows();
        QVERIFY(iteration[static_cast<std::size_t>(TMethod::Iteration)].Why.empty());
        QCOMPARE(iteration[static_cast<std::size_t>(TMethod::Chord)].Why,
                 std::string("На странице итераций нет отрезка [a; b] и f(x)."));
        QVERIFY(window->Table->item(0, 7)->text().contains("нет отрезка"));
        QVERIFY(rec.Texts().isEmpty());
        window->close();
    }

    void newControlsNamed_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("save") << "compareSave" << QKeySequence(QKeySequence::Save);
        QTest::newRow("print") << "comparePrint" << QKeySequence(QKeySequence::Print);
        QTest::newRow("chart") << "compareChart" << QKeySequence();
    }

    void newControlsNamed() {
        QFETCH(QString, name);
        QFETCH(QKeySequence, keys);
        auto* control = CompareWindow()->findChild<QWidget*>(name);
        QVERIFY(control);
        QVERIFY(!control->accessibleName().isEmpty());
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->shortcut(), keys);
    }

    // A line for each method with errors, named as its row: x = the step, y =
    // |x(n) − ξ| on a logarithmic axis that spans them. A step that lands on ξ
    // exactly has error 0, which that axis cannot take: its point is left out.
    void chartShowsEveryMethodsErrors_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("landsOnRoot"); // some step's error is 0
        QTest::newRow("chord page") << 0 << QStringList{"1,5", "2", "0,001", kCubic} << 6 << false;
        // The iteration has no λ here: five lines.
        QTest::newRow("bisection page")
            << 2 << QStringList{"0", "1", "0,001", "x*x-0,6"} << 5 << false;
        QTest::newRow("iteration page") << 3 << QStringList{"2", "0,001", "(lg(x)+3)^(1/2)"} << 1
                                        << false;
        QTest::newRow("linear f, the root in the middle")
            << 0 << QStringList{"1", "2", "0,001", "x-1,5"} << 6 << true;
    }

    void chartShowsEveryMethodsErrors() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(int, lines);
        QFETCH(bool, landsOnRoot);
        SetPage(page, fields);
        TCompareWindow* window = Compare();
        QVERIFY(window);
        const auto* chart = window->findChild<QChartView*>("compareChart");
        QVERIFY(chart && chart->isVisible());
        const QList<QAbstractSeries*> series = chart->chart()->series();
        QCOMPARE(series.size(), lines);
        qsizetype line = 0;
        bool zero = false;
        for (const TCompareRow& row : window->Rows()) {
            if (row.Errors.empty())
                continue;
            // One error a step that ran through; the tangent's x(0) is chosen, not stepped to.
            if (row.Why.empty())
                QCOMPARE(row.Errors.size(), std::size_t(row.Steps));
            QVERIFY(line < series.size());
            auto* xy = qobject_cast<QXYSeries*>(series[line++]);
            QVERIFY(xy);
            QCOMPARE(xy->name(), Q(row.Title));
            QList<QPointF> expected;
            for (std::size_t n = 0; n < row.Errors.size(); ++n) {
                zero = zero || row.Errors[n] == 0;
                if (row.Errors[n] > 0)
                    expected << QPointF(double(n + 1), row.Errors[n]);
            }
            QCOMPARE(xy->points(), expected);
            const QList<QAbstractAxis*> vertical = chart->chart()->axes(Qt::Vertical, xy);
            QCOMPARE(vertical.size(), 1);
            const auto* log = qobject_cast<QLogValueAxis*>(vertical.first());
            QVERIFY(log);
            for (const QPointF& point : expected)
                QVERIFY2(log->min() < point.y() && point.y() < log->max(),
                         qPrintable(Q(row.Title)));
        }
        QCOMPARE(line, series.size());
        QCOMPARE(zero, landsOnRoot);
        window->close();
    }

    void savesTheComparison_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::newRow("CSV") << "methods.csv" << "Таблица CSV (*.csv)" << "methods.csv";
        QTest::newRow("PDF") << "methods.pdf" << "PDF (*.pdf)" << "methods.pdf";
        // A name without a suffix takes the chosen filter's.
        QTest::newRow("PDF by the filter") << "methods" << "PDF (*.pdf)" << "methods.pdf";
        QTest::newRow("CSV by the name") << "methods.csv" << "PDF (*.pdf)" << "methods.csv";
    }

    // Ctrl+S asks for a file and writes the table as CSV (";" between values,
    // the decimal comma, as the solution's table) or the page as PDF.
    void savesTheComparison() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        TCompareWindow* window = ComparedAndActive();
        QVERIFY(window);
        FileDialogAnswer answer(folder.filePath(name), filter);
        // A button's keys press it as a click seen on screen: it comes a moment later.
        QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(answer.Questions.size(), 1);
        QCOMPARE(answer.Errors, QStringList());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{file});
        const QByteArray saved = Contents(folder.filePath(file));
        if (file.endsWith(".pdf")) {
            QVERIFY(saved.startsWith("%PDF"));
        } else {
            QVERIFY(saved.startsWith("\xEF\xBB\xBF"));
            const QStringList lines = QString::fromUtf8(saved.mid(3)).split("\r\n");
            QCOMPARE(lines.size(), 8); // the header, six rows and the empty end
            QVERIFY(lines[0].startsWith("Метод;Шагов;Вычислений f / f' / f'';Корень;"));
            const std::vector<TCompareRow>& rows = window->Rows();
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const QString& line = lines[qsizetype(i) + 1];
                const QString title = Q(rows[i].Title), root = Q(rows[i].Root);
                QVERIFY2(line.startsWith(title + ";" + QString::number(rows[i].Steps) + ";"),
                         qPrintable(line));
                QVERIFY2(root.contains(',') && line.contains(";" + root + ";"), qPrintable(line));
            }
        }
        window->close();
    }

    // Ctrl+P hands the print preview the page: the equation, every method's
    // row and the chart drawn as a picture.
    void printsTheComparison() {
        TCompareWindow* window = ComparedAndActive();
        QVERIFY(window);
        QString text;
        QList<QImage> pictures;
        int previews = 0;
        const auto saved =
            std::exchange(SaveDialogs().PrintPreview, [&](QWidget*, QTextDocument& document) {
                ++previews;
                text = document.toPlainText();
                pictures = Pictures(document);
            });
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
        QTest::mouseClick(window->PrintButton, Qt::LeftButton);
        QTRY_COMPARE(previews, 2);
        SaveDialogs().PrintPreview = saved;
        QVERIFY(text.contains(window->Subject->text()));
        for (const TCompareRow& row : window->Rows())
            QVERIFY2(text.contains(Q(row.Title)) && text.contains(Q(row.Root)),
                     qPrintable(Q(row.Title)));
        QCOMPARE(pictures.size(), 1);
        QVERIFY2(Colours(pictures.first()) > 20, "the chart's picture is blank");
        window->close();
    }

    void english_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("chord page")
            << 0 << QStringList{"1,5", "2", "0,001", kCubic}
            << "f(x) = " + kCubic + ", [a; b] = [1,5; 2], e = 0,001 (secants: x(0) = a, x(1) = b)";
        QTest::newRow("bisection page")
            << 2 << QStringList{"0", "1", "0,001", "x*x-0,6"}
            << "f' changes sign on [a; b]: λ cannot take the sign of f'.";
        QTest::newRow("iteration page")
            << 3 << QStringList{"2", "0,001", "(lg(x)+3)^(1/2)"}
            << "The iteration page has neither an interval [a; b] nor f(x).";
        QTest::newRow("no root")
            << 0 << QStringList{"1", "2", "0,001", "x*x+1"}
            << "f(a) and f(b) have the same sign: no root is isolated on [a; b].";
    }

    // In English the window, its table, chart, CSV and printed page have no
    // Russian word but the equation's own; back in Russian, the open window
    // shows again exactly what it showed.
    void english() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(QString, phrase);
        SetPage(page, fields);
        TCompareWindow* window = Compare();
        QVERIFY(window);
        const QStringList russian = ComparisonTexts(window);
        QTemporaryDir folder;
        const QString path = folder.filePath("methods.csv");
        QStringList english;
        QString printed;
        QStringList back;
        {
            const InEnglish language;
            window = Compare();
            english = ComparisonTexts(window);
            FileDialogAnswer answer(path, "CSV table (*.csv)");
            QTest::mouseClick(window->SaveButton, Qt::LeftButton);
            const auto saved =
                std::exchange(SaveDialogs().PrintPreview, [&](QWidget*, QTextDocument& document) {
                    printed = document.toPlainText();
                });
            QTest::mouseClick(window->PrintButton, Qt::LeftButton);
            SaveDialogs().PrintPreview = saved;
            SetLanguage("ru");
            QCoreApplication::processEvents();
            back = ComparisonTexts(window);
        }
        const QString csv = QString::fromUtf8(Contents(path));
        QVERIFY2(csv.contains("Method;Steps;"), qPrintable(csv));
        QVERIFY2(english.join('\n').contains(phrase), qPrintable(english.join('\n')));
        for (const QString& text : english + QStringList{csv, printed})
            QVERIFY2(!text.contains(CyrillicLetter), qPrintable(text));
        QVERIFY(printed.contains("Method comparison"));
        QCOMPARE(back, russian);
        QVERIFY(rec.Texts().isEmpty());
        window->close();
    }

    // Esc closes the window, wherever the focus is in it.
    void escapeCloses() {
        TCompareWindow* window = ComparedAndActive();
        QVERIFY(window);
        window->Table->setFocus();
        QTest::keyClick(window->Table, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // The chord page's defaults from the iteration's side: M1 = f'(2) = 7, so λ = 0,14
    // (1/7 to two places, toward 0), signed as f' > 0; q = 1 − 0,14·m1 = 1 − 0,14·3,75
    // = 0,475; x(0) the middle of [1,5; 2]; the table's text has its subject, header and six rows.
    void iterationFormStated() {
        SetPage(0, {"1,5", "2", "0,001", kCubic});
        TCompareWindow* window = Compare();
        QVERIFY(window);
        const TCompareRow& row = window->Rows()[static_cast<std::size_t>(TMethod::Iteration)];
        QCOMPARE(Q(row.Request.F), "x-0,14*(" + kCubic + ")");
        QCOMPARE(Q(row.Request.A), QString("1,75"));
        QVERIFY2(Q(row.Note).contains("λ = 1/M1 ≈ 0,14") && Q(row.Note).contains("q = max|1 − λ·f'(x)| ≈ 0,475"),
                 qPrintable(Q(row.Note)));
        QVERIFY(window->TableText().split('\n').size() == 8);
        window->close();
    }
};

QTEST_MAIN(TestCompare)
#include "tst_compare.moc"
