// HOW TO PLAY: the tutorial videos with their controls, and the tips the
// matches show, browsable here.
#include "control/Tutorial_Video_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "scenes/TipPanel.h"
#include "shell/MainMenu.h"

namespace game {

using engine::GameObject;
using namespace engine::ui;

GameObject* BuildTutorialPanel(engine::Transform* parent, engine::Transform* canvas, MainMenu& menu,
                               MainMenuHandles& h) {
  // Fits under the top bar in landscape as in portrait: title, video, its
  // caption and one row of controls.
  GameObject* panel = CreatePanel(parent, "TutorialCanvas", Place::Centre({0.0f, -55.0f}, {700.0f, 560.0f}));
  CreateLabel(&panel->transform(), "Title", Place::Centre({0.0f, 244.0f}, {600.0f, 52.0f}), "HOW TO PLAY",
              TextStyle::Fitted(44));
  auto* videos = panel->AddComponent<Tutorial_Video_Manager>();
  h.videos = videos;
  // The video's own frame: dark, so the letterbox of a slow first picture reads as a screen.
  GameObject* screen =
      CreatePanel(&panel->transform(), "Screen", Place::Centre({0.0f, 60.0f}, {532.0f, 300.0f}),
                  {.color = {0.0f, 0.0f, 0.0f, 1.0f}, .radius = 8.0f, .touches = false});
  engine::Image* picture = CreateImage(&screen->transform(), "Video", Place::Sized({512.0f, 288.0f}),
                                       {.color = glm::vec4(1.0f), .radius = 0.0f, .touches = false});
  auto* player = screen->AddComponent<engine::VideoPlayer>();
  picture->SetTexture(player->texture());
  videos->vp = player;
  videos->info = CreateLabel(&panel->transform(), "Info", Place::Centre({0.0f, -128.0f}, {640.0f, 64.0f}), "",
                             TextStyle::Fitted(30));

  constexpr float kRow = -218.0f;
  const auto button = [&](const char* name, float x, float width, const char* caption, Tone tone) {
    return CreateButton(&panel->transform(), name, Place::Centre({x, kRow}, {width, 96.0f}), caption,
                        ButtonStyle::Fitted(tone));
  };
  h.videoPrevious = button("Previous", -290.0f, 100.0f, "<", Tone::Secondary);
  h.videoPlay = button("Play_Button", -135.0f, 190.0f, "PAUSE", Tone::Accent);
  h.videoNext = button("Next", 20.0f, 100.0f, ">", Tone::Secondary);
  h.videoTip = button("TipButton", 155.0f, 150.0f, "TIP", Tone::Secondary);
  h.videoBack = button("BackButton", 290.0f, 100.0f, "BACK", Tone::Secondary);
  videos->Play_Button = ButtonCaption(h.videoPlay);
  videos->tipButton = h.videoTip->gameObject();
  OnClick(h.videoPrevious, videos, &Tutorial_Video_Manager::Previous_Click);
  OnClick(h.videoPlay, videos, &Tutorial_Video_Manager::Play_Click);
  OnClick(h.videoNext, videos, &Tutorial_Video_Manager::Next_Click);
  OnClick(h.videoTip, videos, &Tutorial_Video_Manager::Simple_Tutorial_Click);
  OnClick(h.videoBack, &menu, &MainMenu::OnBackClick);

  // The tips' panel stands over every screen of the menu.
  h.menuTips = BuildTipPanel(panel, canvas, true);
  return panel;
}

}  // namespace game
