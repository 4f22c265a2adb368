#pragma once
// The in-match tips: "Spike", "Bump" and "Block", each shown once per match
// at the first moment the player needs it (the first human serve, the first
// reception ring, the first block ring). A tip stops the game, plays its
// short animation in real time, and waits for the player's "OK"; the game
// then comes back through slow motion. Under a pause the animation stands
// still with the game.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Tutorial_Manager : public engine::Component {
 public:
  static inline Tutorial_Manager* Instance = nullptr;
  engine::SingleInstance<Tutorial_Manager> instance_{Instance, this};
  static constexpr float kTipLength = 2.0f;  // real seconds of a tip's animation

  bool GameStarted = false;
  bool IsHitballPlayed = false;  // still to be shown in this match
  bool IsBumpPlayed = false;
  bool IsBlockPlayed = false;
  engine::Ref<engine::GameObject> MainPanel;
  std::array<engine::Ref<engine::GameObject>, 3> Tutorial_scenes;  // spike, bump, block
  engine::Ref<engine::Text> info;
  std::array<std::string, 3> Title{"Spike", "Bump", "Block"};
  int currentNo = 0;

  void Tutorial_Setup();
  // A match asks for tip `scene` (0 spike, 1 bump, 2 block).
  void Tutorial_GameStart_Click(int scene);
  // The menu asks for a tip.
  void Tutorial_Click(int scene);
  // Closes the tip and lets the game run again.
  void StopPlay();
  void Previous_Click();
  void Next_Click();
  // While true the caller waits.
  bool AnimPlaying() const { return playing_; }

  ~Tutorial_Manager() override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void Tutorial_HitBallTip(int scene);
  bool playing_ = false;
  bool holding_ = false;  // this tip holds the match's clock
  float tipTime_ = 0.0f;
};

}  // namespace game
