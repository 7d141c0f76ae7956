#include "aids/FunctionTableWindow.h"

#include "evaluator/Evaluator.h"
#include "faults/Faults.h"
#include "sharedvalues/SharedValues.h"
#include "texts/NumberTexts.h"
#include "texts/Words.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopedValueRollback>

TGet_ab* Get_ab = nullptr;

namespace {

// More rows than anyone reads; a table that would go on stops here.
constexpr int MaxRows = 100000;

// While a table fills, the rows made so far are appended and the window
// repainted this often; a repaint per few rows would cost more than the rows.
constexpr int RefreshMs = 30;
constexpr int RowsPerClockCheck = 256;

const char* const kRowLimit = TR_NOOP("Forms", "Таблица остановлена: больше %1 строк не выводится.");
const char* const kStepStuck = TR_NOOP("Forms", "Таблица остановлена: шаг не увеличивает x.");

double FieldValue(const TEdit* field) {
    return ConvertNumber(field->text().toStdString());
}

QString NumberText(double value) {
    const std::string text = GeneralNumberText(value);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString RowText(double x, double f) {
    return QLatin1String("x= ") + NumberText(x) + QLatin1String("    f(x)= ") + NumberText(f);
}

} // namespace

TGet_ab::TGet_ab() {
    setWindowTitle("");
    SetClientSize(318, 385, false);
    SetFontStyle(this, 13);

    Label4 = new TLabel(this, 56, 5, TR_NOOP("Forms", "Поиск значений f(x)"));
    SetFontStyle(Label4, 19, true);
    Label1 = new TLabel(this, 8, 40, "C");
    Edit1 = new TEdit(this, 24, 36, 33, 21, "0");
    Label2 = new TLabel(this, 64, 40, TR_NOOP("Forms", "До"));
    Edit2 = new TEdit(this, 80, 36, 33, 21, "0");
    Label3 = new TLabel(this, 120, 40, TR_NOOP("Forms", "Шаг"));
    Edit3 = new TEdit(this, 144, 36, 49, 21, "0,001");
    Button1 = new TButton(this, 216, 32, 75, 25, TR_NOOP("Forms", "Найти"));
    Memo1 = new TMemo(this, 0, 72, 313, 273);
    OKBtn = new TButton(this, 119, 356, 75, 25, "OK");
    OKBtn->setDefault(true);
    const QList<QWidget*> chain = {OKBtn, Edit1, Edit2, Edit3, Button1, Memo1};
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        setTabOrder(chain[i], chain[i + 1]);
    // The first control in the tab order has the focus when the window opens.
    OKBtn->setFocus();

    Bind(Button1, &QPushButton::clicked, this, &TGet_ab::Button1Click);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

std::string TGet_ab::FunctionText() {
    const TMethod page = Request().CurrentPage();
    // The iteration page has g of x = g(x) and no f: its table lists the chord
    // page's f, as it always has (the interval search takes g(x) − x there,
    // and "Найти" evaluates nothing).
    return ::FunctionText(page == TMethod::Iteration ? TMethod::Chord : page);
}

void TGet_ab::Button1Click() {
    // A press while a table fills is ignored: the evaluator is not re-entrant.
    if (making_)
        return;
    const QScopedValueRollback<bool> making(making_, true);
    const std::string function = FunctionText();
    const double start = FieldValue(Edit1);
    const double end = FieldValue(Edit2);
    const double step = FieldValue(Edit3);
    Memo1->clear();
    MakeRows(function, start, end, step);
}

void TGet_ab::MakeRows(const std::string& function, double start, double end, double step) {
    QStringList batch;
    try {
        QElapsedTimer sinceRefresh;
        sinceRefresh.start();
        double x = start;
        for (int rows = 1;; ++rows) {
            batch << RowText(x, CalcExpr(function, x));
            if (rows % RowsPerClockCheck == 0 && sinceRefresh.hasExpired(RefreshMs)) {
                Flush(batch);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                // Closed meanwhile: the table ends with the rows made so far.
                if (!isVisible())
                    break;
                sinceRefresh.restart();
            }
            // The sum is worked out in extended precision and stored as a double.
            const double next = StoreDouble(static_cast<long double>(x) + step);
            if (next > end)
                break;
            if (!(next > x)) {
                batch << FormWords(kStepStuck);
                break;
            }
            if (rows == MaxRows) {
                batch << FormWords(kRowLimit).arg(MaxRows);
                break;
            }
            x = next;
        }
    } catch (...) {
        // The rows written before the fault stay.
        Flush(batch);
        throw;
    }
    Flush(batch);
}

void TGet_ab::Flush(QStringList& batch) {
    Memo1->AddLines(batch);
    batch.clear();
}
