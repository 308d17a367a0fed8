// The columns or the rows of a string grid: their sizes and how far they are scrolled, one piece
// of code for both directions, as one header view serves either.
#pragma once

#include <optional>
#include <vector>

namespace korvela::platform {

// A section is one column or one row. The sections before the first that scrolls (the grid's
// header row) stay in place. The view scrolls a section at a time; at its last position it
// shows the last section flush with its far edge, as far as the rest fits. Lengths are pixels,
// and `view` is the length of the view that the scrolling sections are shown in.
class GridAxis {
  public:
    // With grid lines, each section is a pixel longer for the line after it.
    GridAxis(int firstScrolling, int defaultSize, bool lines)
        : m_first(firstScrolling), m_defaultSize(defaultSize), m_line(lines ? 1 : 0) {}

    int Count() const { return static_cast<int>(m_sizes.size()); }
    // New sections take the default size.
    void Resize(int count) { m_sizes.resize(count, m_defaultSize); }
    int DefaultSize() const { return m_defaultSize; }
    void SetSize(int section, int px) { m_sizes[section] = px; }
    // A section's pixels, its grid line included.
    int Pixels(int section) const { return m_sizes[section] + m_line; }

    // The scroll position: the first section in view, counted from the first that scrolls.
    int Position() const { return m_position; }
    // The last position: as many sections as fit whole at the end of the view stay in view.
    int MaxPosition(int view) const;
    // How many sections the view holds at the last position: a page of scrolling.
    int Page(int view) const { return Count() - m_first - MaxPosition(view); }
    // Moves to `position`, kept to the view's positions; false when the position stays.
    bool ScrollTo(int position, int view);
    // Keeps the position to the view's after the sizes or the view changed.
    void Fit(int view);
    // The position that brings `section` into view, as an item view scrolls to an item: a
    // section before the view comes first in it, one after it last, and one larger than the
    // view comes first. None when the section is in view already.
    std::optional<int> PositionShowing(int section, int view) const;

    // The pixels scrolled out of view.
    int Offset(int view) const;
    // Where `section` starts, relative to the start of the view.
    int Start(int section, int view) const;
    // The section at `px` from the start of the view, a scrolling one; -1 past the last.
    int At(int px, int view) const;

  private:
    int m_first;
    int m_defaultSize;
    int m_line;
    std::vector<int> m_sizes;
    int m_position = 0;
};

}  // namespace korvela::platform
