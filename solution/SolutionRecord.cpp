/*
 * Turns a step form's visible rows into record rows. Each row's pieces that would be visible in
 * the window are copied with their text. A raised piece gets the character position in the last
 * visible base label that it stands over, found from font metrics. A piece with an Under label
 * becomes a fraction. Rows left with no visible pieces are dropped. ValueAfter picks out the word
 * that follows the last occurrence of a mark.
 */
#include "solution/SolutionRecord.h"

#include <QFontMetrics>

#include <cstdlib>
#include <limits>

namespace {

bool Shown(const QWidget* control, const QWidget& window) {
    // isVisibleTo answers even while the window is hidden; a null control counts as hidden.
    return control && control->isVisibleTo(&window);
}

// The place in the text of `base` over which `raised` stands: the end of the
// visible character nearest to the raised label's left edge.
qsizetype RaisedPlace(const QLabel* base, const QLabel* raised) {
    const int offset = raised->x() - base->x();
    const QFontMetrics metrics(base->font());
    const QString text = base->text();
    // If every character is a space, the place stays at the end of the text.
    qsizetype place = text.size();
    int nearest = std::numeric_limits<int>::max();
    // Example: base "x2" where "x" is 7 px wide and "x2" is 14 px, with the raised label 8 px
    // right of the base: the distances are 1 and 6, so the place is 1, after "x"; a tie keeps the
    // earlier place.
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

TRecordRow ShownPieces(const TRow& row, const QWidget& window) {
    TRecordRow pieces;
    const TLabel* base = nullptr;
    for (const TRowPiece& piece : row) {
        if (!Shown(piece.Text, window)) {
            // A hidden base breaks the link, so later raised pieces never attach to an older
            // label; a hidden raised piece leaves the base as it was.
            if (!piece.Raised)
                base = nullptr;
            continue;
        }
        TRecordPiece shown;
        shown.Text = piece.Text->text();
        if (piece.Raised) {
            shown.Raised = true;
            // With no visible base, At keeps the record's default.
            if (base)
                shown.At = RaisedPlace(base, piece.Text);
        } else {
            base = piece.Text;
        }
        if (piece.Under) {
            // Fraction is set even when the denominator is hidden; Under then stays empty.
            shown.Fraction = true;
            if (Shown(piece.Under, window))
                shown.Under = piece.Under->text();
        }
        pieces << shown;
    }
    return pieces;
}

} // namespace

QList<TRecordRow> ShownRows(const TStepForm& window) {
    QList<TRecordRow> rows;
    for (const TRow& row : window.Rows()) {
        TRecordRow pieces = ShownPieces(row, window);
        if (!pieces.isEmpty())
            rows << pieces;
    }
    return rows;
}

QString ValueAfter(const QString& text, const QString& mark) {
    // Example: ValueAfter("a= 1 b= 2.5 c", "b= ") gives "2.5"; an absent mark gives an empty
    // string.
    const qsizetype at = text.lastIndexOf(mark);
    if (at < 0)
        return {};
    return text.mid(at + mark.size()).section(QLatin1Char(' '), 0, 0);
}
