// The teacher's variants window: every variant solves in the program's own
// windows to its key, the exports are stable and well formed, and making
// variants leaves the program's state as it was.

#include "graph/GraphPanel.h"
#include "mainwindow/MainWindow.h"
#include "platform/Language.h"
#include "stepwindows/BisectionWindow.h"
#include "stepwindows/ChordWindow.h"
#include "stepwindows/IterationWindow.h"
#include "stepwindows/TangentWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Transcript.h"
#include "variantsview/VariantsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Chooses in the window as a teacher does and presses "Составить".
TVariantsWindow* Made(int kind, int count, const QString& e, int seed) {
    TVariantsWindow* window = VariantsWindow();
    for (QCheckBox* box : window->MethodBoxes)
        box->setChecked(true);
    window->KindBox->setCurrentIndex(kind);
    window->CountBox->setValue(count);
    window->ToleranceEdit->setText(e);
    window->SeedBox->setValue(seed);
    QTest::mouseClick(window->MakeButton, Qt::LeftButton);
    return window;
}

// The root and the label that shows it in each method's steps window.
std::pair<TButton*, TLabel*> StepsOf(QWidget* window) {
    if (window == Form2)
        return {Form2->Button1, Form2->Label26};
    if (window == MetodKas2)
        return {MetodKas2->Button1, MetodKas2->Label26};
    if (window == MetodDel)
        return {MetodDel->Button1, MetodDel->Label26};
    return {MetodIter->Button1, MetodIter->Label26};
}

// Every text the window shows a reader or a screen reader, the main window's
// button that opens it included, and the files it saves.
QStringList Everything(TVariantsWindow* window) {
    // The table's buttons of an earlier showing go once the events are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList texts{window->windowTitle(), window->TasksHtml(), window->KeysHtml(),
                      QString::fromUtf8(window->MoodleXml()), window->CsvText()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window << Form1->findChild<QPushButton*>("variantsButton");
    for (const QWidget* widget : widgets) {
        texts << widget->accessibleName() << widget->toolTip();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* box = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
    }
    for (int column = 0; column < window->Table->columnCount(); ++column)
        if (const QTableWidgetItem* header = window->Table->horizontalHeaderItem(column))
            texts << header->text();
    for (int row = 0; row < window->Table->rowCount(); ++row)
        for (int column = 0; column < window->Table->columnCount(); ++column)
            if (const QTableWidgetItem* cell = window->Table->item(row, column))
                texts << cell->text();
    return texts;
}

// PDF bytes without the moment they were written.
QByteArray Undated(QByteArray pdf) {
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9+\\-Z']+\\)"));
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

} // namespace

class TestVariantsWindow : public ProgramTest {
    Q_OBJECT

  private slots:
    // The button in the main window's strip opens the window.
    void openedFromTheMainWindow() {
        auto* button = Form1->findChild<QPushButton*>("variantsButton");
        QVERIFY(button);
        QVERIFY(!button->accessibleName().isEmpty());
        QCOMPARE(button->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(VariantsWindow()->isVisible());
        VariantsWindow()->close();
    }

    void solvesToTheKeys_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("e");
        QTest::addColumn<int>("seed");
        QTest::newRow("polynomials") << 0 << "0,001" << 1;
        QTest::newRow("polynomials, e = 0,0001") << 0 << "0,0001" << 2;
        QTest::newRow("lg and ln") << 1 << "0,001" << 3;
        QTest::newRow("lg and ln, e = 0,01") << 1 << "0,01" << 4;
        QTest::newRow("sin and cos") << 2 << "0,001" << 5;
    }

    // Every variant, opened in the main window with the window's button and
    // solved there step by step, ends at its key's root after its key's steps.
    void solvesToTheKeys() {
        QFETCH(int, kind);
        QFETCH(QString, e);
        QFETCH(int, seed);
        const bool graphs = GraphsShown();
        ShowGraphs(false);
        TVariantsWindow* window = Made(kind, 200, e, seed);
        QCOMPARE(window->Set().Variants.size(), std::size_t(200));
        for (int row = 0; row < window->Table->rowCount(); ++row) {
            const TVariant& v = window->Set().Variants[static_cast<std::size_t>(row)];
            if (row % 2) {
                window->Table->selectRow(row);
                QTest::mouseClick(window->OpenButton, Qt::LeftButton);
            } else {
                auto* open = window->Table->findChild<QPushButton*>(QStringLiteral("openVariant%1").arg(v.Number));
                QVERIFY(open);
                QTest::mouseClick(open, Qt::LeftButton);
            }
            QCOMPARE(Form1->TabbedNotebook1->currentIndex(), static_cast<int>(v.Request.Method));
            QString shown;
            int steps = 0;
            QVERIFY(SolveInSteps([&](QWidget* steps_window) {
                const auto [next, root] = StepsOf(steps_window);
                steps = 1 + PressUntilDisabled(next, 100);
                shown = root->isVisible() ? root->text() : QString();
            }));
            const QString about = QString::fromStdString(TaskText(v));
            QVERIFY2(shown == QString::fromStdString("x = " + v.Root), qPrintable(about + " " + shown));
            QVERIFY2(steps == v.Steps, qPrintable(about + QString(" steps %1").arg(steps)));
        }
        ShowGraphs(graphs);
        QCOMPARE(DialogRecorder::Instance().Dialogs.size(), std::size_t(0));
    }

    // The same choices give the same files, byte for byte (the PDF's date
    // aside); another seed gives other ones.
    void sameSeedSameFiles() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QList<QByteArray> files[2];
        for (int round = 0; round < 2; ++round) {
            TVariantsWindow* window = Made(0, 30, "0,001", 77);
            const QList<std::pair<QPushButton*, QString>> saves{
                {window->TasksButton, "PDF (*.pdf)"},
                {window->KeysButton, "PDF (*.pdf)"},
                {window->MoodleButton, "Moodle XML (*.xml)"},
                {window->CsvButton, "CSV (*.csv)"}};
            for (qsizetype i = 0; i < saves.size(); ++i) {
                const QString path = folder.filePath(QStringLiteral("%1-%2").arg(round).arg(i));
                FileDialogAnswer answer(path, saves[i].second);
                QTest::mouseClick(saves[i].first, Qt::LeftButton);
                QCOMPARE(answer.Errors, QStringList());
                const QString suffix = saves[i].second.section("*.", 1).chopped(1);
                files[round] << Undated(Contents(path + "." + suffix));
                QVERIFY(!files[round].last().isEmpty());
            }
        }
        QCOMPARE(files[1], files[0]);
        QVERIFY(files[0][0].startsWith("%PDF-"));
        QVERIFY(Made(0, 30, "0,001", 78)->MoodleXml() != files[0][2]);
    }

    // The Moodle XML is well formed, one numerical question per variant with
    // its answer and the tolerance, numbers with a decimal point.
    void moodleXmlWellFormed() {
        TVariantsWindow* window = Made(1, 40, "0,001", 9);
        QXmlStreamReader xml(window->MoodleXml());
        int questions = 0;
        QStringList answers, tolerances;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("question")) {
                QCOMPARE(xml.attributes().value("type"), QLatin1String("numerical"));
                ++questions;
            } else if (xml.name() == QLatin1String("answer")) {
                QCOMPARE(xml.attributes().value("fraction"), QLatin1String("100"));
                QVERIFY(xml.readNextStartElement() && xml.name() == QLatin1String("text"));
                answers << xml.readElementText();
                QVERIFY(xml.readNextStartElement() && xml.name() == QLatin1String("tolerance"));
                tolerances << xml.readElementText();
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(questions, 40);
        QCOMPARE(tolerances, QStringList(40, "0.001"));
        QCOMPARE(answers.size(), 40);
        for (qsizetype i = 0; i < answers.size(); ++i)
            QCOMPARE(answers[i], QString::fromStdString(window->Set().Variants[i].Root).replace(',', '.'));
    }

    // What cannot be made is said in the window, not in a box.
    void refusalsSaid_data() {
        QTest::addColumn<bool>("noMethod");
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("note");
        QTest::newRow("no method") << true << "0,001" << "Выберите хотя бы один метод.";
        QTest::newRow("no tolerance")
            << false << "abc" << "Точность e — число от 0 до 1 с запятой, например 0,001.";
        QTest::newRow("tolerance 1") << false << "1" << "Точность e — число от 0 до 1 с запятой, например 0,001.";
    }

    void refusalsSaid() {
        QFETCH(bool, noMethod);
        QFETCH(QString, e);
        QFETCH(QString, note);
        TVariantsWindow* window = VariantsWindow();
        for (QCheckBox* box : window->MethodBoxes)
            box->setChecked(!noMethod);
        window->ToleranceEdit->setText(e);
        QTest::mouseClick(window->MakeButton, Qt::LeftButton);
        QCOMPARE(window->Note->text(), note);
        QCOMPARE(window->Note->textFormat(), Qt::PlainText);
        QCOMPARE(window->Table->rowCount(), 0);
        QVERIFY(!window->TasksButton->isEnabled());
        QCOMPARE(DialogRecorder::Instance().Dialogs.size(), std::size_t(0));
    }

    void speaksEnglish_data() {
        QTest::addColumn<bool>("iterationOnly");
        QTest::addColumn<QString>("e");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("note");
        QTest::newRow("made") << false << "0,001" << 12 << "Variants made: 12.";
        QTest::newRow("fewer than asked") << true << "0,01" << 200 << "Variants made: %1 of 200.";
        QTest::newRow("refused") << false << "abc" << 5 << "The accuracy e is a number";
    }

    // Switched to English with a set on view, the window, its table and every
    // file it saves speak English, the equations as the program writes them;
    // back in Russian, every text is as it was.
    void speaksEnglish() {
        QFETCH(bool, iterationOnly);
        QFETCH(QString, e);
        QFETCH(int, count);
        QFETCH(QString, note);
        const auto russianAgain = qScopeGuard([] { Speak("ru"); });
        TVariantsWindow* window = VariantsWindow();
        for (int i = 0; i < 4; ++i)
            window->MethodBoxes[i]->setChecked(!iterationOnly || i == 3);
        window->KindBox->setCurrentIndex(2);
        window->CountBox->setValue(count);
        window->ToleranceEdit->setText(e);
        window->SeedBox->setValue(5);
        QTest::mouseClick(window->MakeButton, Qt::LeftButton);
        window->Table->selectRow(window->Table->rowCount() / 2);
        const QStringList russian = Everything(window);
        const int row = window->Table->currentRow();

        Speak("en");
        const QStringList english = Everything(window);
        for (const QString& text : english)
            QVERIFY2(!text.contains(CyrillicLetter), qPrintable(text));
        const int made = static_cast<int>(window->Set().Variants.size());
        QVERIFY2(window->Note->text().startsWith(note.contains("%1") ? note.arg(made) : note),
                 qPrintable(window->Note->text()));
        QCOMPARE(window->Table->currentRow(), row);
        if (!window->Set().Variants.empty()) {
            const TVariant& first = window->Set().Variants.front();
            QVERIFY(window->TasksHtml().contains(
                QString::fromStdString("Solve the equation " + first.F + " = 0 ")));
            QVERIFY(window->CsvText().startsWith("No.;Method;f(x);a;b;e;"));
        }

        Speak("ru");
        QCOMPARE(Everything(window), russian);
        QCOMPARE(window->Table->currentRow(), row);
    }

    // Making variants and their files leaves every label, field, shared value
    // and the evaluator's table as they were, and shows no box.
    void programStateUnchanged() {
        QVERIFY(SolveInSteps([](QWidget* window) { PressUntilDisabled(StepsOf(window).first); }));
        const QStringList before = TranscriptEntry("moment");
        TVariantsWindow* window = Made(0, 100, "0,001", 11);
        window->TasksHtml();
        window->KeysHtml();
        window->MoodleXml();
        window->CsvText();
        QCOMPARE(TranscriptEntry("moment"), before);
    }
};

QTEST_MAIN(TestVariantsWindow)
#include "tst_variantswindow.moc"
