// The windows behave as on the desktop the program comes from: Enter presses the
// focused button, the focused button shows its mark when its window opens, the
// table's title bar is empty, closing the table while it fills ends the fill,
// the pages and group boxes are drawn as designed, and the step windows' texts
// can be selected and copied; Qt's own dialogs speak Russian.

#include "aids/FunctionTableWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/Language.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/IterationWindow.h"
#include "tests/support/TestSupport.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

const QColor kMoneyGreen(192, 220, 192);

// The focused button of `window` and whether it looks different without its mark.
struct FocusSeen {
    QWidget* Focused = nullptr;
    bool MarkShown = false;
};

FocusSeen SeeFocus(QWidget* window) {
    FocusSeen seen;
    seen.Focused = window->focusWidget();
    if (!seen.Focused)
        return seen;
    const QImage marked = seen.Focused->grab().toImage();
    seen.Focused->clearFocus();
    const QImage plain = seen.Focused->grab().toImage();
    seen.Focused->setFocus();
    seen.MarkShown = marked != plain;
    return seen;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

    DialogRecorder& rec = DialogRecorder::Instance();

  private slots:
    void initTestCase() { EnsureProgram(); }

    void init() { rec.Clear(); }

    void cleanup() { Form1->TabbedNotebook1->setCurrentIndex(0); }

    void focusMarkOnOpening_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<QWidget*>("button");
        QTest::newRow("chord") << 0 << static_cast<QWidget*>(Form2)
                               << static_cast<QWidget*>(Form2->Button1);
        QTest::newRow("bisection")
            << 2 << static_cast<QWidget*>(MetodDel) << static_cast<QWidget*>(MetodDel->Button1);
        QTest::newRow("iteration")
            << 3 << static_cast<QWidget*>(MetodIter) << static_cast<QWidget*>(MetodIter->Button1);
    }

    // "Далее >>>" has the focus and shows its mark when the window opens.
    void focusMarkOnOpening() {
        QFETCH(int, page);
        QFETCH(QWidget*, window);
        QFETCH(QWidget*, button);
        Form1->TabbedNotebook1->setCurrentIndex(page);
        FocusSeen seen;
        QVERIFY(SolveIn(window, [&] { seen = SeeFocus(window); }));
        QCOMPARE(seen.Focused, button);
        QVERIFY(seen.MarkShown);
    }

    // Enter and the keypad's Enter press the focused "Далее >>>".
    void enterPressesFocusedButton() {
        int steps = 0;
        QVERIFY(SolveIn(Form2, [&] {
            Form2->Button1->setFocus();
            QTest::keyClick(Form2->Button1, Qt::Key_Return);
            QTest::keyClick(Form2->Button1, Qt::Key_Enter, Qt::KeypadModifier);
            steps = StepNo;
        }));
        QCOMPARE(steps, 3);
    }

    // Enter on the focused "%РЕШИТЬ%" makes the solve request.
    void enterOnSolve() {
        bool opened = false;
        ModalDriver driver([&](QWidget* window) {
            opened = window == Form2;
            CloseWindow(window);
        });
        Form1->BitBtn1->setFocus();
        QTest::keyClick(Form1->BitBtn1, Qt::Key_Return);
        QVERIFY(driver.Ran() && !driver.TimedOut());
        QVERIFY(opened);
    }

    // In the table, Enter on the focused "Найти" makes the table and leaves the
    // window open; the default "OK" has the focus, and its mark, on opening.
    void tableKeys() {
        FocusSeen seen;
        int rows = 0;
        bool open = false;
        QString nativeTitle;
        ModalDriver driver([&](QWidget* window) {
            seen = SeeFocus(window);
            nativeTitle = window->windowHandle()->title();
            SetField(Get_ab->Edit1, "0");
            SetField(Get_ab->Edit2, "0,2");
            SetField(Get_ab->Edit3, "0,1");
            Get_ab->Button1->setFocus();
            QTest::keyClick(Get_ab->Button1, Qt::Key_Return);
            rows = static_cast<int>(Get_ab->Memo1->Lines().size());
            open = window->isVisible();
            CloseWindow(window);
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(driver.Ran() && !driver.TimedOut());
        QCOMPARE(seen.Focused, static_cast<QWidget*>(Get_ab->OKBtn));
        QVERIFY(seen.MarkShown);
        QCOMPARE(rows, 3);
        QVERIFY(open);
        // Empty, and no application name put in its place by the platform.
        QVERIFY(Get_ab->windowTitle().isEmpty());
        QVERIFY(!nativeTitle.isEmpty() && nativeTitle.trimmed().isEmpty());
    }

    // Closing the table while it fills ends the fill: the rows made stay and the
    // fault further on never shows a box.
    void closeWhileFilling() {
        const QString function = Form1->Edit3->text();
        SetField(Form1->Edit3, "1/(x-90000)");
        ModalDriver driver([&](QWidget*) {
            SetField(Get_ab->Edit1, "0");
            SetField(Get_ab->Edit2, "99999");
            SetField(Get_ab->Edit3, "1");
            QTimer::singleShot(0, Get_ab,
                               [] { QCoreApplication::postEvent(Get_ab, new QCloseEvent); });
            QTest::mouseClick(Get_ab->Button1, Qt::LeftButton);
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        SetField(Form1->Edit3, function);
        QVERIFY(driver.Ran() && !driver.TimedOut());
        QVERIFY(!Get_ab->isVisible());
        const QStringList rows = Get_ab->Memo1->Lines();
        QVERIFY2(rows.size() > 1 && rows.size() < 90000, qPrintable(QString::number(rows.size())));
        QCOMPARE(rows.first(), QString("x= 0    f(x)= -1,11111111111111E-5"));
        QVERIFY2(rec.Dialogs.empty(), qPrintable(rec.Texts().join('\n')));
    }

    // The notebook's pages are money green and the group boxes' frames show.
    void colours() {
        const QImage page = Form1->TabbedNotebook1->currentWidget()->grab().toImage();
        QCOMPARE(QColor(page.pixel(page.width() - 4, page.height() - 4)), kMoneyGreen);
        const QImage box = Form1->GroupBox1->grab().toImage();
        const QColor frame = box.pixel(0, box.height() / 2);
        const QColor inside = box.pixel(4, box.height() / 2);
        QCOMPARE(inside, kMoneyGreen);
        QVERIFY(frame.lightness() < inside.lightness() - 60);
    }

    // A step window's texts can be selected with the mouse and copied.
    void copySelectedText() {
        bool selectable = false;
        bool before = true;
        bool after = false;
        QString copied;
        QVERIFY(SolveIn(Form2, [&] {
            TLabel* label = Form2->Label4;
            selectable = label->textInteractionFlags() & Qt::TextSelectableByMouse;
            before = Form2->HasSelectedText();
            label->setFocus();
            label->setSelection(0, 3);
            after = Form2->HasSelectedText();
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            copied = QGuiApplication::clipboard()->text();
            label->setSelection(0, 0);
        }));
        QVERIFY(selectable);
        QVERIFY(!before);
        QVERIFY(after);
        QCOMPARE(copied, QString("1,5"));
    }

    // Qt's own dialogs speak the interface's language once the program is set
    // up: the buttons of its boxes, the file dialog's question before it
    // replaces a file, the reason a file could not be written; the program's
    // own error box keeps its "OK". Another language replaces them.
    void qtSpeaksTheInterfaceLanguage() {
        QMessageBox box(QMessageBox::Question, "", "",
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::Ok);
        const auto texts = [&box] {
            // Made anew, as in a box opened now.
            box.setStandardButtons(box.standardButtons());
            return QStringList{box.button(QMessageBox::Yes)->text(),
                               box.button(QMessageBox::No)->text(),
                               box.button(QMessageBox::Cancel)->text(),
                               box.button(QMessageBox::Ok)->text(),
                               QCoreApplication::translate(
                                   "QFileDialog", "%1 already exists.\nDo you want to replace it?"),
                               QCoreApplication::translate("QIODevice", "No space left on device")};
        };
        const QStringList russian{"&Да",
                                  "&Нет",
                                  "Отмена",
                                  "OK",
                                  "%1 уже существует.\nЗаменить его?",
                                  "Нет свободного места на устройстве"};
        QCOMPARE(texts(), russian);
        QVERIFY(SetLanguage("en"));
        const QStringList english = texts();
        QVERIFY(SetLanguage("ru"));
        QCOMPARE(english, QStringList({"&Yes", "&No", "Cancel", "OK",
                                       "%1 already exists.\nDo you want to replace it?",
                                       "No space left on device"}));
        QCOMPARE(texts(), russian);
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
