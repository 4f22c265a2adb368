/*
 * Turns children's preferred sizes into rectangles for a row, a column or a grid, and works out
 * how long a group must be to hold them. Both Arrange methods measure the whole block, place it by
 * childAlignment in the room inside the padding, then step through the children. A block larger
 * than the room is not shrunk: it spills over away from its aligned edge, or on both sides when
 * centred. As y points up, columns and grid rows are laid downwards from a top edge.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// 0, 0.5 or 1 along x (left to right) and y (bottom to top) for an anchor.
glm::vec2 AlignmentOf(TextAnchor a) {
  // Reads the enum value as a cell in rows of three, top row first: 5 is column 2 of row 1, giving
  // (1, 0.5).
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace

void HorizontalOrVerticalLayoutGroup::Arrange(glm::vec2 size, std::span<const glm::vec2> sizes,
                                              std::span<LayoutRect> out) const {
  const int along = axis_, across = 1 - axis_;
  const glm::vec2 lo{padding.left, padding.bottom};
  const glm::vec2 room = size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  const glm::vec2 align = AlignmentOf(childAlignment);
  const bool expandAlong = along == 0 ? childForceExpandWidth : childForceExpandHeight;
  const bool expandAcross = across == 0 ? childForceExpandWidth : childForceExpandHeight;
  const std::size_t n = sizes.size();
  // Must come before n - 1 below, which would wrap round for an unsigned zero. out needs room for
  // at least n entries.
  if (n == 0) return;
  float total = spacing * static_cast<float>(n - 1);
  for (const glm::vec2& s : sizes) total += s[along];
  // With 300 of room and three children taking 240 including spacing, each grows by 20. An
  // overfull line gives 0, so children are never squeezed.
  const float extra = expandAlong ? std::max(0.0f, room[along] - total) / static_cast<float>(n) : 0.0f;
  // When there was room to share, total now equals it and the alignment along the line has no
  // effect.
  if (expandAlong) total += extra * static_cast<float>(n);
  // A row runs left to right, a column top to bottom.
  float cursor =
      along == 0 ? lo.x + (room.x - total) * align.x : lo.y + room.y - (room.y - total) * (1.0f - align.y);
  for (std::size_t i = 0; i < n; ++i) {
    LayoutRect& r = out[i];
    r.size[along] = sizes[i][along] + extra;
    r.size[across] = expandAcross ? room[across] : sizes[i][across];
    r.min[across] = lo[across] + (room[across] - r.size[across]) * align[across];
    if (along == 0) {
      r.min.x = cursor;
      cursor += r.size.x + spacing;
    } else {
      // In a column the cursor is the next child's top edge, so the height comes off before it is
      // stored as the bottom.
      cursor -= r.size.y;
      r.min.y = cursor;
      cursor -= spacing;
    }
  }
}

float HorizontalOrVerticalLayoutGroup::Needed(glm::vec2, std::span<const glm::vec2> sizes, int& axis) const {
  axis = axis_;
  float total = axis_ == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  // The empty check keeps size() - 1 from wrapping; an empty group needs just its padding.
  if (!sizes.empty()) total += spacing * static_cast<float>(sizes.size() - 1);
  for (const glm::vec2& s : sizes) total += s[axis_];
  return total;
}

int GridLayoutGroup::Columns(float width, int count) const {
  if (count <= 0) return 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return std::max(1, constraintCount);
    case Constraint::FixedRowCount: {
      const int rows = std::max(1, constraintCount);
      // Rounds up: 7 children in 3 rows need 3 columns. The row count is thus an upper bound, as 4
      // children in 3 rows give 2 columns and fill only 2 rows.
      return std::max(1, (count + rows - 1) / rows);
    }
    case Constraint::Flexible:
      break;
  }
  const float room = width - padding.left - padding.right;
  // The last cell has no spacing after it, so one is added to the room: 320 wide with cells of 100
  // and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from being floored to 2.
  const int fit = static_cast<int>(std::floor((room + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
  return std::clamp(fit, 1, count);
}

void GridLayoutGroup::Arrange(glm::vec2 size, std::span<const glm::vec2> sizes,
                              std::span<LayoutRect> out) const {
  const int n = static_cast<int>(sizes.size());
  if (n == 0) return;
  const int columns = Columns(size.x, n);
  const int rows = (n + columns - 1) / columns;
  // A fixed column count may exceed the children; only the filled columns count towards the width
  // that gets aligned.
  const int usedColumns = std::min(columns, n);
  const glm::vec2 block{
      static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
      static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
  const glm::vec2 room = size - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
  const glm::vec2 align = AlignmentOf(childAlignment);
  const float left = padding.left + (room.x - block.x) * align.x;
  const float top = padding.bottom + room.y - (room.y - block.y) * (1.0f - align.y);
  for (int i = 0; i < n; ++i) {
    const int row = i / columns, column = i % columns;
    LayoutRect& r = out[static_cast<std::size_t>(i)];
    r.size = cellSize;
    r.min = {left + static_cast<float>(column) * (cellSize.x + spacing.x),
             top - static_cast<float>(row + 1) * cellSize.y - static_cast<float>(row) * spacing.y};
  }
}

float GridLayoutGroup::Needed(glm::vec2 size, std::span<const glm::vec2> sizes, int& axis) const {
  axis = 1;
  const int n = static_cast<int>(sizes.size());
  float total = padding.top + padding.bottom;
  // With no rows, the formula below would take one spacing off the padding.
  if (n == 0) return total;
  // Same column count as Arrange gets for this width, so the height matches the rows it lays out.
  const int columns = Columns(size.x, n);
  const int rows = (n + columns - 1) / columns;
  return total + static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
}

}  // namespace engine
