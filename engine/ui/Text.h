#pragma once
// A UI text: the string, its colour and size. The UI renderer draws it with
// the font atlas; here it is the widget's state.
#include <glm/glm.hpp>

#include <string>

#include "engine/core/Component.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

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

 private:
  std::string text_;
  glm::vec4 color_{1.0f};
  int fontSize_ = 32;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
};

}  // namespace engine
