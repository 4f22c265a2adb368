// The player template: the object tree, its wiring and the animator content.
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "team/BodyTestKit.h"

namespace {

using bodytest::Court;

// Builds one player and checks that its parts can be found by path and that the references on
// ActionBase are filled in. The ball is made first so the player can find it when it comes on.
TEST(PlayerTemplate, BuildsTheNamedPartsAndWiresThePlayer) {
  Court court;
  court.MakeBall();
  engine::GameObject* root = game::PlayerTemplate(glm::vec3(5.0f, 3.0f, -20.0f));
  ASSERT_TRUE(root->activeSelf());
  EXPECT_EQ(root->transform().position(), glm::vec3(5.0f, 3.0f, -20.0f));
  // The paths are the shared constants, so renaming or moving a part in the tree without changing
  // its constant fails here with the path in the message.
  for (const char* path :
       {game::PlayerParts::kCharacter, game::PlayerParts::kHair, game::PlayerParts::kNameText,
        game::PlayerParts::kTypeText, game::PlayerParts::kLifeBar, game::PlayerParts::kLifeFill,
        game::PlayerParts::kPowerCanvas, game::PlayerParts::kLeftHandUp, game::PlayerParts::kRightHandUp,
        game::PlayerParts::kPhotoAnchor})
    EXPECT_NE(root->transform().Find(path), nullptr) << path;
  EXPECT_NE(root->transform().Find(game::PlayerParts::kNameText)->gameObject()->GetComponent<engine::Text>(),
            nullptr);

  // The looks go on the hair's renderer and on the body's, skin before jersey.
  EXPECT_NE(
      root->transform().Find(game::PlayerParts::kHair)->gameObject()->GetComponent<engine::MeshRenderer>(),
      nullptr);
  const auto renderers = root->transform()
                             .Find(game::PlayerParts::kCharacter)
                             ->gameObject()
                             ->GetComponentsInChildren<engine::MeshRenderer>();
  // Stops the test if the count is wrong, since the next lines index the list. The order matters
  // as well as the names: index 1 must be Skin and index 2 Jersey.
  ASSERT_EQ(renderers.size(), 3u);
  EXPECT_EQ(renderers[1]->gameObject()->name(), "Skin");
  EXPECT_EQ(renderers[2]->gameObject()->name(), "Jersey");

  auto* a = root->GetComponent<game::ActionBase>();
  ASSERT_NE(a, nullptr);
  // The body reference must be set before the next line reads through it, so this check ends the
  // test on failure instead of carrying on.
  ASSERT_TRUE(a->rb);
  EXPECT_TRUE(a->rb->isKinematic());
  EXPECT_EQ(a->rb.Get(), root->GetComponent<engine::Rigidbody>());
  EXPECT_TRUE(a->animator && a->blockhandCol && a->LifeBar && a->FillImage && a->powerCanvas && a->shadow);
  EXPECT_TRUE(a->L_Hand && a->R_Hand && a->L_handUpPos && a->R_handUpPos && a->PhotoID_pos && a->bodyPos);
  // Life is held on this bar, so its range is also the range of life: recovery beyond 100 stops at
  // 100.
  EXPECT_EQ(a->LifeBar->minValue, 0.0f);
  EXPECT_EQ(a->LifeBar->maxValue, 100.0f);
  // One target plus one for each dive collider. Adding a dive collider means raising the constant
  // too, and each target needs a box collider of its own.
  ASSERT_EQ(a->CloseTargets.size(), 1u + game::PlayerParts::kDiveColliderCount);
  for (auto& t : a->CloseTargets) EXPECT_NE(t->GetComponent<engine::BoxCollider>(), nullptr) << t->name();
  EXPECT_EQ(a->ballEvent.Get(), court.ballEvent) << "found the ball when it came on";
  EXPECT_EQ(a->ball.Get(), court.ballBody);
}

// Compares two players' states field by field and in order, so a state list that was shared
// wrongly or changed by the first player would show up.
TEST(PlayerTemplate, EveryPlayerGetsTheSameStatesFromTheOneParse) {
  Court court;
  engine::Animator* first = game::PlayerTemplate()->GetComponent<engine::Animator>();
  engine::Animator* second = game::PlayerTemplate()->GetComponent<engine::Animator>();
  // An empty list would make the loop below pass without comparing anything.
  ASSERT_FALSE(first->states().empty());
  // The sizes must match before the loop, because one index is used for both lists. The same holds
  // for the conditions further down.
  ASSERT_EQ(first->states().size(), second->states().size());
  for (std::size_t i = 0; i < first->states().size(); ++i) {
    const engine::AnimatorState& a = first->states()[i];
    const engine::AnimatorState& b = second->states()[i];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.length, b.length) << a.name;
    EXPECT_EQ(a.loop, b.loop) << a.name;
    ASSERT_EQ(a.conditions.size(), b.conditions.size()) << a.name;
    for (std::size_t k = 0; k < a.conditions.size(); ++k) {
      EXPECT_EQ(a.conditions[k].parameter, b.conditions[k].parameter) << a.name;
      EXPECT_EQ(a.conditions[k].op, b.conditions[k].op) << a.name;
      EXPECT_EQ(a.conditions[k].value, b.conditions[k].value) << a.name;
    }
  }
  // An animator that already has states keeps them and gains the player's.
  engine::GameObject* other = engine::GameObject::Create("other");
  // This animator starts with one state of its own. Setup has to append: "Own" stays first, the
  // player's first state follows at index 1, and the total is one more than on a player.
  auto* extra = other->AddComponent<engine::Animator>();
  extra->AddState({"Own", {}, 1.0f, true});
  ASSERT_TRUE(game::SetupPlayerAnimator(*extra));
  ASSERT_EQ(extra->states().size(), first->states().size() + 1);
  EXPECT_EQ(extra->states().front().name, "Own");
  EXPECT_EQ(extra->states()[1].name, first->states().front().name);
}

TEST(PlayerTemplate, AnimatorHasEveryParameterAndPicksStatesFromThem) {
  Court court;
  engine::GameObject* root = game::PlayerTemplate();
  auto* animator = root->GetComponent<engine::Animator>();
  // Parameters are looked up by the hash of their name, so the spelling must match the animator
  // letter for letter. That includes "honizontal": changing it on one side alone breaks the
  // lookup.
  for (const char* name : {"honizontal", "vertical", "serving", "digging", "AutoBump", "SlidingDig",
                           "JumpAttack", "FakeAttack", "tossing", "JumpLanding", "blocking", "celebrate",
                           "leftHand", "idlefront", "idletired", "SetterAttack", "NationalAnthem"})
    EXPECT_TRUE(animator->HasParameter(engine::Animator::StringToHash(name))) << name;

  struct Row {
    const char* parameter;
    int value;
    const char* state;
  };
  // Each row sets one parameter, evaluates once and expects the new state straight away. A
  // negative value can select a state too, as JumpLanding at -1 does with Air.
  for (const Row& r :
       {Row{"serving", 5, "Serve_Hold"}, Row{"SlidingDig", 2, "Dive"}, Row{"JumpAttack", 2, "Spike"},
        Row{"blocking", 1, "Block"}, Row{"JumpLanding", -1, "Air"}, Row{"celebrate", 7, "Celebrate_Spot"},
        Row{"celebrate", 2, "Celebrate_Huddle"}, Row{"idletired", 3, "Tired"},
        Row{"digging", 4, "Dig_Reaction"}}) {
    animator->SetInteger(r.parameter, r.value);
    animator->Evaluate(0.01f);
    EXPECT_EQ(animator->currentStateName(), r.state) << r.parameter << " = " << r.value;
    // Back to zero, so the next row's state is picked by its own parameter and not by one left
    // over from this row.
    animator->SetInteger(r.parameter, 0);
  }
  // With the parameters back at zero no other state's conditions hold, and the animator returns to
  // Idle.
  animator->Evaluate(0.01f);
  EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST(PlayerTemplate, BrokenAnimationContentIsRefused) {
  Court court;
  engine::GameObject* go = engine::GameObject::Create("probe");
  auto* animator = go->AddComponent<engine::Animator>();
  // The last broken text and the valid one both refer to this parameter. With it registered, the
  // broken text fails for its operator "Near" and not for an unknown name.
  animator->AddParameter("serving", engine::AnimatorParameterType::Int);
  // One fault per text: not JSON, no states entry, an empty list, a state without a name, an
  // unknown parameter and an unknown operator.
  for (const char* text :
       {"not json", "{}", R"({"states": []})", R"({"states": [{"conditions": []}]})",
        R"({"states": [{"name": "A", "conditions": [{"parameter": "nope", "op": "Equals"}]}]})",
        R"({"states": [{"name": "A", "conditions": [{"parameter": "serving", "op": "Near"}]}]})"})
    EXPECT_FALSE(game::LoadPlayerAnimatorStates(*animator, text)) << text;
  // The same animator accepts good content after the refusals. "Idle" has no conditions entry, so
  // that entry is optional.
  EXPECT_TRUE(game::LoadPlayerAnimatorStates(
      *animator,
      R"({"states": [{"name": "Hold", "conditions": [{"parameter": "serving", "op": "Equals", "value": 5}]},
                               {"name": "Idle"}]})"));
}

TEST(PlayerTemplate, LowGraphicsDropsTheShadow) {
  Court court;
  // The court starts with detail 1. The value is changed before the player is built, so the player
  // sees 0 from its first frame.
  court.data->gameData->graphic_detail = 0;
  engine::GameObject* root = game::PlayerTemplate();
  auto* a = root->GetComponent<game::ActionBase>();
  // One frame is run before the check, so the shadow has time to go. After it, both the reference
  // on the player and the object in the tree are gone.
  court.Frames(1);
  EXPECT_FALSE(a->shadow);
  EXPECT_EQ(root->transform().Find(game::PlayerParts::kShadow), nullptr);
  court.Frames(5);  // and nothing misses it
}

}  // namespace
