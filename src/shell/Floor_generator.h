#pragma once
// The court floor's colours: the front-row zone between the attack lines, the
// back-row zones, the free zone around the court ("base") and the wooden
// apron beyond it, each from a small palette, and the free zone's size.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
}

namespace game {

class Floor_generator : public engine::Component {
 public:
  static constexpr const char* kFrontRowColor = "_FrontRow_Color";
  static constexpr const char* kBackRowColor = "_BackRow_Color";
  static constexpr const char* kBaseColor = "_Base_Color";
  static constexpr const char* kWoodColor = "_Wood_Color";
  static constexpr const char* kBaseSize = "_Base_size";

  // The floor's four zone materials, by property name above.
  struct FieldFloorMaterials {
    engine::MaterialPtr frontRow, backRow, base, wood;
  };
  FieldFloorMaterials FieldFloor;
  engine::Ref<engine::GameObject> baseZone;  // scaled by the base size
  glm::vec2 baseFullSize{600.0f, 700.0f};    // the free zone at size (1, 1)

  // Called with the free zone's new size in court units, so the floor's
  // shapes can follow it.
  std::function<void(glm::vec2)> onBaseSize;

  std::vector<glm::vec4> FrontRowColor;
  std::vector<glm::vec4> BackRowColor;
  std::vector<glm::vec4> BaseColor;
  std::vector<glm::vec4> WoodColor;

  Floor_generator();
  // A fresh random look, unless a stage's fixed look was already given.
  void Start() override;
  // The fixed look of a stage: entry 1 of each palette for stage 1, entry 0 otherwise.
  void LoadField(int Stage);
  void SetColor(const std::string& name, const glm::vec4& color);
  void SetSize(const std::string& name, const glm::vec4& size);
  const glm::vec4& GetColor(const std::string& name) const;
  const glm::vec2& baseSize() const { return baseSize_; }

 private:
  engine::Material* Zone(const std::string& name) const;

  glm::vec2 baseSize_{0.6f, 0.6f};
  bool fieldLoaded_ = false;
};

}  // namespace game
