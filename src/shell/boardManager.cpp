/*
 * Lays the reward court in two steps. It first fills a list of grid points in the holder's local
 * space, then draws a prize for each point inside the half court and builds a tile there under the
 * holder. The points must exist before the tiles are laid, so Start runs the steps in that order.
 * The holder is turned last, once the tiles hang under it.
 */
#include "shell/boardManager.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

void boardManager::Start() {
  courtGripPositions();
  genefloor();
}

void boardManager::courtGripPositions() {
  gridPositions.clear();
  for (int c = -3; c < columns; ++c)
    for (int r = -4; r < rows; ++r)
      gridPositions.emplace_back(kTileStep * static_cast<float>(c) + kFirstX, kTileY,
                                 kTileStep * static_cast<float>(r) + kFirstZ);
}

const std::string& boardManager::Prize(int index) const {
  static const std::string kNone;
  if (rewardTextures.empty()) return kNone;
  const int n = static_cast<int>(rewardTextures.size());
  return rewardTextures[static_cast<std::size_t>(index >= 0 && index < n ? index : 0)];
}

void boardManager::genefloor() {
  tiles_.clear();
  if (rewardTextures.empty() || !courtZonetile || !boardHolder) {
    engine::Log::Warn("prize board: no prizes, tile or holder; the court stays bare");
    return;
  }
  const int pictures = static_cast<int>(rewardTextures.size());
  const int big = pictures - 1;
  // With fewer than three pictures the big prize is also a plain one.
  const int plain = std::min(2, pictures);
  engine::Transform* holder = &boardHolder->transform();
  for (const glm::vec3& p : gridPositions) {
    // With the default 9 columns and 6 rows, x runs from -82.5 to 82.5 and z from -142.5 to -7.5,
    // 120 points in all. This keeps c 0 to 5 and r 0 to 5, so 36 tiles.
    if (!(p.x > -kHalfWidth && p.x < kHalfWidth && p.z >= kBackLine)) continue;
    int k = engine::Random::Range(0, pictures);
    // The first draw only decides whether this tile is the big prize. Any other result, or a
    // used-up allowance, is drawn again among the plain prizes.
    if (k == big && bigPrize_QTY > 0) {
      --bigPrize_QTY;
    } else {
      k = engine::Random::Range(0, plain);
    }
    const std::string& prize = Prize(k);
    engine::GameObject* tile = courtZonetile(holder->TransformPoint(p), holder->rotation(), holder);
    if (!tile) continue;
    tile->SetName(prize);
    tile->transform().SetLocalPosition(p);
    if (paintTile) paintTile(tile, prize);
    tiles_.push_back(tile);
  }
  // Half a turn carries the tiles to the other side: local (37.5, -82.5) ends where (-37.5, 82.5)
  // was.
  holder->Rotate(glm::vec3(0.0f, 180.0f, 0.0f));
}

}  // namespace game
