#pragma once
// A one-line text box. A tap focuses it: the on-screen keyboard opens (on a
// desktop the keyboard types), a caret blinks at the end of the text and the
// field takes the focused look. Typing adds characters up to
// `characterLimit` code points, backspace takes the last one away, return
// (or a touch anywhere else) ends the edit and raises onEndEdit. While it is
// empty the placeholder shows.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Image;
class Text;

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
 public:
  InputField();
  // Code points; 0 for no limit.
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the limit; raises onValueChanged when it changes.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  Text* textComponent() const { return text_component_.Get(); }
  void SetTextComponent(Text* t);
  Text* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Text* t);
  // A thin picture on the text object, moved to the end of the text.
  Image* caret() const { return caret_.Get(); }
  void SetCaret(Image* caret);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData&) override;
  void OnDeselect() override;
  void OnUpdateSelected() override;
  void OnDisable() override;

 private:
  void Type(const std::string& typed);
  void Show();
  void PlaceCaret();
  std::string text_;
  Ref<Text> text_component_, placeholder_;
  Ref<Image> caret_;
  bool focused_ = false;
  double focusedAt_ = 0.0;
};

// `text` cut to `limit` code points (0: whole).
std::string LimitCodePoints(std::string text, int limit);

}  // namespace engine
