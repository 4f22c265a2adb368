// The main menu's panels and button sets, the badges, hearts and points, the
// advert controls, the contact links and the promotion icon.
#include <gtest/gtest.h>

#include "ads/RewardedAds.h"
#include "data/Availble_ItemData.h"
#include "engine/platform/OpenURL.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"
#include "progression/HeartStateManager.h"
#include "shell/Contact_Click.h"
#include "shell/MainMenu.h"
#include "tests/scenes/MenuTestKit.h"

namespace game {
namespace {

using menutest::GameRun;
using menutest::Press;

// Drives the main menu of a running game through its button handles and checks what the player
// would see or what the save then holds. Tests start a run on a data folder, wait for the menu,
// then press buttons or change the save and call the update that redraws it. The save and the
// settings are shared with the running menu, so a value written directly shows up only after that
// update. Opened links go to a handler installed for the test, which records them.
int PanelsShown(const MainMenu& menu) {
  int n = 0;
  // A null entry adds nothing, and an active panel adds one, so two panels left on together would
  // give 2 and fail the tests.
  for (engine::GameObject* p : menu.Panels()) n += p && p->activeSelf();
  return n;
}

class MenuNavigation : public menutest::InDataFolder {};

TEST_F(MenuNavigation, ExactlyOnePanelShowsWhereverThePlayerGoes) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  MainMenu& menu = *run.menu().menu;
  EXPECT_EQ(PanelsShown(menu), 1);
  EXPECT_TRUE(menu.MainMenuCanvas->activeSelf());
  struct Step {
    engine::Button* button;
    int index;
  };
  MainMenuHandles& m = run.menu();
  // These three are reached straight from the main set and left through OnBackClick.
  for (const Step& s : {Step{m.setting, 1}, Step{m.shop, 2}, Step{m.dressingRoom, 3}}) {
    Press(s.button);
    EXPECT_EQ(menu.NavigateNum, s.index);
    EXPECT_TRUE(menu.Panels()[static_cast<std::size_t>(s.index)]->activeSelf());
    EXPECT_EQ(PanelsShown(menu), 1);
    menu.OnBackClick();
    EXPECT_EQ(PanelsShown(menu), 1);
  }
  // The mode buttons are hidden until PLAY is pressed, so each round presses it again after
  // NavigateTo(0) has gone back to the main menu.
  for (const Step& s : {Step{m.friendlyMatch, 4}, Step{m.cup, 5}, Step{m.league, 6}, Step{m.challenge, 7}}) {
    Press(m.play);
    Press(s.button);
    EXPECT_EQ(menu.NavigateNum, s.index);
    EXPECT_TRUE(menu.Panels()[static_cast<std::size_t>(s.index)]->activeSelf());
    EXPECT_EQ(PanelsShown(menu), 1);
    menu.NavigateTo(0);
  }
  // An index with no panel must fall back to the main menu instead of leaving the screen empty.
  menu.NavigateTo(42);
  EXPECT_TRUE(menu.MainMenuCanvas->activeSelf());
  EXPECT_EQ(PanelsShown(menu), 1);
}

// The menu's buttons, placed on a screen of `size` as a finger would find them.
std::vector<const engine::UiNode*> PlacedButtons(engine::UiLayout& layout, MainMenuHandles& m,
                                                 glm::vec2 size) {
  engine::Canvas* canvas = nullptr;
  // Climbs from the PLAY button through its parents and stops at the nearest object that carries a
  // Canvas, which is the one to lay out.
  for (engine::Transform* t = m.play->transform(); t && !canvas; t = t->parent())
    canvas = t->gameObject()->GetComponent<engine::Canvas>();
  if (!canvas) return {};
  layout.Resolve(*canvas, size);
  std::vector<const engine::UiNode*> placed;
  // Find may give null for a button that was not placed; the caller asserts on each node before
  // reading its size.
  for (engine::Button* b : {m.play, m.setting, m.quit}) placed.push_back(layout.Find(b->gameObject()));
  return placed;
}

TEST_F(MenuNavigation, AWindowShrunkToTwoHundredPixelsKeepsTheMenuWorking) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  engine::Screen::SetSize(200, 200);
  run.Frames(10);
  // Declared outside the loop because the nodes it hands out are used all through it.
  engine::UiLayout layout;
  for (const engine::UiNode* node : PlacedButtons(layout, run.menu(), {200.0f, 200.0f})) {
    ASSERT_NE(node, nullptr);
    // A button squeezed to zero width would pass the four bounds checks below, so its width is
    // checked as well.
    EXPECT_GT(node->size().x, 0.0f);
    EXPECT_GE(node->min.x, 0.0f);
    EXPECT_GE(node->min.y, 0.0f);
    EXPECT_LE(node->max.x, 200.0f);
    EXPECT_LE(node->max.y, 200.0f);
  }
  Press(run.menu().setting);
  run.Frames(2);
  EXPECT_TRUE(run.menu().menu->settingCanvas->activeSelf());
  run.menu().menu->OnBackClick();
  // Growing the window again after the panel was closed must leave the main menu showing.
  engine::Screen::SetSize(720, 1280);
  run.Frames(2);
  EXPECT_TRUE(run.menu().menu->MainMenuCanvas->activeSelf());
}

// The two sets replace each other: PLAY hides all of one and shows all of the other. Checking
// activeSelf reads each button's own switch, and the name in the message tells which button
// failed.
TEST_F(MenuNavigation, PlayShowsTheModeSetAndBackTheMainSet) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  MainMenuHandles& m = run.menu();
  engine::Button* mainSet[] = {m.play, m.shop, m.dressingRoom, m.roster, m.editTeams, m.setting, m.quit};
  engine::Button* modeSet[] = {m.friendlyMatch, m.challenge, m.cup, m.league, m.back};
  for (auto* b : mainSet) EXPECT_TRUE(b->gameObject()->activeSelf()) << b->gameObject()->name();
  for (auto* b : modeSet) EXPECT_FALSE(b->gameObject()->activeSelf()) << b->gameObject()->name();
  Press(m.play);
  for (auto* b : mainSet) EXPECT_FALSE(b->gameObject()->activeSelf()) << b->gameObject()->name();
  for (auto* b : modeSet) EXPECT_TRUE(b->gameObject()->activeSelf()) << b->gameObject()->name();
  Press(m.back);
  for (auto* b : mainSet) EXPECT_TRUE(b->gameObject()->activeSelf()) << b->gameObject()->name();
}

TEST_F(MenuNavigation, BadgesMarkNewItemsAndPlayers) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  SaveState& s = SaveManager::Ins->State();
  const auto badge = [](engine::Button* b) {
    // The badge, not the caption: switching the first child must never hide a label.
    engine::GameObject* first = b->gameObject()->transform().GetChild(0)->gameObject();
    EXPECT_EQ(first->name(), "NewBadge");
    return first->activeSelf();
  };
  // Both sources of badges are emptied first, so the result does not depend on what a fresh save
  // contains.
  s.items.clear();
  for (auto& p : s.MyTeam) p->IsNewAvailable = false;
  run.menu().buttons->Init_Newlogo();
  EXPECT_FALSE(badge(run.menu().shop));
  EXPECT_FALSE(badge(run.menu().dressingRoom));
  EXPECT_FALSE(badge(run.menu().roster));
  s.items.push_back(std::make_shared<Availble_ItemData>(0, 1, 0, false, false, true));
  s.MyTeam.front()->IsNewAvailable = true;
  // The badges are worked out again by this call. The new item marks the dressing room but not the
  // shop, and the new player marks the roster.
  run.menu().buttons->Init_Newlogo();
  EXPECT_FALSE(badge(run.menu().shop));
  EXPECT_TRUE(badge(run.menu().dressingRoom));
  EXPECT_TRUE(badge(run.menu().roster));
}

TEST_F(MenuNavigation, EveryAdvertControlSaysNoVideoIsReady) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // Kept to show at the end that neither refused video paid any points.
  const int points = SaveManager::Ins->State().Point;
  Press(run.menu().rewardVideo);
  EXPECT_TRUE(run.InfoShown());
  EXPECT_EQ(run.InfoText(), RewardedAds::kNoVideoMessage);
  // The message must go away by itself before the second control is tried.
  ASSERT_TRUE(run.RunUntil([&] { return !run.InfoShown(); }, 4.0));
  // The heart offer's video, with no heart left.
  SaveManager::Ins->State().heart = 0;
  // With the count at 0 this update opens the heart offer, which holds the video button pressed
  // next.
  run.menu().hearts->HeartStateUpdate();
  Press(run.menu().heartVideo);
  EXPECT_EQ(run.InfoText(), RewardedAds::kNoVideoMessage);
  EXPECT_EQ(SaveManager::Ins->State().Point, points);
  // A refused video must not load a further scene, so the list is still just the preload scene and
  // the menu.
  EXPECT_EQ(run.LoadedScenes(),
            (std::vector<std::string>{SceneNames::kPreloadPlayer, SceneNames::kMainMenu}));
  // The cast to a reference throws if another kind of advert service is installed, so this line
  // also checks that the null one is in use. It must have been asked to preload at least once.
  EXPECT_GT(dynamic_cast<NullRewardedAds&>(RewardedAds::Instance()).preloads, 0);
}

TEST_F(MenuNavigation, RewardGameByPointsNeedsAHundred) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // One point short of the price: the request is refused and the balance stays at 99.
  SaveManager::Ins->State().Point = 99;
  run.menu().menu->OnRewardGameByPointsClick();
  EXPECT_EQ(run.InfoText(), "Not Enough Points");
  EXPECT_EQ(SaveManager::Ins->State().Point, 99);
  // With enough points but no reward game in the build, nothing is taken.
  SaveManager::Ins->State().Point = 100;
  run.menu().menu->OnRewardGameByPointsClick();
  EXPECT_EQ(SaveManager::Ins->State().Point, 100);
}

TEST_F(MenuNavigation, HeartsShowFullAndAskForMoreWhenNoneIsLeft) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // Each start of the menu refills them.
  EXPECT_EQ(SaveManager::Ins->State().heart, 3);
  EXPECT_GT(run.settings().LastOpenTime, 621355968000000000);
  HeartStateManager& hearts = *run.menu().hearts;
  // Compares each heart icon's sprite with the full one. It is expected to hold at 2 hearts and at
  // 0 alike, so the icons do not show the count; the request panel and the notice are what change
  // at zero.
  const auto full = [&] {
    for (int i = 0; i < hearts.heartTotal; ++i)
      if (hearts.transform()->GetChild(i)->gameObject()->GetComponent<engine::Image>()->sprite() !=
          hearts.heartPerfab)
        return false;
    return true;
  };
  SaveManager::Ins->State().heart = 2;
  hearts.HeartStateUpdate();
  EXPECT_TRUE(full());
  EXPECT_FALSE(hearts.RequestHeartPanel->activeSelf());
  EXPECT_FALSE(hearts.Heart_Notice->activeSelf());
  SaveManager::Ins->State().heart = 0;
  hearts.HeartStateUpdate();
  EXPECT_TRUE(full());
  EXPECT_TRUE(hearts.RequestHeartPanel->activeSelf());
  EXPECT_TRUE(hearts.Heart_Notice->activeSelf());
  Press(run.menu().heartClose);
  EXPECT_FALSE(hearts.RequestHeartPanel->activeSelf());
}

TEST_F(MenuNavigation, PointsShowTheBalance) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  Points_Manager& points = *run.menu().points;
  EXPECT_EQ(points.current_Point_Text[0]->text(), std::to_string(SaveManager::Ins->State().Point));
  SaveManager::Ins->State().Point = 4321;
  // The text does not follow the save by itself here; the update copies the new balance into it.
  points.Current_Points_Update();
  EXPECT_EQ(points.current_Point_Text[0]->text(), "4321");
}

TEST_F(MenuNavigation, ContactLinksOpenTheirAddresses) {
  std::vector<std::string> opened;
  bool accept = true;
  // The handler holds references to the two locals above, so it is removed before they go out of
  // scope. Its return value says whether the address was opened, and accept lets the test switch
  // it to a failure halfway.
  engine::Platform::SetUrlHandler([&](const std::string& url) {
    opened.push_back(url);
    return accept;
  });
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.ReachMenu());
    const ContactAddresses& a = run.menu().contacts->addresses;
    for (engine::Button* b : run.menu().contactButtons) Press(b);
    // The buttons are pressed in list order, so this fixes the order of the four as well as their
    // addresses.
    EXPECT_EQ(opened, (std::vector<std::string>{a.mail, a.supporter, a.social, a.videos}));
    EXPECT_FALSE(run.InfoShown());
    accept = false;
    // Index 1 is the supporter link. With the handler refusing, the player must be told which
    // address could not be opened.
    Press(run.menu().contactButtons[1]);
    EXPECT_TRUE(run.InfoShown());
    EXPECT_EQ(run.InfoText(), "Cannot open " + a.supporter);
  }
  engine::Platform::SetUrlHandler({});
}

TEST_F(MenuNavigation, ThePromotionFadesInStaysAndFadesOut) {
  std::vector<std::string> opened;
  engine::Platform::SetUrlHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  {
    GameRun run(dir.path());
    ASSERT_TRUE(run.ReachMenu());
    engine::CanvasGroup& icon = *run.menu().newGame->NewGameIcon;
    // Fully in after 1.25 s of rising, then clickable.
    ASSERT_TRUE(run.RunUntil([&] { return icon.interactable; }, 3.0));
    EXPECT_FLOAT_EQ(icon.alpha, 1.0f);
    Press(run.menu().newGameButton);
    EXPECT_EQ(opened, std::vector<std::string>{run.menu().newGame->storeAddress});
    // At 60 frames a second this is nine seconds, through which the icon must stay on. The fade
    // and the switching off must then follow within the next wait.
    run.Frames(9 * 60);
    EXPECT_TRUE(icon.gameObject()->activeSelf());
    ASSERT_TRUE(run.RunUntil([&] { return !icon.gameObject()->activeSelf(); }, 4.0));
    EXPECT_FALSE(icon.interactable);
    // The icon is switched off once it is nearly transparent, so alpha need not be exactly 0.
    EXPECT_LE(icon.alpha, 0.05f);
  }
  engine::Platform::SetUrlHandler({});
}

}  // namespace
}  // namespace game
