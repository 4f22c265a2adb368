/*
 * Checks that a win plays each wired particle effect once, and that the celebration stops
 * listening when its object is deactivated.
 */
#include <gtest/gtest.h>

#include "ScoreTestKit.h"
#include "engine/render/ParticleSystem.h"
#include "match/CelebrationManager.h"

namespace {

TEST(CelebrationManager, EveryFireworkPlaysOnTheWinAndOnlyWhileActive) {
  scoretest::MatchWorld w;
  engine::GameObject* go = engine::GameObject::Create("CelebrationManager");
  // Built inactive so that the ball and the effects are wired before activation subscribes it to
  // WinEvent.
  go->SetActive(false);
  auto* celebration = go->AddComponent<game::CelebrationManager>();
  celebration->ballEvent = w.ball;
  engine::ParticleSystem* fireworks[3];
  for (auto*& f : fireworks) {
    f = engine::GameObject::Create("Fireworks")->AddComponent<engine::ParticleSystem>();
    celebration->particles.emplace_back(f);
  }
  celebration->particles.emplace_back(nullptr);  // a missing effect is skipped
  go->SetActive(true);

  w.ball->WinEvent.Raise(false);
  for (auto* f : fireworks) EXPECT_EQ(f->playCount(), 1);
  go->SetActive(false);
  w.ball->WinEvent.Raise(true);
  // playCount adds up over the test, so a count still at 1 after the second win shows that nothing
  // replayed.
  for (auto* f : fireworks) EXPECT_EQ(f->playCount(), 1) << "unsubscribed when deactivated";
}

}  // namespace
