#include "shell/DrawnContent.h"

#include "engine/render/Assets.h"
#include "shell/Arena.h"
#include "team/PlayerLook.h"

namespace game {

bool CheckDrawnContent(std::string* error) {
  // The player's look loads the body, its clips, its pose settings and every
  // hair style, and keeps them for the match.
  if (!PreparePlayerModel(error)) return false;
  for (const char* ball : kBallModels)
    if (!engine::Assets::Mesh(ball, error)) return false;
  return true;
}

}  // namespace game
