// Every text the program shows is the text itself: hostile texts typed or pasted
// into the fields come back character for character in the labels and boxes,
// never read as markup, and nothing they name is loaded. An error box that
// cannot be shown does not bring the program down.

#include "aids/FunctionTableWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/QtPlatform.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include <cstdio>
#include <new>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace {

QString ConversionBox(const QString& text) {
    return "'" + text + "' is not a valid floating point value.";
}

// What shows a text other than literally: a label in a format that guesses
// markup, or narrower than its text.
QStringList NotLiteral(QWidget* window) {
    QStringList faults;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->textFormat() != Qt::PlainText)
            faults << label->text() + " may be read as markup";
        if (label->isVisibleTo(window) && !label->wordWrap() &&
            label->width() < label->fontMetrics().horizontalAdvance(label->text()))
            faults << label->text().left(80) + " is not shown literally";
    }
    return faults;
}

// Runs `action`; whatever modal window it opens is checked and closed.
QStringList RunAndCheck(const std::function<void()>& action) {
    QStringList faults;
    std::function<void(QWidget*)> inside = [&](QWidget* window) {
        faults << NotLiteral(window);
        // The tangent method's first window leads on to its steps.
        if (window == MetodKas) {
            ModalDriver steps(inside);
            QTest::mouseClick(MetodKas->OKBtn, Qt::LeftButton);
        }
        if (window->isVisible())
            CloseWindow(window);
    };
    ModalDriver driver(inside);
    action();
    faults << NotLiteral(Form1);
    return faults;
}

// Runs `action` with stderr going to a file; returns what it wrote there.
QString CapturedStderr(const std::function<void()>& action) {
    std::fflush(stderr);
    FILE* file = std::tmpfile();
    const int saved = dup(fileno(stderr));
    dup2(fileno(file), fileno(stderr));
    action();
    std::fflush(stderr);
    dup2(saved, fileno(stderr));
    close(saved);
    std::rewind(file);
    QByteArray text(4096, '\0');
    text.resize(static_cast<qsizetype>(std::fread(text.data(), 1, text.size(), file)));
    std::fclose(file);
    return QString::fromUtf8(text);
}

} // namespace

class TestPlainText : public QObject {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();
    std::optional<FieldsKept> kept;

    void hostileTexts() {
        QTest::addColumn<QString>("text");
        QTest::newRow("image of /dev/zero") << "<img src=/dev/zero>";
        QTest::newRow("bold") << "<b>a</b>";
        QTest::newRow("entity") << "&lt;";
        QTest::newRow("link") << "<a href=x>";
        QTest::newRow("10 000 characters") << QString("<i>x</i>").repeated(1250);
        QTest::newRow("NUL in a pasted text") << QString("1") + QChar(0) + "2";
    }

  private slots:
    void initTestCase() { EnsureProgram(); }

    void init() {
        kept.emplace();
        rec.Clear();
    }

    void cleanup() { kept.reset(); }

    void numberFields_data() { hostileTexts(); }

    // The x field, a page's number field and the table's three fields: the
    // conversion error quotes the text exactly.
    void numberFields() {
        QFETCH(QString, text);
        const QList<std::pair<TEdit*, std::function<void()>>> cases = {
            {Form1->Edit4, [] { QTest::mouseClick(Form1->Button2, Qt::LeftButton); }},
            {Form1->Edit1, [] { QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton); }},
        };
        for (const auto& [field, press] : cases) {
            rec.Clear();
            SetField(field, text);
            const QStringList faults = RunAndCheck(press);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            QCOMPARE(rec.Texts(), QStringList{ConversionBox(text)});
            SetField(field, "1");
        }
        for (TEdit* field : {Get_ab->Edit1, Get_ab->Edit2, Get_ab->Edit3}) {
            rec.Clear();
            QStringList faults;
            ModalDriver driver([&](QWidget* window) {
                SetField(field, text);
                QTest::mouseClick(Get_ab->Button1, Qt::LeftButton);
                faults << NotLiteral(window);
                SetField(field, "0");
                CloseWindow(window);
            });
            QTest::mouseClick(Form1->Button1, Qt::LeftButton);
            QVERIFY(driver.Ran() && !driver.TimedOut());
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            QCOMPARE(rec.Texts(), QStringList{ConversionBox(text)});
        }
    }

    void functionFields_data() { hostileTexts(); }

    // Each function field solved on its page; the iteration window writes the
    // text out with every x replaced by x(0).
    void functionFields() {
        QFETCH(QString, text);
        const QList<std::pair<int, TEdit*>> cases = {{0, Form1->Edit3},  {1, Form1->Edit7},
                                                     {1, Form1->Edit8},  {1, Form1->Edit6},
                                                     {2, Form1->Edit15}, {3, Form1->Edit18}};
        for (const auto& [page, field] : cases) {
            rec.Clear();
            Form1->TabbedNotebook1->setCurrentIndex(page);
            const QString before = field->text();
            SetField(field, text);
            const QStringList faults =
                RunAndCheck([] { QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton); });
            QVERIFY2(faults.isEmpty(), qPrintable(field->objectName() + faults.join('\n')));
            for (const QString& box : rec.Texts())
                QVERIFY2(!box.contains(QChar(0)), qPrintable(box));
            if (field == Form1->Edit18) {
                QString expected = text;
                expected.replace("x", " " + Form1->Edit16->text() + " ");
                QCOMPARE(MetodIter->Label4->text(), expected);
            }
            SetField(field, before);
        }
    }

    void messageBox_data() { hostileTexts(); }

    // The real message box shows its text literally, in the program's font.
    void messageBox() {
        QFETCH(QString, text);
        const DialogHandler recorder = SetDialogHandler({});
        InstallMessageBoxes();
        const DialogHandler boxes = SetDialogHandler(recorder);
        for (const DialogKind kind : {DialogKind::ErrorDialog, DialogKind::DefaultErrorBox}) {
            QString shown;
            Qt::TextFormat format = Qt::AutoText;
            QFont font;
            ModalDriver driver([&](QWidget* window) {
                if (auto* box = qobject_cast<QMessageBox*>(window)) {
                    shown = box->text();
                    format = box->textFormat();
                    font = box->font();
                }
                CloseWindow(window);
            });
            boxes({kind, "Error", text.toStdString()});
            QVERIFY(driver.Ran() && !driver.TimedOut());
            QCOMPARE(shown, text);
            QCOMPARE(format, Qt::PlainText);
            QCOMPARE(font.family(), ProgramFont().family());
            QCOMPARE(font.pixelSize(), ProgramFont().pixelSize());
        }
    }

    // A box that cannot be shown (no memory left for it): the handler's error
    // goes to stderr, nothing escapes the guard, and the program goes on.
    void errorBoxThatFails() {
        const DialogHandler recorder =
            SetDialogHandler([](const DialogRequest&) { throw std::bad_alloc(); });
        SetField(Form1->Edit4, "abc");
        const QString written =
            CapturedStderr([] { QTest::mouseClick(Form1->Button2, Qt::LeftButton); });
        const QString thrown = CapturedStderr(
            [] { RunHandler([] { throw std::runtime_error("thrown by a handler"); }); });
        SetDialogHandler(recorder);
        QVERIFY2(written.contains(ConversionBox("abc").chopped(1)), qPrintable(written));
        QVERIFY2(thrown.contains("thrown by a handler"), qPrintable(thrown));
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        QCOMPARE(rec.Texts(), QStringList{ConversionBox("abc")});
    }
};

QTEST_MAIN(TestPlainText)
#include "tst_plaintext.moc"
