#include "match/Ball_texture_generator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void Ball_texture_generator::Start() {
  BallRender = GetComponent<engine::MeshRenderer>();
  chosenStyle = engine::Random::Range(0, kStyles);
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
