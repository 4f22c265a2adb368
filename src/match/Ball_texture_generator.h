#pragma once
// Gives the ball one of its three looks at random, once, before its first
// frame.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class Ball_texture_generator : public engine::Component {
 public:
  static constexpr int kStyles = 3;

  engine::Ref<engine::MeshRenderer> BallRender;
  std::vector<engine::TexturePtr> BallTexture;  // three expected
  // Or three models, one a look, when the looks differ in shape rather than picture.
  std::vector<std::string> BallMeshes;
  int chosenStyle = -1;  // the look drawn, -1 before Start

  void Start() override;
};

}  // namespace game
