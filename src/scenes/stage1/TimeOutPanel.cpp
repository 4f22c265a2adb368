// The time-out and blocker controls and the time-out screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/TimeOut_Manager.h"
#include "scenes/stage1/HudLooks.h"
#include "scenes/stage1/HudPanels.h"

namespace game {
namespace hud {
namespace {

using ui::Place;

// Along the foot of the screen, clear of the serve prompt in the middle.
void ServePanelControls(TimeOut_Manager& timeOut, engine::Transform* serve, TimeOutPanelUI& out) {
  const glm::vec2 buttonSize{290.0f, engine::ui_style::kMinButtonHeight};  // "TIMEOUT X 2" on one line
  const glm::vec2 left = ui::anchor::kBottomLeft, right = ui::anchor::kBottomRight;
  out.timeOutButton = ui::CreateButton(
      serve, "TimeOut_Button", Place::Pinned(left, left, {24.0f, 24.0f}, buttonSize), "TIMEOUT X 2", Other());
  timeOut.TimeOut_Txt = ui::ButtonCaption(out.timeOutButton);
  // What a time-out costs, on the button: it comes off the points beside it.
  engine::GameObject* price = ui::CreatePanel(
      &out.timeOutButton->gameObject()->transform(), "Price",
      Place::Pinned(ui::anchor::kTopRight, ui::anchor::kCentre, {-50.0f, 0.0f}, {84.0f, 36.0f}),
      {.color = engine::ui_style::kWarning, .radius = 18.0f, .touches = false});
  ui::CreateLabel(&price->transform(), "Text", Place::Sized({80.0f, 34.0f}),
                  "-" + std::to_string(TimeOut_Manager::kTimeOutPrice), Bold(24));
  ui::OnClick(out.timeOutButton, &timeOut, &TimeOut_Manager::Click_TimeOut);
  out.blockersButton =
      ui::CreateButton(serve, "Blockers_Button", Place::Pinned(right, right, {-24.0f, 24.0f}, buttonSize),
                       "BLOCKERS", Other());
  engine::Transform* marks = &out.blockersButton->gameObject()->transform();
  // Two or three small blocks above the button: how many go up at the net.
  for (int n : {2, 3}) {
    engine::Image* image = ui::CreateImage(
        marks, n == 2 ? "Blockers_2_Image" : "Blockers_3_Image",
        Place::Pinned(ui::anchor::kTop, ui::anchor::kBottom, {0.0f, 8.0f}, {n * 30.0f - 6.0f, 24.0f}),
        {.color = glm::vec4(0.0f), .radius = 0.0f, .touches = false});
    for (int i = 0; i < n; ++i)
      ui::CreateImage(&image->gameObject()->transform(), "Block",
                      Place::FromTopLeft(i * 30.0f, 0.0f, 24.0f, 24.0f),
                      {.color = engine::ui_style::kAccent, .radius = 5.0f, .touches = false});
    (n == 2 ? timeOut.Blockers_2_Image : timeOut.Blockers_3_Image) = image;
  }
  ui::OnClick(out.blockersButton, &timeOut, &TimeOut_Manager::Click_Blockers);
  // The balance a time-out is paid from, named so a bare number does not puzzle.
  ui::CreateLabel(serve, "PointsCaption", Place::Pinned(left, left, {24.0f, 128.0f}, {110.0f, 40.0f}),
                  "POINTS", Line(22, engine::TextAnchor::MiddleLeft));
  timeOut.Points =
      ui::CreateLabel(serve, "Points", Place::Pinned(left, left, {134.0f, 128.0f}, {140.0f, 40.0f}), "",
                      Line(28, engine::TextAnchor::MiddleLeft));
}

// The players' recovery: a band round the number fills clockwise from the
// top as they recover, over a faint track of the whole round.
void RecoverRing(TimeOut_Manager& timeOut, engine::Transform* panel) {
  engine::GameObject* ring =
      ui::CreatePanel(panel, "RecoverRing", Place::Centre({0.0f, 60.0f}, {300.0f, 300.0f}),
                      {.color = kSolidPanel, .radius = 150.0f});
  auto* slider = ring->AddComponent<engine::Slider>();
  slider->minValue = 0.0f;
  slider->maxValue = 100.0f;
  slider->interactable = false;  // shown, not dragged
  timeOut.RecoverRing = slider;
  for (const char* name : {"Track", "Fill"}) {
    const bool fill = name[0] == 'F';
    engine::Image* image = ui::CreateImage(
        &ring->transform(), name, Place::Sized({264.0f, 264.0f}),
        {.color = fill ? glm::vec4{0.30f, 0.92f, 0.35f, 1.0f} : glm::vec4{1.0f, 1.0f, 1.0f, 0.15f},
         .touches = false});
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Radial360;
    image->radialHole = 0.78f;
  }
  timeOut.Recover_Txt = ui::CreateLabel(&ring->transform(), "Recover_Txt", Place::Fill(), "0", Bold(72));
  // What the screen is and what the ring counts, for a player who has not seen it.
  ui::CreateLabel(&ring->transform(), "Title",
                  Place::Pinned(ui::anchor::kTop, ui::anchor::kBottom, {0.0f, 24.0f}, {400.0f, 70.0f}),
                  "TIME OUT", Bold(56));
  ui::CreateLabel(&ring->transform(), "Caption", Place::Centre({0.0f, -62.0f}, {200.0f, 40.0f}), "RECOVERY",
                  Line(28));
}

}  // namespace
}  // namespace hud

TimeOutPanelUI MakeTimeOutPanel(TimeOut_Manager& timeOut, engine::GameObject* servePanel,
                                engine::Transform* parent) {
  namespace ui = engine::ui;
  TimeOutPanelUI out;
  timeOut.ServePanel = servePanel;
  if (servePanel) hud::ServePanelControls(timeOut, &servePanel->transform(), out);

  out.timeOutPanel =
      ui::CreatePanel(parent, "TimeOutPanel", ui::Place::Fill(), {.color = hud::kBackdrop, .radius = 0.0f});
  engine::Transform* panel = &out.timeOutPanel->transform();
  hud::RecoverRing(timeOut, panel);
  out.skipButton = ui::CreateButton(panel, "Skip_Button",
                                    ui::Place::Pinned(ui::anchor::kCentre, ui::anchor::kTop, {0.0f, -120.0f},
                                                      {260.0f, engine::ui_style::kMinButtonHeight}),
                                    "SKIP", hud::Action());
  ui::OnClick(out.skipButton, &timeOut, &TimeOut_Manager::Click_Skip_TimeOut);
  timeOut.Skip_Button = out.skipButton->gameObject();
  out.skipButton->gameObject()->SetActive(false);
  timeOut.TimeOutPanel = out.timeOutPanel;
  out.timeOutPanel->SetActive(false);
  return out;
}

}  // namespace game
