// The sizes and the scroll position of a grid's columns or rows, for either direction.
#include "platform/GridAxis.h"

#include <algorithm>

namespace korvela::platform {

// Counts back from the last section while whole sections fit. With nine scrolling sections of 20
// pixels and a view of 70, three fit and the last position is 6.
int GridAxis::MaxPosition(int view) const {
    int fitting = 0;
    int used = 0;
    for (int s = Count() - 1; s >= m_first; --s) {
        used += Pixels(s);
        if (used > view) break;
        ++fitting;
    }
    return std::max(0, Count() - m_first - fitting);
}

bool GridAxis::ScrollTo(int position, int view) {
    position = std::clamp(position, 0, MaxPosition(view));
    if (position == m_position) return false;
    m_position = position;
    return true;
}

void GridAxis::Fit(int view) { m_position = std::min(m_position, MaxPosition(view)); }

std::optional<int> GridAxis::PositionShowing(int section, int view) const {
    const int start = Start(section, view);
    const int length = Pixels(section);
    // A section cut off at the near edge starts below 0, so it counts as lying before the view.
    if (start < 0 || length > view) return section - m_first;
    if (start + length <= view) return std::nullopt;
    int first = section;
    int used = length;
    while (first > m_first) {
        used += Pixels(first - 1);
        if (used > view) break;
        --first;
    }
    return first - m_first;
}

int GridAxis::Offset(int view) const {
    if (m_position <= 0) return 0;
    int offset = 0;
    // The last position lines up the far edge: nine sections of 20 in a view of 70 give 180 - 70 =
    // 110, not 6 * 20, so 10 pixels of the section before stay in view.
    if (m_position >= MaxPosition(view)) {
        for (int s = m_first; s < Count(); ++s) offset += Pixels(s);
        return std::max(0, offset - view);
    }
    for (int s = m_first; s < m_first + m_position; ++s) offset += Pixels(s);
    return offset;
}

int GridAxis::Start(int section, int view) const {
    int px = -Offset(view);
    for (int s = m_first; s < section; ++s) px += Pixels(s);
    return px;
}

int GridAxis::At(int px, int view) const {
    px += Offset(view);
    if (px < 0) return -1;
    for (int s = m_first; s < Count(); ++s) {
        // A section of no pixels never takes px below 0, so it is never hit.
        px -= Pixels(s);
        if (px < 0) return s;
    }
    return -1;
}

}  // namespace korvela::platform
