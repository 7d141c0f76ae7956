// The key filters of the number and function fields.

#include "texts/Filters.h"

#include <QtTest>

// Each case feeds one typed character to NumberFilter or FormulaFilter and compares the single
// character it returns with the expected one.
class TestFilters : public QObject {
    Q_OBJECT
  private slots:
    void number_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // In number fields a point becomes a comma; the other rows must pass through unchanged,
        // backspace included.
        QTest::newRow("point") << "."
                               << ",";
        QTest::newRow("comma") << ","
                               << ",";
        QTest::newRow("minus") << "-"
                               << "-";
        QTest::newRow("letter e") << "e"
                                  << "e";
        QTest::newRow("Cyrillic") << "\u0447"
                                  << "\u0447";
        QTest::newRow("backspace") << "\b"
                                   << "\b";
    }

    void number() {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        // Only the first character of typed is filtered, and the returned code is narrowed to
        // char16_t to build the one-character string compared.
        QCOMPARE(QString(QChar(char16_t(NumberFilter(typed.at(0).unicode())))), result);
    }

    void formula_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("point") << "."
                               << ",";
        QTest::newRow("colon") << ":"
                               << "^";
        // The three strings run in parallel: the lowercase and uppercase letter from cyrillic and
        // the capital from latin at index i must all become the letter of targets at i.
        const char* targets = "xcosinltg";
        const char16_t* cyrillic = u"\u0447\u0441\u0449\u044B\u0448\u0442\u0434\u0435\u043F";
        const char* latin = "XCOSINLTG";
        for (int i = 0; targets[i]; ++i) {
            const QString to = QChar(targets[i]);
            const QChar lower(cyrillic[i]);
            QTest::addRow("Cyrillic %c", targets[i]) << QString(lower) << to;
            QTest::addRow("Cyrillic capital %c", targets[i]) << QString(lower.toUpper()) << to;
            QTest::addRow("Latin capital %c", latin[i]) << QString(QChar(latin[i])) << to;
        }
        for (const char* same : {"E", "P", "R", "x", "s", "1", "+", "(", ",", "\u0430", "\u042F"})
            QTest::addRow("unchanged %s", same) << QString(same) << QString(same);
    }

    void formula() {
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QCOMPARE(QString(QChar(char16_t(FormulaFilter(typed.at(0).unicode())))), result);
    }
};

// QTEST_APPLESS_MAIN creates no application object, since the filters need no widgets.
QTEST_APPLESS_MAIN(TestFilters)
#include "tst_filters.moc"
