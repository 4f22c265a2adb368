// The player template: one function that builds the whole player object.
#include "team/PlayerTemplate.h"

#include <array>
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiStyle.h"
#include "team/ActionBase.h"
#include "team/PlayerLook.h"

namespace game {

namespace {

using engine::GameObject;

GameObject* Child(GameObject* parent, const char* name, const glm::vec3& local) {
  GameObject* g = GameObject::Create(name, &parent->transform());
  g->transform().SetLocalPosition(local);
  return g;
}

engine::BoxCollider* Box(GameObject* g, const glm::vec3& center, const glm::vec3& size) {
  auto* box = g->AddComponent<engine::BoxCollider>();
  box->SetCenter(center);
  box->SetSize(size);
  return box;
}

engine::MeshRenderer* Mesh(GameObject* g, const char* mesh) {
  auto* renderer = g->AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(mesh);
  return renderer;
}

// The dive colliders reach out low around the body, each the way the body
// throws itself: front, left, right, far front (a mark only: that dive uses
// the front collider), and the short lost dive. A dive reaches about a metre
// (ten units) from the body; longer reaches let the defence save too much.
struct DiveCollider {
  const char* name;
  glm::vec3 local;
  glm::vec3 size;
};
constexpr std::array<DiveCollider, PlayerParts::kDiveColliderCount> kDiveColliders{{
    {"DiveCol_Front", {0.0f, 1.0f, 5.4f}, {4.8f, 4.0f, 8.4f}},
    {"DiveCol_Left", {-5.4f, 1.0f, 1.2f}, {8.4f, 4.0f, 4.8f}},
    {"DiveCol_Right", {5.4f, 1.0f, 1.2f}, {8.4f, 4.0f, 4.8f}},
    {"DiveCol_FarFront", {0.0f, 1.0f, 10.8f}, {4.8f, 4.0f, 4.8f}},
    {"DiveCol_Lost", {0.0f, 0.5f, 3.0f}, {3.6f, 3.0f, 3.6f}},
}};

struct ParameterSpec {
  const char* name;
  engine::AnimatorParameterType type;
};
constexpr std::array<ParameterSpec, 17> kParameters{{
    {"honizontal", engine::AnimatorParameterType::Float},
    {"vertical", engine::AnimatorParameterType::Float},
    {"serving", engine::AnimatorParameterType::Int},
    {"digging", engine::AnimatorParameterType::Int},
    {"AutoBump", engine::AnimatorParameterType::Int},
    {"SlidingDig", engine::AnimatorParameterType::Int},
    {"JumpAttack", engine::AnimatorParameterType::Int},
    {"FakeAttack", engine::AnimatorParameterType::Int},
    {"tossing", engine::AnimatorParameterType::Int},
    {"JumpLanding", engine::AnimatorParameterType::Int},
    {"blocking", engine::AnimatorParameterType::Int},
    {"celebrate", engine::AnimatorParameterType::Int},
    {"leftHand", engine::AnimatorParameterType::Bool},
    {"idlefront", engine::AnimatorParameterType::Int},
    {"idletired", engine::AnimatorParameterType::Int},
    {"SetterAttack", engine::AnimatorParameterType::Int},
    {"NationalAnthem", engine::AnimatorParameterType::Int},
}};

bool ParseOp(const std::string& text, engine::AnimatorCondition::Op& op) {
  using Op = engine::AnimatorCondition::Op;
  static const std::array<std::pair<const char*, Op>, 6> kOps{{{"Equals", Op::Equals},
                                                               {"NotEquals", Op::NotEquals},
                                                               {"Greater", Op::Greater},
                                                               {"Less", Op::Less},
                                                               {"IsTrue", Op::IsTrue},
                                                               {"IsFalse", Op::IsFalse}}};
  for (const auto& [name, value] : kOps) {
    if (text == name) {
      op = value;
      return true;
    }
  }
  return false;
}

// A label over the player: bold, outlined (world-space), at the least size
// that reads there.
engine::Text* Label(GameObject* g, glm::vec2 pivot, glm::vec2 position, glm::vec2 size,
                    engine::TextAnchor align) {
  engine::ui::Place::Pinned(engine::ui::anchor::kCentre, pivot, position, size)
      .ApplyTo(*g->AddComponent<engine::RectTransform>());
  return engine::ui::AddText(g, "",
                             {.size = engine::ui_style::kMinLabelTextSize,
                              .align = align,
                              .font = engine::FontStyle::Bold,
                              .wrap = false});
}

// The power display shows what the player's attack is worth now, stamina
// counted, each time it comes back into view.
class PowerReadout : public engine::Component {
 public:
  engine::Ref<ActionBase> action;
  engine::Ref<engine::Text> text;
  void OnEnable() override {
    const ActionBase* a = action.Get();
    engine::Text* t = text.Get();
    if (!a || !t || a->attackPower <= 0) return;
    t->SetText(std::to_string(static_cast<int>(ActionBase::EffectivePower(a->attackPower, a->weakness))));
  }
};

}  // namespace

namespace {

// The states of a player animations document, each condition naming a
// parameter `known` knows; the reason when the document is not one.
std::optional<std::string> ParsePlayerAnimatorStates(const std::string& jsonText,
                                                     const std::function<bool(int hash)>& known,
                                                     std::vector<engine::AnimatorState>& states) {
  const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("states") || !doc["states"].is_array())
    return "not a states document";
  for (const auto& s : doc["states"]) {
    if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) return "a state without a name";
    engine::AnimatorState state;
    state.name = s["name"].get<std::string>();
    state.length = s.value("length", 1.0f);
    state.loop = s.value("loop", true);
    if (s.contains("conditions")) {
      if (!s["conditions"].is_array()) return "state " + state.name + " has bad conditions";
      for (const auto& c : s["conditions"]) {
        engine::AnimatorCondition condition;
        const std::string parameter = c.is_object() ? c.value("parameter", std::string()) : std::string();
        const std::string op = c.is_object() ? c.value("op", std::string()) : std::string();
        const int hash = engine::Animator::StringToHash(parameter);
        if (parameter.empty() || !known(hash) || !ParseOp(op, condition.op))
          return "state " + state.name + " names an unknown parameter or test";
        condition.parameter = hash;
        condition.value = c.value("value", 0.0f);
        state.conditions.push_back(condition);
      }
    }
    states.push_back(std::move(state));
  }
  if (states.empty()) return "no states";
  return std::nullopt;
}

}  // namespace

bool LoadPlayerAnimatorStates(engine::Animator& animator, const std::string& jsonText) {
  std::vector<engine::AnimatorState> states;
  if (const std::optional<std::string> why = ParsePlayerAnimatorStates(
          jsonText, [&animator](int hash) { return animator.HasParameter(hash); }, states)) {
    engine::Log::Error("player animations: {}", *why);
    return false;
  }
  for (auto& state : states) animator.AddState(std::move(state));
  return true;
}

std::optional<std::string> CheckPlayerAnimations() {
  const std::string file = std::string(kPlayerAnimationsPath) + ".json";
  const std::optional<std::string> text = engine::Resources::LoadText(std::string(kPlayerAnimationsPath));
  if (!text) return file + ": missing or unreadable";
  std::vector<engine::AnimatorState> states;
  const auto known = [](int hash) {
    for (const auto& p : kParameters)
      if (engine::Animator::StringToHash(p.name) == hash) return true;
    return false;
  };
  if (const std::optional<std::string> why = ParsePlayerAnimatorStates(*text, known, states))
    return file + ": " + *why;
  return std::nullopt;
}

bool SetupPlayerAnimator(engine::Animator& animator) {
  for (const auto& p : kParameters) animator.AddParameter(p.name, p.type);
  // The content file is read and parsed once and kept: every player uses the
  // same states.
  static std::vector<engine::AnimatorState> parsed;
  if (!parsed.empty()) {
    for (const auto& state : parsed) animator.AddState(state);
    return true;
  }
  static const std::optional<std::string> text =
      engine::Resources::LoadText(std::string(kPlayerAnimationsPath));
  if (!text) {
    engine::Log::Error("player animations: {} is missing", kPlayerAnimationsPath);
    return false;
  }
  const std::size_t before = animator.states().size();
  if (!LoadPlayerAnimatorStates(animator, *text)) return false;
  parsed.assign(animator.states().begin() + static_cast<std::ptrdiff_t>(before), animator.states().end());
  return true;
}

GameObject* PlayerTemplate(const glm::vec3& position, const glm::quat& rotation, engine::Transform* parent) {
  GameObject* root = GameObject::Create("Player", parent);
  // Built switched off, so the player component wakes up fully wired.
  root->SetActive(false);
  root->transform().SetPositionAndRotation(position, rotation);

  auto* body = root->AddComponent<engine::Rigidbody>();
  body->SetMass(5.0f);
  body->SetKinematic(true);
  auto* animator = root->AddComponent<engine::Animator>();
  SetupPlayerAnimator(*animator);

  // The model: hair first, then the body's own meshes in material order
  // (skin, jersey), which is how the looks are applied to them.
  GameObject* character = Child(root, PlayerParts::kCharacter, glm::vec3(0.0f));
  Mesh(Child(character, "Hair", glm::vec3(0.0f, 16.0f, 0.0f)), "hair_0");
  Mesh(Child(character, "Skin", glm::vec3(0.0f)), "player_body");
  Mesh(Child(character, "Jersey", glm::vec3(0.0f)), "player_jersey");

  auto* action = root->AddComponent<ActionBase>();
  action->rb = body;
  action->animator = animator;

  // Entry 0: the body. Tall it covers the player from the floor to the head;
  // flat (scaled to nothing in height) it is a plate at waist height that
  // meets a ball coming down in front of the player.
  GameObject* bodyCol = Child(root, PlayerParts::kBodyCol, glm::vec3(0.0f, 1.0f, 0.0f));
  Box(bodyCol, glm::vec3(0.0f, 5.0f, 2.0f), glm::vec3(8.0f, 17.5f, 9.0f));
  action->CloseTargets.emplace_back(bodyCol);
  for (const auto& dive : kDiveColliders) {
    GameObject* g = Child(root, dive.name, dive.local);
    Box(g, glm::vec3(0.0f), dive.size);
    g->SetActive(false);
    action->CloseTargets.emplace_back(g);
  }

  GameObject* hands = Child(root, PlayerParts::kBlockHand, glm::vec3(0.0f));
  auto* handCol = Box(hands, glm::vec3(0.0f, 14.0f, -2.0f), glm::vec3(5.0f, 10.0f, 4.0f));
  handCol->SetEnabled(false);
  action->blockhandCol = handCol;

  action->bodyPos = Child(root, PlayerParts::kBodyPos, glm::vec3(0.0f, 8.0f, 0.0f));
  action->L_Hand = Child(root, PlayerParts::kLeftHand, glm::vec3(-2.5f, 10.0f, 1.5f));
  action->R_Hand = Child(root, PlayerParts::kRightHand, glm::vec3(2.5f, 10.0f, 1.5f));
  action->L_handUpPos = Child(root, PlayerParts::kLeftHandUp, glm::vec3(-2.0f, 19.0f, 1.0f));
  action->R_handUpPos = Child(root, PlayerParts::kRightHandUp, glm::vec3(2.0f, 19.0f, 1.0f));
  action->PhotoID_pos = Child(root, PlayerParts::kPhotoAnchor, glm::vec3(0.0f, 15.0f, 8.0f));
  GameObject* shadowDisc = Child(root, PlayerParts::kShadow, glm::vec3(0.0f, -3.0f, 0.0f));
  Mesh(shadowDisc, "shadow_disc")->SetCastShadows(false);
  action->shadow = shadowDisc;
  GameObject* star = Child(root, PlayerParts::kStarIcon, glm::vec3(0.0f, 24.0f, 0.0f));
  star->SetActive(false);
  action->starPlayerIcon = star;

  // The labels, life bar and power display float above the head: a name
  // over a short bar, the role letter left of the bar and the power right of
  // it. Small, outlined, and the same size on screen wherever she stands.
  GameObject* canvas = Child(root, PlayerParts::kCanvas, glm::vec3(0.0f, 22.0f, 0.0f));
  auto* overhead = canvas->AddComponent<engine::Canvas>();
  overhead->renderMode = engine::CanvasRenderMode::WorldSpace;
  overhead->keepClear = true;
  GameObject* nameText = Child(canvas, "NameText", glm::vec3(0.0f));
  Label(nameText, {0.5f, 0.0f}, {0.0f, 8.0f}, {200.0f, 24.0f}, engine::TextAnchor::LowerCenter);
  GameObject* typeText = Child(canvas, "TypeText", glm::vec3(0.0f));
  Label(typeText, {1.0f, 0.5f}, {-36.0f, 0.0f}, {28.0f, 24.0f}, engine::TextAnchor::MiddleRight);

  GameObject* lifeBar = Child(canvas, "LifeBar", glm::vec3(0.0f));
  engine::ui::Place::Sized({60.0f, 8.0f}).ApplyTo(*lifeBar->AddComponent<engine::RectTransform>());
  engine::ui::AddBacking(lifeBar, {.color = {0.0f, 0.0f, 0.0f, 0.7f}, .radius = 0.0f, .touches = false});
  auto* slider = lifeBar->AddComponent<engine::Slider>();
  slider->minValue = 0.0f;
  slider->maxValue = 100.0f;
  slider->SetValueWithoutNotify(0.0f);
  action->LifeBar = slider;
  GameObject* fill = Child(lifeBar, "Fill", glm::vec3(0.0f));
  engine::ui::Place::Fill({1.0f, 1.0f}).ApplyTo(*fill->AddComponent<engine::RectTransform>());
  engine::Image* fillImage = engine::ui::AddBacking(fill, {.radius = 0.0f, .touches = false});
  action->FillImage = fillImage;
  action->FullLifeColor = glm::vec4(0.2f, 0.85f, 0.2f, 1.0f);
  action->WeakLifeColor = glm::vec4(1.0f, 0.75f, 0.1f, 1.0f);
  action->EmptyLifeColor = glm::vec4(0.9f, 0.15f, 0.1f, 1.0f);
  fillImage->SetColor(action->FullLifeColor);

  GameObject* powerCanvas = Child(canvas, "PowerCanvas", glm::vec3(0.0f));
  GameObject* powerText = Child(powerCanvas, "PowerText", glm::vec3(0.0f));
  engine::Text* power =
      Label(powerText, {0.0f, 0.5f}, {36.0f, 0.0f}, {44.0f, 24.0f}, engine::TextAnchor::MiddleLeft);
  power->SetColor(glm::vec4(1.0f, 0.84f, 0.1f, 1.0f));
  auto* readout = powerCanvas->AddComponent<PowerReadout>();
  readout->action = action;
  readout->text = power;
  action->powerCanvas = powerCanvas;

  // Only a run that shows its frames carries the posed model.
  if (engine::Screen::presented()) {
    std::string error;
    if (!DressPlayerModel(root, animator, &error)) engine::Log::Error("player model: {}", error);
  }

  root->SetActive(true);
  return root;
}

}  // namespace game
