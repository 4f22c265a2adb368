#pragma once
// A UI text: the string (UTF-8), its colour, size and layout. Sizes are
// reference pixels of the 720 px wide canvas; the UI system lays it out with
// the font atlas.
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiStyle.h"

namespace engine {

class UiSystem;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
// Wrap breaks lines at spaces; BreakWords also breaks a word wider than the
// whole line where it meets the edge; Overflow keeps one line.
enum class HorizontalWrapMode { Wrap, Overflow, BreakWords };
// Auto: bold for numbers, titles (kBoldFromSize and up) and button captions.
enum class FontStyle { Auto, Regular, Bold };
// Auto: an outline over the court (world-space canvases), none elsewhere.
enum class TextEffect { Auto, None, Shadow, Outline };

class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int s) { fontSize_ = s; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }

  FontStyle fontStyle = FontStyle::Auto;
  // Lines break at spaces to stay within the rectangle's width; a word
  // longer than the width stands out of it. Lines past the height still draw.
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  float lineSpacing = 1.0f;
  // Shrinks from resizeTextMaxSize (0: fontSize) down to resizeTextMinSize
  // until the text fits its rectangle.
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 0;
  TextEffect effect = TextEffect::Auto;
  glm::vec4 effectColor = ui_style::kLabelOutline;
  glm::vec2 effectDistance{2.0f, -2.0f};  // reference pixels, y up
  // Captions do not take touches from the control under them.
  bool raycastTarget = false;

 private:
  friend class UiSystem;
  // The size best fit last chose and all it was chosen from: a text that
  // keeps them is drawn at it again without trying each size every frame.
  struct BestFit {
    std::string text;
    int fontId = 0;
    glm::vec2 rectSize{-1.0f};
    float scale = 0.0f;
    int largest = 0, smallest = 0;
    bool wrap = false, breakWords = false;
    float lineSpacing = 0.0f;
    int pixelSize = 0;
  };

  std::string text_;
  glm::vec4 color_{ui_style::kText};
  int fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  mutable BestFit bestFit_;
};

}  // namespace engine
