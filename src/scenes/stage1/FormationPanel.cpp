// The formation screen, opened from the line-up board: the side's six
// places on a half court for the chosen formation, phase and rotation, each
// with its role; the formation chosen here is the one the side plays.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "scenes/stage1/HudLooks.h"
#include "scenes/stage1/OrientationLayout.h"
#include "scenes/stage1/SceneParts.h"
#include "team/Formation_Manager.h"

namespace game::stage1 {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using hud::Bold;
using hud::Line;
using ui::Place;

// Court units times the manager's card scale, as for the depth below, so the drawn floor and a
// card placed at a scaled court point agree. Change the scale in Formation_Manager, not here.
constexpr float kHalfCourtWidth = 92.8f * Formation_Manager::kCardScale;
constexpr float kHalfCourtDepth = 90.0f * Formation_Manager::kCardScale;
// From the net to behind the server's place, a card's size beyond.
constexpr glm::vec2 kCourtBox{kHalfCourtWidth + 40.0f,
                              40.0f + 120.0f * Formation_Manager::kCardScale + 60.0f};
// Shrinks the finished court box as a whole. The layout uses it twice, as the scale itself and to
// work out where the shrunken box's edges fall.
constexpr float kCourtScale = 0.72f;
constexpr glm::vec4 kFloor{0.85f, 0.45f, 0.16f, 0.9f};
constexpr glm::vec4 kFreeZone{0.05f, 0.20f, 0.45f, 0.9f};
constexpr glm::vec4 kLine{1.0f, 1.0f, 1.0f, 0.9f};
constexpr glm::vec4 kScreen{0.06f, 0.08f, 0.14f, 1.0f};

// A row of choices whose handler runs on `manager` when one is switched on.
template <std::size_t N>
std::vector<engine::Toggle*> ChoiceRow(engine::Transform* parent, const char* name, const Place& place,
                                       const std::array<const char*, N>& captions, float width,
                                       Formation_Manager& manager,
                                       void (Formation_Manager::*const (&on)[N])(bool)) {
  // The toggles hang directly under this box, and BuildFormationPanel finds the box again as the
  // first toggle's parent, so keep that nesting.
  GameObject* row = ui::CreateBox(parent, name, place);
  std::vector<std::string> names;
  for (const char* caption : captions) names.push_back(std::string(name) + "_" + caption);
  const float gap = 10.0f;
  // Centre of the first toggle, so that the row is centred on its box: three toggles 200 wide with
  // a gap of 10 give -(2 * 210) / 2 = -210, hence centres at -210, 0 and 210.
  const float firstX = -(static_cast<float>(N) - 1.0f) * (width + gap) * 0.5f;
  std::vector<engine::Toggle*> toggles =
      ui::CreateToggleRow(&row->transform(), names, {.firstX = firstX, .width = width, .gap = gap},
                          ui::ButtonStyle::Fitted(ui::Tone::Secondary));
  // The callbacks hold this reference rather than the bare pointer and ask it for the manager at
  // each change; when it yields null, the change is ignored.
  engine::Ref<Formation_Manager> owner(&manager);
  for (std::size_t i = 0; i < N && i < toggles.size(); ++i) {
    ui::ButtonCaption(toggles[i]->GetComponent<engine::Button>())->SetText(captions[i]);
    // What Subscribe returns is handed to a component on the toggle itself, since this function's
    // locals are gone once the row is built.
    auto* keep = toggles[i]->gameObject()->AddComponent<ui::ClickBindings>();
    // A copy of the one member pointer, so the lambda carries its own and doesn't depend on the
    // `on` array.
    const auto handler = on[i];
    // The flag is passed on as it comes, so the manager's handler has to tell switching on from
    // switching off.
    keep->Add(toggles[i]->onValueChanged.Subscribe([owner, handler](bool isOn) {
      if (Formation_Manager* m = owner.Get()) (m->*handler)(isOn);
    }));
  }
  return toggles;
}

}  // namespace

engine::GameObject* BuildFormationPanel(engine::Transform* canvas) {
  GameObject* panel =
      ui::CreatePanel(canvas, "FormationPanel", Place::Fill(), {.color = kScreen, .radius = 0});
  engine::Transform* root = &panel->transform();
  auto* layout = panel->AddComponent<OrientationLayout>();
  // Only the size counts here; the title, court, rows and footer get their positions from the
  // layout calls at the end.
  engine::Text* title = ui::CreateLabel(root, "Title", Place::Sized({420.0f, 64.0f}), "FORMATION", Bold(44));

  // Half a court, the net on top: a card's place is its court point (x, z)
  // scaled, with z = 0 at the net and the server behind the end line.
  GameObject* court = ui::CreatePanel(root, "Court", Place::Sized(kCourtBox),
                                      {.color = kFreeZone, .radius = 10.0f, .touches = false});
  engine::Transform* c = &court->transform();
  const glm::vec2 top = ui::anchor::kTop;
  // Hung 40 below the box's top edge, which leaves a strip of free zone beyond the net. The net,
  // the attack line and the card origin all count from the same -40.
  ui::CreateImage(c, "Floor", Place::Pinned(top, top, {0.0f, -40.0f}, {kHalfCourtWidth, kHalfCourtDepth}),
                  {.color = kFloor, .radius = 0.0f, .touches = false});
  // Eight thick and starting at -36, so it straddles the floor's edge at -40; the extra 24 of
  // width lets it stick out 12 on each side.
  ui::CreateImage(c, "Net", Place::Pinned(top, top, {0.0f, -36.0f}, {kHalfCourtWidth + 24.0f, 8.0f}),
                  {.color = kLine, .radius = 0.0f, .touches = false});
  // 30 of the 90 court units of depth, a third of the way back from the net.
  ui::CreateImage(c, "AttackLine",
                  Place::Pinned(top, top, {0.0f, -40.0f - 30.0f * Formation_Manager::kCardScale},
                                {kHalfCourtWidth, 4.0f}),
                  {.color = kLine, .radius = 0.0f, .touches = false});
  // A box without size at the middle of the net, the zero point for the cards: a child at (0, 0)
  // sits at x = 0, z = 0.
  GameObject* origin = ui::CreateBox(c, "Net0", Place::Pinned(top, top, {0.0f, -40.0f}, {0.0f, 0.0f}));

  // Must exist before the rows and buttons below, which all bind to it.
  auto* manager = panel->AddComponent<Formation_Manager>();
  for (std::size_t i = 0; i < 6; ++i) {
    // A radius of 32 on a 64 square makes a full circle. The role label is its child, so it
    // travels with the disc.
    engine::Image* disc = ui::CreateImage(
        &origin->transform(), "Card" + std::to_string(i), Place::Centre({0.0f, 0.0f}, {64.0f, 64.0f}),
        {.color = engine::ui_style::kAccent, .radius = 32.0f, .touches = false});
    ui::CreateLabel(&disc->gameObject()->transform(), "Role",
                    Place::Pinned(ui::anchor::kBottom, ui::anchor::kTop, {0.0f, -2.0f}, {80.0f, 36.0f}), "",
                    Bold(30));
    manager->Cards[i] = disc->gameObject()->GetComponent<engine::RectTransform>();
  }

  using Handler = void (Formation_Manager::*)(bool);
  // Paired with the captions by index, so both lists must keep the same order.
  static constexpr Handler kFormations[3] = {&Formation_Manager::Toggle_Formation_ForM_4_2,
                                             &Formation_Manager::Toggle_Formation_ForM_6_2,
                                             &Formation_Manager::Toggle_Formation_ForM_5_1};
  // The captions differ from the method names: SET runs the Attack handler, BLOCK the Defend one
  // and BASE the Start one.
  static constexpr Handler kPhases[5] = {
      &Formation_Manager::Toggle_Transition_Serve, &Formation_Manager::Toggle_Transition_Receive,
      &Formation_Manager::Toggle_Transition_Attack, &Formation_Manager::Toggle_Transition_Defend,
      &Formation_Manager::Toggle_Transition_Start};
  const std::vector<engine::Toggle*> formations =
      ChoiceRow(root, "Formations", Place::Sized({640.0f, 96.0f}),
                std::array<const char*, 3>{"4-2", "6-2", "5-1"}, 200.0f, *manager, kFormations);
  const std::vector<engine::Toggle*> phases = ChoiceRow(
      root, "Phases", Place::Sized({700.0f, 96.0f}),
      std::array<const char*, 5>{"SERVE", "RECEIVE", "SET", "BLOCK", "BASE"}, 132.0f, *manager, kPhases);
  // As the screen first opens: the formation it starts with, players at their start places.
  const int shown = static_cast<int>(manager->Curr_FM_State);
  // The state's number doubles as the toggle index, so 1 lights "6-2"; a number outside the row
  // lights nothing. Setting it without notice keeps the handlers from running while the panel is
  // being built.
  if (shown >= 0 && shown < static_cast<int>(formations.size()))
    formations[static_cast<std::size_t>(shown)]->SetIsOnWithoutNotify(true);
  // Index 4 is BASE, the last phase caption.
  if (phases.size() == 5) phases[4]->SetIsOnWithoutNotify(true);

  GameObject* footer = ui::CreateBox(root, "Footer", Place::Sized({700.0f, 96.0f}));
  engine::Button* rotation = ui::CreateButton(&footer->transform(), "RotationButton",
                                              Place::At(ui::anchor::kLeft, {150.0f, 0.0f}, {300.0f, 96.0f}),
                                              "ROTATION", hud::Other());
  ui::OnClick(rotation, manager, &Formation_Manager::Change_Rotation);
  // Sits inside the button at its right edge and is handed to the manager, which owns the count
  // that it shows.
  manager->RotationText = ui::CreateLabel(
      &rotation->gameObject()->transform(), "RotationText",
      Place::Pinned(ui::anchor::kRight, ui::anchor::kRight, {-16.0f, 0.0f}, {40.0f, 60.0f}), "1", Bold(36));
  engine::Button* done = ui::CreateButton(&footer->transform(), "DoneButton",
                                          Place::At(ui::anchor::kRight, {-170.0f, 0.0f}, {300.0f, 96.0f}),
                                          "DONE", hud::Action());
  // Only hides the panel; the manager and the choices made stay for the next opening.
  ui::OnClick(done, panel, [](GameObject& p) { p.SetActive(false); });

  // Each block gets two places: the first stacks everything down the screen, the second puts the
  // court at the left and the rest in a column at the right.
  const glm::vec2 t = ui::anchor::kTop, b = ui::anchor::kBottom, l = ui::anchor::kLeft,
                  r = ui::anchor::kRight;
  layout->Add(title->gameObject(), Place::At(t, {0.0f, -150.0f}, {420.0f, 64.0f}),
              Place::At(r, {-360.0f, 290.0f}, {420.0f, 64.0f}));
  // Places go by the box's centre, so half the scaled size is added: the court's top edge lands
  // 200 below the screen's top in the first, its left edge 40 from the left in the second.
  layout->Add(court, Place::At(t, {0.0f, -200.0f - kCourtBox.y * kCourtScale * 0.5f}, kCourtBox),
              Place::At(l, {40.0f + kCourtBox.x * kCourtScale * 0.5f, 0.0f}, kCourtBox), kCourtScale,
              kCourtScale);
  layout->Add(formations[0]->transform()->parent()->gameObject(),
              Place::At(b, {0.0f, 330.0f}, {640.0f, 96.0f}),
              Place::At(r, {-360.0f, 130.0f}, {640.0f, 96.0f}));
  layout->Add(phases[0]->transform()->parent()->gameObject(), Place::At(b, {0.0f, 220.0f}, {700.0f, 96.0f}),
              Place::At(r, {-370.0f, 10.0f}, {700.0f, 96.0f}));
  layout->Add(footer, Place::At(b, {0.0f, 90.0f}, {700.0f, 96.0f}),
              Place::At(r, {-370.0f, -130.0f}, {700.0f, 96.0f}));
  // Handed back switched off; the caller shows it by activating the returned object.
  panel->SetActive(false);
  return panel;
}

}  // namespace game::stage1
