#pragma once
// A touch script read from a file, its court points placed through the main
// camera as a finger would see them.
#include <memory>
#include <string>

#include "engine/input/ScriptedInput.h"

namespace app {

// Null, with why in `error`, when the file cannot be read or a line not understood.
std::unique_ptr<engine::ScriptedInput> LoadScriptFile(const std::string& path, std::string* error);

}  // namespace app
