// "Сравнить методы" through the real windows: the button on the main window's
// strip, a row for each of the six methods, and each row's root and step count
// equal to what that method's own window shows for the same input; a method
// that cannot run says why; nothing the program shows or keeps changes.

#include "compareview/CompareWindow.h"
#include "main/MainWindow.h"
#include "methods/BisectionWindow.h"
#include "methods/ChordWindow.h"
#include "methods/CombinedWindow.h"
#include "methods/IterationWindow.h"
#include "methods/SecantWindow.h"
#include "methods/TangentWindow.h"
#include "request/SharedValues.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Transcript.h"

#include <QTableWidget>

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
