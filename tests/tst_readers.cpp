// The saved solution read by the programs a student opens it with: the ODT in
// an office suite (LibreOffice Writer, headless, to text and to PDF), the HTML
// page in a browser (Chromium, headless, printed to PDF), the CSV by a CSV
// reader (Python's). Each shows every step's numbers: the numerators, the
// denominators, the results, the end mark and the root. Where a program is
// missing the test says so and is skipped.

#include "mainwindow/MainWindow.h"
#include "record/SolutionOdt.h"
#include "record/SolutionPieces.h"
#include "record/SolutionRecords.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QStringList kMethods{"chord", "tangent", "bisection", "iteration", "secant", "combined"};

// A solution of a page's defaults, saved as ODT, HTML and CSV under its name.
struct TSaved {
    QString Name;
    TSolutionRecord Record;
};

// The numbers of a text as the program writes them: "2", "-0,1953", "5,33E-5".
QStringList Numbers(const QString& text) {
    static const QRegularExpression number(QStringLiteral("-?\\d+(?:,\\d+)?(?:E-?\\d+)?"));
    QStringList numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(text))
        numbers << match.captured();
    return numbers;
}

// The numbers of `wanted` that `text` lacks, each as often as it is missing.
QStringList Missing(const QStringList& wanted, const QString& text) {
    QStringList found = Numbers(text);
    QStringList missing;
    for (const QString& number : wanted)
        if (!found.removeOne(number))
            missing << number;
    return missing;
}

// The lines of a text, blanks folded: readers space texts their own way.
QStringList Lines(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\x{00A0}]+"));
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n')))
        lines << line.replace(blanks, QStringLiteral(" ")).trimmed();
    return lines;
}

qsizetype LineWith(const QStringList& lines, const QString& text, qsizetype from) {
    const QString folded = Lines(text).join(QLatin1Char(' '));
    for (qsizetype i = from; i < lines.size(); ++i)
        if (lines.at(i).contains(folded))
            return i;
    return -1;
}

// What a reader's text of a saved solution lacks, one complaint a line: each
// step (the part from its title to the next one) holds all its numbers and
// each fraction's numerator whole on a line above its denominator; the last
// step holds the end mark and the root; the table after its title holds its
// values.
QStringList Faults(const TSolutionRecord& record, const QString& text) {
    QStringList titles;
    for (const TRecordStep& step : record.Steps)
        titles << StepTitle(step);
    titles << TableTitle();
    QList<qsizetype> starts;
    for (const QString& title : titles)
        starts << text.indexOf(title, starts.isEmpty() ? 0 : starts.last() + 1);
    if (starts.contains(-1))
        return {"a title is missing: " + titles.join(" | ")};
    QStringList faults;
    for (qsizetype s = 0; s < record.Steps.size(); ++s) {
        const QString part = text.mid(starts[s], starts[s + 1] - starts[s]);
        const QStringList lines = Lines(part);
        QStringList wanted;
        for (const TRecordRow& row : record.Steps[s].Rows)
            for (const TRecordPiece& piece : row) {
                wanted << Numbers(piece.Text) << Numbers(piece.Under);
                if (!piece.Fraction)
                    continue;
                const qsizetype over = LineWith(lines, piece.Text, 0);
                if (over < 0 || LineWith(lines, piece.Under, over + 1) < 0)
                    faults << titles[s] + ": the fraction " + piece.Text + " / " + piece.Under;
            }
        if (const QStringList missing = Missing(wanted, part); !missing.isEmpty())
            faults << titles[s] + " lacks " + missing.join(' ');
    }
    const QString last = text.mid(starts[record.Steps.size() - 1]);
    if (!record.Root.isEmpty() &&
        (!last.contains(QStringLiteral("КОНЕЦ РЕШЕНИЯ !")) || !last.contains(record.Root)))
        faults << "the end mark or the root " + record.Root;
    QStringList values;
    for (const QStringList& row : record.Table.Rows)
        values << row;
    if (const QStringList missing = Missing(Numbers(values.join(' ')), text.mid(starts.last()));
        !missing.isEmpty())
        faults << "the table lacks " + missing.join(' ');
    return faults;
}

// Why `program` cannot be run here, or "" when it can.
QString NoProgram(const QString& program, const QString& package) {
    return QStandardPaths::findExecutable(program).isEmpty()
               ? program + " is not installed (Debian's " + package + ")"
               : QString();
}

// Runs `program` with `arguments` to its end; its complaint, or "" when it
// ended well.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return program + " did not finish";
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + " failed: " + QString::fromUtf8(process.readAllStandardError());
    return {};
}

// The text poppler reads from a PDF, in reading order.
QString PdfText(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// How many pictures a PDF shows (their transparency masks aside).
qsizetype PdfPictures(const QString& pdf) {
    QProcess process;
    process.start("pdfimages", {"-list", pdf});
    process.waitForFinished(60000);
    // Below two lines of heading, a line a picture: its page, number and type.
    static const QRegularExpression picture(QStringLiteral("^\\s*\\d+\\s+\\d+\\s+image\\s"),
                                            QRegularExpression::MultilineOption);
    return QString::fromUtf8(process.readAllStandardOutput()).count(picture);
}

// The office suite and poppler; the reason when either is missing.
QString NoOfficeSuite() {
    for (const auto& [program, package] :
         {std::pair{"soffice", "libreoffice-writer-nogui"}, {"pdftotext", "poppler-utils"}})
        if (const QString why = NoProgram(program, package); !why.isEmpty())
            return why;
    return {};
}

// Converts the `files` to `format` with LibreOffice in one run, into `folder`,
// with a profile of its own there: other tests may run one beside it.
QString Convert(const QStringList& files, const QString& format, const QString& folder) {
    return Run("soffice", QStringList{"-env:UserInstallation=" +
                                          QUrl::fromLocalFile(folder + "/profile").toString(),
                                      "--headless", "--convert-to", format, "--outdir", folder} +
                              files);
}

// A record whose texts hold what XML and an office suite treat specially:
// markup, a control character, runs of blanks, and a row far wider than the page.
TSolutionRecord Hostile() {
    const QString text = QStringLiteral("<&>\"' \\ € — − ² ∞ \x01 a    b");
    TSolutionRecord record;
    record.Method = text;
    record.Inputs << TInput{text, text};
    TRecordStep step;
    step.Number = 1;
    const QString wide = QString("12345,678 ").repeated(30).trimmed();
    step.Rows << TRecordRow{{"x", {}, false, false, -1},
                            {"(1)", {}, false, true, 1},
                            {text, wide, true, false, -1},
                            {"=", {}, false, false, -1}};
    step.Rows << TRecordRow{{"  " + text, {}, false, false, -1}};
    step.Messages << text;
    step.Fault = text;
    record.Steps << step;
    record.Table = TIterationTable{{text, "n"}, {{text, "1"}}};
    return record;
}

} // namespace

class TestReaders : public ProgramTest {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    QList<TSaved> saved_;

    QString Path(const QString& name, const QString& suffix) const {
        return folder_->filePath(name + "." + suffix);
    }

    // The six methods solved on their pages' defaults and saved through the
    // windows' "Сохранить…" in each format, once for all the tests.
    const QList<TSaved>& Saved() {
        if (!saved_.isEmpty())
            return saved_;
        folder_ = std::make_unique<QTemporaryDir>();
        for (int page = 0; page < kMethods.size(); ++page) {
            Form1->TabbedNotebook1->setCurrentIndex(page);
            TSaved solution{kMethods[page], {}};
            QStringList errors;
            const bool solved = SolveInSteps([&](QWidget* window) {
                PressUntilDisabled(window->findChild<TButton*>(), 30);
                for (const auto& [suffix, filter] :
                     {std::pair{"odt", "Документ ODF (*.odt)"}, {"html", "HTML (*.html *.htm)"},
                      {"csv", "Таблица итераций CSV (*.csv)"}}) {
                    FileDialogAnswer answer(Path(solution.Name, suffix), filter);
                    QTest::mouseClick(window->findChild<QPushButton*>("saveSolution"),
                                      Qt::LeftButton);
                    errors << answer.Errors;
                }
                solution.Record = *SolutionRecordOf(qobject_cast<TStepForm*>(window));
            });
            if (solved && errors.isEmpty() && !solution.Record.Root.isEmpty())
                saved_ << solution;
        }
        return saved_;
    }

    QStringList Files(const QString& suffix) const {
        QStringList files;
        for (const TSaved& solution : saved_)
            files << Path(solution.Name, suffix);
        return files;
    }

  private slots:
    // LibreOffice Writer shows every step as the PDF does, the fractions
    // stacked, and the graphs; to text, the same numbers come out.
    void odtInAnOfficeSuite() {
        if (const QString why = NoOfficeSuite(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QCOMPARE(Saved().size(), kMethods.size());
        const QString out = folder_->filePath("office");
        QCOMPARE(Convert(Files("odt"), "txt:Text (encoded):UTF8", out), QString());
        QCOMPARE(Convert(Files("odt"), "pdf", out), QString());
        for (const TSaved& solution : Saved()) {
            const QString name = solution.Name;
            const QString text = QString::fromUtf8(Contents(out + "/" + name + ".txt"));
            QStringList faults = Faults(solution.Record, text);
            QVERIFY2(faults.isEmpty(), qPrintable(name + " as text: " + faults.join('\n')));
            const QString pdf = out + "/" + name + ".pdf";
            faults = Faults(solution.Record, PdfText(pdf));
            QVERIFY2(faults.isEmpty(), qPrintable(name + " as PDF: " + faults.join('\n')));
            QCOMPARE(PdfPictures(pdf), solution.Record.Steps.size());
        }
    }

    // The package is one an office suite knows by its first bytes, and texts
    // that XML and the suite treat specially come out as they were: markup,
    // runs of blanks, a row wider than the page (wrapped); a control character,
    // which XML cannot hold, as U+FFFD.
    void odtKeepsAnyText() {
        if (const QString why = NoOfficeSuite(); !why.isEmpty())
            QSKIP(qPrintable(why));
        if (const QString why = NoProgram("file", "file"); !why.isEmpty())
            QSKIP(qPrintable(why));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString odt = folder.filePath("hostile.odt");
        QFile file(odt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Odt(Hostile()));
        file.close();
        QProcess magic;
        magic.start("file", {"--brief", "--mime-type", odt});
        QVERIFY(magic.waitForFinished(30000));
        QCOMPARE(magic.readAllStandardOutput().trimmed(),
                 QByteArray("application/vnd.oasis.opendocument.text"));

        QCOMPARE(Convert({odt}, "txt:Text (encoded):UTF8", folder.path()), QString());
        const QString text = QString::fromUtf8(Contents(folder.filePath("hostile.txt")));
        const QString shown = QStringLiteral("<&>\"' \\ € — − ² ∞ \uFFFD a    b");
        QCOMPARE(text.count(shown), 9);
        QVERIFY2(text.contains("\n  " + shown + "\n"), qPrintable(text));
        QVERIFY2(text.contains(QString("12345,678 ").repeated(30).trimmed()), qPrintable(text));
    }

    // Chromium shows the saved page with every step's numbers, the fractions
    // stacked, and the graphs.
    void htmlInABrowser() {
        for (const auto& [program, package] :
             {std::pair{"chromium", "chromium"}, {"pdftotext", "poppler-utils"}})
            if (const QString why = NoProgram(program, package); !why.isEmpty())
                QSKIP(qPrintable(why));
        QCOMPARE(Saved().size(), kMethods.size());
        // One browser a page, each with a profile of its own, side by side.
        std::vector<std::unique_ptr<QProcess>> browsers;
        for (const TSaved& solution : Saved()) {
            auto& browser = browsers.emplace_back(std::make_unique<QProcess>());
            browser->start("chromium",
                           {"--headless", "--no-sandbox", "--disable-gpu",
                            "--user-data-dir=" + folder_->filePath("browser-" + solution.Name),
                            "--print-to-pdf=" + Path(solution.Name, "html.pdf"),
                            QUrl::fromLocalFile(Path(solution.Name, "html")).toString()});
        }
        for (auto& browser : browsers)
            QVERIFY(browser->waitForFinished(120000));
        for (const TSaved& solution : Saved()) {
            const QString pdf = Path(solution.Name, "html.pdf");
            const QStringList faults = Faults(solution.Record, PdfText(pdf));
            QVERIFY2(faults.isEmpty(), qPrintable(solution.Name + ": " + faults.join('\n')));
            QCOMPARE(PdfPictures(pdf), solution.Record.Steps.size());
        }
    }

    // Python's CSV reader gets the iteration table back cell for cell.
    void csvReadBack() {
        if (const QString why = NoProgram("python3", "python3"); !why.isEmpty())
            QSKIP(qPrintable(why));
        QCOMPARE(Saved().size(), kMethods.size());
        for (const TSaved& solution : Saved()) {
            QProcess python;
            python.start("python3", {"-c",
                                     "import csv, json, sys\n"
                                     "with open(sys.argv[1], encoding='utf-8-sig', newline='') "
                                     "as f:\n"
                                     "    print(json.dumps(list(csv.reader(f, delimiter=';'))))",
                                     Path(solution.Name, "csv")});
            QVERIFY(python.waitForFinished(60000));
            QList<QStringList> rows;
            const QJsonArray read = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
            for (const QJsonValue& row : read)
                rows << row.toVariant().toStringList();
            const TIterationTable& table = solution.Record.Table;
            QCOMPARE(rows, QList<QStringList>{table.Columns} + table.Rows);
        }
    }
};

QTEST_MAIN(TestReaders)
#include "tst_readers.moc"
