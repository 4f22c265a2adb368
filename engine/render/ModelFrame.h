#pragma once
// glTF models are right-handed (+X is a model's left when it faces +Z); the
// engine's world is left-handed, +x to the right of a body facing +z, as the
// court frame has it. Mirroring x on load keeps an artist's export as it was
// meant: the left hand stays the left hand, and clips keep their sides.
// Texture rows follow GL: v = 0 is the picture's bottom row, so glTF's v
// (0 at the top) is turned over too.
namespace engine {

struct ModelData;

void ConvertModelToEngineFrame(ModelData& model);

}  // namespace engine
