#include "record/SolutionRecord.h"

#include <QFontMetrics>

#include <cstdlib>
#include <limits>

namespace {

bool Shown(const QWidget* control, const QWidget& window) {
    return control && control->isVisibleTo(&window);
}

// The place in the text of `base` over which `raised` stands: the end of the
// visible character nearest to the raised label's left edge.
qsizetype RaisedPlace(const QLabel* base, const QLabel* raised) {
    const int offset = raised->x() - base->x();
    const QFontMetrics metrics(base->font());
    const QString text = base->text();
    qsizetype place = text.size();
    int nearest = std::numeric_limits<int>::max();
    for (qsizetype i = 1; i <= text.size(); ++i) {
        if (text.at(i - 1).isSpace())
            continue;
        const int distance = std::abs(metrics.horizontalAdvance(text.left(i)) - offset);
        if (distance < nearest) {
            nearest = distance;
            place = i;
        }
    }
    return place;
}

// A label shows what the step wrote, or its design text; one written before
// the step began still shows an earlier step's or problem's result.
bool WrittenBefore(const TLabel* label, quint64 since) {
    return label->WriteNumber() != 0 && label->WriteNumber() <= since;
}

// The pieces of `row` on view that the step wrote or that show their design
// text. A row that shows only earlier results beside its design texts is left
// out whole.
TRecordRow ShownPieces(const TRow& row, const QWidget& window, quint64 since) {
    TRecordRow pieces;
    bool written = false;
    bool earlier = false;
    const TLabel* base = nullptr;
    for (const TRowPiece& piece : row) {
        if (!Shown(piece.Text, window)) {
            if (!piece.Raised)
                base = nullptr;
            continue;
        }
        if (WrittenBefore(piece.Text, since)) {
            earlier = true;
            if (!piece.Raised)
                base = nullptr;
            continue;
        }
        written = written || piece.Text->WriteNumber() != 0;
        TRecordPiece shown;
        shown.Text = piece.Text->text();
        if (piece.Raised) {
            shown.Raised = true;
            if (base)
                shown.At = RaisedPlace(base, piece.Text);
        } else {
            base = piece.Text;
        }
        if (piece.Under) {
            shown.Fraction = true;
            if (Shown(piece.Under, window) && !WrittenBefore(piece.Under, since))
                shown.Under = piece.Under->text();
        }
        pieces << shown;
    }
    if (earlier && !written)
        return {};
    return pieces;
}

} // namespace

QList<TRecordRow> ShownRows(const TStepForm& window, quint64 since) {
    QList<TRecordRow> rows;
    for (const TRow& row : window.Rows()) {
        TRecordRow pieces = ShownPieces(row, window, since);
        if (!pieces.isEmpty())
            rows << pieces;
    }
    return rows;
}

