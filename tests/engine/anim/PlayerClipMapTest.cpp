// Every value the player code gives an animator parameter reaches the state
// meant for it, and that state names a clip: the table below is each
// parameter value the team code sets (SetParam and SetFloat calls in
// src/team) with the pose it should show.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "team/PlayerTemplate.h"

namespace {

// One row of the table. State and clip are separate because several values can share a state and
// differ only in the clip: digging 3, 4 and 5 all enter Dig_Reaction, each with its own clip.
struct ValueCase {
  const char* parameter;
  float value;
  const char* state;
  const char* clip;
  bool leftHanded = false;  // the "leftHand" parameter, set before the first frame
};

// Builds a test name, which may hold only letters and digits, so a minus sign is spelled out:
// vertical at -1 becomes verticalMinus1. The handedness suffix keeps rows such as the two for
// serving 2 apart. The fraction is dropped, so two rows for one parameter that differ only after
// the decimal point would clash.
std::string CaseName(const ValueCase& c) {
  std::string v = std::to_string(static_cast<int>(c.value < 0 ? -c.value : c.value));
  return std::string(c.parameter) + (c.value < 0 ? "Minus" : "") + v + (c.leftHanded ? "LeftHanded" : "");
}
// GoogleTest finds this by argument type and prints the row's name in messages instead of its raw
// bytes.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << CaseName(c); }

// Floats are walking speeds in the body's frame, about 1 at a run.
const std::vector<ValueCase>& Cases() {
  // Built once, on the first call, and then shared by the parameterized tests and the coverage
  // test, so both always look at the same rows. A row with value 0 checks that the parameter at
  // rest leaves the player in Idle.
  static const std::vector<ValueCase> cases = {
      {"serving", 5, "Serve_Hold", "Serve_Hold"},
      {"serving", 2, "Serve_Standing", "Serve_Standing"},
      {"serving", 3, "Serve_Jump", "Serve_Jump"},
      {"serving", 0, "Idle", "Idle"},
      {"digging", 1, "Dig_Ready", "Dig_Ready"},
      {"digging", 2, "Dig_Reaction", "Dig_Reaction"},
      {"digging", 3, "Dig_Reaction", "Dig_Reaction_3"},
      {"digging", 4, "Dig_Reaction", "Dig_Reaction_4"},
      {"digging", 5, "Dig_Reaction", "Dig_Reaction_5"},
      {"AutoBump", 1, "Reflex_Bump", "Reflex_Bump"},
      {"SlidingDig", 1, "Dive", "Dive"},
      {"SlidingDig", 2, "Dive", "Dive_2"},
      {"SlidingDig", 3, "Dive", "Dive_3"},
      {"SlidingDig", 4, "Dive", "Dive_4"},
      {"SlidingDig", 5, "Dive", "Dive_5"},
      {"JumpAttack", 1, "Spike", "Spike"},
      {"JumpAttack", 2, "Spike", "Spike_2"},
      {"FakeAttack", 1, "Decoy_Run", "Decoy_Run"},
      {"FakeAttack", 2, "Decoy_Air", "Decoy_Air"},
      {"tossing", 1, "Set_Jump", "Set_Jump"},
      {"tossing", 2, "Set_Low", "Set_Low"},
      {"JumpLanding", -1, "Air", "Air"},
      {"JumpLanding", 0, "Idle", "Idle"},
      {"JumpLanding", 1, "Landing", "Landing"},
      {"JumpLanding", 2, "Landing", "Landing_2"},
      {"JumpLanding", 3, "Landing", "Landing_3"},
      {"blocking", 1, "Block", "Block"},
      {"celebrate", 1, "Celebrate_Huddle", "Celebrate_Huddle"},
      {"celebrate", 2, "Celebrate_Huddle", "Celebrate_Huddle_2"},
      {"celebrate", 4, "Celebrate_Spot", "Celebrate_Spot"},
      {"celebrate", 5, "Celebrate_Spot", "Celebrate_Spot_5"},
      {"celebrate", 6, "Celebrate_Spot", "Celebrate_Spot_6"},
      {"celebrate", 7, "Celebrate_Spot", "Celebrate_Spot_7"},
      {"celebrate", 8, "Celebrate_Spot", "Celebrate_Spot_8"},
      {"celebrate", 9, "Celebrate_Spot", "Celebrate_Spot_9"},
      {"celebrate", 10, "Celebrate_Spot", "Celebrate_Spot_10"},
      {"idlefront", 1, "Idle_Front", "Idle_Front"},
      {"idlefront", 2, "Idle_Front", "Idle_Front_2"},
      {"idletired", 1, "Tired", "Tired"},
      {"idletired", 2, "Tired", "Tired_2"},
      {"idletired", 3, "Tired", "Tired_3"},
      {"SetterAttack", 1, "Setter_Attack", "Setter_Attack"},
      {"SetterAttack", 2, "Setter_Attack", "Setter_Attack_2"},
      {"SetterAttack", 3, "Setter_Attack", "Setter_Attack_3"},
      {"NationalAnthem", 1, "National_Anthem", "National_Anthem"},
      {"NationalAnthem", 2, "National_Anthem", "National_Anthem_2"},
      {"vertical", 1, "Walk_Forward", "Walk_Forward"},
      {"vertical", -1, "Walk_Back", "Walk_Back"},
      {"honizontal", 1, "Walk_Right", "Walk_Right"},
      {"honizontal", -1, "Walk_Left", "Walk_Left"},
      // A left-handed player hits with the other hand where the pose has one.
      {"serving", 2, "Serve_Standing", "Serve_Standing_LeftHanded", true},
      {"serving", 3, "Serve_Jump", "Serve_Jump_LeftHanded", true},
      {"JumpAttack", 1, "Spike", "Spike_LeftHanded", true},
      {"JumpAttack", 2, "Spike", "Spike_2_LeftHanded", true},
      {"JumpLanding", -1, "Air", "Air_LeftHanded", true},
      {"FakeAttack", 2, "Decoy_Air", "Decoy_Air_LeftHanded", true},
      {"digging", 3, "Dig_Reaction", "Dig_Reaction_3", true},
      {"serving", 5, "Serve_Hold", "Serve_Hold", true},
  };
  return cases;
}

// The player skeleton's bones (tools/models/body.py).
// clang-format off
const std::set<std::string> kPlayerBones = {
    "hips",       "spine",      "chest",      "neck",   "head",       "shoulder_L", "upperArm_L",
    "lowerArm_L", "hand_L",     "shoulder_R", "upperArm_R", "lowerArm_R", "hand_R",  "thigh_L",
    "shin_L",     "foot_L",     "thigh_R",    "shin_R", "foot_R"};

// The clips of the player model (tools/models/clips.py).
const std::set<std::string> kPlayerClips = {
    "Idle", "Walk_Forward", "Walk_Back", "Walk_Right", "Walk_Left", "Serve_Hold", "Serve_Standing", "Serve_Jump",
    "Dive", "Dive_2", "Dive_3", "Dive_4", "Dive_5", "Reflex_Bump", "Dig_Ready", "Dig_Reaction", "Dig_Reaction_3",
    "Dig_Reaction_4", "Dig_Reaction_5", "Spike", "Spike_2", "Setter_Attack", "Setter_Attack_2", "Setter_Attack_3",
    "Set_Jump", "Set_Low", "Block", "Decoy_Run", "Decoy_Air", "Air", "Landing", "Landing_2", "Landing_3",
    "Celebrate_Spot", "Celebrate_Spot_5", "Celebrate_Spot_6", "Celebrate_Spot_7", "Celebrate_Spot_8",
    "Celebrate_Spot_9", "Celebrate_Spot_10", "Celebrate_Huddle", "Celebrate_Huddle_2", "National_Anthem",
    "National_Anthem_2", "Idle_Front", "Idle_Front_2", "Tired", "Tired_2", "Tired_3", "Disappointed", "Rest",
    "Serve_Standing_LeftHanded", "Serve_Jump_LeftHanded", "Spike_LeftHanded", "Spike_2_LeftHanded",
    "Air_LeftHanded", "Decoy_Air_LeftHanded"};
// clang-format on

class PlayerClipMapSettings : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test goes on with half-loaded
  // settings. The animator gets its states and parameters here, before any test sets a value.
  void SetUp() override {
    ASSERT_TRUE(game::SetupPlayerAnimator(*animator));
    const auto text = engine::Resources::LoadText("animations/player_pose");
    // Must come before the text is dereferenced below.
    ASSERT_TRUE(text) << "content/animations/player_pose.json";
    std::string error;
    ASSERT_TRUE(engine::PoseSettings::FromJson(*text, settings, error)) << error;
  }
  // Picks the setter from the parameter's name: the two walking speeds are floats and everything
  // else is an integer. A new float parameter in the table has to be named here too, or its value
  // would be cut to a whole number.
  void Set(const char* parameter, float value) {
    const std::string name = parameter;
    if (name == "honizontal" || name == "vertical")
      animator->SetFloat(name, value);
    else
      animator->SetInteger(name, static_cast<int>(value));
  }
  // The clip the pose would show: a walking state shows the walk blend,
  // whose clip for that direction is the one to name.
  std::string ClipShown(const std::string& state) const {
    // States outside the walk blend choose their clip by the conditions listed in the settings.
    if (!settings.walk.Contains(state)) return settings.ClipFor(state, animator);
    const engine::WalkBlend& w = settings.walk;
    const float x = animator->GetFloat(w.horizontal), y = animator->GetFloat(w.vertical);
    // Forward and back are tested before the sides, so a diagonal counts as forward or back: x at
    // 1 with y at 0.5 names the forward clip. Speeds within 0.1 of zero count as standing still on
    // that axis.
    if (y > 0.1f) return w.forward;
    if (y < -0.1f) return w.back;
    if (x > 0.1f) return w.right;
    if (x < -0.1f) return w.left;
    // Reached when both speeds are within 0.1 of zero.
    return w.idle;
  }

  engine::World world;
  // Initialised after the world above it, which has to exist when this object is created.
  engine::Animator* animator = engine::GameObject::Create("player")->AddComponent<engine::Animator>();
  engine::PoseSettings settings;
};

// Adds the table row to the shared fixture. The settings fixture stays free of parameters so that
// the test of names below runs once and not once per row.
class PlayerClipMap : public PlayerClipMapSettings, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(PlayerClipMap, ValueReachesItsStateAndClip) {
  const ValueCase& c = GetParam();
  // Set on every row, false included, and before Evaluate, since the clip is looked up from the
  // values the animator holds at that moment.
  animator->SetBool("leftHand", c.leftHanded);
  Set(c.parameter, c.value);
  // One step has to be enough: the state is checked right after it, with no time allowed for
  // settling.
  animator->Evaluate(1.0f / 60.0f);
  EXPECT_EQ(animator->currentStateName(), c.state);
  EXPECT_EQ(ClipShown(animator->currentStateName()), c.clip);
  // Checks the row itself. Without it, a clip name misspelled the same way in the table and in the
  // content would pass the comparison above.
  EXPECT_TRUE(kPlayerClips.count(c.clip)) << c.clip << " is not a clip of the player model";
  // And back to rest when the action clears the parameter.
  Set(c.parameter, 0);
  // The leftHand parameter keeps its value here, so the return to Idle must work for left-handed
  // rows as well.
  animator->Evaluate(1.0f / 60.0f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  // Whether Idle is a walking state or not, the lookup must end at the settings' resting clip: the
  // speeds are zero by now, so a walking state would give the blend's own idle clip.
  EXPECT_EQ(ClipShown("Idle"), settings.idle);
}

// Checks the loaded content against the lists of names above. A name that matches no bone or clip
// would otherwise be found only when that part of the pose is used.
TEST_F(PlayerClipMapSettings, NameBonesAndClipsOfThePlayerModel) {
  // The bones the model is built with; look and reach need them all.
  for (const std::string& bone :
       {settings.head, settings.neck, settings.leftArm.upper, settings.leftArm.lower, settings.leftArm.hand,
        settings.rightArm.upper, settings.rightArm.lower, settings.rightArm.hand})
    EXPECT_TRUE(kPlayerBones.count(bone)) << bone;
  // The walk blend has an idle clip of its own besides the general one, so both are checked.
  for (const std::string* clip : {&settings.idle, &settings.walk.idle, &settings.walk.forward,
                                  &settings.walk.back, &settings.walk.left, &settings.walk.right})
    EXPECT_TRUE(kPlayerClips.count(*clip)) << *clip;
  // Covers each listed entry, including those whose conditions no row of the table meets.
  for (const engine::StateClip& entry : settings.clips)
    EXPECT_TRUE(kPlayerClips.count(entry.clip)) << entry.clip;
  // A misspelled walking state would never equal the animator's current state, and the blend would
  // silently not be used for it.
  for (const std::string& state : settings.walk.states)
    EXPECT_TRUE(std::any_of(animator->states().begin(), animator->states().end(),
                            [&](const engine::AnimatorState& s) { return s.name == state; }))
        << state;
}

// The generated names must be unique within the suite, which is why CaseName includes the value
// and the handedness.
INSTANTIATE_TEST_SUITE_P(Player, PlayerClipMap, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ValueCase>& p) { return CaseName(p.param); });

// Compares the table with the animator's states in both directions: a state added to the content
// without a row fails, and so does a row that names a state the content lacks. It needs no pose
// settings, so it builds its own world and animator.
TEST(PlayerClipMapCoverage, EveryStateInTheContentIsReachedByAValue) {
  engine::World world;
  auto* animator = engine::GameObject::Create("player")->AddComponent<engine::Animator>();
  ASSERT_TRUE(game::SetupPlayerAnimator(*animator));
  // Gathered from the states the rows expect, not by running them; that the values really lead
  // there is what the parameterized test shows.
  std::set<std::string> reached;
  for (const ValueCase& c : Cases()) reached.insert(c.state);
  for (const auto& s : animator->states())
    EXPECT_TRUE(reached.count(s.name)) << s.name << " is shown by no value";
  // The reverse direction. A set is enough, because many rows share one state.
  std::set<std::string> names;
  for (const auto& s : animator->states()) names.insert(s.name);
  for (const ValueCase& c : Cases()) EXPECT_TRUE(names.count(c.state)) << c.state << " is not in the content";
}

}  // namespace
