#pragma once
// The theory beside the steps: two pages of each method window's side panel,
// next to the graph. "Условия" shows the conditions under which the method
// applies on [a; b] with the numbers put in, and the bound of the latest step;
// "Сходимость" charts the true error and the bound of every step on a
// logarithmic axis, with the estimated order p(n). They follow the window's
// steps and compute only while on view, on tables of their own.

#include "theory/Theory.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

// Follows the windows of one method and keeps the theory of the solution
// shown in them, made when first asked for.
class TTheoryTrack : public QObject {
    Q_OBJECT
  public:
    TTheoryTrack(TMethod method, QObject* parent);
    ~TTheoryTrack() override;

    // Null when the page's fields do not convert.
    TTheory* Theory();
    // How many theories have been made so far, in all windows.
    static int Made();

  signals:
    void Changed();

  private:
    TMethod method_;
    std::vector<TApproximation> steps_;
    std::unique_ptr<TTheory> theory_;
    QString wordedIn_; // the language of the theory's texts
};

// Gives every method window's side panel the pages "Условия" and "Сходимость",
// and the keys Ctrl+1, Ctrl+2, Ctrl+3 that bring the panel's pages on view.
// Called once the graphs are attached.
void AttachTheoryViews();
