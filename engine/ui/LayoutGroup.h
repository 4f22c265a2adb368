#pragma once
// Lays a widget's children out in a row, a column or a grid, before drawing:
// the group decides their rectangles; their RectTransforms give only their
// size (sizeDelta, reference pixels; a button at least the touch height).
// Padding keeps them off the edges, spacing apart, and `childAlignment`
// places the block (and in a row or column each child across it).
// `resizeToFit` makes the widget itself as long as its children need along
// the group's axis (a scroll view's list), whatever its sizeDelta says.
#include <glm/glm.hpp>
#include <span>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace engine {

struct LayoutPadding {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// A child's place: its bottom left and size, reference pixels, y up, from
// the bottom left of the group's rectangle.
struct LayoutRect {
  glm::vec2 min{0.0f}, size{0.0f};
};

class LayoutGroup : public Component {
 public:
  LayoutPadding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool resizeToFit = false;

  // Places children of preferred `sizes` in a rectangle of `size`.
  virtual void Arrange(glm::vec2 size, std::span<const glm::vec2> sizes, std::span<LayoutRect> out) const = 0;
  // The extent the children need along the fitted axis (0 x, 1 y), padding included.
  virtual float Needed(glm::vec2 size, std::span<const glm::vec2> sizes, int& axis) const = 0;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  // Across the line: stretch each child to the full width (of a column) or
  // height (of a row). Along it: share out the room left over.
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  void Arrange(glm::vec2 size, std::span<const glm::vec2> sizes, std::span<LayoutRect> out) const override;
  float Needed(glm::vec2 size, std::span<const glm::vec2> sizes, int& axis) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

 private:
  int axis_;  // 0: a row, 1: a column
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

// Cells of `cellSize`, filled a row at a time from the top left.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns for `count` children in a rectangle `width` wide.
  int Columns(float width, int count) const;
  void Arrange(glm::vec2 size, std::span<const glm::vec2> sizes, std::span<LayoutRect> out) const override;
  float Needed(glm::vec2 size, std::span<const glm::vec2> sizes, int& axis) const override;
};

}  // namespace engine
