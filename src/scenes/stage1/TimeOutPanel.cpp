// The time-out and blocker controls and the time-out screen.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStyle.h"
#include "match/ClickBinding.h"
#include "match/HudPlacement.h"
#include "match/TimeOut_Manager.h"
#include "scenes/stage1/HudPanels.h"
#include "scenes/stage1/HudWidgets.h"
#include "scenes/stage1/TeamBadges.h"

namespace game {

TimeOutPanelUI MakeTimeOutPanel(TimeOut_Manager& timeOut, engine::GameObject* servePanel,
                                engine::Transform* parent) {
  TimeOutPanelUI ui;
  timeOut.ServePanel = servePanel;
  if (servePanel) {
    // Along the foot of the screen, clear of the serve prompt in the middle.
    engine::Transform* serve = &servePanel->transform();
    engine::Text* caption = nullptr;
    const glm::vec2 buttonSize{290.0f, engine::ui_style::kMinButtonHeight};  // "TIMEOUT X 2" on one line
    ui.timeOutButton = hud::MakeButton(
        hud::Anchored("TimeOut_Button", serve, {0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 24.0f}, buttonSize),
        "TIMEOUT X 2", &caption, false);
    ui.timeOutButton->gameObject()->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.0f};
    timeOut.TimeOut_Txt = caption;
    BindClick(ui.timeOutButton, &timeOut, &TimeOut_Manager::Click_TimeOut);
    engine::GameObject* blockers =
        hud::Anchored("Blockers_Button", serve, {1.0f, 0.0f}, {1.0f, 0.0f}, {-24.0f, 24.0f}, buttonSize);
    ui.blockersButton = hud::MakeButton(blockers, "BLOCKERS", nullptr, false);
    engine::Transform* marks = &blockers->transform();
    // Two or three small blocks above the button: how many go up at the net.
    for (int n : {2, 3}) {
      engine::GameObject* mark =
          hud::Anchored(n == 2 ? "Blockers_2_Image" : "Blockers_3_Image", marks, {0.5f, 1.0f}, {0.5f, 0.0f},
                        {0.0f, 8.0f}, {n * 30.0f - 6.0f, 24.0f});
      auto* image = hud::Backing(mark, {0.0f, 0.0f, 0.0f, 0.0f}, 0.0f);
      image->raycastTarget = false;
      for (int i = 0; i < n; ++i)
        hud::Backing(hud::At("Block", &mark->transform(), i * 30.0f, 0.0f, 24.0f, 24.0f),
                     engine::ui_style::kAccent, 5.0f)
            ->raycastTarget = false;
      (n == 2 ? timeOut.Blockers_2_Image : timeOut.Blockers_3_Image) = image;
    }
    BindClick(ui.blockersButton, &timeOut, &TimeOut_Manager::Click_Blockers);
    // The balance a time-out is paid from, named so a bare number does not puzzle.
    engine::Text* pointsCaption = hud::Write(
        hud::Anchored("PointsCaption", serve, {0.0f, 0.0f}, {0.0f, 0.0f}, {24.0f, 128.0f}, {110.0f, 40.0f}),
        "POINTS", 22, engine::TextAnchor::MiddleLeft);
    pointsCaption->gameObject()->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.0f};
    timeOut.Points = hud::Write(
        hud::Anchored("Points", serve, {0.0f, 0.0f}, {0.0f, 0.0f}, {134.0f, 128.0f}, {140.0f, 40.0f}), "", 28,
        engine::TextAnchor::MiddleLeft);
    timeOut.Points->gameObject()->GetComponent<engine::RectTransform>()->pivot = {0.0f, 0.0f};
  }

  ui.timeOutPanel = hud::Stretch("TimeOutPanel", parent);
  hud::Backing(ui.timeOutPanel, hud::kBackdrop, 0.0f);
  engine::Transform* panel = &ui.timeOutPanel->transform();
  engine::GameObject* ring =
      hud::Anchored("RecoverRing", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 60.0f}, {300.0f, 300.0f});
  hud::Backing(ring, hud::kSolidPanel, 150.0f);
  auto* slider = ring->AddComponent<engine::Slider>();
  slider->minValue = 0.0f;
  slider->maxValue = 100.0f;
  slider->interactable = false;  // shown, not dragged
  timeOut.RecoverRing = slider;
  // A band round the number fills clockwise from the top as the players
  // recover, over a faint track of the whole round.
  for (const char* name : {"Track", "Fill"}) {
    engine::GameObject* band =
        hud::Anchored(name, &ring->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {264.0f, 264.0f});
    const bool fill = name[0] == 'F';
    auto* image =
        hud::Backing(band, fill ? glm::vec4{0.30f, 0.92f, 0.35f, 1.0f} : glm::vec4{1.0f, 1.0f, 1.0f, 0.15f});
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Radial360;
    image->radialHole = 0.78f;
    image->raycastTarget = false;
  }
  timeOut.Recover_Txt = hud::Write(hud::Stretch("Recover_Txt", &ring->transform()), "0", 72,
                                   engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
  // What the screen is and what the ring counts, for a player who has not seen it.
  hud::Write(
      hud::Anchored("Title", &ring->transform(), {0.5f, 1.0f}, {0.5f, 0.0f}, {0.0f, 24.0f}, {400.0f, 70.0f}),
      "TIME OUT", 56, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
  hud::Write(hud::Anchored("Caption", &ring->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -62.0f},
                           {200.0f, 40.0f}),
             "RECOVERY", 28);
  ui.skipButton =
      hud::MakeButton(hud::Anchored("Skip_Button", panel, {0.5f, 0.5f}, {0.5f, 1.0f}, {0.0f, -120.0f},
                                    {260.0f, engine::ui_style::kMinButtonHeight}),
                      "SKIP");
  BindClick(ui.skipButton, &timeOut, &TimeOut_Manager::Click_Skip_TimeOut);
  timeOut.Skip_Button = ui.skipButton->gameObject();
  ui.skipButton->gameObject()->SetActive(false);
  timeOut.TimeOutPanel = ui.timeOutPanel;
  ui.timeOutPanel->SetActive(false);
  return ui;
}

}  // namespace game
