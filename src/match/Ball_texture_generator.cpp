#include "match/Ball_texture_generator.h"

#include <random>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void Ball_texture_generator::Start() {
  BallRender = GetComponent<engine::MeshRenderer>();
  // Drawn from a stream of its own (seeded by the match's seed), so a match
  // that is drawn plays the same rally for rally as one that is not.
  std::mt19937_64 looks(engine::Random::Seed() ^ 0x9e3779b97f4a7c15ull);
  chosenStyle = std::uniform_int_distribution<int>(0, kStyles - 1)(looks);
  if (!BallRender) return;
  const auto index = static_cast<std::size_t>(chosenStyle);
  if (index < BallMeshes.size()) {
    BallRender->SetMesh(BallMeshes[index]);
    return;
  }
  if (index >= BallTexture.size() || !BallTexture[index]) {
    engine::Log::Warn("ball look {} has no texture; the ball keeps its own", chosenStyle);
    return;
  }
  BallRender->material()->SetTexture(engine::Material::kBaseMap, BallTexture[index]);
}

}  // namespace game
