#pragma once
// The interface's drawing side: the fonts, the atlas, and turning every
// enabled canvas (Registry<Canvas>) into triangles for the renderer. It
// draws nothing itself and knows no GL.
//
//   engine::UiSystem ui;
//   std::string error;
//   if (!ui.LoadFonts(error)) { std::fprintf(stderr, "%s\n", error.c_str()); return 1; }
//   ...
//   ui.BuildDrawList(screenSize, camera.viewProjection, drawList);  // each frame
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/UiDrawList.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiAtlas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiStyle.h"

namespace engine {

class Camera;
class Canvas;
class Font;
class GameObject;
class Image;
class Text;

class UiSystem {
 public:
  UiSystem();
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  // The one made last, while it lives.
  static UiSystem* Instance();

  // Reads the regular and bold faces from the content resources. False with
  // `error` one line naming the file that is missing or broken; start-up
  // stops on it.
  bool LoadFonts(std::string& error, const std::string& regular = ui_style::kRegularFont,
                 const std::string& bold = ui_style::kBoldFont);
  const Font* regularFont() const { return regular_.get(); }
  const Font* boldFont() const { return bold_.get(); }
  UiAtlas& atlas() { return atlas_; }

  // Clears `out` and draws every enabled canvas: the world-space ones (labels
  // over the players) first, then the others by sortingOrder. World-space
  // canvases are placed by `viewProjection`, or left out without
  // `worldCanvases`.
  void BuildDrawList(glm::vec2 screenSize, const glm::mat4& viewProjection, UiDrawList& out,
                     bool worldCanvases = true);
  // A split screen: each world-space canvas once for every view it is seen
  // in (placed by the view's matrix, clipped to its viewport), then the
  // screen canvases as above.
  struct View {
    glm::mat4 viewProjection{1.0f};  // to the whole screen's clip space (ViewportViewProjection)
    glm::vec4 clip{0.0f};            // x, y, width, height in screen pixels, origin top left
    std::uint32_t layers = 0xFFFFFFFFu;
    // The picture is upside down (a camera rolled for a player across the
    // device): each label turns half a turn round the point it stands on.
    bool turned = false;
  };
  void BuildDrawList(glm::vec2 screenSize, const std::vector<View>& views, UiDrawList& out);
  // Appends one canvas.
  void BuildCanvasDrawList(Canvas& canvas, glm::vec2 screenSize, UiDrawList& out,
                           const glm::mat4& viewProjection = glm::mat4(1.0f));

  // The topmost widget under `point` (screen pixels) that takes touches: an
  // enabled Image or Text with raycastTarget in a subtree that blocks
  // raycasts. Null when the touch is the game's.
  GameObject* Raycast(glm::vec2 point, glm::vec2 screenSize,
                      const glm::mat4& viewProjection = glm::mat4(1.0f));

  // The layout of the canvas drawn or hit-tested last.
  const UiLayout& layout() const { return layout_; }
  // Where a widget of a screen canvas lies on a screen of `screenSize`, laid
  // out as it is drawn (scripts and tests tap it there); null when it is not
  // under a canvas or not shown.
  const UiNode* PlaceOf(const GameObject* widget, glm::vec2 screenSize);

 private:
  const std::vector<Canvas*>& DrawOrder();
  void DrawCanvas(Canvas& canvas, glm::vec2 screenSize, const glm::mat4& viewProjection, UiDrawList& out);
  void DrawImage(const UiNode& node, const Image& image, UiDrawList& out);
  void DrawText(const UiNode& node, const Text& text, UiDrawList& out);
  const TexturePtr& SpriteTexture(const std::string& path);
  // Canvas::keepClear labels: noted as they are drawn, then moved apart view
  // by view once the frame's labels are all in the list.
  void NoteLabel(const Canvas& canvas, std::size_t firstVertex, const UiDrawList& out, int view, bool turned);
  void KeepLabelsClear(UiDrawList& out);

  std::unique_ptr<Font> regular_, bold_;
  UiAtlas atlas_;
  UiLayout layout_;
  TextLayout text_;
  std::vector<Canvas*> order_;
  struct LabelSpan {
    const Canvas* canvas;
    int view;
    bool turned;
    std::size_t firstVertex, endVertex;
    glm::vec2 lo, hi;  // screen pixels, as drawn
    float low, high;   // the same upward on the viewer's screen
    float lift;        // how far it moves up this frame
  };
  std::vector<LabelSpan> labels_;
  std::vector<std::size_t> labelOrder_;
  // Each label's lift last frame, per view, so a label glides rather than jumps.
  std::unordered_map<std::uint64_t, float> lifts_;
  std::unordered_map<std::string, TexturePtr> sprites_;
};

// The canvas alone, through the UiSystem instance; a world-space canvas is
// placed by its worldCamera and left out without one.
void BuildCanvasDrawList(Canvas& canvas, glm::vec2 screenSize, UiDrawList& out);

// A camera's view-projection matrix to the whole screen's clip space, its
// viewport folded in, and the view for BuildDrawList.
glm::mat4 ViewportViewProjection(const Camera& camera, glm::vec2 screenSize);
UiSystem::View CameraView(const Camera& camera, glm::vec2 screenSize);

}  // namespace engine
