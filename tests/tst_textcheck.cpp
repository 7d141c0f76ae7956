// The check of a function text: the reason and place for each kind of fault,
// the messages in full for the common ones, agreement with the evaluator on
// random texts, and the program's table left alone.

#include "evaluator/Evaluator.h"
#include "faults/Dialogs.h"
#include "faults/Faults.h"
#include "tests/support/ReasonTable.h"
#include "textcheck/TextCheck.h"
#include "texts/Words.h"

#include <QtTest>

#include <cstring>
#include <random>
#include <string>

// Checks `CheckText` from several directions: single cells from `ScanCells`, the problem and place
// for each row of the shared reason table, the full wording of common messages, and that wording
// passing through the `SetTranslate` hook. It also checks that mended texts evaluate to what was
// meant, and that the iteration-page warning for a g(x) without x appears only there. `TextSource`
// feeds thousands of seeded random texts, so a refusal by `Evaluate` can be compared with a
// refusal by the check in both directions. The last test fills the program's `Cells` and
// `Position` and checks that no check changed them. These asserts fix the character counts of the
// two long texts at compile time, which the "cells" row relies on when it expects 51 cells.
static_assert(std::char_traits<char>::length(FortyNineCells) == 49);
static_assert(std::char_traits<char>::length(FiftyOneCells) == 51);

namespace {

// Random function texts from a fixed seed.
class TextSource {
  public:
    // Builds a well-formed expression of depth 2, then spoils it zero to two times. Each spoiling
    // step either inserts a random piece or erases one character at a random position.
    std::string Next() {
        std::string text = Expression(2);
        // The `!text.empty()` guard stops early if erasing has emptied the text, so `%
        // text.size()` never divides by zero.
        for (int spoil = int(random_() % 3); spoil > 0 && !text.empty(); --spoil) {
            const std::size_t at = random_() % text.size();
            if (random_() % 2)
                text.insert(at, Pick(Pieces));
            else
                text.erase(at, 1);
        }
        return text;
    }

  private:
    // `N` is deduced from the array reference, so the index `random_() % N` always stays inside
    // the list whichever table is passed.
    template <std::size_t N> const char* Pick(const char* const (&list)[N]) {
        return list[random_() % N];
    }

    std::string Operand(int depth) {
        // At depth 0 only cases 0 and 1 (a number or x) can come up, which ends the recursion.
        // Cases 2 and 3, a bracketed or function-call operand, recurse one level lower. For
        // example, `Expression(2)` may hold `sin(…)` whose argument comes from `Expression(1)`,
        // whose bracketed operands come from `Expression(0)` and are plain numbers or x.
        switch (random_() % (depth > 0 ? 4 : 2)) {
        case 0:
            return Pick(Numbers);
        case 1:
            return "x";
        case 2:
            return "(" + Expression(depth - 1) + ")";
        default:
            return std::string(Pick(Names)) + "(" + Expression(depth - 1) + ")";
        }
    }

    std::string Expression(int depth) {
        std::string text = Operand(depth);
        // Appends zero to three more operator–operand pairs, so an expression of this level has
        // one to four operands.
        for (int more = int(random_() % 4); more > 0; --more)
            text += Pick(Operators) + Operand(depth);
        return text;
    }

    // Besides plain numbers, the list holds forms with a comma at either end, so the comparison
    // with the evaluator also covers them.
    static constexpr const char* Numbers[] = {"0", "1", "2", "0,5", "10", ",5", "3,"};
    static constexpr const char* Names[] = {"sin", "cos", "tg", "lg", "ln"};
    static constexpr const char* Operators[] = {"+", "-", "*", "/", "^", " + "};
    static constexpr const char* Pieces[] = {"x", "2", ",",   ".", "-", "*",   "(",
                                             ")", " ", "sin", "l", "y", "1,2", "()"};
    // The fixed seed makes every run produce the same sequence of texts, so a failing text comes
    // up again on rerun.
    std::mt19937 random_{20240917};
};

} // namespace

class TestTextCheck : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Any dialog during a check fails the current test: every fault must be reported through
        // the verdict alone.
        SetDialogHandler([](const DialogRequest& r) {
            QFAIL(qPrintable("a check showed a dialog: " + QString::fromStdString(r.Text)));
        });
    }

    // The scan's cells with the characters each takes: a number run, a name.
    void scannedCells() {
        // The expected cells show that the space produces no cell and that x is scanned with the
        // same kind as a number.
        const std::vector<TScannedCell> cells = ScanCells("12,5 *sin(x)");
        const std::vector<std::pair<TCellKind, std::string>> expected = {
            {ckNumber, "12,5"}, {ckMul, "*"},    {ckSin, "sin"},
            {ckOpen, "("},      {ckNumber, "x"}, {ckClose, ")"}};
        QCOMPARE(cells.size(), expected.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            QCOMPARE(cells[i].Kind, expected[i].first);
            // `From` and `Length` index into the original text, so the substring gives back
            // exactly the characters of each cell.
            QCOMPARE(std::string("12,5 *sin(x)").substr(cells[i].From, cells[i].Length),
                     expected[i].second);
        }
        // Capital letters, the unfinished name "si" and a lone point all yield no cell at all.
        QVERIFY(ScanCells("SIN si .").empty());
    }

    void reasons_data() { AddReasonRows(); }

    void reasons() {
        QFETCH(QString, text);
        QFETCH(TTextProblem, problem);
        QFETCH(int, place);
        QFETCH(QString, says);
        const TTextVerdict verdict = CheckText(text.toStdString());
        const QString message = QString::fromStdString(verdict.Message);
        QCOMPARE(verdict.Problem, problem);
        QCOMPARE(verdict.Place, place);
        // Only a fragment of the message is required here; the full wording is checked in
        // `messages`.
        QVERIFY2(message.contains(says), qPrintable(message));
        // A message is present exactly when the verdict is not sound, so a sound text must come
        // with an empty message.
        QCOMPARE(message.isEmpty(), verdict.Sound());
        // Rows with place 0 have no position to show; for the others the 1-based position must
        // appear in the message text.
        if (place > 0)
            QVERIFY2(message.contains(QStringLiteral("(позиция %1)").arg(place)),
                     qPrintable(message));
    }

    // The whole message for the faults a student meets first.
    void messages_data() {
        // Unlike `reasons`, these rows compare the entire message, punctuation included.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("two numbers")
            << "2 3"
            << "Два числа подряд без знака действия: «2 3» (позиция 1). Поставь знак между "
               "ними, например «2*3».";
        QTest::newRow("point")
            << "0.5*x"
            << "Точку в числе программа не читает: «0.5» (позиция 1) — это два числа, 0 и 5. "
               "Дробную часть пиши через запятую: «0,5».";
        QTest::newRow("name") << "sin x"
                              << "Функция «sin» без скобок (позиция 1): её аргумент пишется в "
                                 "скобках, например «sin(x)».";
        QTest::newRow("open") << "(2+3"
                              << "Скобка «(» (позиция 1) не закрыта: не хватает «)».";
        QTest::newRow("close") << "2+3)"
                               << "Лишняя скобка «)» (позиция 4): перед ней нет парной «(».";
        QTest::newRow("minus in front")
            << "-x+1"
            << "Знак «-» в начале без числа слева (позиция 1). Минуса перед числом в программе "
               "нет: пиши «0-x» вместо «-x».";
        QTest::newRow("two operators")
            << "x* -2"
            << "Два знака подряд: «* -» (позиция 2) — после «*» нужно число. Минуса перед "
               "числом в программе нет: пиши «(0-x)» вместо «-x».";
        QTest::newRow("end") << "x^2+"
                             << "Знак «+» в конце без числа справа (позиция 4).";
        QTest::newRow("commas") << "x+1,2,3"
                                << "Не число: «1,2,3» (позиция 3) — в числе может быть только "
                                   "одна запятая.";
        // The text is 51 cells long and the limit is 49, so the message names position 50, where
        // the excess begins.
        QTest::newRow("cells")
            << FiftyOneCells
            << "Выражение слишком длинное: в нём 51 клетка, а программа вмещает 49 (каждое "
               "число, x, знак, скобка и имя функции — одна клетка). Лишнее начинается с «+» "
               "(позиция 50). Упрости выражение.";
        // Skipped characters: named, with only the fixes that keep the meaning.
        QTest::newRow("typographic minus")
            << "x\u22121"
            << "Знак «\u2212» (позиция 2) — типографский минус: программа его не понимает и "
               "пропускает. Пиши вместо него «-». Исправленное выражение: «x-1».";
        QTest::newRow("exp")
            << "exp(x)"
            << "Функции «exp» (позиция 1) в программе нет: из этого слова программа читает "
               "только «x», а остальные буквы пропускает. Она знает функции sin, cos, tg, lg, "
               "ln. Подробнее — в справке (F1), раздел «Как записывать функцию».";
        QTest::newRow("exponent letter")
            << "1E3*x"
            << "«E» (позиция 2) программа не понимает и пропускает: записи числа с порядком, "
               "как 1E3, в ней нет. Пиши степень десяти: «1*10^3». Исправленное выражение: "
               "«1*10^3*x».";
        QTest::newRow("capitals")
            << "SIN(X)"
            << "«X» (позиция 5) программа не понимает и пропускает: x и имена функций пишутся "
               "строчными буквами. Пиши «x». Исправленное выражение: «sin(x)».";
        // The check also evaluates the text over a range of x; when every x fails, the text is
        // still accepted but with this warning.
        QTest::newRow("no value")
            << "1/(x-x)"
            << "При всех проверенных x (от -1000 до 1000) вычисление прерывается ошибкой "
               "«Floating point division by zero»: похоже, у выражения нет значения ни при "
               "каком x. Программа его примет, но решение остановится на этой ошибке.";
    }

    void messages() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(QString::fromStdString(CheckText(text.toStdString()).Message), message);
    }

    // Every word of a message comes through the translation: with a stand-in
    // that writes each Russian letter as "r", no Russian letter is left but the
    // user's own; without it the Russian message is back as it was.
    void translated_data() { messages_data(); }

    // The hook maps each Russian letter to "r" and records the context of every request.
    void translated() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const QRegularExpression russian("[А-Яа-яЁё]");
        QStringList contexts;
        SetTranslate([&](const char* context, const char* source) {
            contexts << context;
            return QString::fromUtf8(source).replace(russian, "r").toStdString();
        });
        const QString stood = QString::fromStdString(CheckText(text.toStdString()).Message);
        // The hook is removed before any assertion, because a failing `QVERIFY` returns at once
        // and would otherwise leave it in place for later rows.
        SetTranslate({});
        QString others = stood;
        // Every occurrence of each input character is removed from the whole message. This lets
        // the user's own text, quoted inside the message, keep its letters.
        for (const QChar own : text)
            others.remove(own);
        QVERIFY2(!others.contains(russian), qPrintable(stood));
        QVERIFY(!contexts.isEmpty());
        // `filter` keeps the contexts containing "Checks"; equal sizes mean every request used
        // such a context.
        QCOMPARE(contexts.filter("Checks").size(), contexts.size());
        // After the hook is cleared, the original Russian message must return unchanged for the
        // same text.
        QCOMPARE(QString::fromStdString(CheckText(text.toStdString()).Message), message);
    }

    // A mended text offered for skipped characters has the value of what was
    // meant at every x; where no fix keeps the meaning, none is offered, nor
    // a sign put in between cells that a skipped name or letter left behind.
    void mendedKeepsMeaning_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meant"); // empty: no mended text may be offered
        QTest::newRow("typographic minus") << "x\u22121"
                                           << "x-1";
        QTest::newRow("dash") << "x^2\u20132"
                              << "x^2-2";
        QTest::newRow("times sign") << "3\u00D7x"
                                    << "3*x";
        QTest::newRow("division sign") << "1\u00F7x"
                                       << "1/x";
        QTest::newRow("superscript") << "x\u00B3-2*x"
                                     << "x^3-2*x";
        QTest::newRow("capitals") << "SIN(X)"
                                  << "sin(x)";
        QTest::newRow("capital names") << "LN(X)+TG(x)"
                                       << "ln(x)+tg(x)";
        QTest::newRow("Russian x") << "\u0445*2+1"
                                   << "x*2+1";
        QTest::newRow("exponent") << "1E3*x"
                                  << "1000*x";
        QTest::newRow("negative exponent") << "x-2,5e-3"
                                           << "x-0,0025";
        QTest::newRow("exponent beside a power") << "x^1E1"
                                                 << "x^10";
        QTest::newRow("exp") << "exp(x)"
                             << "";
        QTest::newRow("cotangent") << "ctg(x)"
                                   << "";
        QTest::newRow("two superscripts") << "x\u00B2\u00B3"
                                          << "";
        QTest::newRow("constant e") << "e^x"
                                    << "";
        QTest::newRow("unknown letter") << "2*y+x"
                                        << "";
    }

    void mendedKeepsMeaning() {
        QFETCH(QString, text);
        QFETCH(QString, meant);
        const QString message = QString::fromStdString(CheckText(text.toStdString()).Message);
        // The mended text is read from just after this lead up to the next closing quote.
        const QString lead = "Исправленное выражение: «";
        const qsizetype at = message.indexOf(lead);
        QVERIFY2(!message.isEmpty(), qPrintable(text));
        // A quoted product such as «2*x» may appear only in rows with a meant text. Where no fix
        // keeps the meaning, the check must not insert a `*` between cells left behind by a
        // skipped name or letter.
        QVERIFY2(!message.contains(QRegularExpression("«[^»]*[x0-9)][*][x0-9(][^»]*»")) ||
                     !meant.isEmpty(),
                 qPrintable(message));
        if (meant.isEmpty()) {
            QVERIFY2(at < 0, qPrintable(message));
            return;
        }
        QVERIFY2(at >= 0, qPrintable(message));
        const qsizetype from = at + lead.size();
        const std::string mended =
            message.mid(from, message.indexOf("»", from) - from).toStdString();
        // The offered fix must itself pass the check, or the user would be sent from one fault to
        // another.
        QVERIFY2(CheckText(mended).Sound(), mended.c_str());
        TEvaluatorTable table;
        // The tolerance is relative, 1e-12 of the expected value. At x = 0.5, for example,
        // "x^3-2*x" gives -0.875, so the mended value may differ by at most about 8.75e-13. Both
        // results are dereferenced without a check, so each meant text must evaluate at these
        // three points.
        for (const double x : {0.5, 1.5, 2.5}) {
            const double expected = *Evaluate(table, meant.toStdString(), x);
            QVERIFY2(qAbs(*Evaluate(table, mended, x) - expected) <= 1e-12 * qAbs(expected),
                     mended.c_str());
        }
    }

    // On the iteration page a g(x) without x is worth a warning, and only there.
    void withoutX() {
        // The second argument asks for the iteration-page check. Here a text without x gets the
        // `NoVariable` problem, but only as a warning, not a refusal.
        const TTextVerdict g = CheckText("2", true);
        QCOMPARE(g.Problem, TTextProblem::NoVariable);
        QVERIFY(!g.Refused());
        QVERIFY(QString::fromStdString(g.Message).startsWith("В g(x) нет x"));
        QVERIFY(CheckText("2").Sound());
        QVERIFY(CheckText("(lg(x)+3)^(1/2)", true).Sound());
        // A refusal comes before the warning.
        QCOMPARE(CheckText("2 3", true).Problem, TTextProblem::AdjacentOperands);
    }

    // Random texts, well formed and then often spoilt by a piece put in or a
    // character taken out: whatever the evaluator refuses (a box, or a number
    // that is not one), the check refuses too; whatever the check lets pass,
    // the evaluator reduces wherever no fault stops it.
    void agreesWithEvaluator() {
        TextSource source;
        TEvaluatorTable table;
        int refused = 0;
        const int texts = 20000;
        for (int n = 0; n < texts; ++n) {
            const std::string text = source.Next();
            const TTextVerdict verdict = CheckText(text);
            refused += verdict.Refused();
            for (const double x : {1.5, -0.5, 3.0}) {
                // An `EFault` other than a conversion error leaves `reduced` true: the evaluator
                // got as far as computing, so the form of the text was accepted. A conversion
                // error or an empty result counts as refusing the text.
                bool reduced = true;
                try {
                    reduced = Evaluate(table, text, x).has_value();
                } catch (const EConvertError&) {
                    reduced = false;
                } catch (const EFault&) {
                }
                // Each direction is checked on its own: an evaluator refusal requires a check
                // refusal, and a text the check passes must reduce.
                if (!reduced)
                    QVERIFY2(verdict.Refused(), text.c_str());
                if (!verdict.Refused())
                    QVERIFY2(reduced, text.c_str());
            }
        }
        // Both kinds of text came up often.
        QVERIFY(refused > texts / 5 && refused < texts * 4 / 5);
    }

    // A check works in a table of its own.
    void programTableUntouched() {
        // Fills every slot from 0 to `MaxCells` inclusive with a recognisable pattern: kinds
        // cycling through 14 values and values i·0.5.
        for (int i = 0; i <= MaxCells; ++i)
            Cells[i] = {TCellKind(i % 14), i * 0.5};
        Position = 17;
        const TCellTable before = Cells;
        for (const TReasonCase& c : ReasonCases)
            CheckText(c.Text, true);
        QCOMPARE(Position, 17);
        for (int i = 0; i <= MaxCells; ++i) {
            QCOMPARE(Cells[i].Kind, before[i].Kind);
            // `memcmp` compares the stored bits, so even a rewrite with an equal-comparing value
            // is caught.
            QVERIFY(std::memcmp(&Cells[i].Value, &before[i].Value, sizeof(double)) == 0);
        }
    }
};

// Runs the slots without constructing an application object, so nothing a check does may require
// one.
QTEST_APPLESS_MAIN(TestTextCheck)
#include "tst_textcheck.moc"
