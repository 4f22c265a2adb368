/*
 * Negates x throughout a loaded model: vertices, rest poses, inverse bind matrices and clip keys.
 * They have to change together, or a mirrored mesh would bend about joints on the wrong side. A
 * second call would turn the model back, so it runs once per load.
 */
#include "engine/render/ModelFrame.h"

#include <utility>

#include "engine/render/ModelLoader.h"

namespace engine {
namespace {

// Mirror in x: S * m * S with S = diag(-1, 1, 1, 1).
glm::mat4 Mirror(const glm::mat4& m) {
  glm::mat4 r = m;
  // The two sign changes cancel at [0][0], so only entries with one index at 0 flip, such as the x
  // translation r[3][0].
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row)
      if ((c == 0) != (row == 0)) r[c][row] = -m[c][row];
  return r;
}

// Turns about x keep their sense in an x mirror; those about y and z reverse.
glm::quat Mirror(const glm::quat& q) { return glm::quat(q.w, q.x, -q.y, -q.z); }

void MirrorMesh(MeshData& mesh) {
  for (glm::vec3& p : mesh.positions) p.x = -p.x;
  for (glm::vec3& n : mesh.normals) n.x = -n.x;
  for (glm::vec2& uv : mesh.uvs) uv.y = 1.0f - uv.y;
  // A mirror turns the winding: put it back so front faces stay front.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
    std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  ++mesh.version;
}

}  // namespace

void ConvertModelToEngineFrame(ModelData& model) {
  for (ModelMesh& m : model.meshes) {
    if (!m.mesh) continue;
    // ModelMesh shares const data, so the change is made on a copy.
    auto copy = std::make_shared<MeshData>(*m.mesh);
    MirrorMesh(*copy);
    m.mesh = copy;
  }
  for (SkeletonData& skin : model.skins)
    for (Bone& b : skin.bones) {
      b.restTranslation.x = -b.restTranslation.x;
      b.restRotation = Mirror(b.restRotation);
      b.inverseBind = Mirror(b.inverseBind);
    }
  for (SkeletalClip& clip : model.clips)
    for (ClipChannel& ch : clip.channels) {
      if (ch.path == ChannelPath::Translation) {
        for (std::size_t i = 0; i + 2 < ch.values.size(); i += 3) ch.values[i] = -ch.values[i];
      } else if (ch.path == ChannelPath::Rotation) {
        // Stored x, y, z, w.
        for (std::size_t i = 0; i + 3 < ch.values.size(); i += 4) {
          ch.values[i + 1] = -ch.values[i + 1];
          ch.values[i + 2] = -ch.values[i + 2];
        }
      }
    }
}

}  // namespace engine
