// The exercise variants: every one suits its method, its key is what the
// method's steps give, the seed fixes the set.

#include "derive/Derivative.h"
#include "textcheck/TextCheck.h"
#include "texts/NumberTexts.h"
#include "theory/Extremes.h"
#include "theory/Theory.h"
#include "variants/Variants.h"

#include <QtTest>

#include <set>

namespace {

// The four methods every request below asks for; each variant's Request.Method is one of them, and
// the iteration branch further down runs only for that method.
const std::vector<TMethod> kAllMethods{TMethod::Chord, TMethod::Tangent, TMethod::Bisection,
                                       TMethod::Iteration};

// Joins the task text, the three function texts and the key root into one line. It serves as the
// failure message and, in seedFixesTheSet, as the variant's identity.
QString Described(const TVariant& v) {
    return QString::fromStdString(TaskText(v) + " / " + v.Request.F + " / " + v.Request.DF +
                                  " / " + v.Request.D2F + " -> " + v.Root);
}

} // namespace

// Needed so that QTest::addColumn and QFETCH can carry TVariantKind through the data rows.
Q_DECLARE_METATYPE(TVariantKind)

class TestVariants : public QObject {
    Q_OBJECT

  private slots:
    // The rows give e as text with a decimal comma, as the program reads it, and each row has its
    // own seed.
    void everyVariantSuitsItsMethod_data() {
        QTest::addColumn<TVariantKind>("kind");
        QTest::addColumn<QString>("e");
        QTest::addColumn<uint>("seed");
        QTest::newRow("polynomials") << TVariantKind::Polynomial << "0,001" << 1u;
        QTest::newRow("polynomials, e = 0,00001") << TVariantKind::Polynomial << "0,00001" << 7u;
        QTest::newRow("lg and ln") << TVariantKind::Logarithmic << "0,001" << 2u;
        QTest::newRow("sin and cos") << TVariantKind::Trigonometric << "0,01" << 3u;
    }

    // Each variant: sound texts, one root in [a; b] with f(a)·f(b) < 0, f' and
    // f'' keeping their sign, q < 1 for the iteration, and a key within 10e of
    // the root.
    void everyVariantSuitsItsMethod() {
        QFETCH(TVariantKind, kind);
        QFETCH(QString, e);
        QFETCH(uint, seed);
        // Asks for 200 variants across all four methods but demands only 100 or more, since a kind
        // may offer fewer suitable equations.
        TVariantRequest request{kAllMethods, 200, kind, e.toStdString(), seed};
        const TVariantSet set = MakeVariants(request);
        QVERIFY(set.Variants.size() >= 100);
        std::set<std::string> seen;
        for (const TVariant& v : set.Variants) {
            const QString about = Described(v);
            QVERIFY2(CheckText(v.F).Sound() && CheckText(v.Request.F).Sound(), qPrintable(about));
            const double a = ConvertNumber(v.A), b = ConvertNumber(v.B);
            TTheoryInput input;
            input.F = v.F;
            input.A = a;
            input.B = b;
            input.Eps = ConvertNumber(v.Request.E);
            input.Digits = DigitsRule(v.Request.E);
            TTheory theory(input);
            const TConditions c = theory.Conditions();
            // All three conditions must hold for every variant, whichever method it was made for.
            QVERIFY2(c.SignChange == true && c.FirstKeepsSign == true && c.SecondKeepsSign == true,
                     qPrintable(about));
            TEvaluatorTable table;
            // An independent root found by halving [a; b]; with e = 0,001 the key may differ from
            // it by at most 0,01.
            const std::optional<double> root = HalvedRoot(TextFunction(table, v.F), a, b);
            QVERIFY2(root, qPrintable(about));
            QVERIFY2(std::abs(ConvertNumber(v.Root) - *root) <= 10 * input.Eps, qPrintable(about));
            QVERIFY2(v.Steps >= 1, qPrintable(about));
            // For the iteration, F is the iterated function g, so its derivative gives q = max|g'|
            // on [a; b], and the start x(0) = Request.A must lie inside the interval.
            if (v.Request.Method == TMethod::Iteration) {
                const TDerivative dg = Derive(v.Request.F);
                QVERIFY2(dg.Found(), qPrintable(about));
                const TExtremes q = Extremes(TextFunction(table, dg.Text), a, b, "g'");
                QVERIFY2(q.Why.empty() && q.MaxAbs < 1, qPrintable(about));
                const double x0 = ConvertNumber(v.Request.A);
                QVERIFY2(a <= x0 && x0 <= b, qPrintable(about));
            }
            // Keyed by method title plus F, so one equation may serve several methods but never
            // appears twice for the same method.
            QVERIFY2(seen.insert(MethodTitle(v.Request.Method) + v.F).second, qPrintable(about));
        }
    }

    // The seed fixes the set; another seed gives another.
    void seedFixesTheSet() {
        const TVariantRequest request{kAllMethods, 30, TVariantKind::Logarithmic, "0,001", 42};
        const auto tasks = [](const TVariantRequest& r) {
            QStringList texts;
            for (const TVariant& v : MakeVariants(r).Variants)
                texts << Described(v) + QString::number(v.Steps);
            return texts;
        };
        const QStringList first = tasks(request);
        QCOMPARE(first.size(), 30);
        // The same request, seed included, must rebuild exactly the same 30 texts in the same
        // order.
        QCOMPARE(tasks(request), first);
        TVariantRequest other = request;
        other.Seed = 43;
        // Changing only the seed from 42 to 43 must change at least one text.
        QVERIFY(tasks(other) != first);
    }

    // When the kind has fewer suitable equations than asked, the set says how
    // many it holds.
    void fewerThanAskedSaid() {
        // Trigonometric equations suited to the iteration are too few to fill 200, so the set
        // comes back short but not empty.
        const TVariantSet set = MakeVariants(
            TVariantRequest{{TMethod::Iteration}, 200, TVariantKind::Trigonometric, "0,01", 5});
        QVERIFY(!set.Variants.empty() && set.Variants.size() < 200);
        QCOMPARE(QString::fromStdString(Shortfall(set)),
                 QString("Составлено вариантов: %1 из 200. Различных уравнений этого вида, "
                         "подходящих методу, меньше.")
                     .arg(set.Variants.size()));
        // Variants are numbered 1, 2, 3 … with no gaps, however many were made.
        for (std::size_t i = 0; i < set.Variants.size(); ++i)
            QCOMPARE(set.Variants[i].Number, int(i) + 1);
    }
};

// No QApplication is created; these tests touch no widgets.
QTEST_APPLESS_MAIN(TestVariants)
#include "tst_variants.moc"
