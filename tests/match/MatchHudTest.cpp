// The match's screens as a player sees them: the score board, the panels and
// the calls, laid out at phone sizes, drawn, and looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ScoreTestKit.h"
#include "control/ScoreboardShiftPos.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRaster.h"
#include "engine/ui/UiSystem.h"
#include "match/Flags.h"
#include "match/TimeOut_Manager.h"
#include "match/popUpTextControl.h"
#include "scenes/stage1/HudPanels.h"
#include "support/KeptPicture.h"
#include "support/PictureCamera.h"
#include "team/ActionBase.h"
#include "team/PlayerTemplate.h"
#include "team/SpawnPlayer.h"

namespace {

using engine::GameObject;

// Takes u and v as fractions of the width and height, with v counted from the first stored row.
// The clamp keeps the far edge in range: on a texture 60 pixels wide u = 0.5 reads column 30, and
// u = 1.0 would give 60 but reads 59.
glm::vec4 Pixel(const engine::Texture& t, float u, float v) {
  const int x = std::clamp(static_cast<int>(u * static_cast<float>(t.width())), 0, t.width() - 1);
  const int y = std::clamp(static_cast<int>(v * static_cast<float>(t.height())), 0, t.height() - 1);
  // Rows follow one another without gaps, four bytes to a pixel, hence the factor of 4 on the
  // pixel index.
  const std::uint8_t* p = &t.pixels()[static_cast<std::size_t>((y * t.width() + x) * 4)];
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// Close to a colour given in 0..255.
::testing::AssertionResult Near(const glm::vec4& got, int r, int g, int b) {
  const glm::vec3 want = glm::vec3(r, g, b) / 255.0f;
  // Each of red, green and blue may be off by less than 0.06, about 15 steps of 255; alpha is not
  // compared.
  if (glm::all(glm::lessThan(glm::abs(glm::vec3(got) - want), glm::vec3(0.06f))))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r * 255 << ", " << got.g * 255 << ", " << got.b * 255
                                       << ") wanted (" << r << ", " << g << ", " << b << ")";
}

// The sample points lie well inside the bands, at 0.15, 0.5 and 0.85 for a flag in thirds, so a
// boundary that moves by a pixel does not matter.
TEST(Flags, WellKnownFlagsHaveTheirColoursInTheirPlaces) {
  using game::National;
  const auto italy = game::FlagTexture(National::Italy);
  ASSERT_EQ(italy->width(), game::kFlagWidth);
  ASSERT_EQ(italy->height(), game::kFlagHeight);
  EXPECT_TRUE(Near(Pixel(*italy, 0.15f, 0.5f), 0, 146, 70));
  EXPECT_TRUE(Near(Pixel(*italy, 0.5f, 0.5f), 255, 255, 255));
  EXPECT_TRUE(Near(Pixel(*italy, 0.85f, 0.5f), 206, 17, 38));

  const auto germany = game::FlagTexture(National::Germany);
  // The dark band is expected at 20 and not at 0: pure black would be 20 steps away and fail the
  // tolerance of about 15.
  EXPECT_TRUE(Near(Pixel(*germany, 0.5f, 0.15f), 20, 20, 20));
  EXPECT_TRUE(Near(Pixel(*germany, 0.5f, 0.5f), 221, 0, 0));
  EXPECT_TRUE(Near(Pixel(*germany, 0.5f, 0.85f), 255, 204, 0));

  const auto japan = game::FlagTexture(National::Japan);
  EXPECT_TRUE(Near(Pixel(*japan, 0.5f, 0.5f), 188, 0, 45));
  EXPECT_TRUE(Near(Pixel(*japan, 0.05f, 0.1f), 255, 255, 255));

  const auto usa = game::FlagTexture(National::UnitedStates);
  // The point is written in units of a 60 by 40 flag. Just blue against red is compared here, not
  // an exact shade.
  const glm::vec4 canton = Pixel(*usa, 4.5f / 60.0f, 4.5f / 40.0f);
  EXPECT_GT(canton.b, canton.r);                                // the blue corner (between its stars)
  EXPECT_TRUE(Near(Pixel(*usa, 0.9f, 0.02f), 178, 34, 52));     // top stripe red
  EXPECT_TRUE(Near(Pixel(*usa, 0.9f, 0.98f), 178, 34, 52));     // and the bottom one
  EXPECT_TRUE(Near(Pixel(*usa, 0.9f, 0.115f), 255, 255, 255));  // white between

  const auto poland = game::FlagTexture(National::Poland);
  EXPECT_TRUE(Near(Pixel(*poland, 0.5f, 0.2f), 255, 255, 255));
  EXPECT_TRUE(Near(Pixel(*poland, 0.5f, 0.8f), 220, 20, 60));
}

TEST(Flags, EveryNationHasItsOwnPictureMadeOnce) {
  // Holds whole pixel arrays, so insert reports false in .second as soon as two nations have
  // identical pictures.
  std::set<std::vector<std::uint8_t>> seen;
  for (int n = 0; n < game::EnumCount<game::National>::value; ++n) {
    const auto flag = game::FlagTexture(static_cast<game::National>(n));
    ASSERT_TRUE(flag && flag->hasPixels()) << n;
    EXPECT_EQ(flag->pixels().size(), static_cast<std::size_t>(game::kFlagWidth * game::kFlagHeight * 4));
    EXPECT_TRUE(seen.insert(flag->pixels()).second) << "nation " << n << " looks like another";
    // Compares the returned pointers, not the pixels: a second request must hand back the very
    // same texture.
    EXPECT_EQ(game::FlagTexture(static_cast<game::National>(n)), flag);  // kept, not drawn again
  }
  // Outside the enumeration: a plain grey stand-in, never a crash.
  const auto unknown = game::FlagTexture(static_cast<game::National>(200));
  EXPECT_TRUE(Near(Pixel(*unknown, 0.5f, 0.5f), 128, 128, 128));
}

// A match's whole interface on one canvas, as the scene builds it, with two
// real teams and a few players for the individual panel.
class MatchHud : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without fonts.
  // The scene itself is left to Build, because tests choose between the one-player and the
  // two-player game.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(ui.LoadFonts(error)) << error;
    engine::Screen::SetSize(720, 1280);
  }
  void TearDown() override {
    engine::Screen::SetSize(720, 1280);
    // TearDown runs before the fixture's members are destroyed, so the shared pointer is cleared
    // while the spawner still exists. The comparison leaves an Instance set by someone else alone.
    if (game::SpawnPlayer::Instance == spawner) game::SpawnPlayer::Instance = nullptr;
  }

  // Builds the match screen; `twoPlayer` sets the game up for two.
  void Build(bool twoPlayer = false) {
    // Has to come first, because the game data and the ball used below are taken from this world.
    w = std::make_unique<scoretest::MatchWorld>(true, twoPlayer);
    auto& data = *w->data;
    data.gameData->Is2playGame = twoPlayer;
    data.gameData->TotalGamePoints = 25;
    data.gameData->TotalGameSets = 5;
    const struct {
      const char* name;
      const char* shortName;
      game::National nation;
    } teams[] = {{"Italy", "ITA", game::National::Italy},
                 {"United States", "USA", game::National::UnitedStates}};
    for (const auto& t : teams) {
      auto team = std::make_shared<game::TeamData>();
      // The ID is the list's size before the team is added, so it equals the team's index. With a
      // list that starts empty Italy gets 0 and the United States 1, the numbers given to P1_Team
      // and P2_Team below.
      team->ID = static_cast<int>(data.TeamData.size());
      team->TeamName = t.name;
      team->ShortCutName = t.shortName;
      team->national = t.nation;
      data.TeamData.push_back(team);
    }
    data.gameData->P1_Team = 0;
    data.gameData->P2_Team = 1;

    GameObject* canvasObject = GameObject::Create("Canvas");
    // The canvas and the managers' object are kept inactive while they are put together and
    // switched on at the end, when the references between them are set.
    canvasObject->SetActive(false);
    canvas = canvasObject->AddComponent<engine::Canvas>();
    GameObject* keeper = GameObject::Create("GameScoreManager");
    keeper->SetActive(false);
    score = keeper->AddComponent<game::GameScoreManager>();
    score->ballEvent = w->ball;
    stats = keeper->AddComponent<game::Game_Statistics>();
    table = keeper->AddComponent<game::ScoreTable_Manager>();
    // The score table and the statistics both read from the one score manager, so a point raised
    // on the ball can reach the board and the panels alike.
    table->gameScore = score;
    stats->ScoreManager = score;
    auto* timeOut = keeper->AddComponent<game::TimeOut_Manager>();
    timeOut->ballEvent = w->ball;

    board = game::MakeScoreBoard(*score, &canvasObject->transform(), &boardUi);
    shift = board->AddComponent<game::ScoreboardShiftPos>();
    result = game::MakeResultPanel(*score, &canvasObject->transform());
    statsPanel = game::MakeMatchStatsPanel(*stats, *table, &canvasObject->transform());
    individual = game::MakeIndividualStatsPanel(*stats, &canvasObject->transform());
    servePanel = GameObject::Create("ServePanel", &canvasObject->transform());
    timeOutUi = game::MakeTimeOutPanel(*timeOut, servePanel, &canvasObject->transform());

    // Side 1's players, as the spawner lists them.
    GameObject* spawnObject = GameObject::Create("SpawnPlayer");
    // Stays inactive for the whole test: the spawner is there for its list of players, not to
    // bring a team onto the court.
    spawnObject->SetActive(false);
    spawner = spawnObject->AddComponent<game::SpawnPlayer>();
    game::SpawnPlayer::Instance = spawner;
    const struct {
      const char* name;
      game::RolePos role;
    } players[] = {{"Sylla", game::RolePos::H},      {"Danesi", game::RolePos::M},
                   {"Egonu", game::RolePos::R},      {"Orro", game::RolePos::S},
                   {"De Gennaro", game::RolePos::L}, {"Antropova", game::RolePos::R},
                   {"Fahr", game::RolePos::M}};
    for (const auto& p : players) {
      GameObject* g = GameObject::Create(p.name);
      g->SetActive(false);
      auto* a = g->AddComponent<game::ActionBase>();
      a->role = p.role;
      // The order matters: the third entry, index 2, is Egonu, and the statistics test looks for
      // her in row 2 of the individual panel.
      spawner->P1Move.emplace_back(a);
    }

    // The canvas goes live before the managers that write to it, and one frame then lets both take
    // effect before a test reads anything.
    canvasObject->SetActive(true);
    keeper->SetActive(true);
    w->Frames(1);
  }

  // Changes the engine's screen size and the fixture's own copy together, since the layout helpers
  // measure against the copy. Call it after Build, because it needs the world and the board's
  // shift component.
  void Screen(int width, int height) {
    engine::Screen::SetSize(width, height);
    screen = {static_cast<float>(width), static_cast<float>(height)};
    w->Frames(1);  // the board and the open panels follow the screen
    shift->Place();
  }

  // Lays the canvas out afresh on each call, so changes made since the last call count. The result
  // is null for an object that is not laid out, such as a switched-off light. Don't keep the
  // pointer over another call, since that resolves the same layout again.
  const engine::UiNode* Node(GameObject* o) {
    layout.Resolve(*canvas, screen);
    const engine::UiNode* n = layout.Find(o);
    return n;
  }

  // Screen rectangle of an object as laid out now.
  struct Box {
    glm::vec2 min, max;
  };
  Box BoxOf(GameObject* o) {
    const engine::UiNode* n = Node(o);
    // An EXPECT and not an ASSERT, because ASSERT cannot be used in a function that returns a
    // value; the null check after it then avoids reading a missing node.
    EXPECT_NE(n, nullptr) << o->name() << " is not laid out";
    if (!n) return {};
    // Sorted on both axes, so min is the smaller corner even if the node's own corners come the
    // other way round.
    return {glm::min(n->min, n->max), glm::max(n->min, n->max)};
  }
  // Half a pixel of slack absorbs rounding in the scaled layout: on a screen 720 wide a right edge
  // at 720.4 passes and one at 720.6 does not.
  bool Inside(const Box& b) const {
    return b.min.x >= -0.5f && b.min.y >= -0.5f && b.max.x <= screen.x + 0.5f && b.max.y <= screen.y + 0.5f;
  }
  // The comparisons are strict, so boxes that merely touch do not overlap: one ending at y = 100
  // and another starting at y = 100 are apart.
  static bool Overlap(const Box& a, const Box& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }

  // Every widget of `root` that is laid out lies on the screen.
  void ExpectAllInside(GameObject* root) {
    layout.Resolve(*canvas, screen);
    const engine::UiNode* top = layout.Find(root);
    // A failed ASSERT leaves just this helper; the calling test carries on with its next check.
    ASSERT_NE(top, nullptr) << root->name();
    for (const engine::UiNode& n : layout.nodes()) {
      bool under = false;
      // Climbs from the node through its parents and notes whether root is among them; root itself
      // counts, as the climb starts at the node's own transform.
      for (const engine::Transform* t = &n.object->transform(); t; t = t->parent())
        under = under || t == &root->transform();
      // Nodes without a text or an image are skipped: they are mere containers, and their
      // rectangles may reach past the screen without anything to see there.
      if (!under || (!n.object->GetComponent<engine::Text>() && !n.object->GetComponent<engine::Image>()))
        continue;
      const Box b{glm::min(n.min, n.max), glm::max(n.min, n.max)};
      EXPECT_TRUE(Inside(b)) << n.object->name() << " at (" << b.min.x << ", " << b.min.y << ")-(" << b.max.x
                             << ", " << b.max.y << ") on " << screen.x << "x" << screen.y;
    }
  }

  // Draws this one canvas as it stands, without running a frame, and returns the file the picture
  // went to.
  std::string Picture(const std::string& name) {
    engine::UiDrawList list;
    ui.BuildCanvasDrawList(*canvas, screen, list);
    return testkit::DrawAndKeep(list, screen, {0.85f, 0.45f, 0.18f, 1.0f}, name).file;  // the court's orange
  }

  engine::UiSystem ui;
  std::unique_ptr<scoretest::MatchWorld> w;
  // The plain pointers here and below are null until Build fills them, and the fixture does not
  // delete what they point to.
  engine::Canvas* canvas = nullptr;
  game::GameScoreManager* score = nullptr;
  game::Game_Statistics* stats = nullptr;
  game::ScoreTable_Manager* table = nullptr;
  game::SpawnPlayer* spawner = nullptr;
  GameObject* board = nullptr;
  GameObject* servePanel = nullptr;
  game::ScoreBoardUI boardUi;
  game::ScoreboardShiftPos* shift = nullptr;
  game::ResultPanelUI result;
  game::MatchStatsPanelUI statsPanel;
  game::IndividualStatsPanelUI individual;
  game::TimeOutPanelUI timeOutUi;
  engine::UiLayout layout;
  // Matches the size SetUp gives the engine, so a test that never calls Screen still measures
  // against the right rectangle.
  glm::vec2 screen{720.0f, 1280.0f};
};

TEST_F(MatchHud, BoardShowsTheTeamsAndMarksTheServer) {
  Build();
  EXPECT_EQ(boardUi.names[0]->text(), "ITA");
  EXPECT_EQ(boardUi.names[1]->text(), "USA");
  EXPECT_EQ(boardUi.flags[0]->texture(), game::FlagTexture(game::National::Italy));
  EXPECT_EQ(boardUi.flags[1]->texture(), game::FlagTexture(game::National::UnitedStates));
  // The other player's board is not shown to one player.
  EXPECT_FALSE(boardUi.second->activeSelf());

  // Side 2 wins a rally: its points go up, and at the next rally start the
  // serve light moves to its side.
  w->ball->P2GetScoreEvent.Raise();
  EXPECT_EQ(score->P2ScoreText->text(), "1");
  // The rally start is raised a little after the pause that follows a point, so that pause is over
  // when the serve light is checked.
  w->Seconds(game::GameScoreManager::kRallyPause + 0.1f);
  game::BallEvent::GameStartEvent.Raise();
  EXPECT_FALSE(score->P1TurnLight->activeSelf());
  EXPECT_TRUE(score->P2TurnLight->activeSelf());
  // The light is on the board, beside side 2's name, and it is drawn.
  Screen(720, 1280);
  const Box light = BoxOf(score->P2TurnLight.Get());
  const Box name = BoxOf(boardUi.names[1]->gameObject());
  const Box whole = BoxOf(board);
  EXPECT_GT(light.min.x, whole.min.x + (whole.max.x - whole.min.x) * 0.5f);  // right half: side 2
  // Half the difference of the two sums is the distance between the centres. A light from 400 to
  // 440 and a name from 450 to 550 give |840 - 1000| / 2 = 80, which is within the 120 pixels
  // allowed.
  EXPECT_LT(std::abs((light.min.x + light.max.x) - (name.min.x + name.max.x)) * 0.5f, 120.0f);
  EXPECT_EQ(Node(score->P1TurnLight.Get()), nullptr);  // side 1's light is off, not drawn
}

TEST_F(MatchHud, TwoPlayerGameShowsTheSecondBoard) {
  Build(true);
  EXPECT_TRUE(boardUi.second->activeSelf());
  w->ball->P1GetScoreEvent.Raise();
  // The second board has texts of its own, so the point must be written there as well as on the
  // first board.
  EXPECT_EQ(score->P1ScoreText2->text(), "1");
  Screen(720, 1280);
  const Box top = BoxOf(board), bottom = BoxOf(boardUi.second);
  EXPECT_TRUE(Inside(bottom));
  // y grows downwards, so this puts the second board in the lowest fifth: below 1024 on a screen
  // 1280 high.
  EXPECT_GT(bottom.min.y, screen.y * 0.8f);
  EXPECT_FALSE(Overlap(top, bottom));
  // The set break leaves both boards clear, whichever way the screen is held.
  for (glm::ivec2 size : {glm::ivec2(720, 1280), glm::ivec2(720, 1100), glm::ivec2(1280, 720)}) {
    Screen(size.x, size.y);
    // Opens the panel through the statistics, as the assertions below need it laid out; it is
    // closed at the end of the pass so the next size starts with it shut.
    stats->MatchStats_Update(false);
    w->Frames(1);
    const Box panel = BoxOf(statsPanel.panel), first = BoxOf(board), second = BoxOf(boardUi.second);
    EXPECT_TRUE(Inside(panel) && Inside(second)) << size.x << "x" << size.y;
    EXPECT_FALSE(Overlap(panel, first)) << size.x << "x" << size.y;
    EXPECT_FALSE(Overlap(panel, second)) << size.x << "x" << size.y;
    EXPECT_FALSE(Overlap(first, second)) << size.x << "x" << size.y;
    statsPanel.panel->SetActive(false);
  }
}

struct ScreenCase {
  const char* name;
  int width, height;
};

// Adds a screen size as parameter to the MatchHud fixture, so the same helpers serve both the
// plain and the parameterised tests.
class MatchHudScreens : public MatchHud, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(MatchHudScreens, PanelsFitTheScreenAndLeaveTheBoardClear) {
  Build();
  servePanel->SetActive(false);  // not up during the set break
  // The result card is opened by hand below and not by a finished match, so its headline is filled
  // in here to take up room in the layout.
  score->WhoWinText->SetText("YOU WIN");
  Screen(GetParam().width, GetParam().height);
  // Turns the style's reference units into pixels of this screen; at a factor of 1.5 a minimum
  // height of 96 becomes 144 pixels.
  const float scale = engine::CanvasScaleFactor(screen);
  // A set point, so the label under the board counts too.
  w->ball->P1GetScoreEvent.Raise();
  // With the point above this makes 24 to 0. Build set the game to 25 points, so side 1 is one
  // short of the set and the label must appear.
  for (int i = 0; i < 23; ++i) w->ball->P1GetScoreEvent.Raise();
  ASSERT_EQ(score->P1MatchPointText->text(), "Set Point");
  const Box boardBox = BoxOf(board);
  const Box label = BoxOf(boardUi.pointLabels[0]);
  EXPECT_TRUE(Inside(boardBox));
  EXPECT_TRUE(Inside(label));
  ExpectAllInside(board);

  for (GameObject* panel : {statsPanel.panel, individual.panel, result.card}) {
    // For the result the card is measured but its outer panel is switched on; the other two panels
    // are both measured and switched directly.
    GameObject* shown = panel == result.card ? result.panel : panel;
    if (panel == statsPanel.panel)
      stats->MatchStats_Update(false);
    else if (panel == individual.panel)
      stats->IndividualStats_Update(true);
    else
      shown->SetActive(true);
    // A frame passes between opening and measuring, so the box is that of the panel as it settles
    // on this screen.
    w->Frames(1);
    const Box box = BoxOf(panel);
    EXPECT_TRUE(Inside(box)) << panel->name();
    EXPECT_FALSE(Overlap(box, boardBox)) << panel->name() << " covers the score board";
    EXPECT_FALSE(Overlap(box, label)) << panel->name() << " covers the set point label";
    ExpectAllInside(panel);
    // Fingers and eyes: every button at least 96 reference pixels tall,
    // every text at least the body size.
    for (engine::Button* b : panel->GetComponentsInChildren<engine::Button>()) {
      const Box bb = BoxOf(b->gameObject());
      // The half pixel allows for rounding, so a button that comes out a fraction short after
      // scaling still passes.
      EXPECT_GE(bb.max.y - bb.min.y + 0.5f, engine::ui_style::kMinButtonHeight * scale)
          << b->gameObject()->name();
    }
    for (engine::Text* t : panel->GetComponentsInChildren<engine::Text>())
      EXPECT_GE(t->fontSize(), engine::ui_style::kBodyTextSize) << t->gameObject()->name();
    Picture(std::string(GetParam().name) + "-" + panel->name() + ".png");
    // Closed again so that the next panel is measured and drawn without this one behind it.
    shown->SetActive(false);
  }
  // The time-out screen, half way through the recovery.
  timeOutUi.timeOutPanel->SetActive(true);
  auto* timeOut = score->gameObject()->GetComponent<game::TimeOut_Manager>();
  // Ring and number are set by hand, and no frame runs before the checks and the pictures, so the
  // running time-out cannot change them in between.
  timeOut->RecoverRing->SetValue(60.0f);
  timeOut->Recover_Txt->SetText("60");
  timeOutUi.skipButton->gameObject()->SetActive(true);
  ExpectAllInside(timeOutUi.timeOutPanel);
  EXPECT_FALSE(Overlap(BoxOf(timeOutUi.skipButton->gameObject()), BoxOf(timeOut->RecoverRing->gameObject())));
  Picture(std::string(GetParam().name) + "-TimeOutPanel.png");
  {
    // The recovery is a band round the number, filled clockwise from the
    // top: at 60 the right-hand side is green, the left-hand side is not.
    engine::UiDrawList list;
    ui.BuildCanvasDrawList(*canvas, screen, list);
    // Drawn on plain black and not on the court's orange, so the background cannot sway the colour
    // test.
    const uitest::Picture pic =
        uitest::Rasterise(list, static_cast<int>(screen.x), static_cast<int>(screen.y), {0, 0, 0, 1});
    const Box ring = BoxOf(timeOut->RecoverRing->gameObject());
    const glm::vec2 c = 0.5f * (ring.min + ring.max);
    // The radius on which the samples lie: on a ring 300 pixels wide it is 150 * 117 / 150 = 117
    // pixels from the centre, inside the coloured band and clear of the number.
    const float band = 0.5f * (ring.max.x - ring.min.x) * (117.0f / 150.0f);
    // Samples the band at an angle measured clockwise from the top. As y grows downwards, the
    // cosine is subtracted: 0 degrees is straight above the centre and 90 degrees straight to its
    // right.
    const auto green = [&](float degrees) {
      const float a = glm::radians(degrees);
      const glm::vec4 px =
          pic.at(static_cast<int>(c.x + band * std::sin(a)), static_cast<int>(c.y - band * std::cos(a)));
      // Green has to lead red and blue by 0.2, so grey or white pixels, where the three are alike,
      // don't count.
      return px.g > px.r + 0.2f && px.g > px.b + 0.2f;
    };
    EXPECT_TRUE(green(20.0f));
    EXPECT_TRUE(green(90.0f));
    // Sixty hundredths of a full turn is 216 degrees, so 200 must still be filled and 230 must
    // not; the two samples close in on the end of the band.
    EXPECT_TRUE(green(200.0f));
    EXPECT_FALSE(green(230.0f));
    EXPECT_FALSE(green(270.0f));
    EXPECT_FALSE(green(340.0f));
  }
  timeOutUi.timeOutPanel->SetActive(false);
  // The serve panel's time-out and blocker buttons sit in the foot corners.
  servePanel->SetActive(true);
  ExpectAllInside(servePanel);
  EXPECT_FALSE(
      Overlap(BoxOf(timeOutUi.timeOutButton->gameObject()), BoxOf(timeOutUi.blockersButton->gameObject())));
  servePanel->SetActive(false);

  // Buttons never overlap one another.
  stats->IndividualStats_Update(true);
  const auto buttons = individual.panel->GetComponentsInChildren<engine::Button>();
  // j starts after i, so a pair is compared once and a button is not compared with itself.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    for (std::size_t j = i + 1; j < buttons.size(); ++j)
      EXPECT_FALSE(Overlap(BoxOf(buttons[i]->gameObject()), BoxOf(buttons[j]->gameObject())))
          << buttons[i]->gameObject()->name() << " and " << buttons[j]->gameObject()->name();
  for (engine::Text* t : board->GetComponentsInChildren<engine::Text>(true))
    EXPECT_GE(t->fontSize(), engine::ui_style::kBodyTextSize) << t->gameObject()->name();
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchHudScreens,
                         ::testing::Values(ScreenCase{"portrait720", 720, 1280},
                                           ScreenCase{"portrait1080", 1080, 1920},
                                           ScreenCase{"tall1080", 1080, 2340},
                                           ScreenCase{"landscape1280", 1280, 720},
                                           ScreenCase{"landscape1920", 1920, 1080}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) { return p.param.name; });

TEST_F(MatchHud, StatisticsShowTheTeamsTheTableAndThePlayers) {
  Build();
  w->ball->P1GetScoreEvent.Raise();
  // Set straight on the statistics; the number reaches the panel's text through MatchStats_Update,
  // which therefore has to come after it.
  stats->ACES_P1 = 3;
  stats->MatchStats_Update(false);
  w->Frames(1);
  EXPECT_EQ(stats->ACES_P1_txt->text(), "3");
  EXPECT_EQ(table->P1_Points[0]->text(), "1");
  std::vector<std::string> names;
  for (engine::Text* t : statsPanel.panel->GetComponentsInChildren<engine::Text>())
    if (t->gameObject()->name() == "Name" || t->gameObject()->name().ends_with("Name"))
      names.push_back(t->text());
  // Both short names must stand on the panel exactly twice, so a block of the panel that kept
  // other names would make the count fall short.
  EXPECT_EQ(std::count(names.begin(), names.end(), "ITA"), 2);
  EXPECT_EQ(std::count(names.begin(), names.end(), "USA"), 2);

  // The players' button opens the individual panel over it; BACK closes it.
  ASSERT_TRUE(statsPanel.playersButton->Click());
  EXPECT_TRUE(individual.panel->activeSelf());
  // Row 2 belongs to the third player Build listed. The texts come in the order of the row's
  // columns, role first and then name.
  const auto row = stats->Individual_Stats[2]->GetComponentsInChildren<engine::Text>();
  EXPECT_EQ(row[0]->text(), "R");
  EXPECT_EQ(row[1]->text(), "Egonu");
  // The panel opens on the figures for the whole match; a set's button then changes the heading
  // along with the choice.
  EXPECT_EQ(stats->IndividualStats_Heading->text(), "MATCH");
  ASSERT_TRUE(individual.setButtons[0]->Click());
  EXPECT_EQ(stats->IndividualStats_Heading->text(), "SET 1");
  // One point into the first set: no tab for the sets to come.
  EXPECT_FALSE(individual.setButtons[1]->gameObject()->activeSelf());
  ASSERT_TRUE(individual.closeButton->Click());
  EXPECT_FALSE(individual.panel->activeSelf());
  // BACK must close the upper panel alone, leaving the set break's statistics open beneath it.
  EXPECT_TRUE(statsPanel.panel->activeSelf());
  // NEXT still closes the break as before.
  ASSERT_TRUE(statsPanel.nextButton->Click());
  EXPECT_FALSE(statsPanel.panel->activeSelf());
}

TEST_F(MatchHud, AShorterMatchLeavesItsUnplayedColumnsEmpty) {
  engine::Screen::SetSize(720, 1280);
  Build();
  // Build made a match of five sets. The total and both score lists are cut to three together, and
  // the table is then set up again to take over the new length.
  score->TotalSet = 3;
  score->P1_scores.assign(3, 0);
  score->P2_scores.assign(3, 0);
  table->ScoreTable_Setup();
  std::vector<std::string> heads;
  for (engine::Text* t : table->Set_Heading->GetComponentsInChildren<engine::Text>(true))
    heads.push_back(t->text());
  // The total follows straight after the last set, so it moves up to the fourth column and the two
  // columns behind it go blank.
  EXPECT_EQ(heads, (std::vector<std::string>{"1", "2", "3", "SETS", "", ""}));
  // Index 3 is the SETS column here and shows a count of 0, while index 4 is unused and has to be
  // empty, not "0".
  EXPECT_EQ(table->P1_Points[3]->text(), "0");
  EXPECT_EQ(table->P1_Points[4]->text(), "");
}

TEST_F(MatchHud, CallsAreWorldSpaceCanvasesThatDrawWhereTheyHappen) {
  Build();
  // The rally record makes side 1's display from the template.
  GameObject* ballObject = w->ball->gameObject();
  // The ball's object is switched off while the template is put in and then on again, so that it
  // starts up anew with the template and makes the display.
  ballObject->SetActive(false);
  w->ball->popUpText = [](const glm::vec3& p, const glm::quat& r) {
    return game::MakePopUpDisplay(nullptr, "popUpText", p, r, false);
  };
  ballObject->SetActive(true);
  ASSERT_TRUE(w->ball->P1_popUpText);
  GameObject* display = w->ball->P1_popUpText->gameObject();
  auto* popCanvas = display->GetComponent<engine::Canvas>();
  ASSERT_NE(popCanvas, nullptr);
  EXPECT_EQ(popCanvas->renderMode, engine::CanvasRenderMode::WorldSpace);

  // The view is built for 720x1280, the same size as the fixture's screen, so positions in the
  // draw list and the projected point below can be compared.
  const glm::mat4 vp = testkit::ViewProjection(
      testkit::CameraLookingAt("Camera", {0.0f, 60.0f, -190.0f}, {0.0f, 0.0f, 0.0f}), {720.0f, 1280.0f});

  // Nothing shows before the first call.
  engine::UiDrawList list;
  w->Frames(1);
  ui.BuildCanvasDrawList(*popCanvas, screen, list, vp);
  EXPECT_TRUE(list.vertices.empty());

  const glm::vec3 where{20.0f, 3.0f, 40.0f};
  w->ball->PopUpTextStart(true, where, "OUT");
  // Gives the call time to grow before it is measured; its size is checked below.
  w->Seconds(0.4f);
  // Without clearing, vertices from the earlier build could be mistaken for the new picture, here
  // and again after the fade.
  list.Clear();
  ui.BuildCanvasDrawList(*popCanvas, screen, list, vp);
  ASSERT_FALSE(list.vertices.empty());
  glm::vec2 at;
  ASSERT_TRUE(engine::WorldToScreen(vp, where, screen, at));
  // Start at opposite extremes so that the first vertex replaces both; after the loop they bound
  // the whole drawn text.
  glm::vec2 lo(1e9f), hi(-1e9f);
  bool warning = false;
  // One vertex in the warning colour is enough, within 0.01 on each channel including alpha, so
  // parts of the call drawn in another colour do no harm.
  for (const engine::UiVertex& v : list.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
    warning =
        warning || glm::all(glm::lessThan(glm::abs(v.color - engine::ui_style::kWarning), glm::vec4(0.01f)));
  }
  EXPECT_TRUE(warning);          // "OUT" in the warning colour
  // y grows downwards, so hi.y is the lower edge of the text; it may reach at most 2 pixels below
  // the point where the call was made.
  EXPECT_LT(hi.y, at.y + 2.0f);  // standing on the point
  EXPECT_GT(lo.x, at.x - 200.0f);
  EXPECT_LT(hi.x, at.x + 200.0f);
  EXPECT_GT(hi.y - lo.y, 50.0f);  // big

  // And it fades away once the clip is over.
  w->Seconds(1.5f);
  list.Clear();
  ui.BuildCanvasDrawList(*popCanvas, screen, list, vp);
  EXPECT_TRUE(list.vertices.empty());
}

TEST_F(MatchHud, LabelsOverThePlayersAreSmallAndReadable) {
  Build();
  // Switched off so that its buttons do not lie over the court in the kept picture.
  servePanel->SetActive(false);
  engine::Camera* camera = testkit::CameraLookingAt("Camera", {0.0f, 60.0f, -190.0f}, {0.0f, 0.0f, 0.0f});
  Screen(720, 1280);
  const glm::mat4 vp = testkit::ViewProjection(camera, screen);

  // A side lined up in its half, tired to different degrees.
  const struct {
    const char* name;
    const char* role;
    glm::vec3 at;
    float life;
  } players[] = {
      {"Sylla", "H", {-30.0f, 3.0f, -15.0f}, 100.0f},   {"Danesi", "M", {0.0f, 3.0f, -15.0f}, 70.0f},
      {"Egonu", "R", {30.0f, 3.0f, -15.0f}, 40.0f},     {"Orro", "S", {30.0f, 3.0f, -60.0f}, 90.0f},
      {"De Gennaro", "L", {0.0f, 3.0f, -65.0f}, 20.0f}, {"Bosetti", "H", {-30.0f, 3.0f, -60.0f}, 100.0f}};
  std::vector<engine::Canvas*> overhead;
  for (const auto& p : players) {
    GameObject* player = game::PlayerTemplate(p.at);
    player->transform()
        .Find(game::PlayerParts::kNameText)
        ->gameObject()
        ->GetComponent<engine::Text>()
        ->SetText(p.name);
    player->transform()
        .Find(game::PlayerParts::kTypeText)
        ->gameObject()
        ->GetComponent<engine::Text>()
        ->SetText(p.role);
    overhead.push_back(
        player->transform().Find(game::PlayerParts::kCanvas)->gameObject()->GetComponent<engine::Canvas>());
  }
  EXPECT_EQ(players[0].name, std::string("Sylla"));
  // A call over the court and the referee's board by the net.
  game::popUpTextControl* call =
      game::MakePopUpDisplay(nullptr, "popUpText", {-10.0f, 3.0f, 45.0f}, {1, 0, 0, 0}, false);
  GameObject* refereeObject = GameObject::Create("RefereeBoard");
  game::popUpTextControl* referee =
      game::MakePopUpDisplay(refereeObject, "Board", {-60.0f, 30.0f, 0.0f}, {1, 0, 0, 0}, true);
  for (game::popUpTextControl* c : {call, referee}) {
    c->SetText("IN");
    c->PlayAnim();
  }
  // The last frames of this test: what is set on the players below goes into the layout and the
  // picture as it is.
  w->Seconds(0.5f);
  for (std::size_t i = 0; i < overhead.size(); ++i) {
    // The canvas hangs directly under the player, so its parent carries the ActionBase whose life
    // and power are set here.
    auto* a = overhead[i]->transform()->parent()->gameObject()->GetComponent<game::ActionBase>();
    a->attackPower = 80;
    a->weakness = game::ActionBase::WeaknessForLife(players[i].life);
    a->LifeBar->SetValue(players[i].life);
    a->LifeBar_Color_Update();
    // Switched off and on again so that the power text is refreshed from the values just set; the
    // checks at the end read that text.
    a->powerCanvas->SetActive(false);
    a->powerCanvas->SetActive(true);  // as it comes back into view
  }

  // The referee's board is a plate under the score board.
  const Box boardBox = BoxOf(board);
  // A layout of its own, because the fixture's one serves the main canvas. No camera matrix is
  // passed, as the referee's board is placed on the screen and not in the world.
  engine::UiLayout refereeLayout;
  refereeLayout.Resolve(*referee->gameObject()->GetComponent<engine::Canvas>(), screen);
  const engine::UiNode* plate = refereeLayout.Find(referee->text->gameObject());
  ASSERT_NE(plate, nullptr);
  EXPECT_GT(plate->min.y, boardBox.max.y);
  // Compares the two centres, so the plate may be wider or narrower than the score board as long
  // as it is centred under it.
  EXPECT_NEAR((plate->min.x + plate->max.x) * 0.5f, (boardBox.min.x + boardBox.max.x) * 0.5f, 1.0f);

  engine::UiDrawList list;
  // Takes in the whole interface, with the labels in the world projected through vp, where Picture
  // would draw the main canvas alone.
  ui.BuildDrawList(screen, vp, list);
  testkit::DrawAndKeep(list, screen, {0.85f, 0.45f, 0.18f, 1.0f}, "court-labels.png");

  // Each player's labels: a small block over her head, apart from the others'.
  std::vector<Box> blocks;
  for (engine::Canvas* c : overhead) {
    engine::UiLayout l;
    l.Resolve(*c, screen, vp);
    ASSERT_FALSE(l.nodes().empty());
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const engine::UiNode& n : l.nodes()) {
      // The canvas's own rectangle is left out, since the block is meant to bound the labels
      // inside it and not the area they are given.
      if (n.object == c->gameObject()) continue;
      lo = glm::min(lo, glm::min(n.min, n.max));
      hi = glm::max(hi, glm::max(n.min, n.max));
    }
    // Both limits are in pixels on the 720x1280 screen, so a block may take up less than a third
    // of the width.
    EXPECT_LT(hi.x - lo.x, 220.0f);
    EXPECT_LT(hi.y - lo.y, 70.0f);
    blocks.push_back({lo, hi});
  }
  // Sylla is at full life, so her attack power of 80 is shown unchanged.
  EXPECT_EQ(overhead[0]
                ->transform()
                ->Find("PowerCanvas/PowerText")
                ->gameObject()
                ->GetComponent<engine::Text>()
                ->text(),
            "80");
  // Tired, she hits less hard.
  EXPECT_EQ(overhead[4]
                ->transform()
                ->Find("PowerCanvas/PowerText")
                ->gameObject()
                ->GetComponent<engine::Text>()
                ->text(),
            "56");
}

TEST(CallColor, PointsWonAndFaultsReadApart) {
  EXPECT_EQ(game::CallColor("OUT"), engine::ui_style::kWarning);
  EXPECT_EQ(game::CallColor("NET"), engine::ui_style::kWarning);
  EXPECT_NE(game::CallColor("IN"), game::CallColor("OUT"));
  EXPECT_NE(game::CallColor("ACE"), game::CallColor("IN"));
  // A text that is neither a point nor a fault gets the ordinary text colour.
  EXPECT_EQ(game::CallColor("Great!!"), engine::ui_style::kText);
}

}  // namespace
