// The tangent page's button that fills f'(x) and f''(x) from f(x), through the
// real main window: the given defaults stay until it is pressed; pressed, it
// writes the derivatives the README gives for the default f; a text without
// derivatives leaves the fields and says why beside the button; no box opens
// and the program's cell table is not touched.

#include "evaluator/Evaluator.h"
#include "mainwindow/MainWindow.h"
#include "platform/Language.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

#include <cstring>

namespace {

QPushButton* Button() {
    return Form1->findChild<QPushButton*>("deriveButton");
}

QLabel* Status() {
    return Form1->findChild<QLabel*>("deriveStatus");
}

void OnTangentPage() {
    Form1->TabbedNotebook1->setCurrentIndex(1);
}

// The program's cell table and position, to see that they stay as they were.
struct TableKept {
    TCellTable Table = Cells;
    int Where = Position;
    bool Same() const {
        return std::memcmp(&Table, &Cells, sizeof Table) == 0 && Where == Position;
    }
};

// The Russian letters of `shown` that are not among the user's own `input`.
bool RussianBeyond(QString shown, const QString& input) {
    for (const QChar own : input)
        shown.remove(own);
    return shown.contains(CyrillicLetter);
}

QString PlainTip(const QWidget* widget) {
    QTextDocument tip;
    tip.setHtml(widget->toolTip());
    return tip.toPlainText();
}

} // namespace

class TestDerivativeFill : public ProgramTest {
    Q_OBJECT

  private slots:
    void control() {
        QPushButton* button = Button();
        QVERIFY(button);
        QVERIFY(Status());
        QCOMPARE(button->accessibleName(), QString("Найти f'(x) и f''(x) по f(x)"));
        QCOMPARE(button->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(!button->accessibleName().isEmpty() && !Status()->accessibleName().isEmpty());
        QCOMPARE(Status()->textFormat(), Qt::PlainText);
        QCOMPARE(button->parentWidget(), Form1->Edit8->parentWidget());
    }

    // Beside the given controls of the page and the help button, inside the page.
    void placement() {
        QWidget* page = Form1->Edit8->parentWidget();
        for (QWidget* added : {static_cast<QWidget*>(Button()), static_cast<QWidget*>(Status())}) {
            QVERIFY(page->rect().contains(added->geometry()));
            for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (other != added && other->isVisibleTo(page))
                    QVERIFY2(!other->geometry().intersects(added->geometry()),
                             qPrintable(other->objectName() + " " + added->objectName()));
            const auto* help = Form1->findChild<QWidget*>("helpButton");
            if (help) {
                const QRect onWindow(added->mapTo(Form1, QPoint(0, 0)), added->size());
                QVERIFY(!onWindow.intersects(help->geometry()));
            }
        }
    }

    // Nothing is filled until the button is pressed.
    void givenDefaultsStay() {
        QCOMPARE(Form1->Edit7->text(), QString("lg(x)-x*x+3"));
        QCOMPARE(Form1->Edit8->text(), QString("ln(10)/x-2*x"));
        QCOMPARE(Form1->Edit6->text(), QString("0-ln(10)/x*x-2"));
    }

    void fillsFromDefault() {
        OnTangentPage();
        const TableKept table;
        QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(Form1->Edit8->text(), QString("1/ln(10)/x-2*x"));
        QCOMPARE(Form1->Edit6->text(), QString("0-1/ln(10)/x*x-2"));
        QCOMPARE(Status()->text(), QString());
        QVERIFY(DialogRecorder::Instance().Dialogs.empty());
        QVERIFY(table.Same());
    }

    void shortcut() {
        OnTangentPage();
        SetField(Form1->Edit7, "x^3-2*x^2+3*x-5");
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTest::keyClick(Form1, Qt::Key_D, Qt::ControlModifier);
        QTRY_COMPARE(Form1->Edit8->text(), QString("3*x^2-4*x+3"));
        QCOMPARE(Form1->Edit6->text(), QString("6*x-4"));
    }

    void reasonLeavesFields_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("reason");
        QTest::newRow("refused") << "lg(x)-x*x+" << "Знак «+» в конце без числа справа (позиция 10).";
        QTest::newRow("not differentiable")
            << "(0-2)^x" << "f(x) не дифференцируема: в «(0-2)^x» x стоит в показателе";
        QTest::newRow("too long") << "(lg(x)+3)^(1/2)" << "f''(x) получается длиной 54 клетки";
    }

    void reasonLeavesFields() {
        OnTangentPage();
        QFETCH(QString, f);
        QFETCH(QString, reason);
        SetField(Form1->Edit7, f);
        SetField(Form1->Edit8, "2*x");
        SetField(Form1->Edit6, "2");
        const TableKept table;
        QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(Form1->Edit8->text(), QString("2*x"));
        QCOMPARE(Form1->Edit6->text(), QString("2"));
        // One line beside the fields, the whole reason in its tooltip.
        QTextDocument tip;
        tip.setHtml(Status()->toolTip());
        QVERIFY2(tip.toPlainText().startsWith("f'(x) и f''(x) не изменены. " + reason),
                 qPrintable(tip.toPlainText()));
        QVERIFY(Status()->text().startsWith("f'(x) и f''(x) не изменены."));
        QVERIFY(Status()->fontMetrics().horizontalAdvance(Status()->text()) <= Status()->width());
        QVERIFY(DialogRecorder::Instance().Dialogs.empty());
        QVERIFY(table.Same());
        // The next derivatives found take the reason away.
        SetField(Form1->Edit7, "x*x");
        QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(Form1->Edit8->text(), QString("2*x"));
        QCOMPARE(Status()->text(), QString());
    }

    // The button and the text beside it in English, the text said again at
    // once after a change of language; back in Russian everything is as it was.
    void english_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("says");
        QTest::newRow("refused") << "lg(x)-x*x+"
                                 << "f'(x) and f''(x) left unchanged. The sign “+” at the end "
                                    "has no number on its right (position 10).";
        QTest::newRow("not differentiable")
            << "(0-2)^x"
            << "f(x) is not differentiable: in “(0-2)^x” x is in the exponent";
        QTest::newRow("too long") << "(lg(x)+3)^(1/2)"
                                  << "f''(x) comes out 54 cells long";
        QTest::newRow("no value") << "x+ln(0-1)"
                                  << "f(x) cannot be computed at any x: in “ln(0-1)” there is a "
                                     "logarithm of a negative number.";
        QTest::newRow("note") << "x^x-3"
                              << "The derivative holds only where the base “x” is above 0";
    }

    void english() {
        QFETCH(QString, f);
        QFETCH(QString, says);
        OnTangentPage();
        SetField(Form1->Edit7, f);
        QTest::mouseClick(Button(), Qt::LeftButton);
        QWidget* button = Button();
        const QStringList russian = {Status()->text(),           PlainTip(Status()),
                                     Status()->accessibleName(), Button()->text(),
                                     button->accessibleName(),   PlainTip(button)};
        const RussianAfter guard;
        Speak("en");
        QVERIFY2(PlainTip(Status()).contains(says), qPrintable(PlainTip(Status())));
        for (const QString& shown :
             {Status()->text(), PlainTip(Status()), Status()->accessibleName(), Button()->text(),
              button->accessibleName(), PlainTip(button)})
            QVERIFY2(!RussianBeyond(shown, f), qPrintable(shown));
        QCOMPARE(Button()->text(), QString("f', f'' from f(x)"));
        QCOMPARE(Button()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QVERIFY(Button()->fontMetrics().horizontalAdvance(Button()->text()) < Button()->width());
        QVERIFY(Status()->fontMetrics().horizontalAdvance(Status()->text()) <= Status()->width());
        // Pressed in English, the same words.
        const QString english = PlainTip(Status());
        QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(PlainTip(Status()), english);
        Speak("ru");
        QCOMPARE((QStringList{Status()->text(), PlainTip(Status()), Status()->accessibleName(),
                              Button()->text(), button->accessibleName(), PlainTip(button)}),
                 russian);
        QVERIFY(DialogRecorder::Instance().Dialogs.empty());
    }

    // Where the derivative holds only for a positive base, the fields are
    // filled and the text beside the button says so.
    void noteBesideFields() {
        OnTangentPage();
        SetField(Form1->Edit7, "x^x-3");
        QTest::mouseClick(Button(), Qt::LeftButton);
        QCOMPARE(Form1->Edit8->text(), QString("x^x*(ln(x)+1)"));
        QTextDocument tip;
        tip.setHtml(Status()->toolTip());
        QVERIFY(tip.toPlainText().startsWith("Производная верна только там, где основание «x» больше 0"));
    }
};

QTEST_MAIN(TestDerivativeFill)
#include "tst_derivefill.moc"
