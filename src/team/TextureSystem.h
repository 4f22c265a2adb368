#pragma once
// Composes the players' pictures on the CPU: the skin texture (skin tone,
// face, worn equipment) and the jersey texture (the side's kit with the shirt
// number in the other kit's colour), and puts them on the body's materials.
//
// Pictures are RGBA8 with row 0 at the bottom, as a GL texture is uploaded.
// Face, item, kit and digit pictures come from the content resources by path
// when they exist; otherwise they are composed here from the records' colours
// (kits from the team's kit colours, items from their icon colours, digits
// from DejaVu Sans Bold or, without the font, a built-in block font).
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"
#include "engine/render/Texture.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class DataList;

class TextureSystem : public engine::Component {
 public:
  static constexpr int kSkinSize = 256;
  static constexpr int kSmallDigitWidth = 18;
  static constexpr int kSmallDigitHeight = 25;
  static constexpr int kDigitWidth = 36;
  static constexpr int kDigitHeight = 50;
  // Texture name under which both body materials take their picture.
  static constexpr const char* kMainTex = "_MainTex";

  static inline TextureSystem* Instance = nullptr;
  engine::SingleInstance<TextureSystem> instance_{Instance, this};

  // Digit pictures 0 to 9.
  std::vector<engine::TexturePtr> numTex;
  // Skin tones, by a record's SkinColorType.
  std::vector<glm::vec4> skinColor;
  glm::vec4 layerColor{1.0f};
  engine::Ref<DataList> dataList;
  std::vector<engine::TexturePtr> JerseyLayers;
  std::vector<glm::vec2> layersVect;

  TextureSystem();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void TextureSkinUpdater(engine::GameObject* _player, int P_Index);
  void TextureJerseyUpdater(engine::GameObject* _player, int id, int stageNo, bool P1);
  engine::TexturePtr TextureSkinGene(int P_Index, bool P1);
  engine::TexturePtr TextureJerseyGene(int id, int stageNo, bool Home);

  // Stacks the layers in order at their offsets; the result has layer 0's size.
  static engine::TexturePtr CombineTextures(const std::vector<engine::TexturePtr>& layers,
                                            const std::vector<glm::vec2>& setVect);
  // Bilinear resample to w x h.
  static engine::TexturePtr ScaleTexture(const engine::TexturePtr& source, int targetWidth, int targetHeight);
  // Every pixel with some alpha becomes exactly `color`.
  static void ApplyColorToTexture(engine::Texture& texture, const glm::vec4& color);
  static engine::TexturePtr ClearTexture(int width, int height);
  static glm::vec4 NormalBlend(const glm::vec4& destColor, const glm::vec4& srcColor);

  // Pixel access on RGBA8 pictures, channels as 0..1.
  static glm::vec4 GetPixel(const engine::Texture& texture, int x, int y);
  static void SetPixel(engine::Texture& texture, int x, int y, const glm::vec4& color);

  // A content picture by resource path, or none when it is missing.
  static engine::TexturePtr LoadPicture(const std::string& resourcePath);

 private:
  void EnsureDigits();
  // The item IDs a body wears, slot by slot.
  std::vector<int> WornItems(int P_Index, bool P1) const;
  engine::TexturePtr ItemPicture(int itemId, const char* emptyPath, int slot) const;
  engine::TexturePtr FacePicture(int face) const;
  engine::TexturePtr KitPicture(int teamId, bool homeKit) const;
  // Pictures already loaded or composed, by resource path (or a composed key).
  engine::TexturePtr Cached(const std::string& key) const;
  void Keep(const std::string& key, const engine::TexturePtr& picture) const;

  mutable std::map<std::string, engine::TexturePtr> pictures_;
};

}  // namespace game
