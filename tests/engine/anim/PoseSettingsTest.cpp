// Reading pose settings from content, and choosing a state's clip from them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using engine::PoseSettings;

TEST(PoseSettings, ReadsEveryPart) {
  // Several keys are left out on purpose, such as the walk's back clip, the neck and the whole
  // left arm, so the same text tests both reading and defaults.
  const std::string text = R"({"pose": {
    "idle": "Stand", "fade": 0.3,
    "clips": [{"state": "Spike", "clip": "Spike_2", "when": {"JumpAttack": 2, "leftHand": true}}],
    "walk": {"states": ["Run"], "forward": "Run_F", "fullSpeed": 2, "cycle": 0.5},
    "head": {"head": "Skull", "forward": [0, 0, 2], "maxAngle": 0.5},
    "rightArm": {"upper": "a", "lower": "b", "hand": "c", "pole": [0, -1, 0]}}})";
  PoseSettings s;
  std::string error;
  ASSERT_TRUE(PoseSettings::FromJson(text, s, error)) << error;
  EXPECT_EQ(s.idle, "Stand");
  EXPECT_FLOAT_EQ(s.fade, 0.3f);
  // Fatal, because the next line indexes the first entry.
  ASSERT_EQ(s.clips.size(), 1u);
  // One condition is a number and the other a boolean; both forms must be accepted.
  EXPECT_EQ(s.clips[0].when.size(), 2u);
  EXPECT_TRUE(s.walk.Contains("Run"));
  EXPECT_EQ(s.walk.forward, "Run_F");
  EXPECT_EQ(s.walk.back, "Walk_Back") << "what is left out keeps its default";
  EXPECT_FLOAT_EQ(s.walk.cycle, 0.5f);
  EXPECT_EQ(s.head, "Skull");
  EXPECT_EQ(s.neck, "neck");
  // The text gives (0, 0, 2), so the length of 2 has to be divided out.
  EXPECT_EQ(s.headForward, glm::vec3(0, 0, 1)) << "made unit";
  EXPECT_EQ(s.rightArm.hand, "c");
  EXPECT_EQ(s.rightArm.pole, glm::vec3(0, -1, 0));
  EXPECT_EQ(s.leftArm.hand, "hand_L");

  // A fresh object, so nothing read above can pass for a default.
  PoseSettings plain;
  ASSERT_TRUE(PoseSettings::FromJson(R"({"states": []})", plain, error));
  EXPECT_EQ(plain.idle, "Idle") << "no pose object: every default";
}

struct BrokenCase {
  std::string name;
  std::string text;
};
// Shows the case's name in messages instead of printing both strings.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class PoseSettingsBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(PoseSettingsBroken, IsRefusedWithAReasonAndLeavesTheSettings) {
  PoseSettings s;
  // Differs from the default "Idle", so a failed read that reset the settings to defaults would be
  // noticed as well.
  s.idle = "Kept";
  std::string error;
  EXPECT_FALSE(PoseSettings::FromJson(GetParam().text, s, error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(s.idle, "Kept");
}

// Each text breaks one thing, so a refusal points to one check. A zero head direction is among
// them because it has no length to divide by and cannot be made unit.
INSTANTIATE_TEST_SUITE_P(
    Content, PoseSettingsBroken,
    ::testing::Values(BrokenCase{"NotJson", "{pose"}, BrokenCase{"NotAnObject", "[1]"},
                      BrokenCase{"FadeNotANumber", R"({"pose": {"fade": "slow"}})"},
                      BrokenCase{"ClipsNotAList", R"({"pose": {"clips": {}}})"},
                      BrokenCase{"ClipWithoutState", R"({"pose": {"clips": [{"clip": "A"}]}})"},
                      BrokenCase{"ClipWithoutName", R"({"pose": {"clips": [{"state": "A"}]}})"},
                      BrokenCase{"WhenValueNotWhole",
                                 R"({"pose": {"clips": [{"state": "A", "clip": "B", "when": {"x": 1.5}}]}})"},
                      BrokenCase{"WalkCycleZero", R"({"pose": {"walk": {"cycle": 0}}})"},
                      BrokenCase{"WalkStatesNotNames", R"({"pose": {"walk": {"states": [1]}}})"},
                      BrokenCase{"HeadForwardTwoNumbers", R"({"pose": {"head": {"forward": [0, 1]}}})"},
                      BrokenCase{"HeadForwardZero", R"({"pose": {"head": {"forward": [0, 0, 0]}}})"},
                      BrokenCase{"ArmPoleNotNumbers", R"({"pose": {"leftArm": {"pole": ["up", 0, 0]}}})"}),
    [](const ::testing::TestParamInfo<BrokenCase>& p) { return p.param.name; });

TEST(PoseSettings, TheClipWithTheMostConditionsThatHoldWins) {
  engine::World world;
  auto* a = engine::GameObject::Create("body")->AddComponent<engine::Animator>();
  PoseSettings s;
  // The entry without conditions stands last and the one with two stands third, so neither the
  // first nor the last match wins by position alone. Spike_L and Spike_Other have equal conditions
  // to test the tie.
  s.clips = {{"Spike", "Spike_L", {{"leftHand", 1}}},
             {"Spike", "Spike_2", {{"JumpAttack", 2}}},
             {"Spike", "Spike_2_L", {{"JumpAttack", 2}, {"leftHand", 1}}},
             {"Spike", "Spike_Other", {{"leftHand", 1}}},
             {"Spike", "Spike_Base", {}}};
  // Neither parameter has a value yet, so only the entry with no conditions holds.
  EXPECT_EQ(s.ClipFor("Spike", a), "Spike_Base");
  // No AddParameter comes before this; the set value must still be seen by the lookup.
  a->SetBool("leftHand", true);
  EXPECT_EQ(s.ClipFor("Spike", a), "Spike_L") << "the first listed among equals";
  a->SetInteger("JumpAttack", 2);
  // Four entries besides the pair's own now hold, and its two conditions beat their one or none.
  EXPECT_EQ(s.ClipFor("Spike", a), "Spike_2_L");
  a->SetBool("leftHand", false);
  // Spike_2 is the only entry with a condition that still holds, and one condition beats the
  // unconditional entry.
  EXPECT_EQ(s.ClipFor("Spike", a), "Spike_2");
  EXPECT_EQ(s.ClipFor("Block", a), "Block") << "a state not listed shows the clip of its name";
  // Without an animator there are no values to test, so only the unconditional entry can be
  // chosen.
  EXPECT_EQ(s.ClipFor("Spike", nullptr), "Spike_Base");
}

}  // namespace
