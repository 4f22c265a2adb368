#pragma once
// Draws a mesh with a material at its object's transform. The mesh is named
// by kind: a built-in primitive ("cube", "plane", "sphere", "cylinder",
// "quad") or a mesh in a model file ("models/player.glb#0"); or it is given
// as data built by code.
#include "engine/core/ComponentRegistry.h"
#include "engine/render/MeshDrawing.h"

namespace engine {

class MeshRenderer : public MeshDrawing {
 public:
  MeshRenderer() : MeshDrawing("cube") {}
  bool castShadows() const { return castShadows_; }
  void SetCastShadows(bool v) { castShadows_ = v; }

  void OnEnable() override { Registry<MeshRenderer>::Add(this); }
  void OnDisable() override { Registry<MeshRenderer>::Remove(this); }

 private:
  bool castShadows_ = true;
};

}  // namespace engine
