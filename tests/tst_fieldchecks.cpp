// The live checks through the real fields: every example text of the reason
// table, typed key by key into every function field, marks the field or clears
// its mark with the expected reason; the tangent page's derivatives are
// compared with f; and the checks leave every solve as it was, leave the
// program's table alone and never show a dialog.

#include "evaluator/Evaluator.h"
#include "fieldhints/FieldChecks.h"
#include "mainwindow/MainWindow.h"
#include "platform/Language.h"
#include "stepwindows/TangentStartWindow.h"
#include "tests/support/ReasonTable.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Transcript.h"
#include "texts/Filters.h"

#include <QTextDocument>
#include <QtTest>

#include <cstring>

namespace {

QList<TEdit*> FunctionFields() {
    return {Form1->Edit3, Form1->Edit7, Form1->Edit8, Form1->Edit6, Form1->Edit15, Form1->Edit18};
}

// "refusal", "warning", or empty for a field without a mark.
QString Mark(const QLineEdit* field) {
    const auto* frame = field->findChild<QWidget*>("checkFrame");
    return frame->isVisibleTo(field) ? frame->property("mark").toString() : QString();
}

// The tooltip as the user reads it.
QString Tip(const QLineEdit* field) {
    QTextDocument document;
    document.setHtml(field->toolTip());
    return document.toPlainText();
}

// Puts `text` into a field as a user would: typed key by key through the key
// filter, or pasted where the filter would change what is typed.
void Enter(TEdit* field, const QString& text) {
    field->clear();
    const bool filterKeeps = std::all_of(text.begin(), text.end(), [](QChar ch) {
        return FormulaFilter(ch.unicode()) == ch.unicode();
    });
    if (!filterKeeps) {
        field->insert(text);
        return;
    }
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// A text put in first whose tooltip no case below expects: a tooltip that
// differs from it comes from a check of the new text.
const QString kBefore = "x+)";
const QString kBeforeTip = "Лишняя скобка «)» (позиция 3): перед ней нет парной «(».";

bool MarkedBefore(const QList<TEdit*>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const TEdit* field) {
        return Mark(field) == "refusal" && Tip(field) == kBeforeTip;
    });
}

// The checks with no pause while it lives.
struct NoPause {
    const int Kept = SetTextCheckPause(0);
    ~NoPause() { SetTextCheckPause(Kept); }
};

// The Russian letters of `shown` that are not among the user's own `input`.
bool RussianBeyond(QString shown, const QString& input) {
    for (const QChar own : input)
        shown.remove(own);
    return shown.contains(CyrillicLetter);
}

} // namespace

class TestFieldChecks : public ProgramTest {
    Q_OBJECT

  private slots:
    // The tangent page's own f' and f'' belong to ln(x), not to lg(x).
    void defaultsAtStart() {
        QTRY_COMPARE(Mark(Form1->Edit8), QString("warning"));
        QCOMPARE(Tip(Form1->Edit8), QString("f'(1,5) = -1,4649, а по f(x) получается -2,7105"));
        QCOMPARE(Mark(Form1->Edit6), QString("warning"));
        QCOMPARE(Tip(Form1->Edit6), QString("f''(1,5) = -3,0234, а по f(x) получается -2,193"));
        for (const TEdit* field : {Form1->Edit3, Form1->Edit7, Form1->Edit15, Form1->Edit18}) {
            QCOMPARE(Mark(field), QString());
            QCOMPARE(field->toolTip(), QString());
        }
    }

    void reasons_data() { AddReasonRows(); }

    // Each text in all six fields at once; the tangent page's a is no number,
    // so its derivatives are not compared here.
    void reasons() {
        QFETCH(QString, text);
        QFETCH(TTextProblem, problem);
        QFETCH(int, place);
        QFETCH(QString, says);
        SetField(Form1->Edit11, "");
        const QList<TEdit*> fields = FunctionFields();
        for (TEdit* field : fields)
            SetField(field, kBefore);
        QTRY_VERIFY(MarkedBefore(fields));

        QList<QRect> places;
        for (TEdit* field : fields) {
            places << field->geometry();
            Enter(field, text);
        }
        const QString mark = problem == TTextProblem::None         ? QString()
                             : problem >= TTextProblem::NoVariable ? QString("warning")
                                                                   : QString("refusal");
        for (TEdit* field : fields) {
            QTRY_VERIFY(Tip(field) != kBeforeTip);
            QCOMPARE(Mark(field), mark);
            const QString tip = Tip(field);
            QVERIFY2(tip.contains(says), qPrintable(tip));
            QCOMPARE(tip.isEmpty(), mark.isEmpty());
            if (place > 0)
                QVERIFY2(tip.contains(QString("(позиция %1)").arg(place)), qPrintable(tip));
            // The mark leaves the field's text, place and size as they were.
            QCOMPARE(field->text(), text);
            QCOMPARE(field->geometry(), places.takeFirst());
        }
    }

    // A change of language says every reason again at once in the new language,
    // with the same mark; back in Russian the reason is as it was.
    void english_data() { AddReasonRows(); }

    void english() {
        QFETCH(QString, text);
        QFETCH(int, place);
        QFETCH(QString, says);
        const NoPause quick;
        TEdit* field = Form1->Edit3;
        const auto* frame = field->findChild<QWidget*>("checkFrame");
        SetField(field, kBefore);
        QTRY_VERIFY(MarkedBefore({field}));
        Enter(field, text);
        QTRY_VERIFY(Tip(field) != kBeforeTip);
        const QString russian = Tip(field);
        const QString mark = Mark(field);
        const RussianAfter guard;
        Speak("en");
        const QString english = Tip(field);
        QCOMPARE(english.isEmpty(), russian.isEmpty());
        QCOMPARE(Mark(field), mark);
        QVERIFY2(!RussianBeyond(english, text), qPrintable(english));
        QVERIFY(!RussianBeyond(frame->accessibleName(), ""));
        if (place > 0)
            QVERIFY2(english.contains(QString("(position %1)").arg(place)), qPrintable(english));
        if (!RussianBeyond(says, text)) {
            const QString quoted = QString(says).replace("«", "“").replace("»", "”");
            QVERIFY2(english.contains(quoted), qPrintable(english));
        }
        Speak("ru");
        QCOMPARE(Tip(field), russian);
        QCOMPARE(frame->accessibleName(), QString("Отметка проверки выражения"));
    }

    // The derivative check's message in English, its numbers as they were.
    void englishDerivatives() {
        QTRY_COMPARE(Tip(Form1->Edit8), QString("f'(1,5) = -1,4649, а по f(x) получается -2,7105"));
        const RussianAfter guard;
        Speak("en");
        QCOMPARE(Tip(Form1->Edit8), QString("f'(1,5) = -1,4649, but f(x) gives -2,7105"));
        QCOMPARE(Tip(Form1->Edit6), QString("f''(1,5) = -3,0234, but f(x) gives -2,193"));
        Speak("ru");
        QCOMPARE(Tip(Form1->Edit8), QString("f'(1,5) = -1,4649, а по f(x) получается -2,7105"));
    }

    // A g(x) without x: a warning on the iteration page only.
    void withoutX() {
        for (TEdit* field : {Form1->Edit3, Form1->Edit18})
            SetField(field, kBefore);
        QTRY_VERIFY(MarkedBefore({Form1->Edit3, Form1->Edit18}));
        Enter(Form1->Edit3, "2,5");
        Enter(Form1->Edit18, "2,5");
        QTRY_VERIFY(Tip(Form1->Edit18) != kBeforeTip);
        QCOMPARE(Mark(Form1->Edit18), QString("warning"));
        QVERIFY(Tip(Form1->Edit18).startsWith("В g(x) нет x"));
        QCOMPARE(Mark(Form1->Edit3), QString());
    }

    void derivatives_data() {
        QTest::addColumn<QStringList>("page"); // a, b, f, f', f''
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("defaults typed")
            << QStringList{"1,5", "2", "lg(x)-x*x+3", "ln(10)/x-2*x", "0-ln(10)/x*x-2"}
            << "f'(1,5) = -1,4649, а по f(x) получается -2,7105"
            << "f''(1,5) = -3,0234, а по f(x) получается -2,193";
        QTest::newRow("defaults mended")
            << QStringList{"1,5", "2", "lg(x)-x*x+3", "1/ln(10)/x-2*x", "0-1/ln(10)/x*x-2"} << ""
            << "";
        QTest::newRow("polynomial")
            << QStringList{"1,5", "2", "x^3-2*x^2+3*x-5", "3*x^2-4*x+3", "6*x-4"} << ""
            << "";
        QTest::newRow("sine") << QStringList{"0", "3", "sin(x)", "cos(x)", "0-sin(x)"} << ""
                              << "";
        QTest::newRow("logarithm") << QStringList{"0,5", "4", "ln(x)", "1/x", "0-1/x^2"} << ""
                                   << "";
        QTest::newRow("root") << QStringList{"0,25", "4", "x^(1/2)", "1/2/x^(1/2)", "0-1/4/x^(3/2)"}
                              << ""
                              << "";
        QTest::newRow("iteration default")
            << QStringList{"1", "3", "(lg(x)+3)^(1/2)", "1/2/ln(10)/x/(lg(x)+3)^(1/2)",
                           "0-(2*ln(10)*(lg(x)+3)+1)/(4*ln(10)^2*x^2*(lg(x)+3)^1,5)"}
            << ""
            << "";
        QTest::newRow("order of * and /")
            << QStringList{"1,5", "2", "x^(1/2)", "1/2*x^(0-1/2)", "0-1/4/x^(3/2)"}
            << "f'(2) = 0,70711, а по f(x) получается 0,35355"
            << "";
        // Near the pole of tg(x) the steps of the differences stay short of it.
        QTest::newRow("tangent up to 1,57")
            << QStringList{"1,5", "1,57", "tg(x)", "1/cos(x)^2", "2*tg(x)/cos(x)^2"} << ""
            << "";
        QTest::newRow("tangent up to 1,5707")
            << QStringList{"1,5", "1,5707", "tg(x)", "1/cos(x)^2", "2*tg(x)/cos(x)^2"} << ""
            << "";
        QTest::newRow("tangent wrong near the pole")
            << QStringList{"1,57", "1,57", "tg(x)", "1/cos(x)", "2/cos(x)^2"}
            << "f'(1,57) = 1255,8, а по f(x) получается 1576900"
            << "f''(1,57) = 3153900, а по f(x) получается 3960600000";
    }

    void derivatives() {
        QFETCH(QStringList, page);
        QFETCH(QString, first);
        QFETCH(QString, second);
        SetField(Form1->Edit8, kBefore);
        SetField(Form1->Edit6, kBefore);
        QTRY_VERIFY(MarkedBefore({Form1->Edit8, Form1->Edit6}));
        const QList<TEdit*> fields = {Form1->Edit11, Form1->Edit12, Form1->Edit7, Form1->Edit8,
                                      Form1->Edit6};
        for (qsizetype i = 0; i < fields.size(); ++i)
            Enter(fields[i], page[i]);
        QTRY_COMPARE(Tip(Form1->Edit8), first);
        QCOMPARE(Mark(Form1->Edit8), first.isEmpty() ? QString() : QString("warning"));
        QCOMPARE(Tip(Form1->Edit6), second);
        QCOMPARE(Mark(Form1->Edit6), second.isEmpty() ? QString() : QString("warning"));
        QCOMPARE(Mark(Form1->Edit7), QString());
    }

    // A derivative that disagrees with f blocks nothing.
    void mismatchNeverBlocks() {
        Form1->TabbedNotebook1->setCurrentIndex(1);
        QTRY_COMPARE(Mark(Form1->Edit8), QString("warning"));
        QVERIFY(SolveIn(MetodKas, [] {}));
    }

    // The checks evaluate in tables of their own.
    void programTableUntouched() {
        for (int i = 0; i <= MaxCells; ++i)
            Cells[i] = {TCellKind(i % 14), i * 0.75};
        Position = 23;
        const TCellTable before = Cells;
        Enter(Form1->Edit8, "1/ln(10)/x-2*x+");
        QTRY_COMPARE(Mark(Form1->Edit8), QString("refusal"));
        Enter(Form1->Edit8, "1/ln(10)/x-2*x");
        QTRY_COMPARE(Mark(Form1->Edit8), QString());
        QCOMPARE(Position, 23);
        for (int i = 0; i <= MaxCells; ++i) {
            QCOMPARE(Cells[i].Kind, before[i].Kind);
            QVERIFY(std::memcmp(&Cells[i].Value, &before[i].Value, sizeof(double)) == 0);
        }
    }

    // The standard solves show and keep exactly the same with the checks on as
    // with them off. With no pause the checks run inside every solve.
    void identicalSolves() {
        const int pause = SetTextCheckPause(0);
        SetTextChecksEnabled(false);
        const QStringList off = Transcript(StandardSolves());
        SetTextChecksEnabled(true);
        EventCounter tips(Form1->Edit8, QEvent::ToolTipChange);
        const QStringList on = Transcript(StandardSolves());
        SetTextCheckPause(pause);
        QVERIFY(tips.Count > 0);
        QCOMPARE(on, off);
    }
};

QTEST_MAIN(TestFieldChecks)
#include "tst_fieldchecks.moc"
