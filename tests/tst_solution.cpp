// The solution record: it holds every step exactly as the windows showed it,
// changes nothing of what they show, and is copied, saved and printed; the
// function table's rows are saved too.

#include "aids/FunctionTableWindow.h"
#include "files/SaveFiles.h"
#include "graph/GraphPanel.h"
#include "mainwindow/MainWindow.h"
#include "platform/Language.h"
#include "record/SolutionRecords.h"
#include "record/SolutionTexts.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Transcript.h"

#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

#include <csignal>
#include <zlib.h>
#include <sys/resource.h>

namespace {

const QString kChord = QStringLiteral("x^3-2*x^2+3*x-5");

// The labels of a window's rows that are on view, row by row: what a reader
// sees after a step.
QList<QStringList> ShownTexts(const TStepForm* window) {
    // Collects each row's visible texts in piece order: a piece's main label, then its lower label
    // when it has one. Visibility is tested with isVisibleTo(window), so a hidden parent hides a
    // label even while the window itself is closed.
    QList<QStringList> rows;
    for (const TRow& row : window->Rows()) {
        QStringList texts;
        for (const TRowPiece& piece : row) {
            if (piece.Text->isVisibleTo(window))
                texts << piece.Text->text();
            if (piece.Under && piece.Under->isVisibleTo(window))
                texts << piece.Under->text();
        }
        // Rows with nothing on view are dropped, so indices here need not match Rows();
        // RecordedTexts keeps empty rows, and a record that stored an empty row would fail the
        // comparison.
        if (!texts.isEmpty())
            rows << texts;
    }
    return rows;
}

// Flattens a recorded step the way ShownTexts flattens a window: Text, then Under only for
// fraction pieces. A recorded row with no pieces still gives an empty list.
QList<QStringList> RecordedTexts(const TRecordStep& step) {
    QList<QStringList> rows;
    for (const TRecordRow& row : step.Rows) {
        QStringList texts;
        for (const TRecordPiece& piece : row) {
            texts << piece.Text;
            if (piece.Fraction)
                texts << piece.Under;
        }
        rows << texts;
    }
    return rows;
}

// What a step showed: its rows, its refusals and the error box after it.
struct Seen {
    QList<QStringList> Rows;
    QStringList Messages;
    QString Fault;
};

// Pairs the window's visible rows with every dialog recorded since the last Clear. Error dialogs
// gather in Messages in order; any other kind goes to Fault, and a later one overwrites an earlier
// one.
Seen Look(const TStepForm* window) {
    Seen seen{ShownTexts(window), {}, {}};
    for (const DialogRequest& dialog : DialogRecorder::Instance().Dialogs) {
        const QString text = QString::fromStdString(dialog.Text);
        if (dialog.Kind == DialogKind::ErrorDialog)
            seen.Messages << text;
        else
            seen.Fault = text;
    }
    // Clearing here means each Look sees only the dialogs raised since the previous Look or the
    // test's init.
    DialogRecorder::Instance().Clear();
    return seen;
}

// True when `part` is `whole` with some rows, and some texts of the rows
// kept, left out.
bool PartOf(const QList<QStringList>& part, const QList<QStringList>& whole) {
    // Greedy in-order match: each text must appear in the row after the previous match, so order
    // counts and no cell is used twice. For texts {"a","c"} and row {"a","b","c"}, "a" is found at
    // 0, `at` moves to 1, "c" is found at 2, and the result is true.
    const auto within = [](const QStringList& texts, const QStringList& row) {
        qsizetype at = 0;
        for (const QString& text : texts) {
            while (at < row.size() && row.at(at) != text)
                ++at;
            // `at` equals row.size() only when the search ran off the end; the post-increment then
            // steps past a found cell so the next text starts after it.
            if (at++ == row.size())
                return false;
        }
        return true;
    };
    // Rows of `whole` are consumed in order, and each matches at most one row of `part`. An empty
    // `part` is always part of anything, but an empty row in `part` still needs one row left in
    // `whole`.
    qsizetype row = 0;
    for (const QStringList& texts : part) {
        while (row < whole.size() && !within(texts, whole.at(row)))
            ++row;
        // The same run-off-the-end test as in `within`. With part {{"x"}} and whole
        // {{"a"},{"x","y"}}, row 0 fails, row 1 matches, and the result is true.
        if (row++ == whole.size())
            return false;
    }
    return true;
}

Seen Recorded(const TRecordStep& step) {
    // Puts a recorded step in the same shape as Look's result, so the two can be compared field by
    // field.
    return {RecordedTexts(step), step.Messages, step.Fault};
}

void SetPage(int page, const QStringList& fields) {
    // Fields are filled in order and only up to the shorter of the two lists, so extra fields are
    // ignored and extra edits keep their old text.
    const QList<TEdit*> edits = PageFields(page);
    for (qsizetype i = 0; i < edits.size() && i < fields.size(); ++i)
        SetField(edits[i], fields[i]);
    // The tab is switched after the edits are filled, so BitBtn1 solves this page with these
    // values.
    Form1->TabbedNotebook1->setCurrentIndex(page);
}

// Presses "Далее >>>" while it is enabled, at most `presses` times, looking
// after each step.
void PressAndLook(TStepForm* window, int presses, QList<Seen>& seen) {
    // Takes the window's first TButton child as the step button. The loop stops as soon as it is
    // disabled, so `seen` gets at most `presses` entries, and fewer when the solution ends early.
    QAbstractButton* next = window->findChild<TButton*>();
    for (int i = 0; i < presses && next->isEnabled(); ++i) {
        QTest::mouseClick(next, Qt::LeftButton);
        seen << Look(window);
    }
}

// The root on view at the end of a solution, "" before.
QString RootText(const TStepForm* window) {
    // Any window other than Form2, MetodKas2 or MetodDel falls through to MetodIter, so a nullptr
    // or another form reads MetodIter's label.
    const QLabel* root = window == Form2       ? Form2->Label26
                         : window == MetodKas2 ? MetodKas2->Label26
                         : window == MetodDel  ? MetodDel->Label26
                                               : MetodIter->Label26;
    // isVisible, unlike ShownTexts, also needs the window to be on screen, so this must run while
    // the window is still open.
    return root->isVisible() ? root->text() : QString();
}

// Solves on the current page: `opened` runs in each method window as it opens
// (the tangent method's first window too), then `inSteps` in the window that
// shows the steps. Returns that window; nullptr when none opened.
TStepForm* SolveThrough(const std::function<void(TStepForm*)>& opened,
                        const std::function<void(TStepForm*)>& inSteps) {
    TStepForm* steps = nullptr;
    // Each modal window the main form opens reaches this callback. The tangent method's first
    // window opens a second modal window from OKBtn, which needs its own driver, nested here.
    ModalDriver driver([&](QWidget* window) {
        auto* form = qobject_cast<TStepForm*>(window);
        opened(form);
        if (form == MetodKas) {
            // The inner window is always taken to be MetodKas2. `opened` and `inSteps` run on it
            // before it closes, and then control returns to MetodKas, which is closed below.
            ModalDriver inner([&](QWidget* stepsWindow) {
                steps = MetodKas2;
                opened(steps);
                inSteps(steps);
                CloseWindow(stepsWindow);
            });
            QTest::mouseClick(MetodKas->OKBtn, Qt::LeftButton);
        } else {
            steps = form;
            inSteps(steps);
        }
        CloseWindow(window);
    });
    QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
    // A driver that never ran, or that timed out, counts as no solution, even if `steps` was set
    // before the timeout.
    return driver.Ran() && !driver.TimedOut() ? steps : nullptr;
}

// Looks the button up by object name, so a renamed button gives nullptr and the test that clicks
// it crashes rather than fails.
QPushButton* StripButton(const QWidget* window, const QString& name) {
    return window->findChild<QPushButton*>(name);
}

// The date and the pictures' bytes masked: the rest of a saved page is fixed.
QString Masked(QString text) {
    // Any dd.dd.dddd date becomes a fixed placeholder. The `png` pattern keeps the data-URI prefix
    // through \1 and drops only the base64 bytes, so the saved pages can be compared with a fixed
    // expected file.
    static const QRegularExpression date(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4}"));
    static const QRegularExpression png(QStringLiteral("(data:image/png;base64,)[A-Za-z0-9+/=]+"));
    return text.replace(date, QStringLiteral("ДД.ММ.ГГГГ")).replace(png, QStringLiteral("\\1…"));
}

QString Expected(const QString& name) {
    // SOLUTION_EXPECTED_DIR is a string-literal macro joined to "/" at compile time. A missing
    // file gives an empty string, so the QCOMPARE fails instead of throwing.
    QFile file(QStringLiteral(SOLUTION_EXPECTED_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A saved page as it is copied: without the steps' graphs.
QString WithoutGraphs(const QString& html) {
    // Without DotMatchesEverythingOption `.` does not cross a newline, so each graph paragraph
    // must sit on one line of its own, ending in "</p>\n", to be removed.
    static const QRegularExpression graph(QStringLiteral("<p class=\"graph\">.*</p>\n"));
    return QString(html).remove(graph);
}

// Solves the chord page's defaults to the end and runs `inside` in the window.
bool InChordSolution(const std::function<void()>& inside) {
    // Comma decimals as the fields expect them: a = 1,5, b = 2, precision 0,001, and f = kChord.
    SetPage(0, {"1,5", "2", "0,001", kChord});
    return SolveIn(Form2, [&] {
        // Presses the step button until it is disabled, so `inside` runs once the solution has
        // ended and the root is on view.
        PressUntilDisabled(Form2->Button1);
        inside();
    });
}

int PdfPages(const QByteArray& pdf) {
    // Counts page objects by their /Type /Page entry. The lookahead rejects "/Pages" and any
    // longer name that starts with "Page", so the page tree node is not counted.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// Solves the page's `fields` with every step pressed; the window that shows
// the steps, nullptr when none opened.
TStepForm* SolveToTheEnd(int page, const QStringList& fields) {
    SetPage(page, fields);
    // `opened` does nothing here. The steps window gets at most 30 presses, which the defaults of
    // every page stay under.
    return SolveThrough(
        [](TStepForm*) {},
        [](TStepForm* window) { PressUntilDisabled(window->findChild<TButton*>(), 30); });
}

QStringList Flat(const QList<QStringList>& rows) {
    QStringList texts;
    for (const QStringList& row : rows)
        texts << row;
    return texts;
}

// The first step of `window`'s record that ended in a fault; empty rows when none did.
QList<QStringList> FailedStep(const TStepForm* window) {
    // Only the first step with a non-empty Fault counts. Its rows are returned, so an empty list
    // means no step failed, or that the failed step recorded no rows.
    for (const TRecordStep& step : SolutionRecordOf(window)->Steps)
        if (!step.Fault.isEmpty())
            return RecordedTexts(step);
    return {};
}

// The pictures inside a saved page, in order.
QList<QImage> PagePictures(const QString& html) {
    // Matches only base64 PNG data URIs in <img src=...>. Any other source is not counted.
    static const QRegularExpression source(
        QStringLiteral("<img src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
    QList<QImage> pictures;
    for (const QRegularExpressionMatch& match : source.globalMatch(html))
        pictures << QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
    return pictures;
}

// How many pixels of `picture` have the colour `color` within a small margin.
int PixelsOf(const QImage& picture, const QColor& color) {
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Each channel must lie strictly within 11 of the target. Alpha is ignored, and the
            // bool adds 0 or 1 to the count.
            count += std::abs(pixel.red() - color.red()) < 12 &&
                     std::abs(pixel.green() - color.green()) < 12 &&
                     std::abs(pixel.blue() - color.blue()) < 12;
        }
    return count;
}

// Files larger than `bytes` cannot be written while it lives, as on a full disk.
class FileSizeLimit {
  public:
    // SIGXFSZ is set to ignored first. Otherwise a write past RLIMIT_FSIZE would kill the test
    // process instead of failing with an error the save code can report.
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise
        // it back to the saved value.
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    // Filled by getrlimit in the constructor and written back by the destructor.
    rlimit saved_{};
};

// The entry `name` of the zip archive `zip`, unpacked; empty when missing.
QByteArray ZipEntry(const QByteArray& zip, const QString& name) {
    // Reads a little-endian unsigned number of `bytes` bytes at `at`. For bytes = 2 and data 0x26
    // 0x00 it builds 0x0026 = 38, starting from the highest byte.
    const auto number = [&zip](qsizetype at, int bytes) {
        quint32 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | static_cast<quint8>(zip.at(at + i));
        return value;
    };
    // Walks ZIP local file headers from the start of the archive. The loop stops at the first 4
    // bytes that are not the local header signature, which is where the central directory begins,
    // or when fewer than 30 header bytes remain.
    for (qsizetype at = 0; at + 30 <= zip.size() && number(at, 4) == 0x04034b50;) {
        const quint32 method = number(at + 8, 2);
        const quint32 packed = number(at + 18, 4);
        const quint32 size = number(at + 22, 4);
        const quint32 nameLength = number(at + 26, 2);
        // Data begins after the 30-byte fixed header, the name and the extra field. For a name
        // like "mimetype" (8 bytes) with no extra field, that is at + 38.
        const qsizetype data = at + 30 + nameLength + number(at + 28, 2);
        if (QString::fromUtf8(zip.mid(at + 30, nameLength)) == name) {
            // Method 0 is stored, so the bytes are returned as they are. Any other method is
            // treated as deflate.
            if (method == 0)
                return zip.mid(data, size);
            QByteArray unpacked(size, Qt::Uninitialized);
            z_stream stream{};
            // A negative window size makes zlib read raw deflate with no zlib header, which is how
            // ZIP entries hold their data.
            inflateInit2(&stream, -MAX_WBITS);
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
            stream.avail_in = packed;
            stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
            // The output buffer is exactly the size from the header. Z_FINISH must reach
            // Z_STREAM_END within it, and anything else returns an empty array.
            stream.avail_out = size;
            const int result = inflate(&stream, Z_FINISH);
            inflateEnd(&stream);
            return result == Z_STREAM_END ? unpacked : QByteArray();
        }
        // Skips to the next header using the compressed size from this one.
        at = data + packed;
    }
    return {};
}

// The words of the strip's buttons of the record: texts, tooltips, accessible names.
QStringList StripWords(const QWidget* window) {
    QStringList words;
    // A fixed order of buttons and of text, tooltip and accessible name, so two calls can be
    // compared as lists. Buttons a window does not have are skipped.
    for (const char* name : {"copySolution", "saveSolution", "printSolution", "saveTableRows"})
        if (const QPushButton* button = window->findChild<QPushButton*>(name))
            words << button->text() << button->toolTip() << button->accessibleName();
    return words;
}

// Why LaTeX documents cannot be compiled here, or "" when they can.
QString NoLatex() {
    // pdflatex must be on PATH. The reason string is passed on to QSKIP.
    if (QStandardPaths::findExecutable("pdflatex").isEmpty())
        return QStringLiteral("pdflatex is not installed");
    QProcess fonts;
    // kpsewhich prints the path of t2aenc.def, the T2A font encoding file for Cyrillic, when TeX
    // can find it. Empty output or a 30-second timeout means the encoding is not available.
    fonts.start("kpsewhich", {"t2aenc.def"});
    if (!fonts.waitForFinished(30000) || fonts.readAllStandardOutput().trimmed().isEmpty())
        return QStringLiteral("LaTeX has no Cyrillic fonts (T2A) here");
    return {};
}

// Compiles `latex` in `folder`; pdflatex's complaint, or "" when a PDF came out.
QString LatexFault(const QString& latex, const QString& folder) {
    // The source is always written as solution.tex in `folder`, so pdflatex is expected to produce
    // solution.pdf next to it.
    QFile source(folder + "/solution.tex");
    if (!source.open(QIODevice::WriteOnly))
        return source.errorString();
    source.write(latex.toUtf8());
    source.close();
    QProcess tex;
    tex.setWorkingDirectory(folder);
    // nonstopmode and halt-on-error make an error end the run instead of waiting for terminal
    // input; no-shell-escape keeps the document from running commands.
    tex.start("pdflatex", {"-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape",
                           "solution.tex"});
    if (!tex.waitForFinished(120000))
        return QStringLiteral("pdflatex did not finish");
    const QString output = QString::fromUtf8(tex.readAllStandardOutput());
    // Success needs both a zero exit code and a file that starts with the PDF header. Otherwise
    // the log is returned from its first '!', where TeX prints its error message.
    if (tex.exitCode() != 0 || !Contents(folder + "/solution.pdf").startsWith("%PDF-"))
        return output.mid(output.indexOf(QLatin1Char('!')));
    return {};
}

} // namespace

class TestSolution : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // A missing expected-output folder would make every comparison with Expected() fail on an
        // empty string, so it is checked once here.
        EnsureProgram();
        QVERIFY(QFile::exists(QStringLiteral(SOLUTION_EXPECTED_DIR "/chord.txt")));
    }

    // Each test starts with no recorded dialogs, so the first Look or Errors check sees only its
    // own test's dialogs.
    void init() { DialogRecorder::Instance().Clear(); }

    void recordHoldsEveryStepAsShown_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        // An upper bound on presses; PressAndLook stops early once the step button is disabled.
        QTest::addColumn<int>("presses");
        const QString tangentF = "lg(x)-x*x+3";
        const QString bisection = "x*x-0,6";
        const QString iteration = "(lg(x)+3)^(1/2)";
        QTest::newRow("chord defaults") << 0 << QStringList{"1,5", "2", "0,001", kChord} << 6;
        // The added term 0/(x-1,8406) is zero wherever it is defined. It only divides by zero when
        // an x equal to that value is reached, which the row name puts in step 2.
        QTest::newRow("chord fault in step 2")
            << 0 << QStringList{"1,5", "2", "0,001", kChord + "+0/(x-1,8406)"} << 3;
        QTest::newRow("chord ends at step 2") << 0 << QStringList{"1", "2", "0,001", "x-1"} << 3;
        QTest::newRow("tangent defaults")
            << 1 << QStringList{"1,5", "2", "0,001", tangentF, "ln(10)/x-2*x", "0-ln(10)/x*x-2"}
            << 12;
        QTest::newRow("tangent fault in a later step")
            << 1 << QStringList{"1,5",
                                "2",
                                "0,001",
                                tangentF,
                                "1/ln(10)/x-2*x+0/(x-1,8152)",
                                "0-1/ln(10)/x*x-2"}
            << 4;
        QTest::newRow("tangent ends at once")
            << 1 << QStringList{"1", "2", "0,001", "x-2", "1", "1"} << 2;
        QTest::newRow("bisection defaults") << 2 << QStringList{"0", "1", "0,001", bisection} << 12;
        QTest::newRow("bisection fault in a later step")
            << 2 << QStringList{"0", "1", "0,01", bisection + "+0/(x-0,75)"} << 4;
        QTest::newRow("bisection ends at once")
            << 2 << QStringList{"0", "0,001", "0,001", "x"} << 2;
        QTest::newRow("iteration defaults") << 3 << QStringList{"2", "0,001", iteration} << 10;
        QTest::newRow("iteration fault in a later step")
            << 3 << QStringList{"2", "0,001", iteration + "+0/(x-1,8169)"} << 3;
        QTest::newRow("iteration ends at once") << 3 << QStringList{"2", "0,001", "2"} << 2;
        // An unbalanced parenthesis, so the function text itself is refused, and the refusal
        // reaches Messages rather than Fault.
        QTest::newRow("iteration refused text")
            << 3 << QStringList{"2", "0,001", "(lg(x)+3)^(1/2"} << 2;
    }

    // After every step the record's newest step holds exactly the texts on
    // view, the refusals shown during it and the error box after it; a step
    // that failed leaves out what earlier steps wrote.
    void recordHoldsEveryStepAsShown() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(int, presses);
        SetPage(page, fields);
        QList<Seen> seen;
        QString root;
        // One Look for each window as it opens, plus one for each press. The record must have
        // exactly one step for each of these entries.
        TStepForm* steps = SolveThrough([&](TStepForm* window) { seen << Look(window); },
                                        [&](TStepForm* window) {
                                            PressAndLook(window, presses, seen);
                                            root = RootText(window);
                                        });
        QVERIFY(steps);

        const TSolutionRecord* record = SolutionRecordOf(steps);
        QVERIFY(record);
        QList<Seen> recorded;
        for (const TRecordStep& step : record->Steps)
            recorded << Recorded(step);
        QCOMPARE(recorded.size(), seen.size());
        for (qsizetype i = 0; i < seen.size(); ++i) {
            // A step without an error box must match what was on view row for row. A failed step
            // may record only part of it, so PartOf is used, with the index as the failure
            // message.
            if (seen[i].Fault.isEmpty())
                QCOMPARE(recorded[i].Rows, seen[i].Rows);
            else
                QVERIFY2(PartOf(recorded[i].Rows, seen[i].Rows), qPrintable(QString::number(i)));
            QCOMPARE(recorded[i].Messages, seen[i].Messages);
            QCOMPARE(recorded[i].Fault, seen[i].Fault);
        }
        QCOMPARE(record->Root, root);
        QCOMPARE(record->Method, Form1->TabbedNotebook1->tabText(page));
        QCOMPARE(record->Places, Digits + 1);
        QStringList inputs;
        for (const TInput& input : record->Inputs)
            inputs << input.Value;
        // Both lists are sorted because the record's inputs need not follow the field order of the
        // page.
        inputs.sort();
        fields.sort();
        QCOMPARE(inputs, fields);
    }

    void tableHoldsTheShownValues_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QList<QStringList>>("first");
        QTest::addColumn<QStringList>("last");
        QTest::addColumn<int>("rows");
        // Each row gives the method's columns for the first rows and for the last one; empty
        // strings are cells the table leaves blank, and `rows` is the expected row count.
        QTest::newRow("tangent: x(0) first, f(x(n)) from the next step")
            << 1
            << QStringList{"1,5", "2", "0,001", "lg(x)-x*x+3", "ln(10)/x-2*x", "0-ln(10)/x*x-2"}
            << QList<QStringList>{{"0", "2", "-0,699", ""}, {"1", "1,7546", "0,1656", "0,2454"}}
            << QStringList{"8", "1,8047", "", "0,0006"} << 9;
        QTest::newRow("bisection: the ends and the width")
            << 2 << QStringList{"0", "1", "0,001", "x*x-0,6"}
            << QList<QStringList>{{"1", "0", "1", "0,5", "-0,35", "1"},
                                  {"2", "0,5", "1", "0,75", "-0,0375", "0,5"}}
            << QStringList{"10", "0,7734", "0,7753", "0,7743", "", "0,0019"} << 10;
        QTest::newRow("iteration: no f")
            << 3 << QStringList{"2", "0,001", "(lg(x)+3)^(1/2)"}
            << QList<QStringList>{{"1", "1,8169", "0,1831"}, {"2", "1,8054", "0,0115"}}
            << QStringList{"3", "1,8046", "0,0008"} << 3;
        // The failing chord has a single recorded row, so `first` and `last` are both that row.
        QTest::newRow("chord: a step that failed adds no row")
            << 0 << QStringList{"1,5", "2", "0,001", kChord + "+0/(x-1,8406)"}
            << QList<QStringList>{{"1", "1,8095", "-0,1953", ""}}
            << QStringList{"1", "1,8095", "-0,1953", ""} << 1;
    }

    // The iteration table holds the values as the steps showed them.
    void tableHoldsTheShownValues() {
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        QFETCH(QList<QStringList>, first);
        QFETCH(QStringList, last);
        QFETCH(int, rows);
        SetPage(page, fields);
        const TStepForm* steps = SolveThrough(
            [](TStepForm*) {},
            [](TStepForm* window) { PressUntilDisabled(window->findChild<TButton*>(), 20); });
        QVERIFY(steps);
        const TIterationTable& table = SolutionRecordOf(steps)->Table;
        QCOMPARE(table.Rows.size(), rows);
        // The method's own columns; the theory's four follow them.
        const qsizetype own = last.size();
        QCOMPARE(table.Columns.size(), own + 4);
        QList<QStringList> shown;
        for (const QStringList& row : table.Rows) {
            QCOMPARE(row.size(), own + 4);
            // Only the method's columns are compared; the four trailing columns are checked by
            // count only.
            shown << row.mid(0, own);
        }
        QCOMPARE(shown.mid(0, first.size()), first);
        QCOMPARE(shown.last(), last);
    }

    // The record only reads: every label, shared value, dialog and the cell
    // table after every step are the same with it and without it.
    void recordChangesNothing() {
        // The same standard solves run twice, once with recording off and once with it on.
        // Transcript must give equal lists for the two runs.
        SetSolutionRecording(false);
        const QStringList without = Transcript(StandardSolves());
        SetSolutionRecording(true);
        const QStringList with = Transcript(StandardSolves());
        QCOMPARE(with, without);
    }

    void failedStepKeepsOnlyItsOwnTexts_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("inStart");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("other");
        QTest::addColumn<QStringList>("failing");
        const QString tangentF = "lg(x)-x*x+3";
        const QString tangentDf = "1/ln(10)/x-2*x";
        const QString tangentD2f = "0-1/ln(10)/x*x-2";
        // The chord's first step runs before its window opens: a fault there
        // opens none, and its later steps follow a first step of their own.
        QTest::newRow("tangent, choice of x(0)")
            << 1 << true << QStringList{"1,5", "2", "0,001", tangentF, tangentDf, tangentD2f}
            << QStringList{"1", "2", "0,001", "x*x-2", "2*x", "2"}
            << QStringList{"1,5", "2", "0,001", tangentF, tangentDf, "1/(x-1,5)"};
        QTest::newRow("tangent, first step")
            << 1 << false << QStringList{"1,5", "2", "0,001", tangentF, tangentDf, tangentD2f}
            << QStringList{"1", "2", "0,001", "x*x-2", "2*x", "2"}
            << QStringList{"1,5", "2", "0,001", tangentF, "1/(x-2)", tangentD2f};
        QTest::newRow("bisection, first step")
            << 2 << false << QStringList{"1", "2", "0,001", "x*x-2"}
            << QStringList{"0", "1", "0,001", "x*x-0,6"}
            << QStringList{"1", "3", "0,001", "1/(x-2)"};
        QTest::newRow("iteration, first step")
            << 3 << false << QStringList{"2", "0,001", "(lg(x)+3)^(1/2)"}
            << QStringList{"1", "0,001", "(x+1)^(1/3)"} << QStringList{"2", "0,001", "1/(x-2)"};
    }

    // A step that fails after an earlier solution leaves that solution's texts
    // on view, as the window always did, but its record holds only what the
    // step wrote: the same whichever problem was solved before.
    void failedStepKeepsOnlyItsOwnTexts() {
        QFETCH(int, page);
        QFETCH(bool, inStart);
        QFETCH(QStringList, before);
        QFETCH(QStringList, other);
        QFETCH(QStringList, failing);
        // Set before `fail` runs, so the `opened` callback can tell which window it must snapshot.
        TStepForm* window = nullptr;
        // The texts of the window's labels, on view or hidden.
        const auto texts = [&] {
            QStringList all;
            for (const TLabel* label : window->findChildren<TLabel*>())
                all << label->text();
            return all;
        };
        // Solves the failing input without pressing any step button. It captures what `window`
        // shows when it opens and returns the rows of the first failed step in its record.
        const auto fail = [&](QStringList& shown) {
            SetPage(page, failing);
            DialogRecorder::Instance().Clear();
            SolveThrough(
                [&](TStepForm* opened) {
                    // The snapshot is taken on opening, before the window's own solving has run.
                    if (opened == window)
                        shown = Flat(ShownTexts(window));
                },
                [](TStepForm*) {});
            return FailedStep(window);
        };

        // SolveToTheEnd returns the steps window; for the choice-of-x(0) case the window checked
        // is then replaced by MetodKas.
        window = SolveToTheEnd(page, other);
        QVERIFY(window);
        if (inStart)
            window = MetodKas;
        const QStringList otherTexts = texts();
        QVERIFY(SolveToTheEnd(page, before));
        QStringList earlier = texts();
        // What remains are texts that only the `before` solution put in the window's labels. At
        // least one is needed, or the test would prove nothing.
        for (const QString& text : otherTexts)
            earlier.removeAll(text);
        QVERIFY(!earlier.isEmpty());

        QStringList shown;
        const QList<QStringList> recorded = fail(shown);
        QVERIFY(!recorded.isEmpty());
        bool kept = false;
        // At least one earlier text must still be on view in the window, and none may appear in
        // the failed step's record.
        for (const QString& text : earlier) {
            kept = kept || shown.contains(text);
            QVERIFY2(!Flat(recorded).contains(text), qPrintable(text));
        }
        QVERIFY2(kept, "the window no longer shows the earlier solution's texts");

        // The same failure after a different solution must give an identical record.
        QVERIFY(SolveToTheEnd(page, other));
        QStringList unused;
        QCOMPARE(fail(unused), recorded);
    }

    // A long solution's page shows the graphs of its first 49 steps and of its
    // last, and says which it leaves out: drawing each would hold the program
    // for a twelfth of a second.
    void longSolutionKeepsItsPageSmall() {
        TSolutionRecord record;
        QVERIFY(InChordSolution([&] { record = *SolutionRecordOf(Form2); }));
        const QList<TRecordStep> steps = record.Steps;
        record.Steps.clear();
        for (int n = 1; n <= 120; ++n) {
            // Repeats the real chord steps in a cycle and renumbers them 1..120. With 4 real
            // steps, step 5 is a copy of step 1 numbered 5.
            record.Steps << steps.at((n - 1) % steps.size());
            record.Steps.last().Number = n;
        }
        const QString html = Html(record, TStepGraphs::Drawn);
        // 50 pictures: steps 1 to 49 and step 120.
        QCOMPARE(PagePictures(html).size(), 50);
        QVERIFY(html.contains("Графики шагов с 50-го по 119-й не показаны"));
        // The last picture comes after step 120's heading, so it belongs to the last step.
        QVERIFY(html.lastIndexOf("<img") > html.indexOf("<h2>Шаг 120</h2>"));
    }

    // The two failures as they were met: the first step of the record shows
    // nothing of x*x-2's interval, nor of the tangents' last difference.
    void failedFirstStepAsMet() {
        // Solves x*x-2 on [1;2] first, so the bisection window holds that solution's numbers.
        QVERIFY(SolveToTheEnd(2, {"1", "2", "0,001", "x*x-2"}));
        // On [1;3] the first midpoint is (1+3)/2 = 2, where 1/(x-2) divides by zero, so the very
        // first step fails.
        SetPage(2, {"1", "3", "0,001", "1/(x-2)"});
        DialogRecorder::Instance().Clear();
        SolveThrough([](TStepForm*) {}, [](TStepForm*) {});
        QCOMPARE(DialogRecorder::Instance().Texts(),
                 QStringList{"Floating point division by zero."});
        // The window still shows the earlier solution's value, while the record below must not
        // contain it.
        QVERIFY(MetodDel->Label19->text().contains("1,416"));
        QString text = PlainText(*SolutionRecordOf(MetodDel));
        QVERIFY(text.contains("Шаг 1"));
        QVERIFY2(!text.contains("1,416") && !text.contains("0,0051"), qPrintable(text));

        const QStringList tangent{
            "1,5", "2", "0,001", "lg(x)-x*x+3", "1/ln(10)/x-2*x", "0-1/ln(10)/x*x-2"};
        // The default tangent solution run to the end leaves its last difference in Label18.
        QVERIFY(SolveToTheEnd(1, tangent));
        const QString difference = MetodKas2->Label18->text();
        QStringList failing = tangent;
        // Replaces f' with 1/(x-2), so the tangent's first step fails.
        failing[4] = "1/(x-2)";
        SetPage(1, failing);
        SolveThrough([](TStepForm*) {}, [](TStepForm*) {});
        QCOMPARE(MetodKas2->Label18->text(), difference);
        text = PlainText(*SolutionRecordOf(MetodKas2));
        QVERIFY(text.contains("Шаг 1"));
        // Only the part before " =" is searched for, so the check does not depend on the value
        // printed after it.
        QVERIFY2(!text.contains(difference.left(difference.indexOf(" ="))), qPrintable(text));
    }

    void pagesCarryEveryStepsGraph_data() {
        QTest::addColumn<bool>("graphShown");
        QTest::newRow("graph on view") << true;
        QTest::newRow("graph hidden") << false;
    }

    // The saved page, the PDF and the printed page show below every step its
    // graph as it stood after the step, whether the graph is on view or not.
    void pagesCarryEveryStepsGraph() {
        QFETCH(bool, graphShown);
        // The graph setting is saved here and put back after the solution, so later tests see it
        // as it was.
        const bool wasShown = GraphsShown();
        ShowGraphs(graphShown);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        int steps = 0;
        QString html;
        QByteArray pdf;
        QList<QVariant> printed;
        // Swaps in a preview hook that collects each image resource of the printed document; the
        // old hook is put back after the solution.
        const auto savedPreview =
            std::exchange(SaveDialogs().PrintPreview, [&](QWidget*, QTextDocument& document) {
                for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                    for (auto it = block.begin(); !it.atEnd(); ++it)
                        if (it.fragment().charFormat().isImageFormat())
                            printed << document.resource(
                                QTextDocument::ImageResource,
                                QUrl(it.fragment().charFormat().toImageFormat().name()));
            });
        QVERIFY(InChordSolution([&] {
            steps = static_cast<int>(SolutionRecordOf(Form2)->Steps.size());
            // Both saves are given the PDF filter. The ".html" name still gives an HTML page,
            // because the name's suffix decides the format.
            for (const QString name : {"graph.html", "graph.pdf"}) {
                FileDialogAnswer answer(folder.filePath(name), "PDF (*.pdf)");
                QTest::mouseClick(StripButton(Form2, "saveSolution"), Qt::LeftButton);
            }
            // Ctrl+P goes through SaveDialogs().PrintPreview, which is the hook set above.
            QTest::keyClick(Form2, Qt::Key_P, Qt::ControlModifier);
        }));
        SaveDialogs().PrintPreview = savedPreview;
        ShowGraphs(wasShown);
        QVERIFY(steps >= 3);

        html = QString::fromUtf8(Contents(folder.filePath("graph.html")));
        const QList<QImage> pictures = PagePictures(html);
        QCOMPARE(pictures.size(), steps);
        QCOMPARE(html.count("<img "), steps);
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            const QImage& picture = pictures[i];
            // Every step's graph is drawn at 960×600, whatever size the window's graph has.
            QCOMPARE(picture.size(), QSize(960, 600));
            // The curve, the chord and x(n) are drawn; the root only at the end.
            QVERIFY(PixelsOf(picture, QColor(30, 90, 200)) > 500);
            QVERIFY(PixelsOf(picture, QColor(230, 120, 0)) > 100);
            // The pixel count for this colour passes only for the last picture, since the root is
            // drawn only after the final step.
            QCOMPARE(PixelsOf(picture, QColor(220, 0, 0)) > 50, i == steps - 1);
            if (i > 0)
                QVERIFY(picture != pictures[i - 1]);
        }

        pdf = Contents(folder.filePath("graph.pdf"));
        static const QRegularExpression image(QStringLiteral("/Subtype\\s*/Image"));
        // Counts image XObjects in the PDF: one for each step.
        QCOMPARE(QString::fromLatin1(pdf).count(image), steps);

        QCOMPARE(printed.size(), steps);
        for (const QVariant& resource : printed)
            QCOMPARE(resource.value<QPixmap>().size(), QSize(960, 600));
    }

    void buttonsInTheStrip_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("keys");
        const QList<QWidget*> windows{Form2, MetodKas2, MetodDel, MetodIter};
        for (QWidget* window : windows) {
            // The class name makes the row titles unique across the four step windows.
            const QString title = window->metaObject()->className();
            QTest::addRow("%s copy", qPrintable(title))
                << window << "copySolution" << QKeySequence(QKeySequence::Copy);
            QTest::addRow("%s save", qPrintable(title))
                << window << "saveSolution" << QKeySequence(QKeySequence::Save);
            QTest::addRow("%s print", qPrintable(title))
                << window << "printSolution" << QKeySequence(QKeySequence::Print);
        }
        // The function table window has only the save button, so it gets one row.
        QTest::newRow("function table save")
            << static_cast<QWidget*>(Get_ab) << "saveTableRows" << QKeySequence(QKeySequence::Save);
    }

    // Each button stands in the strip below the client area, named, with keys of
    // the window that do the same.
    void buttonsInTheStrip() {
        QFETCH(QWidget*, window);
        QFETCH(QString, name);
        QFETCH(QKeySequence, keys);
        // The static_cast assumes each window in the data is a TForm, which gives access to
        // Strip() and ClientArea().
        auto* form = static_cast<TForm*>(window);
        const QPushButton* button = StripButton(window, name);
        QVERIFY(button);
        QCOMPARE(button->parentWidget(), form->Strip());
        QVERIFY(!button->accessibleName().isEmpty());
        // With autoDefault on, Return in a dialog could press a strip button.
        QVERIFY(!button->autoDefault());
        // The shortcut is found by the button's name plus "Keys", and its keys must be the
        // standard ones given in the data.
        const auto* shortcut = window->findChild<QShortcut*>(name + "Keys");
        QVERIFY(shortcut);
        QCOMPARE(shortcut->key(), keys);
        // The strip must begin at or below the bottom of the client area, so it never covers the
        // solution.
        QVERIFY(form->Strip()->y() >= form->ClientArea().height());
    }

    // "Копировать" and Ctrl+C put the whole solution on the clipboard as plain
    // text and as HTML.
    void copiesTheWholeSolution() {
        QString text;
        QString html;
        QString byKeys;
        QVERIFY(InChordSolution([&] {
            QTest::mouseClick(StripButton(Form2, "copySolution"), Qt::LeftButton);
            const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
            text = copied->text();
            html = copied->html();
            // The clipboard is cleared before Ctrl+C, so the Ctrl+C copy is read fresh and not
            // left over from the button.
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(Form2, Qt::Key_C, Qt::ControlModifier);

            byKeys = QGuiApplication::clipboard()->text();
        }));
        QCOMPARE(Masked(text), Expected("chord.txt"));
        // The copied HTML is the saved page with the graph paragraphs removed; the plain text
        // matches the saved text file.
        QCOMPARE(Masked(html), WithoutGraphs(Expected("chord.html")));
        QCOMPARE(byKeys, text);
    }

    // With text selected in a label, Ctrl+C copies only that.
    void copiesASelection() {
        QString copied;
        QString number;
        QVERIFY(InChordSolution([&] {
            QLabel* label = Form2->Label15;
            number = label->text();
            // The label is made selectable only for this check and restored afterwards, so later
            // tests find it as it was.
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            label->setSelection(0, 3);
            QTest::keyClick(Form2, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            label->setSelection(0, 0);
            label->setTextInteractionFlags(Qt::NoTextInteraction);
        }));
        // Only the three selected characters are copied, not the whole solution.
        QCOMPARE(copied, number.left(3));
    }

    void savesEveryFormat_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::newRow("text") << "solution"
                              << "Текст (*.txt)"
                              << "solution.txt";
        // A ".html" name with the text filter must still give HTML, because the suffix wins over
        // the filter.
        QTest::newRow("html") << "solution.html"
                              << "Текст (*.txt)"
                              << "solution.html";
        QTest::newRow("csv") << "solution"
                             << "Таблица итераций CSV (*.csv)"
                             << "solution.csv";
        QTest::newRow("pdf") << "solution"
                             << "PDF (*.pdf)"
                             << "solution.pdf";
        // The suffix is matched without regard to case, so ".PDF" gives a PDF.
        QTest::newRow("pdf by its suffix") << "solution.PDF"
                                           << "Текст (*.txt)"
                                           << "solution.PDF";
        QTest::newRow("latex") << "solution"
                               << "LaTeX (*.tex)"
                               << "solution.tex";
        QTest::newRow("odt") << "solution"
                             << "Документ ODF (*.odt)"
                             << "solution.odt";
    }

    // The format follows the name's suffix, else the chosen filter; the file
    // holds the whole solution, the CSV the iteration table; the folder is
    // offered again next time.
    void savesEveryFormat() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileDialogAnswer answer(folder.filePath(name), filter);
        QVERIFY(InChordSolution([&] {
            QTest::mouseClick(StripButton(Form2, "saveSolution"), Qt::LeftButton);
            // Ctrl+S asks a second time with the same answer. The second question must start in
            // the folder the first save used.
            QTest::keyClick(Form2, Qt::Key_S, Qt::ControlModifier);
        }));
        QCOMPARE(answer.Questions.size(), 2);
        QCOMPARE(answer.Questions[1].Folder, folder.path());
        QVERIFY(answer.Questions[0].Filters.contains(filter));
        QCOMPARE(answer.Errors, QStringList());
        // Both saves write the same name, so exactly one file is left.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{file});

        const QByteArray saved = Contents(folder.filePath(file));
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix == "txt") {
            QCOMPARE(Masked(QString::fromUtf8(saved)), Expected("chord.txt"));
        } else if (suffix == "html") {
            QCOMPARE(Masked(QString::fromUtf8(saved)), Expected("chord.html"));
        } else if (suffix == "csv") {
            // The CSV starts with the UTF-8 byte-order mark, which is cut off before the
            // comparison. The expected CSV holds no date, so it is not masked.
            QVERIFY(saved.startsWith("\xEF\xBB\xBF"));
            QCOMPARE(QString::fromUtf8(saved.mid(3)), Expected("chord.csv"));
        } else if (suffix == "tex") {
            QCOMPARE(Masked(QString::fromUtf8(saved)), Expected("chord.tex"));
        } else if (suffix == "odt") {
            // The "mimetype" entry must hold the ODF text document type.
            QCOMPARE(ZipEntry(saved, "mimetype"), QByteArray("application/vnd.oasis.opendocument.text"));
            const QString content = QString::fromUtf8(ZipEntry(saved, "content.xml"));
            for (const QString shown : {"Шаг 1", "Шаг 4", "1,8095", "2,625", "0,0003",
                                          "КОНЕЦ РЕШЕНИЯ !", "x = 1,8437", "Таблица итераций"})
                QVERIFY2(content.contains(shown), qPrintable(shown));
            // The rows with fractions and the iteration table are tables; the
            // graphs come along. LibreOffice reads it in tst_readers.
            QCOMPARE(content.count("<table:table "), 4 * 3 + 1);
            QVERIFY(!ZipEntry(saved, "Pictures/graph4.png").isEmpty());
        } else {
            QVERIFY(saved.startsWith("%PDF-"));
            QVERIFY(PdfPages(saved) >= 1);
        }
    }

    void speaksEnglish_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("english");
        QTest::newRow("text") << "Text (*.txt)"
                              << "solution.txt"
                              << "\nStep 4\n";
        QTest::newRow("html") << "HTML (*.html *.htm)"
                              << "solution.html"
                              << "<html lang=\"en\">";
        QTest::newRow("csv") << "Iteration table CSV (*.csv)"
                             << "solution.csv"
                             << ";bound |x(n)";
        QTest::newRow("latex") << "LaTeX (*.tex)"
                               << "solution.tex"
                               << "{Iteration table}";
        QTest::newRow("odt") << "ODF document (*.odt)"
                             << "solution.odt"
                             << "Decimal places: 4";
        QTest::newRow("pdf") << "PDF (*.pdf)"
                             << "solution.pdf"
                             << "%PDF-";
    }

    // Solved and saved in English, the file, the file dialog's question and the
    // strip's buttons speak English; back in Russian, the buttons say what they
    // said and the file is the Russian one again.
    void speaksEnglish() {
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QFETCH(QString, english);
        // The guard switches the program back to Russian when the test ends, even after a failed
        // check.
        const auto russianAgain = qScopeGuard([] { Speak("ru"); });
        // The Russian button words are taken before the switch, to compare after the return to
        // Russian.
        const QStringList russianWords = StripWords(Form2) + StripWords(Get_ab);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Speak("en");
        QStringList words = StripWords(Form2) + StripWords(Get_ab);
        QByteArray saved;
        {
            // The type chosen last in Russian is offered again in English.
            QSettings().setValue("saving/filter", "Текст (*.txt)");
            FileDialogAnswer answer(folder.filePath("solution"), filter);
            QVERIFY(InChordSolution(
                [] { QTest::mouseClick(StripButton(Form2, "saveSolution"), Qt::LeftButton); }));
            QCOMPARE(answer.Errors, QStringList());
            QCOMPARE(answer.Questions.size(), 1);
            const TSaveQuestion& question = answer.Questions[0];
            words << question.Caption << question.Name << question.Filters;
            QVERIFY(question.Filters.contains(filter));
            QCOMPARE(question.Filter, QString("Text (*.txt)"));
            saved = Contents(folder.filePath(file));
        }
        // The PDF's text is compressed: its page is the HTML one's.
        QString text =
            file.endsWith(".pdf") ? QString::fromLatin1(saved.left(5)) : QString::fromUtf8(saved);
        if (file.endsWith(".odt"))
            text = QString::fromUtf8(ZipEntry(saved, "content.xml"));
        // No Cyrillic letter may appear in the buttons, in the dialog's caption, name or filters,
        // or in the saved text.
        for (const QString& shown : words + QStringList{text})
            QVERIFY2(!shown.contains(CyrillicLetter), qPrintable(shown));
        QVERIFY2(text.contains(english), qPrintable(text));
        QVERIFY(words.contains("Save the solution to a file"));
        // The English LaTeX must also compile; the row is skipped when this machine cannot compile
        // Cyrillic LaTeX.
        if (file.endsWith(".tex")) {
            const QString why = NoLatex();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            QTemporaryDir latex;
            QVERIFY(latex.isValid());
            const QString fault = LatexFault(text, latex.path());
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }

        Speak("ru");
        QCOMPARE(StripWords(Form2) + StripWords(Get_ab), russianWords);
        // Only the text row saves again in Russian, and that file must match the Russian expected
        // text.
        if (file.endsWith(".txt")) {
            FileDialogAnswer answer(folder.filePath("russian"), "Текст (*.txt)");
            QVERIFY(InChordSolution(
                [] { QTest::mouseClick(StripButton(Form2, "saveSolution"), Qt::LeftButton); }));
            QCOMPARE(Masked(QString::fromUtf8(Contents(folder.filePath("russian.txt")))),
                     Expected("chord.txt"));
        }
    }

    void latexCompiles_data() {
        QTest::addColumn<bool>("hostile");
        QTest::newRow("the default chord solution") << false;
        QTest::newRow("every character LaTeX treats specially") << true;
    }

    // The saved LaTeX compiles as it is, whatever the shown texts hold.
    void latexCompiles() {
        QFETCH(bool, hostile);
        const QString why = NoLatex();
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        QString latex;
        if (hostile) {
            // Each of TeX's special characters, plus non-ASCII symbols, is put into every text the
            // LaTeX output uses.
            const QString text = QStringLiteral("\\ { } $ & # % _ ^ ~ | < > \" € — − ² ∞ x");
            TSolutionRecord record;
            record.Method = text;
            record.Inputs << TInput{text, text};
            TRecordStep step;
            step.Number = 1;
            const TRecordPiece plain{text, {}, false, false, -1};
            const TRecordPiece raised{"(1)", {}, false, true, 1};
            const TRecordPiece fraction{text, text, true, false, -1};
            step.Rows << TRecordRow{plain, raised, fraction};
            step.Messages << text;
            step.Fault = text;
            record.Steps << step;
            // A two-column table with one row, so the table's escaping is exercised too.
            record.Table = TIterationTable{{text, "n"}, {{text, "1"}}};
            record.Root = text;
            latex = Latex(record);
        } else {
            QVERIFY(InChordSolution([&] { latex = Latex(*SolutionRecordOf(Form2)); }));
        }
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString fault = LatexFault(latex, folder.path());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void failedSaveLeavesNoHalfFile_data() {
        QTest::addColumn<bool>("existing");
        QTest::newRow("new file in a folder without write permission") << false;
        QTest::newRow("over an existing file, disk full") << true;
    }

    // A save that fails names the file in its box; an older file stays whole
    // and no temporary file is left behind.
    void failedSaveLeavesNoHalfFile() {
        QFETCH(bool, existing);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The default case is a new file inside "locked", a folder with no write permission.
        QString path = folder.filePath("locked/solution.pdf");
        const QByteArray old("an earlier solution");
        std::unique_ptr<FileSizeLimit> full;
        if (existing) {
            path = folder.filePath("solution.pdf");
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
            file.close();
            // A 1024-byte limit on file size, so writing the PDF fails partway, as on a full disk.
            full = std::make_unique<FileSizeLimit>(1024);
        } else {
            QVERIFY(QDir(folder.path()).mkdir("locked"));
            // Read and execute permission without write: files cannot be created inside.
            QFile::setPermissions(folder.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
            // Permissions do not stop root: a parent that is a file does.
            QFile probe(folder.filePath("locked/probe"));
            // If the probe can be written the user ignores permissions, so the path is put under
            // "plain", a regular file, which no one can use as a folder.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile plain(folder.filePath("plain"));
                QVERIFY(plain.open(QIODevice::WriteOnly));
                path = folder.filePath("plain/solution.pdf");
            }
        }
        FileDialogAnswer answer(path, "PDF (*.pdf)");
        QVERIFY(InChordSolution(
            [&] { QTest::mouseClick(StripButton(Form2, "saveSolution"), Qt::LeftButton); }));
        // The size limit and the write permission are restored before the checks, so a failed
        // check leaves neither behind and QTemporaryDir can delete the folder.
        full.reset();
        QFile::setPermissions(folder.filePath("locked"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(answer.Errors.size(), 1);
        // The error must name the file in the platform's separators.
        QVERIFY2(answer.Errors[0].contains(QDir::toNativeSeparators(path)),
                 qPrintable(answer.Errors[0]));
        if (existing) {
            QCOMPARE(Contents(path), old);
            // Only the old file may be left in the folder, so nothing is left beside it.
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"solution.pdf"});
        } else {
            QVERIFY(!QFile::exists(path));
        }
        // The failure is reported through the save dialog's answer, and no dialog goes through the
        // recorder.
        QCOMPARE(DialogRecorder::Instance().Dialogs.size(), std::size_t(0));
    }

    void fullDiskKeepsTheOlderFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("filter");
        QTest::newRow("text") << "x.txt"
                              << "Текст (*.txt)";
        QTest::newRow("html") << "x.html"
                              << "HTML (*.html *.htm)";
        QTest::newRow("pdf") << "x.pdf"
                             << "PDF (*.pdf)";
        QTest::newRow("csv") << "x.csv"
                             << "Таблица итераций CSV (*.csv)";
    }

    // On a full disk the older file stays byte for byte, nothing is left
    // beside it, and the box names the file and the reason.
    void fullDiskKeepsTheOlderFile() {
        QFETCH(QString, file);
        QFETCH(QString, filter);
        // The string is 20 bytes, repeated 200 times: an older file of 4000 bytes.
        const QByteArray old = QByteArray("an earlier solution\n").repeated(200);
        const FullFolder folder({{file, old}});
        // FullFolder returns a reason to skip when it cannot prepare a full disk here.
        if (!folder.Skip().isEmpty())
            QSKIP(qPrintable(folder.Skip()));
        const QString path = folder.FilePath(file);
        FileDialogAnswer answer(path, filter);
        QVERIFY(InChordSolution(
            [&] { QTest::mouseClick(StripButton(Form2, "saveSolution"), Qt::LeftButton); }));
        QCOMPARE(answer.Errors.size(), 1);
        QVERIFY2(answer.Errors[0].contains(QDir::toNativeSeparators(path)),
                 qPrintable(answer.Errors[0]));
        // NoSpaceReason() is the reason text the error must include for a disk with no space left.
        QVERIFY2(answer.Errors[0].contains(NoSpaceReason()), qPrintable(answer.Errors[0]));
        QCOMPARE(Contents(path), old);
        // Only the filler and the old file may remain.
        QCOMPARE(folder.Files(), QStringList({"filler", file}));
    }

    void asksBeforeReplacingTheCompletedName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("replace");
        QTest::newRow("a dot in the name, kept") << "lab.2"
                                                 << "lab.2.txt" << false;
        // "15.12" looks like a suffix, but the text type's ".txt" is still added.
        QTest::newRow("a number in the name, replaced") << "chord 15.12"
                                                        << "chord 15.12.txt" << true;
    }

    // The file dialog adds the chosen type's suffix to a typed name with a dot
    // in it before it asks whether to replace a file of that name: "lab.2"
    // with the text type is "lab.2.txt", which is replaced only when the user
    // says so.
    void asksBeforeReplacingTheCompletedName() {
        QFETCH(QString, typed);
        QFETCH(QString, existing);
        QFETCH(bool, replace);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(existing);
        const QByteArray old("an earlier solution");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        // Uses the real QFileDialog, so its own completion of the name and its replace question
        // are what is checked.
        RealFileDialog real;
        QString question;
        bool opened = false;
        bool asked = false;
        bool stayedOpen = false;
        QVERIFY(InChordSolution([&] {
            ModalDriver dialogDriver([&](QWidget* window) {
                auto* dialog = qobject_cast<QFileDialog*>(window);
                // Any modal window other than the file dialog is closed without being answered.
                if (!dialog) {
                    CloseWindow(window);
                    return;
                }
                dialog->setDirectory(folder.path());
                ChooseFilter(dialog, "Текст (*.txt)");
                // Answers the replace box with Yes or No as the data row says, and closes any
                // other window that opens.
                ModalDriver questionDriver([&](QWidget* box) {
                    auto* message = qobject_cast<QMessageBox*>(box);
                    question = message ? message->text() : QString();
                    if (message)
                        message->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                    else
                        CloseWindow(box);
                });
                EnterFileName(dialog, typed);
                asked = questionDriver.Ran() && !questionDriver.TimedOut();
                // After No the dialog stays open for another name and is closed here. After Yes it
                // has already closed.
                stayedOpen = dialog->isVisible();
                if (stayedOpen)
                    CloseWindow(dialog);
            });
            QTest::keyClick(Form2, Qt::Key_S, Qt::ControlModifier);
            opened = dialogDriver.Ran() && !dialogDriver.TimedOut();
        }));
        QVERIFY(opened);
        QVERIFY(asked);
        QVERIFY2(question.contains(existing), qPrintable(question));
        QCOMPARE(stayedOpen, !replace);
        QCOMPARE(real.Errors, QStringList());
        // Whatever the answer, no second file is made: the completed name is the existing file.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{existing});
        if (replace)
            QCOMPARE(Masked(QString::fromUtf8(Contents(path))), Expected("chord.txt"));
        else
            QCOMPARE(Contents(path), old);
    }

    // Ctrl+P previews the page that is printed: the whole solution.
    void printsTheWholeSolution() {
        QString printed;
        int pages = 0;
        // The preview hook records the document's plain text and page count instead of showing a
        // preview.
        const auto saved =
            std::exchange(SaveDialogs().PrintPreview, [&](QWidget*, QTextDocument& document) {
                printed = document.toPlainText();
                pages = document.pageCount();
            });
        QString root;
        QVERIFY(InChordSolution([&] {
            root = Form2->Label26->text();
            QTest::keyClick(Form2, Qt::Key_P, Qt::ControlModifier);
        }));
        SaveDialogs().PrintPreview = saved;
        QVERIFY(pages >= 1);
        QVERIFY(printed.contains("Шаг 4"));
        QVERIFY(printed.contains("КОНЕЦ РЕШЕНИЯ !"));
        QVERIFY(printed.contains("Таблица итераций"));
        // The answer line must use the same root text the window showed.
        QVERIFY(printed.contains("Ответ: " + root));
    }

    void savesTheFunctionTable_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("csv") << "0,5"
                             << "CSV (*.csv)"
                             << "x;f(x)\r\n0;-5\r\n0,5;-3,875\r\n1;-3\r\n";
        QTest::newRow("text") << "0,5"
                              << "Текст (*.txt)"
                              << "x= 0    f(x)= -5\nx= 0,5    f(x)= -3,875\nx= 1    f(x)= -3\n";
        // The note that stopped the table is kept after the rows.
        const QString stopped = QStringLiteral("Таблица остановлена: шаг не увеличивает x.");
        // A step of 0 cannot increase x, so only the row for x = 0 is written, followed by the
        // note.
        QTest::newRow("csv, stopped") << "0"
                                      << "CSV (*.csv)"
                                      << "x;f(x)\r\n0;-5\r\n" + stopped + "\r\n";
        QTest::newRow("text, stopped") << "0"
                                       << "Текст (*.txt)"
                                       << "x= 0    f(x)= -5\n" + stopped + "\n";
    }

    // The function table's rows are saved; Ctrl+C in the table still copies
    // the selected lines.
    void savesTheFunctionTable() {
        QFETCH(QString, step);
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        FileDialogAnswer answer(folder.filePath("table"), filter);
        // The chord page holds kChord, the function that the table's expected values come from.
        SetPage(0, {"1,5", "2", "0,001", kChord});
        QString copied;
        ModalDriver driver([&](QWidget* window) {
            SetField(Get_ab->Edit1, "0");
            SetField(Get_ab->Edit2, "1");
            SetField(Get_ab->Edit3, step);
            // Button1 fills the table before Ctrl+S saves it with the answered name and filter.
            QTest::mouseClick(Get_ab->Button1, Qt::LeftButton);
            QTest::keyClick(Get_ab, Qt::Key_S, Qt::ControlModifier);
            Get_ab->Memo1->setFocus();
            // Selects the second line only, so Ctrl+C must copy just that line.
            Get_ab->Memo1->selectionModel()->select(Get_ab->Memo1->model()->index(1, 0),
                                                    QItemSelectionModel::Select);
            QTest::keyClick(Get_ab->Memo1, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            CloseWindow(window);
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(driver.Ran() && !driver.TimedOut());
        QCOMPARE(answer.Errors, QStringList());
        QCOMPARE(copied, Get_ab->Memo1->Lines().at(1));
        const QStringList files = QDir(folder.path()).entryList(QDir::Files);
        // The saved name is not checked, only that exactly one file was written.
        QCOMPARE(files.size(), 1);
        QByteArray saved = Contents(folder.filePath(files[0]));
        // The byte-order mark is allowed but not required, so it is removed when present.
        if (saved.startsWith("\xEF\xBB\xBF"))
            saved.remove(0, 3);
        QCOMPARE(QString::fromUtf8(saved), expected);
    }
};

// Creates the application and runs every private slot of TestSolution as a test. The moc include
// supplies the meta-object code the slots need.
QTEST_MAIN(TestSolution)
#include "tst_solution.moc"
