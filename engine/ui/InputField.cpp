/*
 * Runs a one-line text box on top of Selectable: a click takes the focus, each selected update
 * feeds typed characters through Type, and losing the selection ends the edit. Changes to text_ go
 * through the two setters, which cut it to characterLimit and then have Show pass it to the Text
 * and placeholder. focused_ guards both ends of an edit, so the on-screen keyboard is asked for
 * and released in pairs and onEndEdit is raised once per edit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1.06;  // seconds, on for half of it

// Counts code points, not bytes, by letting DecodeUtf8 move i along: a three-byte character adds
// 1.
std::size_t CodePointCount(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size();) DecodeUtf8(s, i), ++n;
  return n;
}

// The start of the last code point (a lead byte, never a continuation one).
std::size_t LastCodePointStart(const std::string& s) {
  std::size_t i = s.size();
  while (i > 0) {
    --i;
    // Continuation bytes look like 10xxxxxx, so the walk back passes them: for bytes 61 C3 A9 it
    // skips A9 and stops at index 1. An empty string gives 0.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) break;
  }
  return i;
}

}  // namespace

std::string LimitCodePoints(std::string text, int limit) {
  if (limit <= 0) return text;
  std::size_t i = 0;
  for (int n = 0; n < limit && i < text.size(); ++n) DecodeUtf8(text, i);
  // i stands on a code point boundary, so the cut never splits a character; a text shorter than
  // the limit is decoded to its end and keeps its size.
  text.resize(i);
  return text;
}

InputField::InputField() {
  colors.normal = ui_style::kWell;
  colors.pressed = ui_style::kWellPressed;
  colors.selected = ui_style::kWellFocused;
  showSelected_ = true;
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = LimitCodePoints(std::move(text), characterLimit);
  Show();
}

void InputField::SetText(std::string text) {
  std::string next = LimitCodePoints(std::move(text), characterLimit);
  // Compared after the cut, so text that differs only beyond the limit counts as unchanged and
  // raises nothing.
  if (next == text_) return;
  text_ = std::move(next);
  Show();
  onValueChanged.Raise(text_);
}

void InputField::SetTextComponent(Text* t) {
  text_component_ = t;
  Show();
}

void InputField::SetPlaceholder(Text* t) {
  placeholder_ = t;
  Show();
}

void InputField::SetCaret(Image* caret) {
  caret_ = caret;
  Show();
}

void InputField::ActivateInputField() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
  // Restarts the blink, so the caret begins in its lit half.
  focusedAt_ = Time::unscaledTime;
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
  Input::SetTextInputWanted(true);
  Show();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before anything else, so a nested call, such as from an onEndEdit listener, returns at
  // the guard instead of raising the event again.
  focused_ = false;
  Input::SetTextInputWanted(false);
  Show();
  onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnDisable() {
  // Ends a running edit first, so onEndEdit is still raised when the field is disabled while being
  // typed into.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnUpdateSelected() {
  if (!focused_) return;
  // Escape is passed on even when no characters came with it, because Type looks at that key
  // itself.
  if (!Input::inputString().empty() || Input::GetKeyDown(Key::Escape)) Type(Input::inputString());
  // Type may just have ended the edit; asking again keeps PlaceCaret from lighting the caret that
  // Show has hidden.
  if (focused_) PlaceCaret();
}

void InputField::Type(const std::string& typed) {
  // Works on a copy, so a whole frame's input, say two letters and a backspace, becomes one
  // SetText and at most one onValueChanged.
  std::string next = text_;
  bool submit = false;
  // Stops at the first return; whatever follows it in the same input is dropped.
  for (std::size_t i = 0; i < typed.size() && !submit;) {
    const std::size_t start = i;
    const char32_t cp = DecodeUtf8(typed, i);
    if (cp == U'\b') {
      if (!next.empty()) next.resize(LastCodePointStart(next));
    } else if (cp == U'\n' || cp == U'\r') {
      submit = true;
    } else if (cp >= 0x20 && cp != 0x7F && cp != kReplacementCharacter) {
      // One line of text; a full field takes no more.
      if (characterLimit <= 0 || CodePointCount(next) < static_cast<std::size_t>(characterLimit))
        next.append(typed, start, i - start);
    }
  }
  // Stored before the edit ends, so onValueChanged comes ahead of onEndEdit and the latter carries
  // the final text.
  SetText(std::move(next));
  if (Input::GetKeyDown(Key::Escape)) submit = true;
  if (submit) {
    // Ends the edit and gives the focus up, which closes the keyboard.
    EventSystem* events = EventSystem::current();
    // While this field is the selected object, clearing the selection ends the edit through
    // OnDeselect; otherwise it has to be ended directly.
    if (events && events->currentSelectedGameObject() == gameObject())
      events->SetSelectedGameObject(nullptr);
    else
      DeactivateInputField();
  }
}

void InputField::Show() {
  if (Text* t = text_component_.Get()) t->SetText(text_);
  if (Text* p = placeholder_.Get()) p->SetEnabled(text_.empty());
  if (Image* c = caret_.Get()) c->SetEnabled(focused_);
}

void InputField::PlaceCaret() {
  Image* caret = caret_.Get();
  Text* text = text_component_.Get();
  if (!caret || !text) return;
  // Lit for the first 0.53 s of each 1.06 s counted from focusedAt_.
  const bool on = std::fmod(Time::unscaledTime - focusedAt_, kBlinkPeriod) < kBlinkPeriod * 0.5;
  caret->SetEnabled(on);
  EventSystem* events = EventSystem::current();
  UiSystem* ui = UiSystem::Instance();
  if (!events || !ui) return;
  const Font* font = text->fontStyle == FontStyle::Bold ? ui->boldFont() : ui->regularFont();
  if (!font) return;
  const float scale = events->scaleFactor();
  const int size = std::max(text->fontSize(), ui_style::kBodyTextSize);
  // Measured at a whole pixel size on the screen, then divided by the scale: size 21 at scale 1.5
  // is 31.5, measured at 32.
  const float pixels = std::max(1.0f, std::round(static_cast<float>(size) * scale));
  const float width = TextLayout::MeasureWidth(text_, *font, pixels) / scale;  // reference pixels
  // The caret sits after the last character; a text longer than its box
  // slides left so the end stays in view.
  auto* textRect = text->GetComponent<RectTransform>();
  UiNode area;
  if (textRect && events->ScreenRect(text->gameObject(), area)) {
    const float room = (area.max.x - area.min.x) / scale;
    // With 200 of room, a text and caret 230 long give x = -30; anything that fits gives 0, which
    // also undoes an earlier slide.
    textRect->anchoredPosition.x = -std::max(0.0f, width + ui_style::kCaretWidth - room);
  }
  // Not reduced by the slide, since the caret sits on the text object and moves with it.
  if (auto* rect = caret->GetComponent<RectTransform>()) rect->anchoredPosition.x = width;
}

}  // namespace engine
