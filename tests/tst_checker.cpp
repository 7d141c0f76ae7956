// The check of a solution written by hand, without a window: for each method
// a solution with one slip of each kind, the slip carried (the next line is
// judged from the student's own wrong line), a fully right one, the end too
// early and too late; the lines that cannot be read; a thousand lines. A check
// never shows a box and leaves the program's own cell table as it was.

#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "marking/Judges.h"
#include "texts/Words.h"

#include <QRegularExpression>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

enum class TMethod { Chord, Tangent, Bisection, Iteration, Secant, Combined };

const QString ChordF = "x^3-2*x^2+3*x-5";
const QString BisectionF = "x*x-0,6";
const QString IterationG = "(lg(x)+3)^(1/2)";

// The problem: f, f', f'', a (x(0) for the secants), b (x(1)), e as typed on
// the method's page.
std::unique_ptr<TJudge> JudgeFor(TMethod method, const QStringList& p) {
    const TProblem problem =
        MakeProblem(p[0].toStdString(), p[1].toStdString(), p[2].toStdString(), p[3].toStdString(),
                    p[4].toStdString(), p[5].toStdString());
    switch (method) {
    case TMethod::Chord:
        return ChordJudge(problem);
    case TMethod::Tangent:
        return TangentJudge(problem);
    case TMethod::Bisection:
        return BisectionJudge(problem);
    case TMethod::Iteration:
        return IterationJudge(problem);
    case TMethod::Secant:
        return SecantJudge(problem);
    case TMethod::Combined:
        break;
    }
    return CombinedJudge(problem);
}

QStringList Marks(const TCheckResult& result) {
    QStringList marks;
    for (const TLineVerdict& line : result.Lines)
        marks << QString::fromUtf8(MarkText(line.Mark));
    return marks;
}

const QString R = "верно";
const QString Rounding = "округлено иначе";
const QString Slip = "ошибка в вычислении";
const QString End = "не тот конец";
const QString Start = "не то x(0)";
const QString Point = "не та точка";
const QString Late = "остановлено поздно";
const QString Past = "не проверяется";

const QRegularExpression Cyrillic("[А-Яа-яЁё]");

// While it lives, every text the core translates comes back with its Russian
// letters as "~", its numbers' places and "|" kept: a Russian letter left in
// a result is a text that does not go through the translation.
class LatinWords {
  public:
    LatinWords() {
        SetTranslate([](const char*, const char* text) {
            return QString::fromUtf8(text).replace(Cyrillic, "~").toStdString();
        });
    }
    ~LatinWords() { SetTranslate({}); }
    LatinWords(const LatinWords&) = delete;
    LatinWords& operator=(const LatinWords&) = delete;
};

} // namespace

class TestChecker : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        boxes_ = 0;
        SetDialogHandler([this](const DialogRequest&) { ++boxes_; });
        std::memcpy(&cells_, &Cells, sizeof cells_);
        position_ = Position;
    }

    void cleanup() {
        QCOMPARE(boxes_, 0);
        QVERIFY(std::memcmp(&cells_, &Cells, sizeof cells_) == 0);
        QCOMPARE(Position, position_);
    }

    void judged_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QStringList>("problem");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<bool>("endingRight");
        QTest::addColumn<int>("slips");
        // Pieces the reasons must hold: the numbers put in, the right value.
        QTest::addColumn<QStringList>("pieces");

        const QStringList chord{ChordF, "", "", "1,5", "2", "0,001"};
        QTest::newRow("chord: right") << 0 << chord << "1,8095\n1,8406\n1,8434\n1,8437"
                                      << QStringList{R, R, R, R} << true << 0
                                      << QStringList{"Конец решения верно: |x(4) − x(3)| = "
                                                     "1,8434  —  1,8437 = 0,0003   <  €"};
        QTest::newRow("chord: rounded otherwise")
            << 0 << chord << "1.8095\n1,84\n1,8434\n1,8437" << QStringList{R, Rounding, R, R}
            << true << 1
            << QStringList{"до 4 знаков после запятой: 1,8406 (без округления 1,840625784",
                           "у вас 1,84"};
        // 1,86 has f above 0: b takes it, and x(3) on [1,8095; 1,86] is 1,8433.
        QTest::newRow("chord: a slip, carried")
            << 0 << chord << "1,8095\n1,8600\n1,8433" << QStringList{R, Slip, R} << false << 2
            << QStringList{"x(2) = (a·f(b) − b·f(a)) / (f(b) − f(a)) = (1,8095 * 1  —  2 * "
                           "-0,1953) / (1  —  -0,1953) = 2,2001 / 1,1953 = 1,8406 на [1,8095 ; "
                           "2], у вас 1,8600",
                           "Остановлено рано: |x(3) − x(2)| = 1,86  —  1,8433 = 0,0167   >  €"};
        // x(1) has f below 0, as f(a): a takes it. Kept [1,5; 1,8095] gives
        // 1,8518, where f is above 0 at neither end: no end moves, x(3) is the same.
        QTest::newRow("chord: the wrong end, carried")
            << 0 << chord << "1,8095\n1,8518\n1,8518" << QStringList{R, End, R} << true << 1
            << QStringList{"после x(1) f(x(1)) = f(1,8095) = -0,1953 < 0, f(a) = f(1,5) = "
                           "-1,625 < 0: знаки одинаковы, x(1) заменяет a — [1,8095 ; 2]; у "
                           "вас [1,5 ; 1,8095]"};
        QTest::newRow("chord: too early")
            << 0 << chord << "1,8095\n1,8406\n1,8434" << QStringList{R, R, R} << false << 1
            << QStringList{"Остановлено рано: |x(3) − x(2)| = "
                           "1,8406  —  1,8434 = 0,0028   >  €"};
        QTest::newRow("chord: one step only") << 0 << chord << "1,8095" << QStringList{R} << false
                                              << 1 << QStringList{"проверки конца ещё нет"};
        QTest::newRow("chord: too late")
            << 0 << chord << "1,8095\n1,8406\n1,8434\n1,8437\n1,8437\n1,8437"
            << QStringList{R, R, R, R, Late, Past} << false << 1
            << QStringList{"x(5) = 1,8437 — остановлено поздно: решение закончилось на шаге 4",
                           "Остановлено поздно: решение заканчивается на шаге 4"};

        const QStringList tangent{"x*x-2", "2*x", "2", "1", "2", "0,01"};
        QTest::newRow("tangent: right") << 1 << tangent << "2\n1,5\n1,417\n1,414"
                                        << QStringList{R, R, R, R} << true << 0 << QStringList{};
        // From the wrong x(0) = 1 the first step gives 1,5 all the same.
        QTest::newRow("tangent: the wrong x(0), carried")
            << 1 << tangent << "1\n1,5\n1,417\n1,414" << QStringList{Start, R, R, R} << true << 1
            << QStringList{"взят конец a, а нужен b: f(1) * f''(1) = -1  *  2 = -2   < 0; "
                           "f(2) * f''(2) = 2  *  2 = 4   > 0: на конце a произведение меньше "
                           "0 — начинают с b, x(0) = 2"};
        QTest::newRow("tangent: x(0) not an end")
            << 1 << tangent << "1,7\n1,5\n1,417\n1,414" << QStringList{Start, Slip, R, R} << true
            << 2 << QStringList{"x(0) — один из концов"};
        QTest::newRow("tangent: rounded otherwise")
            << 1 << tangent << "2\n1,5\n1,42\n1,414" << QStringList{R, R, Rounding, R} << true << 1
            << QStringList{"до 3 знаков после запятой: 1,417"};
        // From 1,6: 1,6 − 0,56 / 3,2 = 1,425; from 1,425: 1,414, still 0,011 away.
        QTest::newRow("tangent: a slip, carried")
            << 1 << tangent << "2\n1,6\n1,425\n1,414\n1,414" << QStringList{R, Slip, R, R, R}
            << true << 1
            << QStringList{"x(1) = x(0) − f(x(0)) / f'(x(0)) = 2 − 2 / 4 = 1,5, у вас 1,6",
                           "Конец решения верно: |x(4) − x(3)| = 1,414  —  1,414 = 0   <  €"};
        QTest::newRow("tangent: too early")
            << 1 << tangent << "2\n1,5\n1,417" << QStringList{R, R, R} << false << 1
            << QStringList{"Остановлено рано: |x(2) − x(1)| = "
                           "1,417  —  1,5 = 0,083   >  €"};
        QTest::newRow("tangent: too late")
            << 1 << tangent << "2\n1,5\n1,417\n1,414\n1,414" << QStringList{R, R, R, R, Late}
            << false << 1 << QStringList{"шаге 3"};

        const QStringList bisection{BisectionF, "", "", "0", "1", "0,001"};
        const QString right = "0 1 0,5\n0,5 1 0,75\n0,75 1 0,875\n0,75 0,875 0,8125\n"
                              "0,75 0,8125 0,7813\n0,75 0,7813 0,7656\n0,7656 0,7813 0,7734\n"
                              "0,7734 0,7813 0,7773\n0,7734 0,7773 0,7753\n"
                              "0,7734\t0,7753\t0,7743";
        QTest::newRow("bisection: right")
            << 2 << bisection << right << QStringList(10, R) << true << 0
            << QStringList{"Конец решения верно: |a − b| = 0,7734  —  0,7753 = 0,0019   <  2*€"};
        // 0,76565 is a little below the half as a double: the program shows 0,7656.
        QTest::newRow("bisection: the half rounded up by hand")
            << 2 << bisection
            << "0 1 0,5\n0,5 1 0,75\n0,75 1 0,875\n0,75 0,875 0,8125\n0,75 0,8125 0,7813\n"
               "0,75 0,7813 0,7657"
            << QStringList{R, R, R, R, R, Rounding} << false << 2
            << QStringList{"до 4 знаков после запятой: 0,7656 (без округления 0,76565), у вас "
                           "0,7657"};
        // c replaced b: [0,5; 0,75]; from there f(0,625) is below 0 as f(0,5).
        QTest::newRow("bisection: the wrong end, carried")
            << 2 << bisection << "0 1 0,5\n0,5 1 0,75\n0,5 0,75 0,625\n0,625 0,75 0,6875"
            << QStringList{R, R, End, R} << false << 2
            << QStringList{"после шага 2 f(a) = f(0,5) = -0,35 < 0, f(c) = f(0,75) = -0,0375 "
                           "< 0: знаки одинаковы, c заменяет a — [0,75 ; 1]"};
        QTest::newRow("bisection: a slip in c, carried")
            << 2 << bisection << "0 1 0,5\n0,5 1 0,65\n0,65 1 0,825" << QStringList{R, Slip, R}
            << false << 2 << QStringList{"c = (a + b) / 2 = (0,5  +  1) / 2 = 0,75, у вас 0,65"};
        QTest::newRow("bisection: a slip in the ends")
            << 2 << bisection << "0 1 0,5\n0,4 1 0,7" << QStringList{R, Slip} << false << 2
            << QStringList{"у вас [0,4 ; 1]"};
        QTest::newRow("bisection: rounded otherwise, carried")
            << 2 << bisection
            << "0 1 0,5\n0,5 1 0,75\n0,75 1 0,875\n0,75 0,875 0,8125\n0,75 0,8125 0,781\n"
               "0,75 0,781 0,7655"
            << QStringList{R, R, R, R, Rounding, R} << false << 2
            << QStringList{"до 4 знаков после запятой: 0,7813 (без округления 0,78125), у вас "
                           "0,781"};

        const QStringList iteration{IterationG, "", "", "2", "", "0,001"};
        QTest::newRow("iteration: right")
            << 3 << iteration << "1,8169\n1,8054\n1,8046" << QStringList{R, R, R} << true << 0
            << QStringList{"Итог: всё верно, шагов — 3."};
        QTest::newRow("iteration: rounded otherwise")
            << 3 << iteration << "1,817\n1,8054\n1,8046" << QStringList{Rounding, R, R} << true << 1
            << QStringList{"до 4 знаков после запятой: 1,8169"};
        QTest::newRow("iteration: a slip, carried")
            << 3 << iteration << "1,9\n1,8107\n1,805\n1,8046" << QStringList{Slip, R, R, R} << true
            << 1 << QStringList{"x(1) = g(x(0)) = (lg( 2 )+3)^(1/2) = 1,8169, у вас 1,9"};
        QTest::newRow("iteration: too late")
            << 3 << iteration << "1,8169\n1,8054\n1,8046\n1,8045" << QStringList{R, R, R, Late}
            << false << 1 << QStringList{"шаге 3"};

        // Each x(n) from the student's own x(n−2) and x(n−1); the first from
        // the problem's x(0) = 1,5 and x(1) = 2.
        const QStringList secant{ChordF, "", "", "1,5", "2", "0,001"};
        QTest::newRow("secant: right")
            << 4 << secant << "1,8095\n1,8406\n1,844\n1,844" << QStringList{R, R, R, R} << true << 0
            << QStringList{"x(2) = 1,8095 — верно",
                           "Конец решения верно: |x(5) − x(4)| = 1,844  —  1,844 = 0   <  €"};
        QTest::newRow("secant: the second problem right")
            << 4 << QStringList{"x*x-2", "", "", "1", "2", "0,01"} << "1,333\n1,4\n1,416\n1,416"
            << QStringList{R, R, R, R} << true << 0 << QStringList{};
        // x(4) from the student's 1,84 is 1,844 all the same.
        QTest::newRow("secant: rounded otherwise, carried")
            << 4 << secant << "1,8095\n1,84\n1,844\n1,844" << QStringList{R, Rounding, R, R} << true
            << 1
            << QStringList{"до 4 знаков после запятой: 1,8406 (без округления 1,840621894",
                           "у вас 1,84"};
        // From 1,8095 and 1,86: 1,86 − 0,0048 / 0,291 = 1,8435.
        QTest::newRow("secant: a slip, carried")
            << 4 << secant << "1,8095\n1,86\n1,8435\n1,8435" << QStringList{R, Slip, R, R} << true
            << 1
            << QStringList{"x(3) = x(2) − f(x(2))·(x(2) − x(1)) / (f(x(2)) − f(x(1))) = 1,8095 − "
                           "-0,1953 * (1,8095  —  2) / (-0,1953  —  1) = 1,8095 − 0,0372 / "
                           "-1,1953 = 1,8406, у вас 1,86"};
        // 1,8518 is the chord on [1,5; 1,8095]: x(0) kept in place of x(1).
        // From x(2) and x(3) = 1,8518 the next is 1,8436.
        QTest::newRow("secant: an older point kept, carried")
            << 4 << secant << "1,8095\n1,8518\n1,8436\n1,8436" << QStringList{R, Point, R, R}
            << true << 1
            << QStringList{"x(3) строится по двум последним точкам x(1) = 2 и x(2) = 1,8095; у "
                           "вас вместо x(1) оставлена x(0) = 1,5"};
        QTest::newRow("secant: too early")
            << 4 << secant << "1,8095\n1,8406" << QStringList{R, R} << false << 1
            << QStringList{"Остановлено рано: |x(3) − x(2)| = 1,8406  —  1,8095 = 0,0311   >  €"};
        QTest::newRow("secant: too late")
            << 4 << secant << "1,8095\n1,8406\n1,844\n1,844\n1,844" << QStringList{R, R, R, R, Late}
            << false << 1
            << QStringList{"x(6) = 1,844 — остановлено поздно: решение закончилось на шаге 5"};

        // a, b from the student's a, b before. f·f'' > 0 at b: the tangent
        // from b, the chord from a.
        const QStringList combined{ChordF, "3*x^2-4*x+3", "6*x-4", "1,5", "2", "0,001"};
        // f·f'' > 0 at a: the tangent from a, the chord from b.
        const QStringList fromA{"x*x-2", "2*x", "2", "-2", "-1", "0,01"};
        QTest::newRow("combined: right")
            << 5 << combined << "1,8095 1,8571\n1,8433\t1,8438" << QStringList{R, R} << true << 0
            << QStringList{"шаг 2: a = 1,8433; b = 1,8438 — верно",
                           "Конец решения верно: |a − b| = 1,8433  —  1,8438 = 0,0005   <  2*€"};
        QTest::newRow("combined: the tangent from a, right")
            << 5 << fromA << "-1,5 -1,333\n-1,417 -1,412" << QStringList{R, R} << true << 0
            << QStringList{};
        QTest::newRow("combined: rounded otherwise, carried")
            << 5 << combined << "1,8095 1,857\n1,8433 1,8438" << QStringList{Rounding, R} << true
            << 1
            << QStringList{"b: до 4 знаков после запятой: 1,8571 (без округления 1,857142857",
                           "у вас 1,857"};
        // From b = 1,8671: 1,8671 − 0,138 / 5,9898 = 1,8441; the chord 1,8434.
        QTest::newRow("combined: a slip at the tangent's end, carried")
            << 5 << combined << "1,8095 1,8671\n1,8434 1,8441" << QStringList{Slip, R} << true << 1
            << QStringList{"b = b − f(b) / f'(b) = 2 − 1 / 7 = 1,8571 на [1,5 ; 2], у вас 1,8671"};
        // From a = -1,5, b = -1,35 the chord gives b = -1,412.
        QTest::newRow("combined: a slip at the chord's end, carried")
            << 5 << fromA << "-1,5 -1,35\n-1,417 -1,412" << QStringList{Slip, R} << true << 1
            << QStringList{"b = (a·f(b) − b·f(a)) / (f(b) − f(a)) = (-2 * -1  —  -1 * 2) / (-1  "
                           "—  2) = 4 / -3 = -1,333 на [-2 ; -1], у вас -1,35"};
        // The tangent from b gives b = -1,5, the chord a = -1,333; from there
        // f·f'' > 0 at b: the tangent from b gives -1,417, the chord -1,412.
        QTest::newRow("combined: the tangent from the wrong end, carried")
            << 5 << fromA << "-1,333 -1,5\n-1,412 -1,417" << QStringList{End, R} << true << 1
            << QStringList{"касательная проведена из b, а нужна из a: f(-2) * f''(-2) = 2  *  2 = "
                           "4   > 0; f(-1) * f''(-1) = -1  *  2 = -2   < 0: f·f'' > 0 на конце a "
                           "— касательная из a, хорда из b — [-1,5 ; -1,333], у вас [-1,333 ; "
                           "-1,5]"};
        QTest::newRow("combined: too early")
            << 5 << combined << "1,8095 1,8571" << QStringList{R} << false << 1
            << QStringList{"Остановлено рано: |a − b| = 1,8095  —  1,8571 = 0,0476   >  2*€"};
        QTest::newRow("combined: too late")
            << 5 << combined << "1,8095 1,8571\n1,8433 1,8438\n1,8436 1,8437"
            << QStringList{R, R, Late} << false << 1
            << QStringList{"шаг 3: a = 1,8436; b = 1,8437 — остановлено поздно: решение "
                           "закончилось на шаге 2"};
    }

    // Each line right or its first slip with the reason; one slip counts once.
    void judged() {
        QFETCH(int, method);
        QFETCH(QStringList, problem);
        QFETCH(QString, lines);
        QFETCH(QStringList, marks);
        QFETCH(bool, endingRight);
        QFETCH(int, slips);
        QFETCH(QStringList, pieces);
        const std::unique_ptr<TJudge> judge = JudgeFor(TMethod(method), problem);
        const TCheckResult result = CheckSolution(*judge, lines.toStdString());
        const QString text = QString::fromStdString(ResultText(result));
        QVERIFY2(result.Error.empty(), qPrintable(text));
        QCOMPARE(Marks(result), marks);
        QCOMPARE(result.EndingRight, endingRight);
        QCOMPARE(result.Slips, slips);
        for (const QString& piece : pieces)
            QVERIFY2(text.contains(piece), qPrintable(text));
    }

    void unreadable_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("error");
        QTest::newRow("a letter") << 0 << "1,8095\n1,8x"
                                  << "Строка 2, знак 4 «x»: здесь ожидается число.";
        QTest::newRow("a Cyrillic letter after a tab")
            << 3 << "\t1,5 х"
            << "Строка 1, знак 6 «х»: здесь ожидается число.";
        QTest::newRow("two separators") << 3 << "1,2.3"
                                        << "Строка 1, знак 4 «.»: здесь ожидается число.";
        QTest::newRow("an exponent without digits")
            << 3 << "\n\n  2,5e"
            << "Строка 3, знак 6: число «2,5e» не закончено.";
        QTest::newRow("a sign alone") << 3 << "1\n-"
                                      << "Строка 2, знак 1: число «-» не закончено.";
        QTest::newRow("too large") << 3 << "1e999"
                                   << "Строка 1, знак 1: число «1e999» слишком велико.";
        QTest::newRow("two numbers for one")
            << 0 << "1,8095 1,8406"
            << "Строка 1: нужно одно число (x(n)), а в ней 2 числа.";
        QTest::newRow("two numbers for three")
            << 2 << "0 1 0,5\n0,5 1"
            << "Строка 2: нужно 3 числа (a, b, c), а в ней 2 числа.";
        QTest::newRow("one number for two") << 5 << "1,8 1,9\n1,8"
                                            << "Строка 2: нужно 2 числа (a, b), а в ней 1 число.";
        QTest::newRow("empty")
            << 1 << " \n\t\n"
            << "Список пуст: впишите свои числа, по одному шагу в строке (x(n)).";
        QTest::newRow("nothing") << 2 << ""
                                 << "Список пуст: впишите свои числа, по одному шагу в строке (a, "
                                    "b, c).";
    }

    void translated_data() { judged_data(); }

    // Every verdict, reason, ending and count is said in the translation's
    // words; the numbers and the marks stay as they are.
    void translated() {
        QFETCH(int, method);
        QFETCH(QStringList, problem);
        QFETCH(QString, lines);
        QFETCH(QStringList, marks);
        const LatinWords latin;
        const std::unique_ptr<TJudge> judge = JudgeFor(TMethod(method), problem);
        const TCheckResult result = CheckSolution(*judge, lines.toStdString());
        const QString text = QString::fromStdString(ResultText(result));
        QVERIFY2(!text.contains(Cyrillic), qPrintable(text));
        QCOMPARE(Marks(result), marks);
        QCOMPARE(text.count('\n'), marks.size() + 2);
    }

    // A line that is not numbers is named with its character; nothing is judged.
    void unreadable() {
        QFETCH(int, method);
        QFETCH(QString, lines);
        QFETCH(QString, error);
        const std::unique_ptr<TJudge> judge =
            JudgeFor(TMethod(method), {ChordF, "2*x", "2", "0", "1", "0,001"});
        const TCheckResult result = CheckSolution(*judge, lines.toStdString());
        QCOMPARE(QString::fromStdString(result.Error), error);
        QVERIFY(result.Lines.empty());
        QCOMPARE(QString::fromStdString(ResultText(result)), error + "\n");
    }

    void unreadableTranslated_data() { unreadable_data(); }

    // The reasons a text cannot be read, in the translation's words; only the
    // student's own characters stay as written.
    void unreadableTranslated() {
        QFETCH(int, method);
        QFETCH(QString, lines);
        const LatinWords latin;
        const std::unique_ptr<TJudge> judge =
            JudgeFor(TMethod(method), {ChordF, "2*x", "2", "0", "1", "0,001"});
        const QString error =
            QString::fromStdString(CheckSolution(*judge, lines.toStdString()).Error);
        QVERIFY(!error.isEmpty());
        QVERIFY2(!QString(error).remove(QRegularExpression("«[^»]*»")).contains(Cyrillic),
                 qPrintable(error));
    }

    // A count takes the form its language gives it: three forms are Russian's
    // (21 takes the first), two English's (only 1 takes the first).
    void countText_data() {
        QTest::addColumn<long long>("count");
        QTest::addColumn<QString>("forms");
        QTest::addColumn<QString>("text");
        const QString ru = "%1 число|%1 числа|%1 чисел";
        const QString en = "%1 number|%1 numbers";
        QTest::newRow("ru 1") << 1LL << ru << "1 число";
        QTest::newRow("ru 3") << 3LL << ru << "3 числа";
        QTest::newRow("ru 5") << 5LL << ru << "5 чисел";
        QTest::newRow("ru 11") << 11LL << ru << "11 чисел";
        QTest::newRow("ru 12") << 12LL << ru << "12 чисел";
        QTest::newRow("ru 21") << 21LL << ru << "21 число";
        QTest::newRow("ru 104") << 104LL << ru << "104 числа";
        QTest::newRow("ru 0") << 0LL << ru << "0 чисел";
        QTest::newRow("en 1") << 1LL << en << "1 number";
        QTest::newRow("en 21") << 21LL << en << "21 numbers";
        QTest::newRow("en 0") << 0LL << en << "0 numbers";
        QTest::newRow("one form") << 7LL << "%1 x"
                                  << "7 x";
    }

    void countText() {
        QFETCH(long long, count);
        QFETCH(QString, forms);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(CountText(count, forms.toStdString())), text);
    }

    void written_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("shown");
        QTest::newRow("point") << "1.25" << 1.25 << 2 << "1,25";
        QTest::newRow("comma, blanks, CR") << "  1,250 \r" << 1.25 << 3 << "1,250";
        QTest::newRow("the minus sign") << "\u22120,5" << -0.5 << 1 << "-0,5";
        QTest::newRow("exponent") << "2,5E-3" << 0.0025 << 4 << "2,5E-3";
        QTest::newRow("integer") << "+7" << 7.0 << 0 << "+7";
        QTest::newRow("no-break blank") << "\u00A03" << 3.0 << 0 << "3";
    }

    // Comma or point, blanks, tabs and the signs as pasted.
    void written() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(QString, shown);
        const TWrittenLines lines = ReadWrittenLines(text.toStdString(), {"x(n)"});
        QVERIFY2(lines.Error.empty(), lines.Error.c_str());
        QCOMPARE(lines.Lines.size(), std::size_t(1));
        const TWrittenNumber& number = lines.Lines[0].Numbers.at(0);
        QCOMPARE(number.Value, value);
        QCOMPARE(number.Places, places);
        QCOMPARE(QString::fromStdString(number.Text), shown);
    }

    // A step the program cannot make from the student's numbers is named; the
    // lines after it are judged from the student's own.
    void faultFromStudentNumbers() {
        const std::unique_ptr<TJudge> judge =
            JudgeFor(TMethod::Tangent, {"x*x-2", "2*x", "2", "1", "2", "0,01"});
        const TCheckResult result = CheckSolution(*judge, "2\n0\n5");
        QCOMPARE(Marks(result), (QStringList{R, Slip, "шаг не вычисляется"}));
        QVERIFY(result.Lines[2].Reason.find("Floating point division by zero") !=
                std::string::npos);
    }

    // A thousand lines are judged one by one, and a solution that never ends
    // is said to stop too early.
    void thousandLines() {
        const std::unique_ptr<TJudge> judge =
            JudgeFor(TMethod::Iteration, {"x+1", "", "", "0", "", "0,001"});
        std::string lines;
        for (int n = 1; n <= 1000; ++n)
            lines += std::to_string(n) + "\n";
        const TCheckResult result = CheckSolution(*judge, lines);
        QCOMPARE(result.Lines.size(), std::size_t(1000));
        QCOMPARE(Marks(result), QStringList(1000, R));
        QCOMPARE(result.Lines.back().Name, std::string("x(1000) = 1000"));
        QVERIFY(!result.EndingRight);
        QCOMPARE(result.Slips, 1);
    }

    // More steps than a check takes are refused with the limit.
    void tooManyLines() {
        const std::unique_ptr<TJudge> judge =
            JudgeFor(TMethod::Iteration, {"x+1", "", "", "0", "", "0,001"});
        std::string numbers;
        for (int n = 0; n <= MaxWrittenLines; ++n)
            numbers += "1\n";
        const TCheckResult result = CheckSolution(*judge, numbers);
        QCOMPARE(QString::fromStdString(result.Error),
                 QString("Шагов больше 10000: проверяются не больше 10000."));
    }

  private:
    int boxes_ = 0;
    TCellTable cells_;
    int position_ = 0;
};

QTEST_GUILESS_MAIN(TestChecker)
#include "tst_checker.moc"
