/*
 * Reads a glTF file with tinygltf and turns it into a ModelData of skins, meshes and clips. Skins
 * come first, because they settle the bone order that the mesh joints and the clip channels are
 * then translated into. Meshes follow, sharing one table of textures, then the clips, and last the
 * whole model is mirrored into the engine's frame. The helpers report bad data by throwing, and
 * LoadModelFile turns that into a null result with a message, so a half-read model is not
 * returned.
 */
#include "engine/render/ModelLoader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>

#include "engine/render/ModelFrame.h"

namespace engine {
namespace {

// Thrown by the readers below and caught at the end of LoadModelFile, which puts the file's name
// in front of `why`.
struct LoadError {
  std::string why;
};

// Reads accessor `index` as floats, `width` a element, turning normalised
// integers into 0..1 (or -1..1) as glTF says.
std::vector<float> ReadFloats(const tinygltf::Model& model, int index, int width) {
  // An absent accessor (-1) throws here as well, so a caller with an optional one tests for it
  // first.
  if (index < 0 || index >= static_cast<int>(model.accessors.size()))
    throw LoadError{"an accessor is missing"};
  const tinygltf::Accessor& acc = model.accessors[static_cast<std::size_t>(index)];
  const int components = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(acc.type));
  if (components != width) throw LoadError{"an accessor has the wrong type"};
  std::vector<float> out(acc.count * static_cast<std::size_t>(width), 0.0f);
  if (acc.bufferView < 0) return out;  // all zeros, as glTF allows
  // at() throws std::out_of_range for a bad index, a negative one included since the cast makes it
  // huge; LoadModelFile catches that too.
  const tinygltf::BufferView& view = model.bufferViews.at(static_cast<std::size_t>(acc.bufferView));
  const tinygltf::Buffer& buffer = model.buffers.at(static_cast<std::size_t>(view.buffer));
  const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(acc.componentType));
  if (componentSize <= 0) throw LoadError{"an accessor has an unknown component type"};
  // A stride of 0 means the elements are packed: three floats then step by 12 bytes. Interleaved
  // vertices give a larger stride.
  const std::size_t stride =
      view.byteStride ? view.byteStride : static_cast<std::size_t>(componentSize * width);
  const std::size_t start = view.byteOffset + acc.byteOffset;
  // The last element needs only its own bytes, not a whole stride: 10 float vec3s at stride 32
  // from byte 0 need 32 * 9 + 12 = 300 bytes, not 320. The test for 0 keeps count - 1 from
  // wrapping round.
  const std::size_t need =
      acc.count == 0 ? 0 : start + stride * (acc.count - 1) + static_cast<std::size_t>(componentSize * width);
  if (need > buffer.data.size() || view.byteOffset + view.byteLength > buffer.data.size())
    throw LoadError{"an accessor reads past the end of its buffer"};
  for (std::size_t i = 0; i < acc.count; ++i) {
    const unsigned char* p = buffer.data.data() + start + stride * i;
    for (int c = 0; c < width; ++c) {
      const unsigned char* q = p + componentSize * c;
      float v = 0.0f;
      switch (acc.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
          // Copied rather than read through a cast pointer, since the byte offsets need not suit a
          // float's alignment.
          std::memcpy(&v, q, 4);
          break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
          v = acc.normalized ? q[0] / 255.0f : q[0];
          break;
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
          const auto s = static_cast<signed char>(q[0]);
          // Signed integers reach one step further below zero than above: -128 / 127 is about
          // -1.008, so it is held at -1.
          v = acc.normalized ? std::max(s / 127.0f, -1.0f) : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          std::uint16_t s;
          std::memcpy(&s, q, 2);
          v = acc.normalized ? s / 65535.0f : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
          std::int16_t s;
          std::memcpy(&s, q, 2);
          v = acc.normalized ? std::max(s / 32767.0f, -1.0f) : s;
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          std::uint32_t s;
          std::memcpy(&s, q, 4);
          v = static_cast<float>(s);
          break;
        }
        default:
          throw LoadError{"an accessor has an unsupported component type"};
      }
      // The result is packed whatever the source's stride, so callers find element i at i * width.
      out[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = v;
    }
  }
  return out;
}

// Goes through ReadFloats so that byte, short and int indices share its bounds check and
// conversion.
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& model, int index) {
  const std::vector<float> f = ReadFloats(model, index, 1);
  std::vector<std::uint32_t> out(f.size());
  for (std::size_t i = 0; i < f.size(); ++i) out[i] = static_cast<std::uint32_t>(f[i]);
  return out;
}

// Gives -1 for an attribute the primitive does not have, which callers take as "use the fallback".
int Attribute(const tinygltf::Primitive& p, const char* name) {
  auto it = p.attributes.find(name);
  return it == p.attributes.end() ? -1 : it->second;
}

// Gives null when there is no texture or its image is not in a form handled here; the mesh then
// simply has no base texture. `made` is keyed by image and not by texture, so two glTF textures
// over one image share a single Texture.
TexturePtr ImageTexture(const tinygltf::Model& model, int textureIndex, std::map<int, TexturePtr>& made) {
  if (textureIndex < 0 || textureIndex >= static_cast<int>(model.textures.size())) return nullptr;
  const int source = model.textures[static_cast<std::size_t>(textureIndex)].source;
  if (source < 0 || source >= static_cast<int>(model.images.size())) return nullptr;
  if (auto it = made.find(source); it != made.end()) return it->second;
  const tinygltf::Image& image = model.images[static_cast<std::size_t>(source)];
  if (image.width <= 0 || image.height <= 0 || image.bits != 8 || image.component < 1) return nullptr;
  auto texture = std::make_shared<Texture>(image.width, image.height);
  texture->SetName(image.name);
  const auto pixels = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  const auto comp = static_cast<std::size_t>(image.component);
  // The loop below reads `comp` bytes for each pixel, so an image with less data than its size
  // claims is turned down first.
  if (image.image.size() < pixels * comp) return nullptr;
  for (std::size_t i = 0; i < pixels; ++i) {
    const unsigned char* s = image.image.data() + i * comp;
    std::uint8_t* d = texture->pixels().data() + i * 4;
    // Widens to RGBA. One channel g becomes (g, g, g, 255), two are grey and alpha (g, g, g, a),
    // three get alpha 255 and four are copied as they are.
    d[0] = s[0];
    d[1] = comp >= 3 ? s[1] : s[0];
    d[2] = comp >= 3 ? s[2] : s[0];
    d[3] = comp == 4 ? s[3] : (comp == 2 ? s[1] : 255);
  }
  texture->MarkChanged();
  // Entered only once it is filled, so an image that was turned down leaves no entry.
  made[source] = texture;
  return texture;
}

void LocalPose(const tinygltf::Node& node, Bone& bone) {
  // A node holds either a matrix or separate translation, rotation and scale. A matrix is split
  // into those three, as clips drive them one by one; its skew and perspective are dropped.
  if (node.matrix.size() == 16) {
    glm::dmat4 m = glm::make_mat4(node.matrix.data());
    glm::vec3 skew;
    glm::vec4 perspective;
    glm::decompose(glm::mat4(m), bone.restScale, bone.restRotation, bone.restTranslation, skew, perspective);
    return;
  }
  // Each part the node leaves out keeps the value the Bone started with.
  if (node.translation.size() == 3)
    bone.restTranslation = glm::vec3(node.translation[0], node.translation[1], node.translation[2]);
  if (node.rotation.size() == 4)  // glTF stores x, y, z, w
    bone.restRotation = glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                  static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
  if (node.scale.size() == 3) bone.restScale = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
}

// The skin's bones in parent-first order; `order[i]` is the skin joint that
// became bone i.
SkeletonData ReadSkin(const tinygltf::Model& model, const tinygltf::Skin& skin,
                      const std::vector<int>& parentOf, std::vector<int>& jointToBone,
                      std::map<int, int>& nodeToBone) {
  const std::size_t n = skin.joints.size();
  std::vector<int> depth(n, 0);
  // Joints are listed by node index; this leads from a node back to its place in the skin's list.
  std::map<int, std::size_t> jointOfNode;
  for (std::size_t j = 0; j < n; ++j) jointOfNode[skin.joints[j]] = j;
  // The parent of a joint is its nearest ancestor that is a joint too.
  std::vector<int> parentJoint(n, -1);
  for (std::size_t j = 0; j < n; ++j) {
    // Climbs past nodes that are not joints: with arm > helper > hand and no joint at helper, the
    // hand's parent is the arm. A joint with no joint above it keeps -1 and becomes a root.
    for (int p = parentOf.at(static_cast<std::size_t>(skin.joints[j])); p >= 0;
         p = parentOf[static_cast<std::size_t>(p)]) {
      if (auto it = jointOfNode.find(p); it != jointOfNode.end()) {
        parentJoint[j] = static_cast<int>(it->second);
        break;
      }
    }
  }
  std::vector<int> order(n);
  for (std::size_t j = 0; j < n; ++j) {
    // Depth counts joints above this one, so a parent's is always one less than its child's and
    // sorting by it puts parents first.
    int d = 0;
    for (int p = parentJoint[j]; p >= 0; p = parentJoint[static_cast<std::size_t>(p)]) ++d;
    depth[j] = d;
    order[j] = static_cast<int>(j);
  }
  // Stable, so joints of equal depth keep the file's order and the same file gives the same bones.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return depth[static_cast<std::size_t>(a)] < depth[static_cast<std::size_t>(b)];
  });
  // The inverse of `order`. If joint 2 is the root, joint 0 its child and joint 1 the child of 0,
  // the depths are 1, 2, 0, `order` is 2, 0, 1 and jointToBone is 1, 2, 0.
  jointToBone.assign(n, -1);
  for (std::size_t b = 0; b < n; ++b) jointToBone[static_cast<std::size_t>(order[b])] = static_cast<int>(b);

  std::vector<float> inverseBind;
  // The matrices are optional; without them the bones keep their default inverseBind. Spare ones
  // are ignored.
  if (skin.inverseBindMatrices >= 0) {
    inverseBind = ReadFloats(model, skin.inverseBindMatrices, 16);
    if (inverseBind.size() < n * 16) throw LoadError{"a skin has too few inverse bind matrices"};
  }
  SkeletonData skeleton;
  skeleton.bones.resize(n);
  for (std::size_t b = 0; b < n; ++b) {
    const auto j = static_cast<std::size_t>(order[b]);
    const int node = skin.joints[j];
    Bone& bone = skeleton.bones[b];
    bone.name = model.nodes.at(static_cast<std::size_t>(node)).name;
    // The parent's place has to be translated too, from joint to bone number. It is smaller than
    // b, so one pass from front to back meets each parent before its children.
    bone.parent = parentJoint[j] < 0 ? -1 : jointToBone[static_cast<std::size_t>(parentJoint[j])];
    LocalPose(model.nodes[static_cast<std::size_t>(node)], bone);
    // The file lists these matrices in joint order, hence j and not b.
    if (!inverseBind.empty()) bone.inverseBind = glm::make_mat4(inverseBind.data() + j * 16);
    // Clips name their targets by node, so ReadClip needs this way from node to bone.
    nodeToBone[node] = static_cast<int>(b);
  }
  return skeleton;
}

// Channels aimed at nodes outside `nodeToBone` are passed over, so a clip may come back with fewer
// channels than the file has, or with none.
SkeletalClip ReadClip(const tinygltf::Model& model, const tinygltf::Animation& animation,
                      const std::map<int, int>& nodeToBone) {
  SkeletalClip clip;
  clip.name = animation.name;
  for (const tinygltf::AnimationChannel& ch : animation.channels) {
    auto bone = nodeToBone.find(ch.target_node);
    if (bone == nodeToBone.end()) continue;
    ClipChannel out;
    out.bone = bone->second;
    int width = 3;
    if (ch.target_path == "translation")
      out.path = ChannelPath::Translation;
    else if (ch.target_path == "rotation")
      out.path = ChannelPath::Rotation, width = 4;
    else if (ch.target_path == "scale")
      out.path = ChannelPath::Scale;
    else
      continue;  // morph weights: not used
    if (ch.sampler < 0 || ch.sampler >= static_cast<int>(animation.samplers.size()))
      throw LoadError{"an animation channel has no sampler"};
    const tinygltf::AnimationSampler& sampler = animation.samplers[static_cast<std::size_t>(ch.sampler)];
    out.times = ReadFloats(model, sampler.input, 1);
    std::vector<float> values = ReadFloats(model, sampler.output, width);
    out.interpolation = sampler.interpolation == "STEP" ? Interpolation::Step : Interpolation::Linear;
    if (sampler.interpolation == "CUBICSPLINE") {
      // In-tangent, value, out-tangent per key: keep the values, play linear.
      std::vector<float> kept;
      // Each key holds three groups of `width` floats and the middle one is kept. At width 3, key
      // 1 takes up floats 9 to 17 and its value is floats 12 to 14.
      for (std::size_t k = 0; k * 3 * static_cast<std::size_t>(width) < values.size(); ++k)
        kept.insert(kept.end(),
                    values.begin() + static_cast<long>((k * 3 + 1) * static_cast<std::size_t>(width)),
                    values.begin() + static_cast<long>((k * 3 + 2) * static_cast<std::size_t>(width)));
      values = std::move(kept);
    }
    // Comes after the tangents are dropped, since a cubic channel has three times the values
    // before that. From here on, key k's value starts at k * width.
    if (values.size() != out.times.size() * static_cast<std::size_t>(width))
      throw LoadError{"animation \"" + animation.name + "\" has keys and values that do not match"};
    // Equal times are allowed, only a step back is refused. The length below relies on this, as it
    // takes the last key for the latest.
    for (std::size_t k = 1; k < out.times.size(); ++k)
      if (out.times[k] < out.times[k - 1])
        throw LoadError{"animation \"" + animation.name + "\" has keys out of order"};
    // The clip lasts as long as its longest channel; a channel without keys adds nothing.
    if (!out.times.empty()) clip.length = std::max(clip.length, out.times.back());
    out.values = std::move(values);
    clip.channels.push_back(std::move(out));
  }
  return clip;
}

// Merges the mesh's triangle primitives into one MeshData. The vertex arrays in use are kept as
// long as `positions` after each primitive, so one index serves them all.
ModelMesh ReadMesh(const tinygltf::Model& model, const tinygltf::Mesh& mesh,
                   std::map<int, TexturePtr>& images) {
  auto data = std::make_shared<MeshData>();
  data->name = mesh.name;
  ModelMesh out;
  bool first = true;
  bool doubleSided = false;
  // Each primitive's own colour, kept for when they differ (see below).
  struct Part {
    std::size_t begin, end;
    glm::vec4 color;
  };
  std::vector<Part> parts;
  for (const tinygltf::Primitive& prim : mesh.primitives) {
    // A mode of -1 is one the file left unset, which glTF takes as triangles.
    if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES) continue;  // lines and points: not drawn
    const int pos = Attribute(prim, "POSITION");
    if (pos < 0) throw LoadError{"mesh \"" + mesh.name + "\" has a primitive without positions"};
    // Each primitive numbers its vertices from 0, so its indices are shifted by the vertices
    // already here: after a first primitive of 24, the second's index 0 becomes 24.
    const auto base = static_cast<std::uint32_t>(data->positions.size());
    const std::vector<float> p = ReadFloats(model, pos, 3);
    const std::size_t count = p.size() / 3;
    for (std::size_t i = 0; i < count; ++i)
      data->positions.emplace_back(p[i * 3], p[i * 3 + 1], p[i * 3 + 2]);
    // Brings `dest` up to the current vertex count, from the attribute if the primitive has it and
    // otherwise with the fallback. It must run after this primitive's positions are added, because
    // the padding goes by their number.
    auto fill = [&](const char* name, int width, auto& dest, auto make, auto fallback) {
      const int a = Attribute(prim, name);
      if (a < 0) {
        dest.resize(data->positions.size(), fallback);
        return;
      }
      const std::vector<float> f = ReadFloats(model, a, width);
      if (f.size() != count * static_cast<std::size_t>(width))
        throw LoadError{"mesh \"" + mesh.name + "\" has " + name + " of the wrong length"};
      dest.resize(base, fallback);  // earlier primitives without it get the fallback
      for (std::size_t i = 0; i < count; ++i)
        dest.push_back(make(f.data() + i * static_cast<std::size_t>(width)));
    };
    fill(
        "NORMAL", 3, data->normals, [](const float* f) { return glm::vec3(f[0], f[1], f[2]); },
        glm::vec3(0, 1, 0));
    fill(
        "TEXCOORD_0", 2, data->uvs, [](const float* f) { return glm::vec2(f[0], f[1]); }, glm::vec2(0.0f));
    // The skin arrays stay empty until a primitive has both joints and weights, which keeps
    // skinned() false for plain meshes. Once begun, they are filled for later primitives as well;
    // a vertex without skin data hangs wholly on joint 0.
    const bool skinned = Attribute(prim, "JOINTS_0") >= 0 && Attribute(prim, "WEIGHTS_0") >= 0;
    if (skinned || !data->joints.empty()) {
      fill(
          "JOINTS_0", 4, data->joints, [](const float* f) { return glm::u16vec4(f[0], f[1], f[2], f[3]); },
          glm::u16vec4(0));
      fill(
          "WEIGHTS_0", 4, data->weights, [](const float* f) { return glm::vec4(f[0], f[1], f[2], f[3]); },
          glm::vec4(1, 0, 0, 0));
    }
    // Colours start late in the same way. If 4 vertices came without colour and 3 now bring one,
    // the array is padded to 4 whites and then grows to 7.
    if (Attribute(prim, "COLOR_0") >= 0 || !data->colors.empty()) {
      const int a = Attribute(prim, "COLOR_0");
      // glTF allows RGB or RGBA here and ReadFloats refuses a width that does not match, so the
      // accessor is asked first. RGB gets alpha 1.
      const int width = a >= 0 ? tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(
                                     model.accessors.at(static_cast<std::size_t>(a)).type))
                               : 4;
      if (width == 3)
        fill(
            "COLOR_0", 3, data->colors, [](const float* f) { return glm::vec4(f[0], f[1], f[2], 1.0f); },
            glm::vec4(1.0f));
      else
        fill(
            "COLOR_0", 4, data->colors, [](const float* f) { return glm::vec4(f[0], f[1], f[2], f[3]); },
            glm::vec4(1.0f));
    }
    if (prim.indices >= 0) {
      for (std::uint32_t i : ReadIndices(model, prim.indices)) {
        // Checked before the shift, while it can still be held against this primitive's own count;
        // afterwards a bad index could land among another primitive's vertices.
        if (i >= count) throw LoadError{"mesh \"" + mesh.name + "\" has an index past its vertices"};
        data->indices.push_back(base + i);
      }
    } else {
      // Without indices, the vertices are used in order, three to a triangle.
      for (std::uint32_t i = 0; i < count; ++i) data->indices.push_back(base + i);
    }
    // The merged mesh has a single oneSided flag, so one double-sided material makes the whole
    // mesh drawn from both sides.
    if (prim.material >= 0 && prim.material < static_cast<int>(model.materials.size()) &&
        model.materials[static_cast<std::size_t>(prim.material)].doubleSided)
      doubleSided = true;
    glm::vec4 partColor(1.0f);
    if (prim.material >= 0 && prim.material < static_cast<int>(model.materials.size())) {
      const auto& factor =
          model.materials[static_cast<std::size_t>(prim.material)].pbrMetallicRoughness.baseColorFactor;
      if (factor.size() == 4) partColor = glm::vec4(factor[0], factor[1], factor[2], factor[3]);
    }
    parts.push_back({base, data->positions.size(), partColor});
    // A merged mesh has one base colour and one texture, and both come from the first triangle
    // primitive.
    if (first && prim.material >= 0 && prim.material < static_cast<int>(model.materials.size())) {
      const auto& pbr = model.materials[static_cast<std::size_t>(prim.material)].pbrMetallicRoughness;
      if (pbr.baseColorFactor.size() == 4)
        out.baseColor = glm::vec4(pbr.baseColorFactor[0], pbr.baseColorFactor[1], pbr.baseColorFactor[2],
                                  pbr.baseColorFactor[3]);
      out.baseTexture = ImageTexture(model, pbr.baseColorTexture.index, images);
    }
    first = false;
  }
  if (data->indices.size() % 3 != 0)
    throw LoadError{"mesh \"" + mesh.name + "\" is not made of whole triangles"};
  // Merged into one mesh, primitives of different plain colours (a ball's
  // panels) keep them as vertex colours.
  const bool mixed =
      std::any_of(parts.begin(), parts.end(), [&](const Part& q) { return q.color != parts[0].color; });
  // Colours from the file win over the materials' plain ones. Otherwise a red and a white
  // primitive get red and white vertices, and baseColor goes back to white because the colour now
  // sits in the vertices.
  if (mixed && data->colors.empty()) {
    data->colors.resize(data->positions.size(), glm::vec4(1.0f));
    for (const Part& q : parts)
      for (std::size_t i = q.begin; i < q.end; ++i) data->colors[i] = q.color;
    out.baseColor = glm::vec4(1.0f);
  }
  data->oneSided = !doubleSided;
  out.mesh = data;
  return out;
}

}  // namespace

// Gives null on failure and, if `error` is not null, writes the reason there; on success `error`
// is left as it was.
ModelDataPtr LoadModelFile(const std::string& file, std::string* error) {
  auto fail = [&](const std::string& why) -> ModelDataPtr {
    if (error) *error = file + ": " + why;
    return nullptr;
  };
  // With an error code, a path that cannot be examined counts as missing instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return fail("no such model file");
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string err, warn;
  // Only the exact extension ".gltf" is read as text; everything else is taken for the binary
  // form.
  const bool binary = std::filesystem::path(file).extension() != ".gltf";
  const bool ok = binary ? loader.LoadBinaryFromFile(&model, &err, &warn, file)
                         : loader.LoadASCIIFromFile(&model, &err, &warn, file);
  if (!ok) {
    // The loader's message may run over several lines and the first is enough; without a line
    // break, find gives npos and the whole text is kept.
    std::string first = err.substr(0, err.find('\n'));
    return fail("not a glTF model we can read (" + (first.empty() ? std::string("unknown error") : first) +
                ")");
  }
  try {
    auto out = std::make_shared<ModelData>();
    out->file = file;
    // glTF nodes list only their children, so the way up is worked out here for ReadSkin. Roots
    // keep -1.
    std::vector<int> parentOf(model.nodes.size(), -1);
    for (std::size_t i = 0; i < model.nodes.size(); ++i)
      for (int c : model.nodes[i].children) {
        if (c < 0 || c >= static_cast<int>(model.nodes.size()))
          throw LoadError{"a node has a child that does not exist"};
        parentOf[static_cast<std::size_t>(c)] = static_cast<int>(i);
      }
    std::vector<std::vector<int>> jointToBone(model.skins.size());
    std::map<int, int> firstSkinBones;
    for (std::size_t s = 0; s < model.skins.size(); ++s) {
      std::map<int, int> nodeToBone;
      // Checked before ReadSkin, which uses these numbers to look up nodes.
      for (int j : model.skins[s].joints)
        if (j < 0 || j >= static_cast<int>(model.nodes.size()))
          throw LoadError{"a skin names a joint that does not exist"};
      out->skins.push_back(ReadSkin(model, model.skins[s], parentOf, jointToBone[s], nodeToBone));
      // Clips are bound to the first skin's bones. In a model without skins this map stays empty
      // and the clips have no channels.
      if (s == 0) firstSkinBones = nodeToBone;
    }
    std::map<int, TexturePtr> images;
    for (const tinygltf::Mesh& mesh : model.meshes) out->meshes.push_back(ReadMesh(model, mesh, images));
    // A mesh drawn with a skin takes that skin's bone order for its joints.
    for (const tinygltf::Node& node : model.nodes) {
      if (node.mesh < 0 || node.skin < 0 || node.mesh >= static_cast<int>(out->meshes.size()) ||
          node.skin >= static_cast<int>(out->skins.size()))
        continue;
      ModelMesh& m = out->meshes[static_cast<std::size_t>(node.mesh)];
      // The first node that draws the mesh with a skin decides. A second pass would translate
      // joints that are bone numbers already.
      if (m.skin >= 0) continue;
      m.skin = node.skin;
      auto data = std::make_shared<MeshData>(*m.mesh);
      const std::vector<int>& remap = jointToBone[static_cast<std::size_t>(node.skin)];
      for (glm::u16vec4& j : data->joints)
        for (int c = 0; c < 4; ++c) {
          // Tested before the lookup, for all four joints whatever their weights. With a
          // jointToBone of 1, 2, 0, the joints (0, 2, 1, 0) become (1, 0, 2, 1).
          if (j[c] >= remap.size())
            throw LoadError{"mesh \"" + data->name + "\" names a joint its skin does not have"};
          j[c] = static_cast<std::uint16_t>(remap[j[c]]);
        }
      m.mesh = data;
    }
    for (const tinygltf::Animation& animation : model.animations)
      out->clips.push_back(ReadClip(model, animation, firstSkinBones));
    // Comes last, when meshes, skins and clips are all in place, so that they are mirrored
    // together.
    ConvertModelToEngineFrame(*out);
    return out;
  } catch (const LoadError& e) {
    return fail(e.why);
  } catch (const std::out_of_range&) {
    return fail("a reference inside the model points nowhere");
  }
}

}  // namespace engine
