/*
 * Lays out a step window's texts starting from their given design places. Each row's pieces are
 * pushed right so none overlaps the one before; long texts wrap to fit the window's widest client
 * area, fraction bars stretch, and raised step numbers sit after an x of their base text.
 * Vertically, everything given below a control that grew or moved goes down by as much, both
 * inside each group box and in the window. Texts of different rows that still meet get a lower
 * bound on x or y and the whole layout is redone; group boxes and the window then grow to hold
 * everything.
 */
#include "stepwindows/RowLayout.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Between a piece moved along and the piece before it.
constexpr int Gap = 8;
// A piece keeps its given place while this much room is left before it.
constexpr int MinGap = 4;
// Between a text and one it was moved below.
constexpr int LineGap = 4;
// Between a text and the edge of its group box or window.
constexpr int Margin = 8;
// Fewer layout passes than this settle every window; the bound only guards
// against a loop.
constexpr int MaxPasses = 50;

// Visibility is judged relative to the window, so a text counts as shown even while the window
// itself is hidden.
bool Shown(const QWidget* control, const QWidget* window) {
    return control->isVisibleTo(window);
}

int Right(const QWidget* control) {
    return control->x() + control->width();
}

int Bottom(const QWidget* control) {
    return control->y() + control->height();
}

// Where a piece given at `given` starts when the piece before it ends at `cursor`.
int StartAfter(int cursor, int given) {
    // The given place wins only while the previous piece ends at least MinGap before it. With
    // cursor 100, a piece given at 120 stays at 120; one given at 102 moves to 108.
    return cursor > given - MinGap ? cursor + Gap : given;
}

// The given left edge of a piece: its bar's for a fraction.
int GivenLeft(const TRowPiece& piece, const std::map<const QWidget*, QRect>& given) {
    // For a fraction the bar, not the numerator, marks where the piece starts.
    return piece.Bar ? given.at(piece.Bar).x() : piece.Text->GivenPos().x();
}

} // namespace

// Each pass restarts from the given places and reapplies every constraint gathered so far. A pass
// that finds no meeting texts ends the loop. Each pass adds at most one constraint, so MaxPasses
// also caps their number.
void TRowLayout::Apply(const std::vector<TRow>& rows) {
    RememberGivenPlaces();
    // Constraints last only for one Apply; within it they accumulate across passes.
    constraints_.clear();
    for (int pass = 0; pass < MaxPasses; ++pass) {
        StartFromGivenPlaces(rows);
        for (const TRow& row : rows)
            PlaceRow(row);
        PlaceVertically(rows);
        if (!SeparateMeetingTexts(rows))
            break;
    }
    // Containers grow once, after the last pass, from that pass's positions.
    GrowContainers();
}

// Group boxes return to their recorded sizes and the client area to its given size. Labels need no
// reset here, because every pass of Apply moves them back first.
void TRowLayout::Shrink() {
    for (const auto& [control, rect] : given_)
        if (qobject_cast<const TGroupBox*>(control))
            const_cast<QWidget*>(control)->resize(rect.size());
    window_->SetClientArea(window_->GivenClientSize());
}

void TRowLayout::RememberGivenPlaces() {
    // Recorded only on the first call, so later moving or growing never changes a control's design
    // place.
    if (!given_.empty())
        return;
    // Labels are left out because they carry their own given position and rectangle.
    for (QWidget* control : window_->findChildren<QWidget*>())
        if (qobject_cast<TBevel*>(control) || qobject_cast<TGroupBox*>(control) ||
            qobject_cast<TButton*>(control) || qobject_cast<TEdit*>(control))
            given_[control] = control->geometry();
}

void TRowLayout::StartFromGivenPlaces(const std::vector<TRow>& rows) {
    for (const TRow& row : rows)
        for (const TRowPiece& piece : row)
            for (TLabel* label : {piece.Text, piece.Under})
                if (label) {
                    // Unwrapped and sized to its text, so a wrap from an earlier pass does not
                    // carry over; this height is the natural height that vertical growth is
                    // measured against.
                    label->setWordWrap(false);
                    label->adjustSize();
                    label->move(label->GivenPos());
                    naturalHeight_[label] = label->height();
                }
    for (const auto& [control, rect] : given_) {
        auto* widget = const_cast<QWidget*>(control);
        // Group boxes are only moved back and keep their current size, so within one Apply they
        // never shrink; other controls get their full given geometry.
        if (qobject_cast<TGroupBox*>(widget))
            widget->move(rect.topLeft());
        else
            widget->setGeometry(rect);
    }
}

// Example: a group box given at x 16 with width 489 in a 520-wide design has right() 504, so it
// keeps 15 pixels to the edge. With a maximum client width of 800 the box may reach 785, and a
// text in it may reach 785 − 16 − 8 = 761 in box coordinates.
int TRowLayout::RightLimit(const QWidget* parent) const {
    const int windowRight = window_->MaxClientArea().width();
    if (parent == window_)
        return windowRight - Margin;
    // A group box may grow as far as it keeps its given distance from the window's edge.
    const QRect box = given_.at(parent);
    const int boxRight =
        windowRight - std::max(0, window_->GivenClientSize().width() - box.right() - 1);
    return boxRight - parent->x() - Margin;
}

void TRowLayout::PlaceRow(const TRow& row) {
    // The first piece's parent sets the limit for the whole row.
    const int limit = RightLimit(row.front().Text->parentWidget());
    // Starting at the minimum makes StartAfter keep the first piece at its given place.
    int cursor = std::numeric_limits<int>::min();
    const TLabel* base = nullptr;
    int raisedOverBase = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const TRowPiece& piece = row[i];
        // A raised piece needs a base before it; one that opens a row is left where it is. The nth
        // raised piece after a base goes after the nth x of that base.
        if (piece.Raised) {
            if (!base)
                continue;
            PlaceRaised(piece.Text, base, ++raisedOverBase);
            if (Shown(piece.Text, window_))
                cursor = std::max(cursor, Right(piece.Text));
            continue;
        }
        base = piece.Text;
        raisedOverBase = 0;
        // The pieces after this one keep their room when it has to wrap.
        int tail = 0;
        std::size_t next = i + 1;
        // Skips the raised numbers of this piece, so next is the following piece that gets a place
        // of its own.
        for (; next < row.size() && row[next].Raised; ++next) {
        }
        // Each later shown non-raised piece reserves its given bar width, or its current text
        // width, plus Gap; hidden and raised pieces reserve nothing.
        for (std::size_t j = next; j < row.size(); ++j)
            if (!row[j].Raised && Shown(row[j].Text, window_))
                tail += (row[j].Bar ? given_.at(row[j].Bar).width() : row[j].Text->width()) + Gap;
        if (piece.Bar) {
            // With no following piece, only the bar's own given width bounds it.
            const int nextLeft =
                next < row.size() ? GivenLeft(row[next], given_) : std::numeric_limits<int>::max();
            cursor = PlaceFraction(piece, cursor, nextLeft, limit - tail);
        } else {
            cursor = PlaceText(piece.Text, cursor, limit - tail);
        }
    }
}

int TRowLayout::PlaceText(TLabel* label, int cursor, int limit) {
    // A MinX constraint can push a text further right than the cursor would.
    const int x = std::max(StartAfter(cursor, label->GivenPos().x()), constraints_[label].MinX);
    label->move(x, label->y());
    WrapWithin(label, limit);
    // A hidden text takes no room, so the cursor passes it unchanged.
    return Shown(label, window_) ? Right(label) : cursor;
}

void TRowLayout::WrapWithin(TLabel* label, int limit) {
    // A text that fits, or has no space to break at, stays on one line even past the limit.
    if (Right(label) <= limit || !label->text().contains(QLatin1Char(' ')))
        return;
    // Never narrower than its longest word, which cannot wrap.
    int width = limit - label->x();
    // With limit 300 and x 250 the width starts at 50; a word 80 wide raises it to 80, so the text
    // may still pass the limit.
    for (const QString& word : label->text().split(QLatin1Char(' ')))
        width = std::max(width, label->fontMetrics().horizontalAdvance(word));
    label->setWordWrap(true);
    // The height follows from the wrapped width, and the vertical pass counts the extra height as
    // growth.
    label->resize(width, label->heightForWidth(width));
}

// Example: a bar given at x 64 and 329 wide, with its numerator given at 72 (pad 8) and both texts
// ending at 200, needs 144. With the next piece given at 400, wanted is min(329, 328) = 328, so
// the bar is 328 wide and the returned cursor is 392.
int TRowLayout::PlaceFraction(const TRowPiece& piece, int cursor, int nextGivenLeft, int limit) {
    const QRect bar = given_.at(piece.Bar);
    const int left = std::max(StartAfter(cursor, bar.x()), constraints_[piece.Text].MinX);
    const int shift = left - bar.x();
    // As much room after the longer text as the numerator has before it.
    const int pad = piece.Text->GivenPos().x() - bar.x();
    // Both texts move by the bar's shift, keeping their given offsets from it; a piece with a bar
    // needs Under as well as Text.
    for (TLabel* label : {piece.Text, piece.Under}) {
        label->move(label->GivenPos().x() + shift, label->y());
        WrapWithin(label, limit - pad);
    }
    const int needed = std::max(Right(piece.Text), Right(piece.Under)) + pad - left;
    // The bar keeps its given width unless that would come within Gap of the next piece; it grows
    // past both when its texts need more.
    const int wanted = std::min(bar.width(), nextGivenLeft - Gap - left);
    const int width = std::max(needed, wanted);
    piece.Bar->setGeometry(left, piece.Bar->y(), width, bar.height());
    return left + width;
}

// For the base "|x      - x    | =", the first raised number goes right after the first x and the
// second after the second x. Each offset is the rounded-up width of the base text up to that x. If
// the base has fewer than nth x, the number keeps its given offset from the base.
void TRowLayout::PlaceRaised(TLabel* label, const TLabel* base, int nth) {
    const QString text = base->text();
    qsizetype at = -1;
    for (int k = 0; k < nth; ++k) {
        at = text.indexOf(QLatin1Char('x'), at + 1);
        if (at < 0)
            break;
    }
    const int offset =
        at >= 0 ? static_cast<int>(
                      std::ceil(QFontMetricsF(base->font()).horizontalAdvance(text.left(at + 1))))
                : label->GivenPos().x() - base->GivenPos().x();
    label->move(base->x() + offset, label->y());
}

void TRowLayout::PlaceVertically(const std::vector<TRow>& rows) {
    std::map<const QWidget*, std::vector<TVerticalItem>> columns;
    // Raised numbers stay out of the columns; they follow their base afterwards.
    for (const TRow& row : rows)
        for (const TRowPiece& piece : row)
            if (!piece.Raised)
                for (TLabel* label : {piece.Text, piece.Under})
                    if (label)
                        columns[label->parentWidget()].push_back({label, label->GivenRect()});
    // Recorded controls join their parent's column, so a bevel, edit or button moves down with the
    // texts above it.
    for (const auto& [control, rect] : given_)
        columns[control->parentWidget()].push_back({const_cast<QWidget*>(control), rect});
    PlaceColumn(window_, columns);

    // A raised step number keeps its given height over the piece it is raised over.
    for (const TRow& row : rows) {
        const TLabel* base = nullptr;
        for (const TRowPiece& piece : row) {
            if (!piece.Raised) {
                base = piece.Text;
                continue;
            }
            if (base)
                piece.Text->move(piece.Text->x(),
                                 base->y() + piece.Text->GivenPos().y() - base->GivenPos().y());
        }
    }
}

void TRowLayout::PlaceColumn(const QWidget* parent,
                             std::map<const QWidget*, std::vector<TVerticalItem>>& columns) {
    // Everything given below a control that grew or moved down moves down by as much.
    struct TGrowth {
        int GivenBottom;
        int Delta;
    };
    std::vector<TVerticalItem>& items = columns[parent];
    // Sorted by given y so every growth above an item is recorded before that item is placed; the
    // sort is stable, so items at equal heights keep their insertion order.
    std::stable_sort(
        items.begin(), items.end(),
        [](const TVerticalItem& a, const TVerticalItem& b) { return a.Given.y() < b.Given.y(); });
    std::vector<TGrowth> growths;
    for (const TVerticalItem& item : items) {
        int shift = 0;
        // The largest applicable growth is used, not the sum, because each delta already includes
        // how far that control itself moved.
        for (const TGrowth& growth : growths)
            if (growth.GivenBottom <= item.Given.y())
                shift = std::max(shift, growth.Delta);
        int y = item.Given.y() + shift;
        auto* label = qobject_cast<TLabel*>(item.Control);
        // Only texts carry a MinY constraint.
        if (label)
            y = std::max(y, constraints_[label].MinY);
        item.Control->move(item.Control->x(), y);
        // A group box lays out its own column first, then grows in height to hold its shown direct
        // texts plus Margin; it never becomes lower than its current height.
        if (auto* box = qobject_cast<TGroupBox*>(item.Control)) {
            PlaceColumn(box, columns);
            int height = box->height();
            for (const TLabel* child : box->findChildren<TLabel*>(Qt::FindDirectChildrenOnly))
                if (Shown(child, window_))
                    height = std::max(height, Bottom(child) + Margin);
            box->resize(box->width(), height);
        } else if (!label || !Shown(label, window_)) {
            continue;
        }
        const int givenHeight = label ? naturalHeight_.at(label) : item.Given.height();
        // Example: a text given at y 100 with natural height 20 that ends up at y 110 and wraps to
        // 40 high gives 10 + 20 = 30 from given bottom 120. Every item given at y 120 or lower
        // then moves down 30.
        const int delta = (y - item.Given.y()) + (item.Control->height() - givenHeight);
        if (delta > 0)
            growths.push_back({item.Given.y() + givenHeight, delta});
    }
}

// Only pairs in different rows under the same parent are compared, and never two raised numbers.
// The method returns true after the first constraint it adds, so each pass resolves one meeting.
bool TRowLayout::SeparateMeetingTexts(const std::vector<TRow>& rows) {
    struct TText {
        TLabel* Label;
        std::size_t Row;
        bool Raised;
    };
    std::vector<TText> texts;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const TRowPiece& piece : rows[r])
            for (TLabel* label : {piece.Text, piece.Under})
                if (label && Shown(label, window_))
                    texts.push_back({label, r, piece.Raised});
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const TText& a = texts[i];
            const TText& b = texts[j];
            if (a.Row == b.Row || a.Label->parentWidget() != b.Label->parentWidget() ||
                (a.Raised && b.Raised) || !a.Label->geometry().intersects(b.Label->geometry()))
                continue;
            // A raised number never moves by itself: the other text makes way.
            bool bMoves = b.Label->GivenPos().x() >= a.Label->GivenPos().x();
            if (a.Raised || b.Raised)
                bMoves = !b.Raised;
            const TLabel* other = bMoves ? a.Label : b.Label;
            const TLabel* mover = bMoves ? b.Label : a.Label;
            TConstraint& constraint = constraints_[mover];
            // If the mover's given start lies within the other's given width, it goes below the
            // other; otherwise it moves right past it.
            if (mover->GivenPos().x() < other->GivenRect().right())
                constraint.MinY = std::max(constraint.MinY, Bottom(other) + LineGap);
            else
                constraint.MinX = std::max(constraint.MinX, Right(other) + Gap);
            return true;
        }
    return false;
}

// Example: a control whose given bottom() is 370 in a 391-high design keeps 20 pixels below it; if
// it now ends at 401, the client height must be at least 421.
void TRowLayout::GrowContainers() {
    const QSize givenClient = window_->GivenClientSize();
    // Starting from the current client area means the window only grows here.
    QSize needed = window_->ClientArea();
    for (const auto& [control, rect] : given_) {
        auto* widget = const_cast<QWidget*>(control);
        if (auto* box = qobject_cast<TGroupBox*>(widget)) {
            // Each group box widens to hold its shown direct texts plus Margin.
            int width = box->width();
            for (const TLabel* label : box->findChildren<TLabel*>(Qt::FindDirectChildrenOnly))
                if (Shown(label, window_))
                    width = std::max(width, Right(label) + Margin);
            box->resize(width, box->height());
        }
        // Other controls keep their given distance from the window's edges.
        needed = needed.expandedTo(
            QSize(Right(widget) + std::max(0, givenClient.width() - rect.right() - 1),
                  Bottom(widget) + std::max(0, givenClient.height() - rect.bottom() - 1)));
    }
    // Texts placed directly on the window only need Margin to the right and below.
    for (const TLabel* label : window_->findChildren<TLabel*>(Qt::FindDirectChildrenOnly))
        if (Shown(label, window_))
            needed = needed.expandedTo(QSize(Right(label) + Margin, Bottom(label) + Margin));
    window_->SetClientArea(needed);
}
