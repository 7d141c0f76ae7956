#pragma once
// "Сравнить методы": every method solved whole on the current page's f, [a; b]
// (x(0) for the iteration) and e, side by side: steps, evaluations, the root,
// |f(root)|, the last bound and the true error, or why a method cannot run.
// Opened from the main window's strip; it computes on tables of its own and
// never opens a box.

#include "compare/Comparison.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

class TCompareWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TCompareWindow(QWidget* parent = nullptr);

    // Compares the methods on the current page's fields.
    void Compare();
    const std::vector<TCompareRow>& Rows() const { return rows_; }
    // The table as tab-separated lines, its header first.
    QString TableText() const;

    QLabel* Subject;
    QTableWidget* Table;
    QPushButton* CompareButton;
    QPushButton* CopyButton;

  private:
    std::vector<TCompareRow> rows_;
};

// The window, made when first asked for.
TCompareWindow* CompareWindow();

// Adds "Сравнить методы" to the main window's strip.
void AttachCompare();
