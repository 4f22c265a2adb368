#pragma once
// The reward game's court: a grid of prize tiles over the receiving half,
// at most `bigPrize_QTY` of them the big prize, each tile named after its
// prize so the box the ball meets says what it pays.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "team/ObjectTemplate.h"

namespace engine {
class GameObject;
}

namespace game {

class boardManager : public engine::Component {
 public:
  static constexpr float kTileStep = 15.0f;
  static constexpr float kFirstX = -37.5f;
  static constexpr float kFirstZ = -82.5f;
  static constexpr float kTileY = -7.0f;
  // The half court the tiles may cover, before the board is turned.
  static constexpr float kHalfWidth = 45.0f;
  static constexpr float kBackLine = -90.0f;

  ObjectTemplate courtZonetile;
  // Prize names; the last is the big prize.
  std::vector<std::string> rewardTextures;
  // Gives a new tile the look of its prize.
  std::function<void(engine::GameObject*, const std::string&)> paintTile;
  int columns = 9;
  int rows = 6;
  int bigPrize_QTY = 3;
  engine::Ref<engine::GameObject> boardHolder;
  engine::Ref<engine::GameObject> boardHolderOpp;
  engine::Ref<engine::GameObject> netTile;
  std::vector<glm::vec3> gridPositions;

  void Start() override;
  void courtGripPositions();
  void genefloor();
  // The tiles laid, in the order they were laid.
  const std::vector<engine::GameObject*>& tiles() const { return tiles_; }

 private:
  // The prize of a tile, guarded against a short list.
  const std::string& Prize(int index) const;
  std::vector<engine::GameObject*> tiles_;
};

}  // namespace game
