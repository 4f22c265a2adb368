/*
 * Builds the interface's triangles and answers which widget lies under a point. Drawing takes the
 * canvases in DrawOrder, has `layout_` place each one's widgets and turns their images and texts
 * into quads; Raycast walks the same order backwards. `layout_`, `text_` and `order_` are shared
 * scratch, so what is read from them holds only until their next use. Glyphs are baked while
 * drawing, which can change the atlas generation, so the builders repeat a pass, up to three
 * times, until it holds still. World labels are noted as they are drawn and moved apart
 * afterwards.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
namespace {

// The last system constructed is the current one. The destructor clears the pointer only if it is
// still its own, so destroying an older system leaves a newer one in place.
UiSystem*& Current() {
  static UiSystem* current = nullptr;
  return current;
}

// "12:45" and "3 - 2" pass; "", "--" and "2nd" do not, since a digit is needed and a letter or a
// byte beyond ASCII refuses. The cast matters: std::isalpha on a negative char is undefined.
bool NumbersOnly(const std::string& s) {
  bool digit = false;
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80 || std::isalpha(u)) return false;
    digit = digit || std::isdigit(u);
  }
  return digit;
}

bool OnButton(const GameObject* object) {
  if (object->GetComponent<Button>()) return true;
  const Transform* parent = object->transform().parent();
  return parent && parent->gameObject()->GetComponent<Button>();
}

}  // namespace

UiSystem::UiSystem() { Current() = this; }

UiSystem::~UiSystem() {
  if (Current() == this) Current() = nullptr;
}

UiSystem* UiSystem::Instance() { return Current(); }

bool UiSystem::LoadFonts(std::string& error, const std::string& regular, const std::string& bold) {
  // Both fonts load into locals first, so a failure of either leaves the fonts already in use as
  // they were.
  auto r = Font::Load(regular, error);
  if (!r) return false;
  auto b = Font::Load(bold, error);
  if (!b) return false;
  regular_ = std::move(r);
  bold_ = std::move(b);
  return true;
}

// World-space canvases come first, so screen ones are painted over them; within each kind the
// lower sortingOrder is painted first. The strict comparison leaves equals in registry order. The
// returned vector is refilled by the next call.
const std::vector<Canvas*>& UiSystem::DrawOrder() {
  order_.assign(Registry<Canvas>::Items().begin(), Registry<Canvas>::Items().end());
  const auto key = [](const Canvas* c) {
    return std::pair(c->renderMode == CanvasRenderMode::WorldSpace ? 0 : 1, c->sortingOrder);
  };
  // A stable insertion sort: a handful of canvases, and unlike
  // std::stable_sort it needs no buffer each frame.
  for (std::size_t i = 1; i < order_.size(); ++i) {
    Canvas* c = order_[i];
    std::size_t j = i;
    for (; j > 0 && key(c) < key(order_[j - 1]); --j) order_[j] = order_[j - 1];
    order_[j] = c;
  }
  return order_;
}

void UiSystem::BuildDrawList(glm::vec2 screenSize, const glm::mat4& viewProjection, UiDrawList& out,
                             bool worldCanvases) {
  // A glyph baked on the way can grow the atlas and move the ones already
  // used: then the frame is made again with all of them in place.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const unsigned generation = atlas_.generation();
    out.Clear();
    // The spans hold vertex indices into `out`, so they must go whenever the list is started
    // again.
    labels_.clear();
    for (Canvas* canvas : DrawOrder()) {
      if (!worldCanvases && canvas->renderMode == CanvasRenderMode::WorldSpace) continue;
      const std::size_t firstVertex = out.vertices.size();
      DrawCanvas(*canvas, screenSize, viewProjection, out);
      if (canvas->keepClear && canvas->renderMode == CanvasRenderMode::WorldSpace)
        NoteLabel(*canvas, firstVertex, out, 0, false);
    }
    if (atlas_.generation() == generation) break;
  }
  // Called once after the passes, not within them, since each call moves the labels a step of
  // their glide.
  KeepLabelsClear(out);
  atlas_.Flush();
}

void UiSystem::BuildDrawList(glm::vec2 screenSize, const std::vector<View>& views, UiDrawList& out) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    const unsigned generation = atlas_.generation();
    out.Clear();
    labels_.clear();
    for (Canvas* canvas : DrawOrder()) {
      if (canvas->renderMode != CanvasRenderMode::WorldSpace) {
        DrawCanvas(*canvas, screenSize, glm::mat4(1.0f), out);
        continue;
      }
      const int layer = canvas->gameObject() ? canvas->gameObject()->layer() : 0;
      for (std::size_t v = 0; v < views.size(); ++v) {
        const View& view = views[v];
        if (((view.layers >> layer) & 1u) == 0) continue;
        // Its own batches, clipped to the view.
        out.batches.push_back(
            UiBatch{nullptr, static_cast<std::uint32_t>(out.indices.size()), 0, glm::vec4(-1.0f)});
        // The empty batch above has a null texture and a clip of -1, which match no quad drawn
        // here, so the next quad cannot join an earlier batch. Everything from `first` on belongs
        // to this canvas in this view, and its clips can be changed freely.
        const std::size_t first = out.batches.size();
        const std::size_t firstVertex = out.vertices.size();
        DrawCanvas(*canvas, screenSize, view.viewProjection, out);
        glm::vec2 foot;
        // Half a turn about the canvas's own projected point: with the foot at (360, 500), a
        // vertex at (340, 460) goes to (380, 540). NoteLabel comes after this because it measures
        // the final positions.
        if (view.turned &&
            WorldToScreen(view.viewProjection, canvas->transform()->position(), screenSize, foot))
          for (std::size_t i = firstVertex; i < out.vertices.size(); ++i)
            out.vertices[i].position = 2.0f * foot - out.vertices[i].position;
        if (canvas->keepClear) NoteLabel(*canvas, firstVertex, out, static_cast<int>(v), view.turned);
        for (std::size_t i = first; i < out.batches.size(); ++i) {
          glm::vec4& clip = out.batches[i].clip;
          if (clip.z <= 0.0f) {
            clip = view.clip;
            continue;
          }
          const glm::vec2 lo = glm::max(glm::vec2(clip), glm::vec2(view.clip));
          const glm::vec2 hi = glm::min(glm::vec2(clip) + glm::vec2(clip.z, clip.w),
                                        glm::vec2(view.clip) + glm::vec2(view.clip.z, view.clip.w));
          clip = {lo, glm::max(hi - lo, glm::vec2(0.0f))};
          // A width of 0 would read as no clip at all and show the whole batch, so an empty
          // overlap drops its indices instead. A clip starting at x 100 in a view ending at x 100
          // comes here.
          if (clip.z <= 0.0f || clip.w <= 0.0f) out.batches[i].indexCount = 0;  // nothing of it shows
        }
      }
    }
    if (atlas_.generation() == generation) break;
  }
  KeepLabelsClear(out);
  atlas_.Flush();
}

// Records which vertices a canvas just added and the box around them, for KeepLabelsClear to shift
// later. An upright label from y 500 to 530 gets low -530 and high -500, so the greater value is
// the higher one for the viewer.
void UiSystem::NoteLabel(const Canvas& canvas, std::size_t firstVertex, const UiDrawList& out, int view,
                         bool turned) {
  if (firstVertex >= out.vertices.size()) return;  // hidden or off screen
  LabelSpan span{&canvas,           view, turned, firstVertex, out.vertices.size(), glm::vec2(1e30f),
                 glm::vec2(-1e30f), 0.0f, 0.0f,   0.0f};
  for (std::size_t i = firstVertex; i < out.vertices.size(); ++i) {
    span.lo = glm::min(span.lo, out.vertices[i].position);
    span.hi = glm::max(span.hi, out.vertices[i].position);
  }
  // Upward on the viewer's screen: -y, or +y in a picture turned upside down.
  span.low = turned ? span.lo.y : -span.hi.y;
  span.high = turned ? span.hi.y : -span.lo.y;
  labels_.push_back(span);
}

void UiSystem::KeepLabelsClear(UiDrawList& out) {
  constexpr float kGap = 2.0f;    // pixels between two stacked labels
  constexpr float kGlide = 0.3f;  // of the way to its place each frame
  constexpr float kMostRows = 2.0f;
  // Lowest first: the label lower on the screen (a nearer player) keeps its
  // place and the ones above move up out of its way.
  labelOrder_.resize(labels_.size());
  for (std::size_t i = 0; i < labels_.size(); ++i) labelOrder_[i] = i;
  const auto lower = [&](std::size_t a, std::size_t b) {
    const LabelSpan &x = labels_[a], &y = labels_[b];
    return x.view != y.view ? x.view < y.view : x.low < y.low;
  };
  for (std::size_t i = 1; i < labelOrder_.size(); ++i) {  // stable, and no buffer a frame
    const std::size_t k = labelOrder_[i];
    std::size_t j = i;
    for (; j > 0 && lower(k, labelOrder_[j - 1]); --j) labelOrder_[j] = labelOrder_[j - 1];
    labelOrder_[j] = k;
  }
  for (std::size_t i = 0; i < labelOrder_.size(); ++i) {
    LabelSpan& span = labels_[labelOrder_[i]];
    // Each placed label can push it up once at most, so this ends.
    for (bool moved = true; moved;) {
      moved = false;
      for (std::size_t j = 0; j < i; ++j) {
        const LabelSpan& placed = labels_[labelOrder_[j]];
        if (placed.view != span.view || span.hi.x <= placed.lo.x || span.lo.x >= placed.hi.x) continue;
        const float low = span.low + span.lift, high = span.high + span.lift;
        const float placedLow = placed.low + placed.lift, placedHigh = placed.high + placed.lift;
        if (low >= placedHigh + kGap || high <= placedLow) continue;
        // The lift is counted from the label's own place, not added to the previous lift. With a
        // placed label from -530 to -500 and this one from -520 to -490, it becomes -500 + 2 + 520
        // = 22, and the new low of -498 just passes the test above.
        span.lift = placedHigh + kGap - span.low;
        moved = true;
      }
    }
    // A crowd at the net would stack names far from their players: past two
    // rows up a name stays overlapped, nearer its player.
    span.lift = std::min(span.lift, kMostRows * (span.high - span.low + kGap));
  }
  for (LabelSpan& span : labels_) {
    // The canvas address serves as an identity and is not followed here. Shifting it frees two low
    // bits for the view, so one canvas glides separately in views 0 to 3.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(span.canvas)) << 2) ^
        static_cast<std::uint64_t>(span.view);
    auto [it, first] = lifts_.try_emplace(key, span.lift);
    float& shown = it->second;
    // A label seen for the first time appears at its full lift. After that it covers 0.3 of the
    // remaining way per call: from 0 towards 20 it shows 6, then 10.2, and within half a pixel it
    // snaps to the target.
    if (!first) shown += (span.lift - shown) * kGlide;
    if (std::abs(span.lift - shown) < 0.5f) shown = span.lift;
    const float dy = span.turned ? shown : -shown;
    if (dy == 0.0f) continue;
    for (std::size_t i = span.firstVertex; i < span.endVertex; ++i) out.vertices[i].position.y += dy;
  }
  // Labels of a scene gone stay behind; a new scene's few dozen start afresh.
  if (lifts_.size() > 4 * labels_.size() + 64) lifts_.clear();
}

// Draws the nearest canvas at or above the widget into a throwaway list, for the sake of the
// layout that drawing resolves. The node returned lies in `layout_` and lasts until that is
// resolved again. On a turned canvas it holds the upright place, as only vertices and clips are
// turned.
const UiNode* UiSystem::PlaceOf(const GameObject* widget, glm::vec2 screenSize) {
  Canvas* canvas = nullptr;
  for (const Transform* t = widget ? &widget->transform() : nullptr; t && !canvas; t = t->parent())
    canvas = t->gameObject()->GetComponent<Canvas>();
  if (!canvas) return nullptr;
  UiDrawList scratch;
  BuildCanvasDrawList(*canvas, screenSize, scratch);
  return layout_.Find(widget);
}

void UiSystem::BuildCanvasDrawList(Canvas& canvas, glm::vec2 screenSize, UiDrawList& out,
                                   const glm::mat4& viewProjection) {
  // The list may already hold other drawing, so each pass cuts back to these sizes instead of
  // clearing.
  const std::size_t vertices = out.vertices.size(), indices = out.indices.size(),
                    batches = out.batches.size();
  for (int attempt = 0; attempt < 3; ++attempt) {
    const unsigned generation = atlas_.generation();
    out.vertices.resize(vertices);
    out.indices.resize(indices);
    out.batches.resize(batches);
    if (batches > 0) {
      UiBatch& last = out.batches.back();
      // The pass before may have added quads to the caller's last batch, so its count is rebuilt
      // from its start: first index 60 with 96 indices kept gives 36.
      last.indexCount = static_cast<std::uint32_t>(indices) - last.firstIndex;
    }
    DrawCanvas(canvas, screenSize, viewProjection, out);
    if (atlas_.generation() == generation) break;
  }
  atlas_.Flush();
}

void UiSystem::DrawCanvas(Canvas& canvas, glm::vec2 screenSize, const glm::mat4& viewProjection,
                          UiDrawList& out) {
  if (!canvas.isActiveAndEnabled()) return;
  layout_.Resolve(canvas, screenSize, viewProjection);
  // A turned canvas is drawn upright, then turned with its clips; its first
  // batch is its own, so a clip it turns is no one else's.
  const bool turn = canvas.turned && canvas.renderMode != CanvasRenderMode::WorldSpace;
  const std::size_t firstVertex = out.vertices.size();
  if (turn)
    out.batches.push_back(
        UiBatch{nullptr, static_cast<std::uint32_t>(out.indices.size()), 0, glm::vec4(-1.0f)});
  const std::size_t firstBatch = out.batches.size();
  // Images under texts under children: each widget draws its picture, then
  // its text, in tree order.
  for (const UiNode& node : layout_.nodes()) {
    if (node.alpha <= 0.0f) continue;
    // An empty clip must be caught here: its zero width would tell AddQuad that there is no clip,
    // and a widget masked away would be drawn in full.
    if (node.clipped && (node.clip.z <= 0.0f || node.clip.w <= 0.0f)) continue;  // masked away
    for (const auto& component : node.object->components()) {
      if (!component->enabled()) continue;
      if (auto* image = dynamic_cast<const Image*>(component.get())) DrawImage(node, *image, out);
    }
    for (const auto& component : node.object->components()) {
      if (!component->enabled()) continue;
      if (auto* text = dynamic_cast<const Text*>(component.get())) DrawText(node, *text, out);
    }
  }
  if (!turn) return;
  const CanvasArea area = ScreenCanvasArea(canvas, screenSize);
  for (std::size_t i = firstVertex; i < out.vertices.size(); ++i)
    out.vertices[i].position = TurnedPoint(area, out.vertices[i].position);
  for (std::size_t i = firstBatch; i < out.batches.size(); ++i) {
    glm::vec4& clip = out.batches[i].clip;
    if (clip.z <= 0.0f) continue;
    // The turned top left corner becomes the bottom right, so the size is taken off. On a 720x1280
    // area a clip of (100, 200, 50, 40) gives far (620, 1080) and becomes (570, 1040, 50, 40).
    const glm::vec2 far = TurnedPoint(area, glm::vec2(clip.x, clip.y));
    clip = {far.x - clip.z, far.y - clip.w, clip.z, clip.w};
  }
}

const TexturePtr& UiSystem::SpriteTexture(const std::string& path) {
  auto it = sprites_.find(path);
  if (it == sprites_.end()) it = sprites_.emplace(path, std::make_shared<Texture>(path)).first;
  return it->second;
}

void UiSystem::DrawImage(const UiNode& node, const Image& image, UiDrawList& out) {
  glm::vec4 color = image.color();
  GameObject* object = node.object;
  // A control's state shows on its picture: its targetGraphic, or a
  // button's own Image.
  const Selectable* control = image.tintSource();
  // A tint source counts only while this image is its targetGraphic; otherwise a Button on the
  // same object steps in, provided it has no targetGraphic set.
  if (control && control->targetGraphic() != &image) control = nullptr;
  if (!control)
    if (auto* button = object->GetComponent<Button>(); button && !button->targetGraphic()) control = button;
  if (control && control->enabled() && control->tintImage) {
    // This node's flag serves when the control sits on the same object. For a control elsewhere
    // the value is false only if its own `interactable` is on and IsInteractable still says no;
    // one turned off by its own flag passes true.
    bool groupInteractable = node.interactable;
    // The control's own node says what the CanvasGroups above it allow.
    if (control->gameObject() != object)
      groupInteractable = control->IsInteractable() || !control->interactable;
    color = control->StateColor(groupInteractable);
  }
  color.a *= node.alpha;
  if (color.a <= 0.0f) return;

  // How much shows: a filled image's amount, and a slider's "Fill" child
  // follows the slider's value.
  float amount = image.type == ImageType::Filled ? image.fillAmount() : 1.0f;
  bool vertical = image.type == ImageType::Filled && image.fillMethod == FillMethod::Vertical;
  bool fromEnd = image.type == ImageType::Filled && image.fillFromEnd;
  // The child is found by its name, so renaming a slider's "Fill" stops it following the value.
  // The two amounts multiply: an image filled to 0.5 under a slider at 0.5 shows 0.25. A straight
  // fill then runs from the left, whatever direction the image itself asks for.
  if (const Transform* parent = object->transform().parent(); parent && object->name() == "Fill") {
    if (auto* slider = parent->gameObject()->GetComponent<Slider>(); slider && slider->enabled()) {
      amount *= std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
      vertical = false;
      fromEnd = false;
    }
  }
  if (amount <= 0.0f) return;

  glm::vec2 min = node.min, max = node.max;
  glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
  // Radial fills leave before the straight cut below, as their amount is spent on the angle and
  // the rectangle must stay whole.
  if (image.type == ImageType::Filled && image.fillMethod == FillMethod::Radial360) {
    const TexturePtr* picture = &image.texture();
    if (!*picture && !image.sprite().empty()) picture = &SpriteTexture(image.sprite());
    if (*picture) {
      AddRadialFill(out, *picture, min, max, uv, amount, image.radialHole, image.fillClockwise, color,
                    node.clip);
    } else {
      // No picture: plain colour, round by its own shape.
      const glm::vec2 white = atlas_.whiteUv();
      AddRadialFill(out, atlas_.texture(), min, max, {white, white}, amount, image.radialHole,
                    image.fillClockwise, color, node.clip);
    }
    return;
  }
  if (amount < 1.0f) {
    if (!vertical) {
      // The picture is cut along with the rectangle, so it is uncovered rather than squeezed. From
      // x 100 to 300 with amount 0.25, w is 50: a fill from the start keeps 100 to 150 and u 0 to
      // 0.25, one from the end 250 to 300 and u 0.75 to 1.
      const float w = (max.x - min.x) * amount;
      if (fromEnd)
        min.x = max.x - w, uv.x = 1.0f - amount;
      else
        max.x = min.x + w, uv.z = amount;
    } else {
      const float h = (max.y - min.y) * amount;
      if (fromEnd)  // from the top
        max.y = min.y + h, uv.w = amount;
      else
        min.y = max.y - h, uv.y = 1.0f - amount;
    }
  }

  const TexturePtr* texture = &image.texture();
  if (!*texture && !image.sprite().empty()) texture = &SpriteTexture(image.sprite());
  if (!*texture) {
    // The style's panel: rounded corners from the atlas, or a plain block.
    const float radius = std::min(
        {image.cornerRadius * node.scale, std::abs(max.x - min.x) * 0.5f, std::abs(max.y - min.y) * 0.5f});
    // The radius is held to half of the already cut rectangle, so a fill 10 pixels wide gets
    // corners of at most 5. Under half a pixel the rounding would not show, and one quad does.
    if (radius < 0.5f) {
      const glm::vec2 white = atlas_.whiteUv();
      AddQuad(out, atlas_.texture(), min, max, {white, white}, color, node.clip);
      return;
    }
    const Texture& atlas = *atlas_.texture();
    const float border = atlas_.panelBorder();
    const glm::vec4 borderUv{
        border / static_cast<float>(atlas.width()), border / static_cast<float>(atlas.height()),
        border / static_cast<float>(atlas.width()), border / static_cast<float>(atlas.height())};
    // The panel picture's middle is flat: a fill cuts the rectangle, not the picture.
    AddSlicedQuad(out, atlas_.texture(), min, max, atlas_.panelUv(), glm::vec4(radius), borderUv, color,
                  node.clip);
    return;
  }
  const Texture& t = **texture;
  if (image.type == ImageType::Sliced && t.width() > 0 && t.height() > 0) {
    // border is left, bottom, right, top in texture pixels; one texture pixel
    // is one reference pixel.
    const glm::vec4 b = image.border;
    // AddSlicedQuad wants left, top, right, bottom, so the second and fourth parts change places,
    // here and in `borderUv` alike.
    const glm::vec4 border = glm::vec4(b.x, b.w, b.z, b.y) * node.scale;
    const glm::vec4 borderUv{b.x / static_cast<float>(t.width()), b.w / static_cast<float>(t.height()),
                             b.z / static_cast<float>(t.width()), b.y / static_cast<float>(t.height())};
    AddSlicedQuad(out, *texture, min, max, uv, border, borderUv, color, node.clip);
    return;
  }
  AddQuad(out, *texture, min, max, uv, color, node.clip);
}

void UiSystem::DrawText(const UiNode& node, const Text& text, UiDrawList& out) {
  if (text.text().empty() || !regular_ || !bold_) return;
  const bool bold =
      text.fontStyle == FontStyle::Bold ||
      (text.fontStyle == FontStyle::Auto &&
       (text.fontSize() >= ui_style::kBoldFromSize || NumbersOnly(text.text()) || OnButton(node.object)));
  const Font& font = bold ? *bold_ : *regular_;

  const glm::vec4 rect{node.min.x, node.min.y, node.max.x - node.min.x, node.max.y - node.min.y};
  TextLayout::Options options;
  options.alignment = text.alignment();
  options.wrap = text.horizontalOverflow != HorizontalWrapMode::Overflow && rect.z > 0.0f;
  options.breakWords = text.horizontalOverflow == HorizontalWrapMode::BreakWords;
  options.lineSpacing = text.lineSpacing;
  const auto pixels = [&](int size) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * node.scale)));
  };
  // Nothing smaller than a phone reads at arm's length; best fit shrinks
  // only when asked.
  const int least = layout_.worldSpace() ? ui_style::kMinLabelTextSize : ui_style::kBodyTextSize;
  // On a screen canvas a size of 22 is raised to 28, which at scale 1.5 is 42 pixels. Best fit
  // below replaces this value and may go under the floor.
  int pixelSize = pixels(std::max(text.fontSize(), least));
  if (text.resizeTextForBestFit) {
    const int largest = text.resizeTextMaxSize > 0 ? text.resizeTextMaxSize : text.fontSize();
    const int smallest = std::max(1, std::min(text.resizeTextMinSize, largest));
    // The block's size depends on the rectangle's size, not on where it is.
    Text::BestFit& fit = text.bestFit_;
    // The result is kept on the text with the inputs that decide it, so a steady label skips the
    // search. A new layout option must join both this comparison and the record made after the
    // search, or an old size would be kept.
    const glm::vec2 rectSize{rect.z, rect.w};
    if (fit.pixelSize > 0 && fit.fontId == font.id() && fit.rectSize == rectSize && fit.scale == node.scale &&
        fit.largest == largest && fit.smallest == smallest && fit.wrap == options.wrap &&
        fit.breakWords == options.breakWords && fit.lineSpacing == options.lineSpacing &&
        fit.text == text.text()) {
      pixelSize = fit.pixelSize;
      // `text_` is shared by all texts, so the glyphs have to be laid out again even when the size
      // is known.
      text_.Layout(text.text(), font, static_cast<float>(pixelSize), rect, options);
    } else {
      // Tries one reference size after another from the largest down and stops at the first whose
      // block fits, with half a pixel of slack. If none fits, the smallest stays, already laid out
      // in `text_`.
      for (int size = largest; size >= smallest; --size) {
        pixelSize = pixels(size);
        text_.Layout(text.text(), font, static_cast<float>(pixelSize), rect, options);
        const glm::vec2 block = text_.blockSize();
        if (block.x <= rect.z + 0.5f && block.y <= rect.w + 0.5f) break;
      }
      fit = {text.text(), font.id(),    rectSize,           node.scale,          largest,
             smallest,    options.wrap, options.breakWords, options.lineSpacing, pixelSize};
    }
  } else {
    text_.Layout(text.text(), font, static_cast<float>(pixelSize), rect, options);
  }

  glm::vec4 color = text.color();
  color.a *= node.alpha;
  if (color.a <= 0.0f) return;
  glm::vec4 effectColor = text.effectColor;
  effectColor.a *= color.a;
  TextEffect effect = text.effect;
  if (effect == TextEffect::Auto) effect = layout_.worldSpace() ? TextEffect::Outline : TextEffect::None;

  const auto emit = [&](glm::vec2 offset, const glm::vec4& c) {
    for (const LaidGlyph& g : text_.glyphs()) {
      if (g.cp == U' ') continue;
      // Baking a new glyph here can make the texture coordinates of quads already in the list
      // stale; the generation then differs and the calling builder repeats the pass.
      const AtlasGlyph& a = atlas_.Glyph(font, pixelSize, g.cp);
      // Whole pixels keep one-to-one glyphs sharp.
      const glm::vec2 pen{std::round(g.x) + offset.x, std::round(g.baseline) + offset.y};
      AddQuad(out, atlas_.texture(), pen + a.offsetMin, pen + a.offsetMax, {a.uvMin, a.uvMax}, c, node.clip);
    }
  };
  // The effect's distance is y up, like the widget's own terms.
  const glm::vec2 d = glm::vec2(text.effectDistance.x, -text.effectDistance.y) * node.scale;
  if (effect == TextEffect::Shadow) {
    emit(glm::round(d), effectColor);
  } else if (effect == TextEffect::Outline) {
    // The outline is equally wide on all sides: the larger part of the distance counts, and at
    // least one pixel. A distance of (2, -2) at scale 1.5 gives r = 3.
    const float r = std::max(1.0f, std::round(std::max(std::abs(d.x), std::abs(d.y))));
    if (r <= static_cast<float>(UiAtlas::kMaxOutlineRadius)) {
      // One quad a glyph from the atlas's outline, not eight blended copies:
      // the labels over the court cost a software renderer a ninth the pixels.
      for (const LaidGlyph& g : text_.glyphs()) {
        if (g.cp == U' ') continue;
        const AtlasGlyph& a = atlas_.OutlineGlyph(font, pixelSize, g.cp, static_cast<int>(r));
        const glm::vec2 pen{std::round(g.x), std::round(g.baseline)};
        AddQuad(out, atlas_.texture(), pen + a.offsetMin, pen + a.offsetMax, {a.uvMin, a.uvMax}, effectColor,
                node.clip);
      }
    } else {
      for (glm::vec2 dir : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1),
                            glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(0, 1)})
        emit(dir * r, effectColor);
    }
  }
  emit(glm::vec2(0.0f), color);
}

// Searches from what is painted last to what is painted first, so the topmost graphic wins. Only
// an enabled Image or Text with raycastTarget stops the search; a bare widget lets the point
// through. Opacity is not looked at, so a fully transparent image still takes touches. `layout_`
// is resolved anew here, which replaces the nodes of an earlier draw.
GameObject* UiSystem::Raycast(glm::vec2 point, glm::vec2 screenSize, const glm::mat4& viewProjection) {
  const std::vector<Canvas*>& order = DrawOrder();
  for (auto c = order.rbegin(); c != order.rend(); ++c) {
    if (!(*c)->isActiveAndEnabled()) continue;
    glm::vec2 at = point;
    if ((*c)->renderMode != CanvasRenderMode::WorldSpace) {
      const CanvasArea area = ScreenCanvasArea(**c, screenSize);
      if ((*c)->InViewport() &&
          (at.x < area.min.x || at.y < area.min.y || at.x > area.max.x || at.y > area.max.y))
        continue;
      // The point is turned instead of the layout. Half a turn undoes itself, so the function that
      // turned the vertices also brings a touch back to the upright places.
      if ((*c)->turned) at = TurnedPoint(area, at);
    }
    layout_.Resolve(**c, screenSize, viewProjection, false);
    const std::vector<UiNode>& nodes = layout_.nodes();
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
      if (!n->blocksRaycasts || !n->Contains(at) || !n->Visible(at)) continue;
      for (const auto& component : n->object->components()) {
        if (!component->enabled()) continue;
        if (auto* image = dynamic_cast<const Image*>(component.get()); image && image->raycastTarget)
          return n->object;
        if (auto* text = dynamic_cast<const Text*>(component.get()); text && text->raycastTarget)
          return n->object;
      }
    }
  }
  return nullptr;
}

// Leaves `out` as it is when no UiSystem exists or a world-space canvas has no camera.
void BuildCanvasDrawList(Canvas& canvas, glm::vec2 screenSize, UiDrawList& out) {
  UiSystem* ui = UiSystem::Instance();
  if (!ui) return;
  if (canvas.renderMode != CanvasRenderMode::WorldSpace) {
    ui->BuildCanvasDrawList(canvas, screenSize, out);
    return;
  }
  if (!canvas.worldCamera) return;
  const glm::mat4 viewProjection =
      canvas.worldCamera->ProjectionMatrix(screenSize.x, screenSize.y) * canvas.worldCamera->ViewMatrix();
  ui->BuildCanvasDrawList(canvas, screenSize, out, viewProjection);
}

}  // namespace engine

namespace engine {

glm::mat4 ViewportViewProjection(const Camera& camera, glm::vec2 screenSize) {
  const Rect& r = camera.rect();
  // The viewport's clip space into the whole screen's: x' = x * w + (2 vx + w - 1) in units of the screen.
  glm::mat4 toScreen(1.0f);
  // A viewport with x 0.5 and width 0.5 gets scale 0.5 and offset 0.5, so -1 goes to 0 and 1 stays
  // 1: the right half. The offsets sit in the matrix's last column, where they are multiplied by w
  // and so survive the perspective divide.
  toScreen[0][0] = r.width;
  toScreen[1][1] = r.height;
  toScreen[3][0] = 2.0f * r.x + r.width - 1.0f;
  toScreen[3][1] = 2.0f * r.y + r.height - 1.0f;
  return toScreen * camera.ProjectionMatrix(screenSize.x, screenSize.y) * camera.ViewMatrix();
}

UiSystem::View CameraView(const Camera& camera, glm::vec2 screenSize) {
  UiSystem::View view;
  view.viewProjection = ViewportViewProjection(camera, screenSize);
  const Rect& r = camera.rect();
  // The camera's rect counts y from the bottom, the clip from the top. With y 0.5 and height 0.5
  // the clip starts at 0 and covers the upper half.
  view.clip = {r.x * screenSize.x, (1.0f - r.y - r.height) * screenSize.y, r.width * screenSize.x,
               r.height * screenSize.y};
  // A mask of 0 matches no layer, so BuildDrawList skips each world canvas for this view.
  view.layers = camera.drawsWorldCanvases() ? camera.cullingMask() : 0u;
  view.turned = (camera.transform()->rotation() * glm::vec3(0.0f, 1.0f, 0.0f)).y < 0.0f;
  return view;
}

}  // namespace engine
