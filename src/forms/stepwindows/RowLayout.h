#pragma once
// The layout of a step window's rows: every text whole, nothing drawn over
// anything else, at any length of number. The controls keep their given places
// while their texts fit there.
//
// - A piece of a row stands at its given place, or just after the piece before
//   it with a small gap when that one is longer.
// - A step number raised over a piece stands just after the x of that piece it
//   belongs to (the first number after the first x, the second after the second).
// - A fraction bar keeps its given length but never runs into the piece after it;
//   it grows to span the longer of its numerator and denominator, which keep their
//   places on it, and what follows moves along.
// - A text too long for the widest window the screen allows wraps at its blanks,
//   and what stands below it moves down.
// - Two pieces of different rows that would meet: the one given further right
//   moves right past the other, or, when it was given below the other's text,
//   down below it.
// - A group box and the window grow to hold their texts, up to the screen; the
//   window shrinks back to its given size when a new solution starts.

#include "platform/QtPlatform.h"
#include "stepwindows/Rows.h"

#include <map>
#include <vector>

class TRowLayout {
  public:
    explicit TRowLayout(TForm* window) : window_(window) {}

    // Places the controls for the rows as they now read and grows the window to
    // hold them.
    void Apply(const std::vector<TRow>& rows);
    // Gives the window and its group boxes back their given sizes.
    void Shrink();

  private:
    struct TConstraint {
        int MinX = 0;
        int MinY = 0;
    };
    struct TVerticalItem {
        QWidget* Control;
        QRect Given;
    };

    // Remembers the places of the controls that are not labels, before the
    // first layout moves them.
    void RememberGivenPlaces();
    void StartFromGivenPlaces(const std::vector<TRow>& rows);
    void PlaceRow(const TRow& row);
    // Each returns where the next piece of the row may start.
    int PlaceText(TLabel* label, int cursor, int limit);
    int PlaceFraction(const TRowPiece& piece, int cursor, int nextGivenLeft, int limit);
    // Wraps a text with blanks at them when it would reach past `limit`.
    void WrapWithin(TLabel* label, int limit);
    void PlaceRaised(TLabel* label, const TLabel* base, int nth);
    void PlaceVertically(const std::vector<TRow>& rows);
    // Places the controls of `parent` from top to bottom, a group box with its own.
    void PlaceColumn(const QWidget* parent,
                     std::map<const QWidget*, std::vector<TVerticalItem>>& columns);
    // Adds a constraint for the first two texts of different rows that meet;
    // false when none meet.
    bool SeparateMeetingTexts(const std::vector<TRow>& rows);
    void GrowContainers();

    // The rightmost pixel a text of `parent` may reach.
    int RightLimit(const QWidget* parent) const;

    TForm* window_;
    std::map<const QWidget*, QRect> given_;
    std::map<const TLabel*, TConstraint> constraints_;
    std::map<const TLabel*, int> naturalHeight_;
};
