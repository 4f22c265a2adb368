#pragma once
// The built-in meshes, made once on the CPU: "cube" (1 unit), "plane"
// (10 x 10 units in XZ, facing +y), "sphere" (1 unit across), "cylinder"
// (1 unit across, 2 high), "quad" (1 x 1 in XY, facing -z, towards a camera
// that looks along +z at it).
#include <string_view>

#include "engine/render/MeshData.h"

namespace engine {

// Null when `name` is not a built-in mesh.
MeshDataPtr BuiltinMesh(std::string_view name);
bool IsBuiltinMesh(std::string_view name);

}  // namespace engine
