// The program in English beside Russian: every text of the sources has its
// English, the given windows speak English with no Cyrillic letter outside the
// user's input, a switch back brings the Russian back unchanged, the switch on
// the main window is remembered, and the command line chooses a language.
#include "aids/FunctionTableWindow.h"
#include "aids/IntervalSearchWindow.h"
#include "compareview/CompareWindow.h"
#include "languageswitch/LanguageSwitch.h"
#include "mainwindow/MainWindow.h"
#include "markingview/SolutionCheckWindow.h"
#include "platform/Language.h"
#include "stepwindows/StepWindow.h"
#include "stepwindows/TangentStartWindow.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Transcript.h"
#include "variantsview/VariantsWindow.h"

#include <QAbstractAxis>
#include <QAbstractItemView>
#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QRegularExpression kPlaceholder(QStringLiteral("%\\d"));

// What a user reads in the given controls of a window: its title, labels,
// buttons, tab titles and memo lines; the fields hold the user's own input.
QStringList GivenTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const TLabel* label : window->findChildren<TLabel*>())
        if (label->isVisibleTo(window))
            texts << label->text();
    for (const TButton* button : window->findChildren<TButton*>())
        texts << button->text();
    for (const TTabbedNotebook* tabs : window->findChildren<TTabbedNotebook*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    for (const TMemo* memo : window->findChildren<TMemo*>())
        texts << memo->Lines();
    return texts;
}

// The texts of an item view: its headers and cells.
QStringList ViewTexts(const QAbstractItemModel* model) {
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->headerData(row, Qt::Vertical).toString();
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
    }
    return texts;
}

// A chart's title, axis titles and labels, and the names of its series.
QStringList ChartTexts(const QChart* chart) {
    QStringList texts{chart->title()};
    for (const QAbstractAxis* axis : chart->axes())
        texts << axis->titleText();
    for (const QAbstractSeries* series : chart->series())
        texts << series->name();
    return texts;
}

// Everything `top` lets a user read, in it and in every control shown in it:
// titles, texts, tooltips, accessible names, tab titles, tables, charts, menu
// actions. Fields the user types into hold the user's own input and are left out.
QStringList AllTexts(QWidget* top) {
    QStringList texts{top->windowTitle(), top->toolTip(), top->accessibleName()};
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(top))
            continue;
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        for (const QAction* action : w->actions())
            texts << action->text() << action->toolTip();
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            texts << group->title();
        else if (auto* bar = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i)
                texts << bar->tabText(i) << bar->tabToolTip(i);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w); plain && plain->isReadOnly())
            texts << plain->toPlainText();
        else if (auto* rich = qobject_cast<QTextEdit*>(w); rich && rich->isReadOnly())
            texts << rich->toPlainText();
        else if (auto* chart = qobject_cast<QChartView*>(w))
            texts << ChartTexts(chart->chart());
        else if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model())
            texts << ViewTexts(view->model());
    }
    return texts;
}

QStringList Cyrillic(const QStringList& texts) {
    return texts.filter(CyrillicLetter);
}

// The source and the translation of every message of a translation file,
// a carriage return written in it as a byte element.
struct TMessage {
    QString Context, Source, Translation, Type;
};

QList<TMessage> Messages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QList<TMessage> messages;
    QString context;
    QString* text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement() && name == QLatin1String("message")) {
            messages.append({context, {}, {}, {}});
        } else if (xml.isStartElement() && name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.isStartElement() && name == QLatin1String("source")) {
            text = &messages.last().Source;
        } else if (xml.isStartElement() && name == QLatin1String("translation")) {
            messages.last().Type = xml.attributes().value("type").toString();
            text = &messages.last().Translation;
        } else if (xml.isStartElement() && name == QLatin1String("byte") && text) {
            *text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
        } else if (xml.isCharacters() && text) {
            *text += xml.text();
        } else if (xml.isEndElement() &&
                   (name == QLatin1String("source") || name == QLatin1String("translation"))) {
            text = nullptr;
        }
    }
    return messages;
}

// The placeholders of a text, each once, sorted: a translation must put in
// every number (a text of plural forms holds each in every form).
QStringList Placeholders(const QString& text) {
    QStringList found;
    for (const auto& match : kPlaceholder.globalMatch(text))
        found << match.captured();
    found.removeDuplicates();
    found.sort();
    return found;
}

} // namespace

class TestLanguage : public ProgramTest {
    Q_OBJECT

  private slots:
    // lupdate run over the sources now finds nothing new, and every message has
    // a finished English with the same numbers put in and no Cyrillic letter.
    void everyTextHasItsEnglish() {
        QTemporaryDir dir;
        const QString copy = dir.filePath("approx_en.ts");
        QVERIFY(QFile::copy(APPROX_TS_FILE, copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.start(LUPDATE, QString(LUPDATE_OPTIONS).split('|') +
                                   QStringList{"@" APPROX_TRANSLATED_SOURCES, "-ts", copy});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);
        const QList<TMessage> messages = Messages(copy);
        QVERIFY(messages.size() > 40);
        QStringList faults;
        for (const TMessage& m : messages) {
            const QString where = m.Context + ": \"" + m.Source + "\"";
            if (!m.Type.isEmpty() || m.Translation.isEmpty())
                faults << where + " has no finished English";
            else if (Placeholders(m.Source) != Placeholders(m.Translation))
                faults << where + " puts in other numbers than \"" + m.Translation + "\"";
            else if (m.Translation.contains(CyrillicLetter))
                faults << where + " has Cyrillic in \"" + m.Translation + "\"";
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Each method's default solve to its end, the function table, the search
    // and the boxes, in English: no Cyrillic letter in what the given windows
    // show, nor in a box.
    void givenWindowsInEnglish_data() {
        QTest::addColumn<int>("page");
        for (int page = 0; page < 6; ++page)
            QTest::newRow(qPrintable(Form1->TabbedNotebook1->tabText(page))) << page;
    }

    void givenWindowsInEnglish() {
        QFETCH(int, page);
        RussianAfter russian;
        Speak("en");
        QVERIFY(Cyrillic(GivenTexts(Form1)).isEmpty());
        Form1->TabbedNotebook1->setCurrentIndex(page);
        QStringList shown;
        QVERIFY(SolveInSteps([&](QWidget* window) {
            shown << GivenTexts(window);
            if (auto* steps = qobject_cast<TStepForm*>(window))
                QTest::mouseClick(steps->SolveToEndButton(), Qt::LeftButton);
            shown << GivenTexts(window);
        }));
        QVERIFY2(Cyrillic(shown).isEmpty(), qPrintable(Cyrillic(shown).join('\n')));
        QVERIFY(shown.contains("Next >>>"));
        QVERIFY(shown.contains("END OF SOLUTION !"));
    }

    void searchTableAndBoxesInEnglish() {
        RussianAfter russian;
        Speak("en");
        Form1->TabbedNotebook1->setCurrentIndex(0);
        QStringList shown;
        // The box of an interval without a sign change, and of a text the evaluator refuses.
        SetField(Form1->Edit1, "3");
        SetField(Form1->Edit2, "4");
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        SetField(Form1->Edit3, "2 3");
        QTest::mouseClick(Form1->Button2, Qt::LeftButton);
        // A search that finds no interval.
        SetField(Form1->Edit3, "x*x+1");
        ModalDriver search([&](QWidget* window) {
            shown << AllTexts(window);
            CloseWindow(window);
        });
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
        QVERIFY(search.Ran());
        // The function table.
        ModalDriver table([&](QWidget* window) {
            QTest::mouseClick(Get_ab->Button1, Qt::LeftButton);
            shown << AllTexts(window);
            CloseWindow(window);
        });
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QVERIFY(table.Ran());
        const QStringList boxes = DialogRecorder::Instance().Texts();
        DialogRecorder::Instance().Clear();
        QCOMPARE(boxes.size(), 2);
        QVERIFY(boxes[0].startsWith("The interval [a ; b] is WRONG"));
        QCOMPARE(boxes[1], QString("The expression is MALFORMED. Rewrite it!"));
        shown << boxes;
        QVERIFY2(Cyrillic(shown).isEmpty(), qPrintable(Cyrillic(shown).join('\n')));
        QVERIFY(shown.contains("No interval was found at whose ends f(x) changes sign."));
    }

    // Every addition in English too: each method solved to its end with the
    // graph and the theory's pages, a hand solution checked, the methods
    // compared, variants made; no Cyrillic letter anywhere a user can read.
    void everythingInEnglish_data() { givenWindowsInEnglish_data(); }

    void everythingInEnglish() {
        QFETCH(int, page);
        RussianAfter russian;
        Speak("en");
        Form1->TabbedNotebook1->setCurrentIndex(page);
        QStringList shown = AllTexts(Form1);
        if (page == 1) {
            // The tangent method's first window, which chooses x(0).
            ModalDriver start([&](QWidget* window) {
                shown << AllTexts(window);
                CloseWindow(window);
            });
            QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
            QVERIFY(start.Ran());
        }
        QVERIFY(SolveInSteps([&](QWidget* window) {
            auto* steps = static_cast<TStepForm*>(window);
            QTest::mouseClick(steps->SolveToEndButton(), Qt::LeftButton);
            auto* graph = window->findChild<QPushButton*>("graphButton");
            if (!graph->isChecked())
                QTest::mouseClick(graph, Qt::LeftButton);
            auto* tabs = window->findChild<QTabWidget*>("sidePanelTabs");
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                shown << AllTexts(window);
            }
            ModalDriver check([&](QWidget* dialog) {
                auto* checkWindow = static_cast<TSolutionCheckWindow*>(dialog);
                checkWindow->Lines->setPlainText("1\n2\n3");
                QTest::mouseClick(checkWindow->CheckButton, Qt::LeftButton);
                shown << AllTexts(dialog);
                CloseWindow(dialog);
            });
            QTest::mouseClick(window->findChild<QPushButton*>("checkSolution"), Qt::LeftButton);
            QVERIFY(check.Ran());
        }));
        QTest::mouseClick(Form1->findChild<QPushButton*>("compareButton"), Qt::LeftButton);
        shown << AllTexts(CompareWindow());
        CompareWindow()->close();
        if (page == 0) {
            QTest::mouseClick(Form1->findChild<QPushButton*>("variantsButton"), Qt::LeftButton);
            QTest::mouseClick(VariantsWindow()->MakeButton, Qt::LeftButton);
            shown << AllTexts(VariantsWindow());
            VariantsWindow()->close();
        }
        shown << DialogRecorder::Instance().Texts();
        shown.removeDuplicates();
        QVERIFY2(Cyrillic(shown).isEmpty(), qPrintable(Cyrillic(shown).join('\n')));
    }

    // A window open after its first step follows a switch to English at
    // once, and a switch back shows every text, value and box of the Russian
    // solves exactly as before.
    void switchBackKeepsTheRussian() {
        RussianAfter russian;
        const QStringList before = Transcript(StandardSolves());
        QStringList russianTexts, englishTexts, backTexts;
        QVERIFY(SolveInSteps([&](QWidget* window) {
            russianTexts = GivenTexts(window);
            Speak("en");
            englishTexts = GivenTexts(window);
            Speak("ru");
            backTexts = GivenTexts(window);
        }));
        QVERIFY(russianTexts.contains("Далее >>>"));
        QVERIFY(englishTexts.contains("Next >>>"));
        QVERIFY(Cyrillic(englishTexts).isEmpty());
        QCOMPARE(backTexts, russianTexts);
        Speak("en");
        Speak("ru");
        QCOMPARE(Transcript(StandardSolves()), before);
    }

    // "RU | EN" switches every window, Ctrl+Shift+L turns to the other
    // language, and the choice is kept for the next start.
    void switchIsRemembered() {
        RussianAfter russian;
        QToolButton* english = EnglishButton();
        QVERIFY(RussianButton()->isChecked());
        QVERIFY(!english->objectName().isEmpty() && !english->accessibleName().isEmpty());
        QTest::mouseClick(english, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(Language(), QString("en"));
        QCOMPARE(SavedLanguage(), QString("en"));
        QCOMPARE(Form1->BitBtn1->text(), QString("%SOLVE%"));
        QCOMPARE(Form1->windowTitle(), QString(".:Qor:. Approximation Methods"));
        QCOMPARE(QSettings().value("language").toString(), QString("en"));
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        QTest::keyClick(Form1, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        QCOMPARE(Language(), QString("ru"));
        QVERIFY(RussianButton()->isChecked());
        QCOMPARE(SavedLanguage(), QString("ru"));
        QCOMPARE(Form1->BitBtn1->text(), QString("%РЕШИТЬ%"));
    }

    // Every tab title stays whole in English, and the main window is as narrow
    // as its titles allow in either language.
    void tabsFitInBothLanguages() {
        RussianAfter russian;
        const int russianWidth = Form1->ClientArea().width();
        Speak("en");
        const QTabBar* bar = Form1->TabbedNotebook1->tabBar();
        const int needed = std::max(480, bar->sizeHint().width());
        QCOMPARE(Form1->ClientArea().width(), needed);
        Speak("ru");
        QCOMPARE(Form1->ClientArea().width(), russianWidth);
    }

    // The command line names a language; another one is refused with the usage.
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::newRow("help") << QStringList{"--help"} << 0 << "--language en|ru";
        QTest::newRow("unknown language") << QStringList{"--language", "de"} << 2 << "Usage";
        QTest::newRow("no language") << QStringList{"--language"} << 2 << "Usage";
        QTest::newRow("unknown, joined") << QStringList{"--language=fr"} << 2 << "Usage";
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QProcess program;
        program.start(APPROX_PROGRAM, arguments);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), exitCode);
        QVERIFY(QString::fromLocal8Bit(program.readAllStandardOutput() +
                                       program.readAllStandardError())
                    .contains(output));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
