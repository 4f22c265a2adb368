/*
 * Colours the floor's zones and sizes the free zone from palettes filled in the constructor. Start
 * and LoadField both work through SetColor and SetSize, and a flag set by LoadField makes a later
 * Start leave the look alone. Called after Start, LoadField replaces the drawn look.
 */
#include "shell/Floor_generator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {
namespace {

glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

// An index past the end takes entry 0 and an empty palette gives grey, so a shortened palette
// still works. The index must not be negative. The result refers into the palette itself, so it
// lasts only until that vector changes.
const glm::vec4& Pick(const std::vector<glm::vec4>& palette, int index) {
  static const glm::vec4 kGrey(0.5f, 0.5f, 0.5f, 1.0f);
  if (palette.empty()) return kGrey;
  return palette[static_cast<std::size_t>(index < static_cast<int>(palette.size()) ? index : 0)];
}

}  // namespace

Floor_generator::Floor_generator() {
  // Televised courts: warm orange inside, deep blue around, a wooden apron.
  FrontRowColor = {Rgb(236, 132, 52), Rgb(242, 120, 40)};
  BackRowColor = {Rgb(222, 112, 40), Rgb(228, 104, 34)};
  BaseColor = {Rgb(28, 74, 150), Rgb(22, 58, 128), Rgb(30, 110, 96)};
  WoodColor = {Rgb(196, 150, 98), Rgb(170, 124, 80), Rgb(120, 124, 132)};
}

void Floor_generator::Start() {
  // A stage's fixed look wins; and a drawn look must not move the match's
  // random numbers when the scene already said which floor it wants.
  if (fieldLoaded_) return;
  SetColor(kFrontRowColor, Pick(FrontRowColor, engine::Random::Range(0, 2)));
  SetColor(kBackRowColor, Pick(BackRowColor, engine::Random::Range(0, 2)));
  SetColor(kBaseColor, Pick(BaseColor, engine::Random::Range(0, 3)));
  SetColor(kWoodColor, Pick(WoodColor, engine::Random::Range(0, 3)));
  SetSize(kBaseSize, {0.6f, 0.6f, 0.0f, 0.0f});
}

// Stage 1 gets a narrower free zone: with the default full size, 0.5 x 600 by 0.6 x 700 is 300 by
// 420 units, against 360 by 420 for the others.
void Floor_generator::LoadField(int Stage) {
  fieldLoaded_ = true;
  const int entry = Stage == 1 ? 1 : 0;
  SetColor(kFrontRowColor, Pick(FrontRowColor, entry));
  SetColor(kBackRowColor, Pick(BackRowColor, entry));
  SetColor(kBaseColor, Pick(BaseColor, entry));
  SetColor(kWoodColor, Pick(WoodColor, entry));
  SetSize(kBaseSize, Stage == 1 ? glm::vec4(0.5f, 0.6f, 0.0f, 0.0f) : glm::vec4(0.6f, 0.6f, 0.0f, 0.0f));
}

// Null means either an unknown name or a zone whose material was not set; SetColor warns in both
// cases and GetColor answers with a zero colour.
engine::Material* Floor_generator::Zone(const std::string& name) const {
  if (name == kFrontRowColor) return FieldFloor.frontRow.get();
  if (name == kBackRowColor) return FieldFloor.backRow.get();
  if (name == kBaseColor) return FieldFloor.base.get();
  if (name == kWoodColor) return FieldFloor.wood.get();
  return nullptr;
}

void Floor_generator::SetColor(const std::string& name, const glm::vec4& color) {
  if (engine::Material* m = Zone(name))
    m->SetColor(color);
  else
    engine::Log::Warn("floor: no colour property {}", name);
}

const glm::vec4& Floor_generator::GetColor(const std::string& name) const {
  static const glm::vec4 kNone(0.0f);
  const engine::Material* m = Zone(name);
  return m ? m->color() : kNone;
}

void Floor_generator::SetSize(const std::string& name, const glm::vec4& size) {
  if (name != kBaseSize) {
    engine::Log::Warn("floor: no size property {}", name);
    return;
  }
  // Only x and y count; y scales the zone along its z axis. The size is stored and passed to
  // onBaseSize even when there is no zone object.
  baseSize_ = {size.x, size.y};
  if (engine::GameObject* zone = baseZone.Get())
    zone->transform().SetLocalScale({baseFullSize.x * size.x, 1.0f, baseFullSize.y * size.y});
  if (onBaseSize) onBaseSize(baseFullSize * baseSize_);
}

}  // namespace game
