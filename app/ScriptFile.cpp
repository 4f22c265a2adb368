/*
 * Loads a touch script and returns it only once it has parsed and its court points project through
 * the main camera.
 */
#include "ScriptFile.h"

#include "engine/render/Camera.h"

namespace app {

std::unique_ptr<engine::ScriptedInput> LoadScriptFile(const std::string& path, std::string* error) {
  auto script = std::make_unique<engine::ScriptedInput>();
  if (!script->LoadFile(path, error)) return nullptr;
  script->SetCourtProjection(engine::ProjectThroughMainCamera);
  return script;
}

}  // namespace app
