#pragma once
// "Сравнить методы": every method solved whole on the current page's f, [a; b]
// (x(0) for the iteration) and e, side by side: steps, evaluations, the root,
// |f(root)|, the last bound and the true error, or why a method cannot run;
// below, every method's error by step on a logarithmic axis. The table is
// copied, saved (CSV, PDF with the chart) and printed. Opened from the main
// window's strip; it computes on tables of its own and never opens a box.

#include "compare/Comparison.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;
class TStepChart;

class TCompareWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TCompareWindow(QWidget* parent = nullptr);

    // Compares the methods on the current page's fields.
    void Compare();
    const std::vector<TCompareRow>& Rows() const { return rows_; }
    // The table as tab-separated lines, its header first.
    QString TableText() const;
    // The cells of the table's rows, as shown.
    QList<QStringList> Cells() const;
    // The page that is printed and saved as PDF: the equation, the table and the chart.
    QString PageHtml();

    // Asks for a file and writes the table as CSV or the page as PDF.
    void Save();
    // The page in the print preview.
    void Print();

    QLabel* Subject;
    QTableWidget* Table;
    // A line per method with errors to show: x = step, y = |x(n) − ξ|.
    TStepChart* Chart;
    QPushButton* CompareButton;
    QPushButton* CopyButton;
    QPushButton* SaveButton;
    QPushButton* PrintButton;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The window's own words in the language on view.
    void ShowWords();
    // Compares the methods on input_ and shows them in the language on view.
    void ShowRows();

    TCompareInput input_;
    bool compared_ = false;
    QString shownIn_; // the language the rows were shown in
    std::vector<TCompareRow> rows_;
};

// The window, made when first asked for.
TCompareWindow* CompareWindow();

// Adds "Сравнить методы" to the main window's strip.
void AttachCompare();
