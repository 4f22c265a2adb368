// The way into a match from the menu: the friendly-match screen, the
// versus page with its kits, assist switches and their charge, who steers,
// the level of play reaching the match, and the challenge ladder.
#include <gtest/gtest.h>

#include <string>

#include "competitions/Challenge_Button.h"
#include "competitions/Controller_Slider.h"
#include "competitions/QuickPlay_Manager.h"
#include "competitions/TeamRate.h"
#include "competitions/Toggle_DefendAssistant.h"
#include "competitions/Versus_page_Manager.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "scenes/Stage1Scene.h"
#include "services/TimeScaleManager.h"
#include "shell/MainMenu.h"
#include "tests/scenes/MenuTestKit.h"

namespace game {
namespace {

using menutest::GameRun;
using menutest::Press;

// Each test a new run: the friendly screen's remembered pick starts afresh.
class VersusPage : public menutest::InDataFolder {
 protected:
  // ForgetLastPick is static, so the pick it clears belongs to no single GameRun. Without this
  // call, a test that stepped through the teams would change the starting pair 1 and 2 that
  // another test relies on.
  void SetUp() override { QuickPlay_Manager::ForgetLastPick(); }
};

// Counts team 0, the user's own, so the highest index is Teams() - 1 and the ladder has Teams() -
// 1 opponents. It reads DataList::Instance, so call it only after ReachMenu has succeeded.
int Teams() { return static_cast<int>(DataList::Instance->TeamData.size()); }
std::string Shown(engine::Text* t) { return t ? t->text() : "<none>"; }
std::string Shown(const engine::Ref<engine::Text>& t) { return Shown(t.Get()); }
std::string Caption(engine::Button* b) { return Shown(engine::ui::ButtonCaption(b)); }
// A tap on a check box.
void Tap(engine::Toggle* t) {
  // A failed ASSERT returns from this helper only. The calling test carries on with its next line,
  // so the checks after a Tap may fail as well.
  ASSERT_NE(t, nullptr);
  ASSERT_TRUE(t->isActiveAndEnabled());
  // The new value goes in by code and interactable is not looked at, so Tap also works on a check
  // box shown as unavailable. The page may turn the value straight back, so callers read the
  // toggle or the setting afterwards and do not assume that the tap took effect.
  t->SetIsOn(!t->isOn());
}
bool PageShown(GameRun& run) { return run.menu().versus->Shown(); }

// Must start where the play button is showing. The first press brings up the set of modes, and
// only then can the friendly match be pressed.
void OpenFriendly(GameRun& run) {
  Press(run.menu().play);
  Press(run.menu().friendlyMatch);
}

// This is the one-player way in. Two-player tests call OpenFriendly and then press one of
// twoPlayModes in place of friendlyPlay.
void OpenVersus(GameRun& run) {
  OpenFriendly(run);
  Press(run.menu().friendlyPlay);
  ASSERT_TRUE(PageShown(run));
}

// The scene's name alone is not enough: the match's handles must exist and the loader must report
// that it has finished. The tests poll this through RunUntil and read balances and settings only
// once all three hold.
bool MatchLoaded(GameRun& run) {
  return run.Loaded(SceneNames::kStage) && Stage1Handles::Instance && SceneMager::Ins->LoadCompleted;
}

TEST_F(VersusPage, TeamsStepRoundTheListWithTheUsersTeamAndShowTheirStrength) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  OpenFriendly(run);
  QuickPlay_Manager& quick = *run.menu().quickPlay;
  // The starting pair, 1 against 2, fixes the arithmetic of every step below.
  ASSERT_EQ(quick.P1_TeamIndex, 1);
  ASSERT_EQ(quick.P2_TeamIndex, 2);
  const int last = Teams() - 1;
  // Side 1 down: team 0 (the user's own), then round to the last team.
  for (const int expected : {0, last, last - 1}) {
    // Starting from 1, the three presses give 0, then last, then last - 1, so the wrap is crossed
    // and one ordinary step is taken beyond it.
    Press(run.menu().friendlyLeft[0]);
    EXPECT_EQ(quick.P1_TeamIndex, expected);
    EXPECT_EQ(Shown(quick.P1_National), TeamTitle(DataList::Instance, expected));
    // The expected strength is worked out afresh from the data, then compared with both the slider
    // and the number beside it, so the two cannot drift apart unnoticed.
    const int strength = GeneTeamRate(*DataList::Instance, expected).overall;
    EXPECT_EQ(quick.P1_StarSlider->value(), static_cast<float>(strength));
    EXPECT_EQ(Shown(quick.P1_StarText), std::to_string(strength));
  }
  EXPECT_EQ(quick.P2_TeamIndex, 2) << "the other side stays";
  // Side 2 up from the last team wraps to team 0.
  for (int i = 2; i < last; ++i) Press(run.menu().friendlyRight[1]);
  // The loop began at 2 and pressed last - 2 times, so side 2 now stands exactly on the last team
  // and the next press is the one that wraps.
  EXPECT_EQ(quick.P2_TeamIndex, last);
  Press(run.menu().friendlyRight[1]);
  EXPECT_EQ(quick.P2_TeamIndex, 0);

  // The pick goes to the versus page, and is still there after BACK and a new visit.
  Press(run.menu().friendlyPlay);
  ASSERT_TRUE(PageShown(run));
  // Side 1 was left on last - 1 by the three steps down, and side 2 on 0 by its wrap. Two
  // different teams also show that the sides are not swapped on the way to the page.
  EXPECT_EQ(Shown(run.menu().versus->P1_National), TeamTitle(DataList::Instance, last - 1));
  EXPECT_EQ(Shown(run.menu().versus->P2_National), TeamTitle(DataList::Instance, 0));
  EXPECT_EQ(Shown(run.menu().versus->VS_Heading), "Friendly Match");
  Press(run.menu().vsBack);
  EXPECT_FALSE(PageShown(run));
  EXPECT_TRUE(run.menu().menu->levelCanvas->activeSelf());
  // The device's back key does the same.
  Press(run.menu().friendlyPlay);
  ASSERT_TRUE(PageShown(run));
  // A headless run reads no device: the key goes in as the input step would take it.
  engine::Input::PressKey(engine::Key::Escape);
  engine::Input::BeginFrame();
  run.Frames(1);
  engine::Input::BeginFrame();
  EXPECT_FALSE(PageShown(run));
  EXPECT_TRUE(run.menu().menu->levelCanvas->activeSelf());
  // BACK on the friendly screen goes back to the set of modes it was opened from.
  Press(run.menu().friendlyBack);
  EXPECT_TRUE(run.menu().menu->MainMenuCanvas->activeSelf());
  EXPECT_TRUE(run.menu().friendlyMatch->isActiveAndEnabled());
  // The play button being hidden tells the set of modes apart from the menu's first view, where
  // play is the button to press.
  EXPECT_FALSE(run.menu().play->isActiveAndEnabled());
  Press(run.menu().friendlyMatch);
  // The pick also outlives leaving the friendly screen itself, not just the versus page.
  EXPECT_EQ(quick.P1_TeamIndex, last - 1);
  EXPECT_EQ(quick.P2_TeamIndex, 0);
}

struct ChargeCase {
  // Becomes the suffix of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  // The balance put in before the page is opened. In each row charge + balance equals points, for
  // example 50 + 20 = 70.
  int points;
  bool twoPlayers;
  int charge;   // what the page says PLAY will take
  int balance;  // the points once the match has started
  // What the page leaves switched on, not what goes in: every case starts with both assists stored
  // as on.
  bool defend, block;
};

// WithParamInterface adds GetParam without bringing in a second ::testing::Test base.
// TestWithParam would clash with the one that VersusPage already has.
class AssistCharge : public VersusPage, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(AssistCharge, TheStoredAssistsAreChargedOnceAsShownAndNeverBelowZero) {
  const ChargeCase& c = GetParam();
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // The balance has to be set before the versus page opens, because opening it decides which
  // stored assists can be paid for and stay on.
  SaveManager::Ins->State().Point = c.points;
  // The content's defaults: both assists on.
  ASSERT_TRUE(run.settings().P1_Defend_Assist_Mode);
  ASSERT_TRUE(run.settings().P1_Block_Assist_Mode);
  OpenFriendly(run);
  // Both buttons lead to the same page. The two-player one is what makes the assists unavailable
  // there, so that the charge falls to 0 even with 1000 points.
  Press(c.twoPlayers ? run.menu().twoPlayModes[0] : run.menu().friendlyPlay);
  ASSERT_TRUE(PageShown(run));
  // assists[1] is the second side's group of switches, so it is visible only when a second person
  // plays.
  EXPECT_EQ(run.menu().assists[1]->gameObject()->activeInHierarchy(), c.twoPlayers);
  // A charge of 100 reads "PLAY  -100 PTS", with two spaces. A charge of 0 drops the whole suffix
  // and does not show a zero.
  EXPECT_EQ(Caption(run.menu().vsPlay), c.charge ? "PLAY  -" + std::to_string(c.charge) + " PTS" : "PLAY");
  EXPECT_EQ(run.menu().vsAssists[0]->isOn(), c.defend);
  EXPECT_EQ(run.menu().vsAssists[1]->isOn(), c.block);
  // However fast the taps: one PLAY, one charge.
  Press(run.menu().vsPlay);
  // The second click comes with no frame run between, and a third follows one frame later if the
  // button is still active. Both call Click directly, because a refused click is a correct outcome
  // here.
  run.menu().vsPlay->Click();
  run.Frames(1);
  if (run.menu().vsPlay->isActiveAndEnabled()) run.menu().vsPlay->Click();
  ASSERT_TRUE(run.RunUntil([&] { return MatchLoaded(run); }));
  // With 1000 points and a charge of 100, one payment leaves 900. A repeated one would leave 800
  // and fail here.
  EXPECT_EQ(SaveManager::Ins->State().Point, c.balance);
  // The stored settings follow the page: an assist dropped for lack of points is also off in the
  // match, so nobody plays with one that was not paid for.
  EXPECT_EQ(run.settings().P1_Defend_Assist_Mode, c.defend);
  EXPECT_EQ(run.settings().P1_Block_Assist_Mode, c.block);
}

// Each assist costs 50 and the defend assist is served first. With 70 points it takes 50, the 20
// left cannot pay for the block assist, and the balance ends at 20. With 40 neither fits, so
// nothing is charged.
INSTANTIATE_TEST_SUITE_P(
    Balances, AssistCharge,
    ::testing::Values(ChargeCase{"Plenty", 1000, false, 100, 900, true, true},
                      ChargeCase{"OneAssistOnly", 70, false, 50, 20, true, false},
                      ChargeCase{"TooFewForAny", 40, false, 0, 40, false, false},
                      ChargeCase{"Nothing", 0, false, 0, 0, false, false},
                      ChargeCase{"TwoPlayersHaveNoAssists", 1000, true, 0, 1000, false, false}),
    [](const ::testing::TestParamInfo<ChargeCase>& p) { return std::string(p.param.name); });

TEST_F(VersusPage, AnAssistThePointsCannotPayForStaysOff) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // Chosen to lie between the prices: two assists come to 100 and fit, while adding the spike aim
  // at 100 would make 200.
  SaveManager::Ins->State().Point = 120;
  OpenVersus(run);
  MainMenuHandles& m = run.menu();
  // 120 points: both assists fit (100), the spike aim on top does not.
  EXPECT_TRUE(m.vsAssists[0]->isOn());
  EXPECT_TRUE(m.vsAssists[1]->isOn());
  Tap(m.vsAssists[2]);
  EXPECT_FALSE(m.vsAssists[2]->isOn());
  // The toggle and the stored setting are checked separately, since a refusal has to undo the tick
  // and also leave the setting alone.
  EXPECT_FALSE(run.settings().P1_SpikePanel_Mode);
  EXPECT_EQ(run.InfoText(), "Not Enough Points");
  EXPECT_TRUE(run.InfoShown());
  // With one assist off, the other still cannot be joined by the spike aim (50 + 100 > 120).
  Tap(m.vsAssists[1]);
  EXPECT_FALSE(run.settings().P1_Block_Assist_Mode);
  // The caption follows each change at once: one assist is left, so it falls from 100 to 50.
  EXPECT_EQ(Caption(m.vsPlay), "PLAY  -50 PTS");
  Tap(m.vsAssists[2]);
  EXPECT_FALSE(run.settings().P1_SpikePanel_Mode);
  // Both off: the spike aim alone fits.
  Tap(m.vsAssists[0]);
  Tap(m.vsAssists[2]);
  EXPECT_TRUE(run.settings().P1_SpikePanel_Mode);
  // The order of the taps matters. The spike aim is accepted only once both assists are off, when
  // 0 + 100 is within 120.
  EXPECT_EQ(Caption(m.vsPlay), "PLAY  -100 PTS");
  // 20 left over cannot pay for an assist of 50: its own price counts.
  Tap(m.vsAssists[0]);
  EXPECT_FALSE(run.settings().P1_Defend_Assist_Mode);
  Press(m.vsPlay);
  ASSERT_TRUE(run.RunUntil([&] { return MatchLoaded(run); }));
  // 120 - 100 = 20: only the spike aim is paid for, and the refused assist adds nothing.
  EXPECT_EQ(SaveManager::Ins->State().Point, 20);
}

TEST_F(VersusPage, ExactlyEnoughForOneAssistIsNotEnoughForTwo) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // The boundary case: a cost equal to the balance is allowed, so 50 pays for the first assist,
  // while both together would need 100.
  SaveManager::Ins->State().Point = 50;
  OpenVersus(run);
  MainMenuHandles& m = run.menu();
  EXPECT_TRUE(m.vsAssists[0]->isOn());
  EXPECT_FALSE(m.vsAssists[1]->isOn());
  Tap(m.vsAssists[1]);
  EXPECT_FALSE(m.vsAssists[1]->isOn());
  EXPECT_EQ(run.InfoText(), "Not Enough Points");
  Press(m.vsPlay);
  ASSERT_TRUE(run.RunUntil([&] { return MatchLoaded(run); }));
  // Spending everything ends at exactly 0, which is a valid balance.
  EXPECT_EQ(SaveManager::Ins->State().Point, 0);
}

TEST_F(VersusPage, TwoPlayersPayTheSpikeAimFromOneBalance) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // Enough for one spike aim at 100 but not for two at 200. Counting each side on its own would
  // wrongly let both through.
  SaveManager::Ins->State().Point = 150;
  OpenFriendly(run);
  Press(run.menu().twoPlayModes[1]);
  ASSERT_TRUE(PageShown(run));
  // The index of the button pressed becomes the stored screen mode, so button 1 gives mode 1.
  EXPECT_EQ(run.settings().TwoplayScreenMode, 1);
  EXPECT_TRUE(run.settings().Is2playGame);
  MainMenuHandles& m = run.menu();
  // No computer attacks in a two-player game: the assists show unavailable and stay off.
  EXPECT_FALSE(m.vsAssists[0]->interactable);
  EXPECT_FALSE(m.vsP2Assists[1]->interactable);
  EXPECT_TRUE(m.vsAssists[2]->interactable);
  // Tap sets the value by code in spite of the unavailable look, so this shows that the setting is
  // refused as well and not merely greyed out.
  Tap(m.vsAssists[0]);
  EXPECT_FALSE(run.settings().P1_Defend_Assist_Mode);
  Tap(m.vsAssists[2]);
  EXPECT_TRUE(run.settings().P1_SpikePanel_Mode);
  Tap(m.vsP2Assists[2]);
  EXPECT_FALSE(run.settings().P2_SpikePanel_Mode) << "150 cannot pay 100 twice";
  EXPECT_EQ(run.InfoText(), "Not Enough Points");
  EXPECT_EQ(Caption(m.vsPlay), "PLAY  -100 PTS");
  Press(m.vsPlay);
  ASSERT_TRUE(run.RunUntil([&] { return MatchLoaded(run); }));
  EXPECT_EQ(SaveManager::Ins->State().Point, 50);
  // Both sides start under a person in a two-player game, and that must still hold after the match
  // scene has loaded.
  EXPECT_TRUE(run.settings().P1Control);
  EXPECT_TRUE(run.settings().P2Control);
}

TEST_F(VersusPage, KitsAndWhoSteersAreChosenOnThePage) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  OpenVersus(run);
  MainMenuHandles& m = run.menu();
  EXPECT_TRUE(run.settings().P1JerseyHome);
  EXPECT_FALSE(run.settings().P2JerseyHome);
  // The four kit toggles run side 1 home, side 1 away, side 2 home, side 2 away. At the start 0
  // and 3 are on, so the two teams do not open in the same kind of kit.
  EXPECT_TRUE(m.vsKits[0]->isOn());
  EXPECT_TRUE(m.vsKits[3]->isOn());
  Press(m.vsKits[1]->GetComponent<engine::Button>());
  Press(m.vsKits[2]->GetComponent<engine::Button>());
  EXPECT_FALSE(run.settings().P1JerseyHome);
  EXPECT_TRUE(run.settings().P2JerseyHome);
  // Place 0 steers side 1, place 1 leaves both sides to the computer and place 2 steers side 2.
  // Place 0 carries the short name of team 1, which is side 1's starting pick.
  EXPECT_TRUE(m.vsControl[0]->isOn());
  EXPECT_EQ(Caption(m.vsControl[0]->GetComponent<engine::Button>()),
            DataList::Instance->TeamData[1]->ShortCutName);
  struct Steer {
    int place;
    bool p1, p2;
  };
  // The selector already stands on place 0, so that one comes last. Each press then changes
  // something, and none can pass merely because the state was right beforehand.
  for (const Steer s : {Steer{2, false, true}, Steer{1, false, false}, Steer{0, true, false}}) {
    Press(m.vsControl[static_cast<std::size_t>(s.place)]->GetComponent<engine::Button>());
    EXPECT_EQ(run.settings().P1Control, s.p1) << s.place;
    EXPECT_EQ(run.settings().P2Control, s.p2) << s.place;
  }
  // Side 2 is chosen because it differs from the start. If loading the match put the default back,
  // the checks after it would catch that.
  Press(m.vsControl[2]->GetComponent<engine::Button>());
  Press(m.vsPlay);
  ASSERT_TRUE(run.RunUntil([&] { return MatchLoaded(run); }));
  EXPECT_FALSE(run.settings().P1JerseyHome);
  EXPECT_TRUE(run.settings().P2Control);
  EXPECT_FALSE(run.settings().P1Control);
}

TEST_F(VersusPage, EachOfTwoPlayersHandsTheirSideToTheComputerButNeverBoth) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // Enough for a spike aim on both sides (200), so any refusal in this test comes from who steers
  // and not from the balance.
  SaveManager::Ins->State().Point = 300;
  OpenFriendly(run);
  Press(run.menu().twoPlayModes[0]);
  ASSERT_TRUE(PageShown(run));
  MainMenuHandles& m = run.menu();
  ASSERT_NE(m.vsSteer[0], nullptr);
  ASSERT_NE(m.vsSteer[1], nullptr);
  // The two buttons take the one-player selector's place; both start on a person.
  EXPECT_FALSE(m.vsControl[0]->isActiveAndEnabled());
  EXPECT_TRUE(m.vsSteer[0]->isActiveAndEnabled());
  EXPECT_TRUE(m.vsSteer[1]->isActiveAndEnabled());
  EXPECT_EQ(Caption(m.vsSteer[0]), "P1: PLAYER");
  EXPECT_EQ(Caption(m.vsSteer[1]), "P2: PLAYER");
  // Side 2's spike aim has to be on before the side is handed over, otherwise the check that it is
  // switched off would prove nothing.
  Tap(m.vsP2Assists[2]);
  ASSERT_TRUE(run.settings().P2_SpikePanel_Mode);

  // Side 2 to the computer: its spike aim goes off and cannot come back.
  Press(m.vsSteer[1]);
  EXPECT_TRUE(run.settings().P1Control);
  EXPECT_FALSE(run.settings().P2Control);
  EXPECT_EQ(Caption(m.vsSteer[1]), "P2: COMPUTER");
  EXPECT_FALSE(run.settings().P2_SpikePanel_Mode);
  EXPECT_FALSE(m.vsP2Assists[2]->interactable);
  // Uses SetIsOn(true) and not Tap, which would only flip whatever value is there. The request is
  // to switch on, and the setting must still stay off.
  m.vsP2Assists[2]->SetIsOn(true);
  EXPECT_FALSE(run.settings().P2_SpikePanel_Mode);
  // The caption loses its 100 points too: the charge counts only what is still switched on.
  EXPECT_EQ(Caption(m.vsPlay), "PLAY");

  // The last person keeps their side.
  Press(m.vsSteer[0]);
  // Side 2 already belongs to the computer, so this press would leave no person in the match. It
  // is refused with a message and side 1 stays as it was.
  EXPECT_TRUE(run.settings().P1Control);
  EXPECT_EQ(Caption(m.vsSteer[0]), "P1: PLAYER");
  EXPECT_EQ(run.InfoText(), Controller_Slider::kOnePlayerAtLeast);

  // Side 2 back to a person, then side 1 to the computer.
  Press(m.vsSteer[1]);
  EXPECT_TRUE(run.settings().P2Control);
  EXPECT_TRUE(m.vsP2Assists[2]->interactable);
  Tap(m.vsAssists[2]);
  ASSERT_TRUE(run.settings().P1_SpikePanel_Mode);
  // Allowed this time, because side 2 was given back to a person first. The same press was refused
  // a few steps earlier.
  Press(m.vsSteer[0]);
  EXPECT_FALSE(run.settings().P1Control);
  EXPECT_TRUE(run.settings().P2Control);
  EXPECT_FALSE(run.settings().P1_SpikePanel_Mode);
  EXPECT_EQ(Caption(m.vsSteer[0]), "P1: COMPUTER");

  Press(m.vsPlay);
  ASSERT_TRUE(run.RunUntil([&] { return MatchLoaded(run); }));
  // It remains a two-player game although only one person steers, so control must be read from
  // P1Control and P2Control and not from this flag.
  EXPECT_TRUE(run.settings().Is2playGame);
  EXPECT_FALSE(run.settings().P1Control);
  EXPECT_TRUE(run.settings().P2Control);
  EXPECT_EQ(SaveManager::Ins->State().Point, 300) << "a computer side pays for nothing";
}

// The one-player selector of a friendly match starts where the settings'
// SIDE 1 / SIDE 2 toggles stand, and what it is left on is what they show.
struct StartSides {
  // How the two toggles in the settings are left. They are independent there, so both or neither
  // may be on.
  bool p1, p2;
  // The selector place expected when the versus page opens: 0 for side 1, 1 for nobody, 2 for side
  // 2.
  std::size_t place;
};
class FriendlyStart : public VersusPage, public ::testing::WithParamInterface<StartSides> {};

TEST_P(FriendlyStart, TheSelectorStartsFromTheSettingsAndTheSettingsFollowIt) {
  const StartSides sides = GetParam();
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  MainMenuHandles& m = run.menu();
  Press(m.setting);
  run.Frames(1);
  Press(m.settingsMore);
  // Each side has a pair of toggles, with index 0 for on and 1 for off, so the choice is made by
  // pressing one of the two and not by flipping a single switch.
  Press(m.p1Control[sides.p1 ? 0 : 1]->GetComponent<engine::Button>());
  Press(m.p2Control[sides.p2 ? 0 : 1]->GetComponent<engine::Button>());
  Press(m.save);
  run.Frames(1);
  OpenVersus(run);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(m.vsControl[i]->isOn(), i == sides.place) << i;
  // When both sides were on in the settings, place 0 wins and P2Control must become false, since a
  // one-player match has one person at most.
  EXPECT_EQ(run.settings().P1Control, sides.place == 0);
  EXPECT_EQ(run.settings().P2Control, sides.place == 2);
  EXPECT_FALSE(run.settings().Is2playGame);

  // A new choice, then BACK: the settings show it and the page opens on it again.
  const std::size_t next = (sides.place + 1) % 3;
  Press(m.vsControl[next]->GetComponent<engine::Button>());
  Press(m.vsBack);
  run.Frames(1);
  Press(m.friendlyPlay);
  ASSERT_TRUE(PageShown(run));
  EXPECT_TRUE(m.vsControl[next]->isOn());
  // The way back is one screen at a time: versus page, friendly screen, set of modes, first menu.
  // The settings button is pressed only from there.
  Press(m.vsBack);
  Press(m.friendlyBack);
  run.Frames(1);
  Press(m.back);
  run.Frames(1);
  Press(m.setting);
  run.Frames(1);
  Press(m.settingsMore);
  // When next is 1 both comparisons expect false: nobody steering shows as both sides off.
  EXPECT_EQ(m.p1Control[0]->isOn(), next == 0);
  EXPECT_EQ(m.p2Control[0]->isOn(), next == 2);
  Press(m.save);
  run.Frames(1);

  // A challenge is the user's team's, whatever the friendly choice.
  Press(m.play);
  Press(m.challenge);
  run.Frames(2);
  Press(m.challengeList->stagebuttons[0].button);
  ASSERT_TRUE(PageShown(run));
  // Place 0 is expected even when the friendly choice just stored was 1 or 2, so opening a
  // challenge must set control itself and not take over the last value.
  EXPECT_TRUE(m.vsControl[0]->isOn());
  EXPECT_TRUE(run.settings().P1Control);
  EXPECT_FALSE(run.settings().P2Control);
}

// The last row is the only one in which the settings ask for more than the selector can show. Both
// sides on falls back to side 1.
INSTANTIATE_TEST_SUITE_P(Sides, FriendlyStart,
                         ::testing::Values(StartSides{true, false, 0}, StartSides{false, true, 2},
                                           StartSides{false, false, 1}, StartSides{true, true, 0}));

class LevelOfPlay : public VersusPage, public ::testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(LevelOfPlay, TheLevelChosenInTheSettingsReachesAMatchStartedFromTheMenu) {
  const auto [level, rate] = GetParam();
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  Press(run.menu().setting);
  run.Frames(1);
  // The toggles are ordered by level, so the parameter serves directly as the index: 0 easy, 1
  // normal, 2 hard.
  Press(run.menu().difficultyToggles[static_cast<std::size_t>(level)]->GetComponent<engine::Button>());
  Press(run.menu().save);
  OpenVersus(run);
  // Searches for the word within the label and does not compare the whole text, so other wording
  // around it does not matter.
  EXPECT_NE(Shown(run.menu().versus->LevelText)
                .find(level == 0   ? "EASY"
                      : level == 1 ? "NORMAL"
                                   : "HARD"),
            std::string::npos);
  Press(run.menu().vsPlay);
  ASSERT_TRUE(run.RunUntil([&] { return MatchLoaded(run); }));
  // Checked only after the match has loaded, because the rate under test is the one the running
  // match uses and not the one stored in the menu.
  ASSERT_NE(TimeScaleManager::Instance, nullptr);
  EXPECT_FLOAT_EQ(TimeScaleManager::Instance->slowDownRate, rate);
}

// Each pair is a level and the slowDownRate it must give: 0 gives 0.5, 1 gives 1.0 and 2 gives
// 1.5.
INSTANTIATE_TEST_SUITE_P(Levels, LevelOfPlay,
                         ::testing::Values(std::pair{0, 0.5f}, std::pair{1, 1.0f}, std::pair{2, 1.5f}));

TEST_F(VersusPage, AFreshLadderHasStageOneOpenAndTheRestLocked) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  Press(run.menu().play);
  Press(run.menu().challenge);
  run.Frames(2);
  Challenge_Button& ladder = *run.menu().challengeList;
  const int n = Teams();
  // One stage for each team except team 0, which is the user's own side and cannot be its own
  // opponent.
  ASSERT_EQ(static_cast<int>(ladder.stagebuttons.size()), n - 1);
  for (int s = 1; s < n; ++s) {
    const StageButtonParts& b = ladder.stagebuttons[static_cast<std::size_t>(s - 1)];
    EXPECT_EQ(Shown(b.title), "Stage " + std::to_string(s));
    // Stages run against the order of the team list: stage s meets team n - s, so stage 1 meets
    // the last team and the final stage, n - 1, meets team 1.
    EXPECT_EQ(Shown(b.teamName), DataList::Instance->TeamData[static_cast<std::size_t>(n - s)]->TeamName);
    EXPECT_EQ(
        Shown(b.rank),
        "Rank " + std::to_string(DataList::Instance->TeamData[static_cast<std::size_t>(n - s)]->Ranking));
    EXPECT_EQ(Shown(b.strength), std::to_string(GeneTeamRate(*DataList::Instance, n - s).overall));
    EXPECT_EQ(Shown(b.status), s == 1 ? "NEW" : "LOCKED") << s;
    EXPECT_EQ(b.lock->activeSelf(), s != 1) << s;
    EXPECT_EQ(b.button->interactable, s == 1) << s;
  }
  // Counts from zero while stages count from one, so 0 stands for stage 1.
  EXPECT_EQ(ladder.lastgame, 0);
  // A locked stage cannot be started, by its button or otherwise.
  EXPECT_FALSE(ladder.stagebuttons[1].button->Click());
  // These are the proper arguments for stage 2, whose opponent is team n - 2. The call can
  // therefore fail only because the stage is locked.
  EXPECT_FALSE(ladder.Match_OnClick(2, n - 2));
  EXPECT_FALSE(PageShown(run));
  // A refused start must leave the settings alone, otherwise the next friendly match could begin
  // in challenge mode.
  EXPECT_NE(run.settings().gameMode, GameMode::Challenge);

  Press(ladder.stagebuttons[0].button);
  ASSERT_TRUE(PageShown(run));
  EXPECT_EQ(Shown(run.menu().versus->VS_Heading), "Stage 1 Challenge Match");
  EXPECT_EQ(run.settings().gameMode, GameMode::Challenge);
  EXPECT_EQ(run.settings().current_Stage, 1);
  EXPECT_EQ(run.settings().P1_Team, 0);
  EXPECT_EQ(run.settings().P2_Team, n - 1);
}

TEST_F(VersusPage, WonStagesShowCompletedAndTheListOpensAtTheLatest) {
  GameRun run(dir.path());
  ASSERT_TRUE(run.ReachMenu());
  // Has to be set before the ladder opens. A value of 9 means that stages 1 to 8 are won and stage
  // 9 is the one to play.
  SaveManager::Ins->State().nextStage = 9;
  Press(run.menu().play);
  Press(run.menu().challenge);
  run.Frames(3);
  Challenge_Button& ladder = *run.menu().challengeList;
  // Ten stages take in both sides of the boundary: 8 is completed, 9 is new and 10 is locked.
  for (int s = 1; s <= 10; ++s)
    EXPECT_EQ(Shown(ladder.stagebuttons[static_cast<std::size_t>(s - 1)].status), s < 9    ? "COMPLETED"
                                                                                  : s == 9 ? "NEW"
                                                                                           : "LOCKED")
        << s;
  EXPECT_EQ(ladder.lastgame, 8);
  EXPECT_GT(ladder.scroll->content()->anchoredPosition.y, 0.0f) << "scrolled down to stage 9";
  // A stage already won can be played again.
  Press(ladder.stagebuttons[3].button);
  // Index 3 is stage 4. Replaying it makes 4 the current stage, although 9 is the next one to win.
  EXPECT_EQ(run.settings().current_Stage, 4);
  Press(run.menu().vsBack);
  Press(run.menu().challengeBack);
  EXPECT_TRUE(run.menu().challenge->isActiveAndEnabled());
}

}  // namespace
}  // namespace game
