// The built-in help through the real windows: F1 opens it from every window,
// the modal method windows, the message boxes and the dialogs of saving and
// printing included, and it takes the mouse and the keys whichever window is
// modal; the "?" buttons leave the given controls where they are; the text
// covers the rules, the fields, the methods, every message, the graph and
// saving; in English as in Russian, following a change of language while open.

#include "aids/FunctionTableWindow.h"
#include "aids/IntervalSearchWindow.h"
#include "help/Help.h"
#include "mainwindow/MainWindow.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"

#include "files/SaveFiles.h"
#include "platform/Language.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

namespace {

// What pressing F1 in a window showed.
struct Opened {
    bool Shown = false;      // the help window came up
    bool Beside = false;     // it belongs to the window F1 was pressed in
    bool TakesMouse = false; // a click into its text reaches it
    bool TakesKeys = false;  // Page Down typed into it scrolls its text
    QString OnView;          // the text that stands in its view
};

QTextBrowser* HelpText() {
    return HelpWindow()->findChild<QTextBrowser*>("helpText");
}

// The text of the help that stands in its view.
QString TextOnView() {
    const QTextBrowser* text = HelpText();
    QTextCursor cursor = text->cursorForPosition(QPoint(0, 0));
    const QRect view = text->viewport()->rect();
    cursor.setPosition(text->cursorForPosition(view.bottomRight()).position(),
                       QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Tries the shown help the way the window system delivers input: a click into
// its text and Page Down, which a window blocked by a modal one never gets.
// The text is put back where it stood.
void TryInput(Opened& opened) {
    QWidget* help = HelpWindow();
    QTextBrowser* text = HelpText();
    opened.Shown = help->isVisible();
    opened.OnView = TextOnView();
    EventCounter presses(text->viewport(), QEvent::MouseButtonPress);
    const QPoint inside = text->viewport()->mapTo(help, text->viewport()->rect().center());
    QTest::mouseClick(help->windowHandle(), Qt::LeftButton, Qt::NoModifier, inside);
    opened.TakesMouse = presses.Count > 0;
    QScrollBar* scroll = text->verticalScrollBar();
    const int before = scroll->value();
    scroll->setValue(0);
    QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
    opened.TakesKeys = scroll->value() > 0;
    scroll->setValue(before);
}

// Presses F1 in `window` (made active first, as a user's window is) and tries
// the help that opens; it stays open when `keep` is set.
Opened PressF1(QWidget* window, bool keep = false) {
    Opened opened;
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 2000))
        return opened;
    QTest::keyClick(window->windowHandle(), Qt::Key_F1);
    // A shortcut presses its button the way a click does, a moment later.
    if (!QTest::qWaitFor([] { return HelpWindow() && HelpWindow()->isVisible(); }, 2000))
        return opened;
    opened.Beside = HelpWindow()->parentWidget() == window;
    TryInput(opened);
    if (!keep)
        HelpWindow()->close();
    return opened;
}

// The help as it stands now, open since before.
Opened StillOpen(QWidget* window) {
    Opened opened;
    if (!HelpWindow())
        return opened;
    opened.Beside = HelpWindow()->parentWidget() == window;
    TryInput(opened);
    return opened;
}

// Shows the program's message boxes for real while it lives.
class RealMessageBoxes {
  public:
    RealMessageBoxes() : recorder_(SetDialogHandler(nullptr)) { InstallMessageBoxes(); }
    ~RealMessageBoxes() { SetDialogHandler(recorder_); }
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

  private:
    DialogHandler recorder_;
};

// Opens a modal window by `open`, presses F1 inside it and closes it.
Opened PressF1Inside(const std::function<void()>& open, QWidget* expected) {
    Opened opened;
    ModalDriver driver([&](QWidget* window) {
        if (window == expected)
            opened = PressF1(window);
        CloseWindow(window);
    });
    open();
    return opened;
}

// The names of the anchors of a help page, in their order.
QStringList AnchorsOf(const QString& page) {
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextDocument help;
    help.setHtml(QString::fromUtf8(file.readAll()));
    QStringList names;
    for (QTextBlock block = help.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names << it.fragment().charFormat().anchorNames();
    return names;
}

} // namespace

class TestHelp : public ProgramTest {
    Q_OBJECT

  private slots:
    void f1InMainWindow() {
        const Opened opened = PressF1(Form1);
        QVERIFY(opened.Shown);
        QVERIFY(opened.Beside);
        QVERIFY(opened.TakesMouse);
    }

    void f1InEveryWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("chord") << "Form2";
        QTest::newRow("tangent start") << "MetodKas";
        QTest::newRow("tangent steps") << "MetodKas2";
        QTest::newRow("bisection") << "MetodDel";
        QTest::newRow("iteration") << "MetodIter";
        QTest::newRow("function table") << "Get_ab";
        QTest::newRow("interval search") << "SetAB";
    }

    void f1InEveryWindow() {
        QFETCH(QString, window);
        const auto solve = [] { QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton); };
        Opened opened;
        if (window == "Form2") {
            Form1->TabbedNotebook1->setCurrentIndex(0);
            opened = PressF1Inside(solve, Form2);
        } else if (window == "MetodKas") {
            Form1->TabbedNotebook1->setCurrentIndex(1);
            opened = PressF1Inside(solve, MetodKas);
        } else if (window == "MetodKas2") {
            Form1->TabbedNotebook1->setCurrentIndex(1);
            const auto steps = [] { QTest::mouseClick(MetodKas->OKBtn, Qt::LeftButton); };
            ModalDriver first([&](QWidget* start) {
                opened = PressF1Inside(steps, MetodKas2);
                CloseWindow(start);
            });
            solve();
        } else if (window == "MetodDel") {
            Form1->TabbedNotebook1->setCurrentIndex(2);
            opened = PressF1Inside(solve, MetodDel);
        } else if (window == "MetodIter") {
            Form1->TabbedNotebook1->setCurrentIndex(3);
            opened = PressF1Inside(solve, MetodIter);
        } else if (window == "Get_ab") {
            opened =
                PressF1Inside([] { QTest::mouseClick(Form1->Button1, Qt::LeftButton); }, Get_ab);
        } else {
            opened =
                PressF1Inside([] { QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton); }, SetAB);
        }
        QVERIFY(opened.Shown);
        QVERIFY(opened.Beside);
        QVERIFY(opened.TakesMouse);
        QVERIFY(opened.TakesKeys);
    }

    // Opened in one window, the help stays usable while a modal window opened
    // from there waits, and beside the main window once all have closed: it
    // scrolls and takes clicks.
    void usableBehindModalWindows_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("main window, then the chord window") << 0;
        QTest::newRow("tangent start window, then its steps") << 1;
    }

    void usableBehindModalWindows() {
        QFETCH(int, page);
        Form1->TabbedNotebook1->setCurrentIndex(page);
        Opened first;
        Opened inside;
        Opened after;
        const auto open = [&] {
            ModalDriver driver([&](QWidget* window) {
                inside = StillOpen(window);
                CloseWindow(window);
            });
            if (page == 0)
                QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
            else
                QTest::mouseClick(MetodKas->OKBtn, Qt::LeftButton);
        };
        if (page == 0) {
            first = PressF1(Form1, true);
            open();
        } else {
            // The start window closes once its steps window has closed.
            ModalDriver start([&](QWidget* window) {
                first = PressF1(window, true);
                open();
                CloseWindow(window);
            });
            QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        }
        after = StillOpen(Form1);
        if (HelpWindow())
            HelpWindow()->close();
        QVERIFY(first.Shown && first.TakesKeys && first.TakesMouse);
        QVERIFY(inside.Shown);
        QVERIFY(inside.TakesKeys);
        QVERIFY(inside.TakesMouse);
        QVERIFY(inside.Beside);
        QVERIFY(after.Shown && after.Beside && after.TakesKeys && after.TakesMouse);
    }

    // F1 in a message box opens the help at the explanation of its message;
    // once the box is closed, the help stays usable beside the window below.
    // The program's own dialogs show their text translated in the context of
    // the windows; the default error box's texts are English in both languages.
    void f1InMessageBoxes_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("explained");
        const int error = static_cast<int>(DialogKind::ErrorDialog);
        const int fault = static_cast<int>(DialogKind::DefaultErrorBox);
        const QString crooked = "Выражение КРИВОЕ. Перепиши!";
        const QString interval = "Отрезок [a ; b] задан НЕПРАВИЛЬНО:\r- там корня нет;\r- на "
                                 "этом отрезке несколько корней.";
        for (const char* code : {"ru", "en"}) {
            const QString language = code;
            const bool english = language == "en";
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(language + " " + name)) << language;
            };
            row("crooked") << error << crooked
                           << (english ? "The expression is MALFORMED. Rewrite it!" : crooked);
            row("interval") << error << interval
                            << (english ? "The interval [a ; b] is WRONG"
                                        : "Отрезок [a ; b] задан НЕПРАВИЛЬНО");
            row("number") << fault << "'1,2,3' is not a valid floating point value"
                          << "' is not a valid floating point value.";
            row("empty number") << fault << "'' is not a valid floating point value"
                                << "' is not a valid floating point value.";
            row("invalid") << fault << "Invalid floating point operation"
                           << "Invalid floating point operation.";
            row("zero") << fault << "Floating point division by zero"
                        << "Floating point division by zero.";
            row("overflow") << fault << "Floating point overflow"
                            << "Floating point overflow.";
        }
        QTest::newRow("ru file") << "ru" << -1
                                 << "Не удалось сохранить файл\n/нет/такой/папки/x.txt\n\nNo "
                                    "such file or directory"
                                 << "Не удалось сохранить файл";
        QTest::newRow("en file") << "en" << -1
                                 << "Could not save the file\n/no/such/folder/x.txt\n\nNo "
                                    "such file or directory"
                                 << "Could not save the file";
    }

    void f1InMessageBoxes() {
        QFETCH(QString, language);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, explained);
        const RussianAfter russian;
        Speak(language);
        if (kind == static_cast<int>(DialogKind::ErrorDialog))
            text = QCoreApplication::translate("Forms", text.toUtf8().constData());
        const RealMessageBoxes boxes;
        Opened opened;
        bool isBox = false;
        ModalDriver driver([&](QWidget* window) {
            isBox = qobject_cast<QMessageBox*>(window);
            opened = PressF1(window, true);
            CloseWindow(window);
        });
        if (kind < 0)
            StandardSaveDialogs().ShowError(Form1, text);
        else if (static_cast<DialogKind>(kind) == DialogKind::ErrorDialog)
            ShowErrorDialog(text.toStdString());
        else
            ShowDefaultErrorBox(text.toStdString());
        const Opened after = StillOpen(Form1);
        if (HelpWindow())
            HelpWindow()->close();
        QVERIFY(isBox);
        QVERIFY(opened.Shown && opened.Beside && opened.TakesMouse && opened.TakesKeys);
        QVERIFY2(opened.OnView.contains(explained), qPrintable(opened.OnView.left(200)));
        QVERIFY(after.Shown && after.Beside && after.TakesMouse && after.TakesKeys);
    }

    // A fault in the second step (the midpoint 1,75): F1 in its box over the
    // method window, then the help goes on beside the method window, which
    // still waits.
    void f1InBoxOverMethodWindow() {
        const RealMessageBoxes boxes;
        SetField(Form1->Edit15, "1/(x-1,75)");
        SetField(Form1->Edit9, "1");
        SetField(Form1->Edit10, "2");
        Form1->TabbedNotebook1->setCurrentIndex(2);
        Opened inBox;
        Opened after;
        QVERIFY(SolveIn(MetodDel, [&] {
            ModalDriver driver([&](QWidget* box) {
                inBox = PressF1(box, true);
                CloseWindow(box);
            });
            QTest::mouseClick(MetodDel->Button1, Qt::LeftButton);
            after = StillOpen(MetodDel);
        }));
        if (HelpWindow())
            HelpWindow()->close();
        QVERIFY(inBox.Shown && inBox.Beside && inBox.TakesKeys);
        QVERIFY2(inBox.OnView.contains("Floating point division by zero."),
                 qPrintable(inBox.OnView.left(200)));
        QVERIFY(after.Shown && after.Beside && after.TakesMouse && after.TakesKeys);
    }

    // F1 in the file dialog and the print preview opens the section on saving.
    void f1InSavingDialogs_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("section");
        QTest::newRow("file dialog") << "ru"
                                     << "saveSolution"
                                     << "Копировать, сохранить, напечатать";
        QTest::newRow("print preview") << "ru"
                                       << "printSolution"
                                       << "Копировать, сохранить, напечатать";
        QTest::newRow("en file dialog") << "en"
                                        << "saveSolution"
                                        << "Copy, save, print";
        QTest::newRow("en print preview") << "en"
                                          << "printSolution"
                                          << "Copy, save, print";
    }

    void f1InSavingDialogs() {
        QFETCH(QString, language);
        QFETCH(QString, button);
        QFETCH(QString, section);
        const RussianAfter russian;
        Speak(language);
        const TSaveDialogs stand = SaveDialogs();
        SaveDialogs() = StandardSaveDialogs();
        Form1->TabbedNotebook1->setCurrentIndex(0);
        Opened opened;
        QString dialogClass;
        const bool solved = SolveIn(Form2, [&] {
            ModalDriver driver([&](QWidget* dialog) {
                dialogClass = dialog->metaObject()->className();
                opened = PressF1(dialog);
                CloseWindow(dialog);
            });
            QTest::mouseClick(Form2->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        SaveDialogs() = stand;
        QVERIFY(solved);
        QVERIFY2(dialogClass == "QFileDialog" || dialogClass == "QPrintPreviewDialog",
                 qPrintable(dialogClass));
        QVERIFY(opened.Shown && opened.Beside && opened.TakesMouse && opened.TakesKeys);
        QVERIFY2(opened.OnView.contains(section), qPrintable(opened.OnView.left(200)));
    }

    // Every window has its "?" button, which F1 presses; it takes neither
    // Enter nor Tab, and the main window's lies clear of the given controls.
    void buttons() {
        const QList<TForm*> windows = {Form1,     Form2,    Get_ab,    MetodKas,
                                       MetodKas2, MetodDel, MetodIter, SetAB};
        for (TForm* window : windows) {
            auto* button = window->findChild<QPushButton*>("helpButton");
            QVERIFY(button);
            QCOMPARE(button->text(), QString("?"));
            QCOMPARE(button->shortcut(), QKeySequence(Qt::Key_F1));
            QVERIFY(!button->accessibleName().isEmpty());
            QVERIFY(!button->autoDefault());
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        }
        auto* button = Form1->findChild<QPushButton*>("helpButton");
        const QRect place(button->mapTo(Form1, QPoint()), button->size());
        for (int page = 0; page < 4; ++page) {
            Form1->TabbedNotebook1->setCurrentIndex(page);
            QVERIFY(button->isVisible());
            for (QWidget* control : Form1->findChildren<QWidget*>()) {
                const bool given = qobject_cast<TLabel*>(control) ||
                                   qobject_cast<TEdit*>(control) || qobject_cast<TButton*>(control);
                if (given && control->isVisible())
                    QVERIFY2(
                        !QRect(control->mapTo(Form1, QPoint()), control->size()).intersects(place),
                        qPrintable(control->objectName() + " " +
                                   control->metaObject()->className()));
            }
        }
        QCOMPARE(Form1->ClientArea(), MainWindowSize());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(HelpWindow() && HelpWindow()->isVisible());
        HelpWindow()->close();
    }

    void text_data() {
        QTest::addColumn<QString>("piece");
        for (const char* piece :
             {"запятой", "8/2*2", "0-x", "49 клеток", "sin", "cos", "tg", "lg", "ln", "€",
              "Метод хорд", "Метод касательных", "Метод половинного деления",
              "Метод простой итерации", "|x(n) − x(n−1)| ≤ e", "|b − a| ≤ 2e",
              "Выражение КРИВОЕ. Перепиши!", "Отрезок [a ; b] задан НЕПРАВИЛЬНО",
              "is not a valid floating point value", "Invalid floating point operation",
              "Floating point division by zero", "Floating point overflow", "F1",
              // The graph.
              "«График»", "Ctrl+G", "Колесо мыши", "обведите рамкой", "Ctrl+0",
              "Сохранить как PNG…", "Сохранить как SVG…",
              // The theory beside the steps.
              "«Условия»", "«Сходимость»", "Ctrl+3", "доля округления", "порядок сходимости",
              // The check of a hand solution.
              "«Проверить моё решение»", "Ctrl+K", "от вашей предыдущей строки",
              "«округлено иначе»",
              // The methods compared.
              "«Сравнить методы»", "Ctrl+Shift+C",
              // The teacher's variants.
              "«Варианты заданий…»", "Ctrl+Shift+V", "Moodle XML", "номер набора",
              // The solution out of the program.
              "«Копировать», Ctrl+C", "«Сохранить…», Ctrl+S", "«Печать…», Ctrl+P", "PDF", "TXT",
              "HTML", "CSV", "LaTeX", "ODT",
              // The function table's rows.
              "Таблица значений", "в CSV", "в текст", "Не удалось сохранить файл"})
            QTest::newRow(piece) << QString(piece);
    }

    void text() {
        QFETCH(QString, piece);
        ShowHelp(Form1);
        const auto* text = HelpWindow()->findChild<QTextBrowser*>("helpText");
        QVERIFY2(text->toPlainText().contains(piece), qPrintable(piece));
        HelpWindow()->close();
    }

    // F1 lands on the same anchors whichever help is on view.
    void sameAnchorsInBothLanguages() {
        const QStringList russian = AnchorsOf(":/help/help.html");
        QVERIFY(russian.contains("saving") && russian.contains("message-file"));
        QCOMPARE(AnchorsOf(":/help/help_en.html"), russian);
    }

    // An open help follows a switch to English and back at the section it
    // shows; in English no Russian word is left in the help, its window or the
    // "?" buttons, and the Russian is back as it was.
    void followsLanguage_data() {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("top") << ""
                             << "Методы приближенного вычисления — справка"
                             << "Approximation Methods — Help";
        QTest::newRow("language") << "language"
                                  << "Как записывать функцию"
                                  << "How to write a function";
        QTest::newRow("saving") << "saving"
                                << "Копировать, сохранить, напечатать"
                                << "Copy, save, print";
        QTest::newRow("messages") << "messages"
                                  << "Сообщения об ошибках"
                                  << "Error messages";
    }

    void followsLanguage() {
        QFETCH(QString, anchor);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        ShowHelp(Form1);
        QTextBrowser* text = HelpText();
        const auto shown = [text] {
            QStringList texts{HelpWindow()->windowTitle(), HelpWindow()->accessibleName(),
                              text->accessibleName(), text->toPlainText()};
            for (QWidget* window : QApplication::topLevelWidgets())
                for (QPushButton* button : window->findChildren<QPushButton*>("helpButton"))
                    texts << button->accessibleName() << button->toolTip();
            return texts;
        };
        const QStringList before = shown();
        if (anchor.isEmpty())
            text->verticalScrollBar()->setValue(0);
        else
            text->scrollToAnchor(anchor);
        QVERIFY(TextOnView().startsWith(russian));
        QStringList inEnglish;
        QString onViewInEnglish;
        {
            const InEnglish speaking;
            inEnglish = shown();
            onViewInEnglish = TextOnView();
        }
        const QString onViewAfter = TextOnView();
        HelpWindow()->close();
        QVERIFY2(onViewInEnglish.startsWith(english), qPrintable(onViewInEnglish.left(200)));
        QCOMPARE(inEnglish.first(), QString("Help — Approximation Methods"));
        QVERIFY(inEnglish.join(' ').contains("Help (F1)"));
        QVERIFY(inEnglish.join(' ').contains(
            "The English interface does not change the expression language."));
        for (const QString& shownText : inEnglish)
            QVERIFY2(!shownText.contains(CyrillicLetter),
                     qPrintable(shownText.mid(shownText.indexOf(CyrillicLetter) - 40, 80)));
        QVERIFY2(onViewAfter.startsWith(russian), qPrintable(onViewAfter.left(200)));
        QCOMPARE(shown(), before);
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
