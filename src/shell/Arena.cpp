#include "shell/Arena.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "match/Ball_texture_generator.h"
#include "shell/Floor_generator.h"

namespace game {
namespace {

using engine::GameObject;
using engine::MeshBuilder;
namespace A = ArenaSize;

const glm::vec4 kUntinted(1.0f);
// A real ball is a few pixels across from the end line on a phone.
constexpr float kBallLookScale = 2.0f;
// Nearer than this the ball is drawn at its true size; beyond the far
// distance at kBallLookScale. The close view stands about 7 units behind the
// ball, the court views 100 and more.
constexpr float kBallLookNear = 12.0f;
constexpr float kBallLookFar = 60.0f;
constexpr float kBallShadowRadius = 2.5f;
const glm::vec4 kNetDark(0.08f, 0.08f, 0.1f, 0.55f);
const glm::vec4 kPadBlue(0.12f, 0.3f, 0.62f, 1.0f);
const glm::vec4 kAntennaRed(0.85f, 0.1f, 0.12f, 1.0f);
const glm::vec4 kSeatGrey(0.22f, 0.24f, 0.3f, 1.0f);
const glm::vec4 kStepGrey(0.3f, 0.32f, 0.38f, 1.0f);

engine::MeshRenderer* Renderer(GameObject* o, engine::MeshDataPtr mesh, engine::ShaderKind shader,
                               const glm::vec4& tint = glm::vec4(1.0f)) {
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->SetMesh("");
  r->SetMeshData(std::move(mesh));
  r->material()->SetShader(shader);
  r->material()->SetColor(tint);
  r->SetCastShadows(false);
  return r;
}

GameObject* ArenaChild(GameObject* parent, const char* name) {
  return GameObject::Create(name, parent ? &parent->transform() : nullptr);
}

// A flat unit square on the floor, scaled by its object.
engine::MeshDataPtr UnitFloorQuad() {
  return MeshBuilder("floorQuad").Quad({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, kUntinted).Build();
}

// A flat frame on the floor: a rectangle of half size `outer` with a hole of
// half size `inner`, in the frame's own units. The floor's zones are frames
// around each other, so no pixel of the floor is drawn twice: a software
// renderer pays for every layer it fills.
engine::MeshDataPtr FloorFrame(glm::vec2 outer, glm::vec2 inner) {
  MeshBuilder m("floorFrame");
  const float midX = 0.5f * (outer.x + inner.x), midZ = 0.5f * (outer.y + inner.y);
  const float bandX = outer.x - inner.x, bandZ = outer.y - inner.y;
  m.Quad({0, 0, midZ}, {0, 0, bandZ}, {2.0f * outer.x, 0, 0}, kUntinted);
  m.Quad({0, 0, -midZ}, {0, 0, bandZ}, {2.0f * outer.x, 0, 0}, kUntinted);
  m.Quad({midX, 0, 0}, {0, 0, 2.0f * inner.y}, {bandX, 0, 0}, kUntinted);
  m.Quad({-midX, 0, 0}, {0, 0, 2.0f * inner.y}, {bandX, 0, 0}, kUntinted);
  return m.Build();
}

engine::MeshDataPtr Lines(float y) {
  MeshBuilder m("courtLines");
  const float w = A::kLineWidth;
  const float hw = A::kCourtHalfWidth, hl = A::kCourtHalfLength;
  auto strip = [&](float cx, float cz, float sx, float sz) {
    m.Quad({cx, y, cz}, {0, 0, sz}, {sx, 0, 0}, kUntinted);
  };
  // Lines lie inside the court they bound.
  strip(-hw + w * 0.5f, 0.0f, w, 2.0f * hl);
  strip(hw - w * 0.5f, 0.0f, w, 2.0f * hl);
  strip(0.0f, -hl + w * 0.5f, 2.0f * hw, w);
  strip(0.0f, hl - w * 0.5f, 2.0f * hw, w);
  strip(0.0f, 0.0f, 2.0f * hw, w);  // centre line under the net
  for (float side : {-1.0f, 1.0f}) {
    strip(0.0f, side * A::kAttackLine, 2.0f * hw, w);
    // The attack lines' dashed extensions beyond the sidelines.
    for (int i = 0; i < 5; ++i)
      for (float s : {-1.0f, 1.0f})
        strip(s * (hw + 2.0f + 4.0f * static_cast<float>(i)), side * A::kAttackLine, 1.5f, w);
  }
  return m.Build();
}

engine::MeshDataPtr NetMesh() {
  MeshBuilder m("netMesh");
  // Local to the net collider's centre: the band is 10 high, the tape on top.
  const float top = 5.0f, bottom = -5.0f, half = 50.0f;
  m.Quad({0, 0, 0}, {2.0f * 45.0f, 0, 0}, {0, top - bottom, 0}, kNetDark);
  m.Quad({0, 0, 0}, {0, top - bottom, 0}, {2.0f * 45.0f, 0, 0}, kNetDark);   // seen from the other side
  m.Box({0, top - 0.35f, 0}, {2.0f * 45.0f + 1.0f, 0.7f, 0.3f}, kUntinted);  // top tape
  m.Box({0, bottom + 0.25f, 0}, {2.0f * 45.0f, 0.5f, 0.2f}, kUntinted);      // bottom cord
  for (float s : {-1.0f, 1.0f}) {
    m.Box({s * 45.0f, 0, 0}, {0.5f, top - bottom, 0.35f}, kUntinted);  // side bands
    // Antennae: 1.8 m rods, 0.8 m above the tape, in red and white bands.
    const float base = bottom, bandLength = 1.0f;
    for (int i = 0; i < 18; ++i)
      m.Box({s * 45.2f, base + bandLength * (static_cast<float>(i) + 0.5f), 0}, {0.25f, bandLength, 0.25f},
            i % 2 == 0 ? kAntennaRed : kUntinted);
    // Padded posts just outside the sidelines, down to the floor.
    const float floorY = -22.4f + 5.0f;
    m.Cylinder({s * half, floorY, 0}, 1.2f, 26.0f, 12, kPadBlue);
  }
  return m.Build();
}

// Cheap, fixed "randomness" for the crowd's colours: the same hall every time
// and no draw from the match's random numbers.
std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

const std::array<glm::vec4, 8> kCrowdColors{{
    {0.95f, 0.85f, 0.2f, 1.0f},
    {0.9f, 0.25f, 0.2f, 1.0f},
    {0.2f, 0.5f, 0.9f, 1.0f},
    {0.95f, 0.95f, 0.95f, 1.0f},
    {0.15f, 0.7f, 0.35f, 1.0f},
    {0.95f, 0.55f, 0.15f, 1.0f},
    {0.55f, 0.3f, 0.75f, 1.0f},
    {0.2f, 0.2f, 0.25f, 1.0f},
}};

// One side's tiered stand: steps rising away from the court, a spectator on
// most seats, and advertising boards along the front. Only the faces that
// look toward the court are built: the cameras never see the others, and a
// software renderer pays for every triangle.
void Stand(MeshBuilder& m, const glm::vec3& front, const glm::vec3& along, const glm::vec3& away,
           float length, std::uint32_t seed) {
  constexpr int kRows = 9;
  constexpr float kRowDepth = 14.0f, kRowRise = 9.0f;
  const glm::vec3 a = glm::normalize(along), out = glm::normalize(away);
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  // Faces toward the court: u along the stand, v up, normal back toward the court.
  const glm::vec3 u = glm::dot(glm::cross(a, up), -out) > 0.0f ? a : -a;
  for (int row = 0; row < kRows; ++row) {
    const float depth = 20.0f + kRowDepth * static_cast<float>(row);
    const float height = kRowRise * static_cast<float>(row + 1);
    const glm::vec4 step = row % 2 == 0 ? kStepGrey : kSeatGrey;
    // The riser facing the court, then the tread on top.
    m.Quad(front + out * depth + up * (height - kRowRise * 0.5f), u * length, up * kRowRise, step);
    m.Quad(front + out * (depth + kRowDepth * 0.5f) + up * height, -out * kRowDepth, u * length, step);
    const int seats = static_cast<int>(length / 7.0f);
    for (int s = 0; s < seats; ++s) {
      const std::uint32_t h = Hash(seed * 7919u + static_cast<std::uint32_t>(row * 131 + s));
      if (h % 10 < 2) continue;  // empty seats
      const float t = (static_cast<float>(s) + 0.5f) / static_cast<float>(seats) - 0.5f;
      const float lean = static_cast<float>(h % 7) * 0.4f - 1.2f;
      const glm::vec3 p =
          front + a * (t * length + lean) + out * (depth + kRowDepth * 0.5f) + up * (height + 4.0f);
      m.Quad(p, u * 4.2f, up * 8.0f, kCrowdColors[(h >> 8) % kCrowdColors.size()]);
      m.Quad(p + up * 5.6f - out * 0.1f, u * 2.6f, up * 2.8f, {0.86f, 0.68f, 0.55f, 1.0f});
    }
  }
  // Boards between the free zone and the first row.
  for (int i = 0; i < 6; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / 6.0f - 0.5f;
    const glm::vec4 board =
        i % 2 == 0 ? glm::vec4(0.05f, 0.35f, 0.75f, 1.0f) : glm::vec4(0.95f, 0.75f, 0.1f, 1.0f);
    m.Quad(front + a * (t * length) + out * 8.0f + up * 5.0f, u * (length / 6.0f - 1.0f), up * 10.0f, board);
  }
}

engine::MeshDataPtr Stands() {
  MeshBuilder m("stands");
  const float x = A::kApronHalfWidth - 40.0f, z = A::kApronHalfLength - 40.0f;
  Stand(m, {x, 0, 0}, {0, 0, 1}, {1, 0, 0}, 2.0f * z, 1);
  Stand(m, {-x, 0, 0}, {0, 0, 1}, {-1, 0, 0}, 2.0f * z, 2);
  Stand(m, {0, 0, z}, {1, 0, 0}, {0, 0, 1}, 2.0f * x, 3);
  Stand(m, {0, 0, -z}, {1, 0, 0}, {0, 0, -1}, 2.0f * x, 4);
  // The hall's walls, dark so the court stands out.
  const glm::vec4 wall(0.07f, 0.08f, 0.12f, 1.0f);
  const float far = 20.0f + 14.0f * 9.0f + 30.0f;
  const glm::vec3 up(0.0f, 120.0f, 0.0f);
  m.Quad({x + far, 60.0f, 0}, {0, 0, -2.0f * (z + far)}, up, wall);
  m.Quad({-x - far, 60.0f, 0}, {0, 0, 2.0f * (z + far)}, up, wall);
  m.Quad({0, 60.0f, z + far}, {2.0f * (x + far), 0, 0}, up, wall);
  m.Quad({0, 60.0f, -z - far}, {-2.0f * (x + far), 0, 0}, up, wall);
  return m.Build();
}

}  // namespace

GameObject* DressBall(GameObject* ball) {
  if (!ball) return nullptr;
  if (auto* own = ball->GetComponent<engine::MeshRenderer>()) own->SetEnabled(false);
  GameObject* look = ArenaChild(ball, "BallLook");
  look->SetLayer(ball->layer());
  look->transform().SetLocalScale(glm::vec3(kBallLookScale));
  auto* r = look->AddComponent<engine::MeshRenderer>();
  r->SetMesh(kBallModels[0]);
  r->SetBlobShadowRadius(kBallShadowRadius);
  auto* looks = look->AddComponent<Ball_texture_generator>();
  looks->BallMeshes.assign(std::begin(kBallModels), std::end(kBallModels));
  return look;
}

float BallLookScale(float distance) {
  const float t = std::clamp((distance - kBallLookNear) / (kBallLookFar - kBallLookNear), 0.0f, 1.0f);
  // Eased at both ends, so a gliding camera never sees the ball jump.
  const float eased = t * t * (3.0f - 2.0f * t);
  return 1.0f + (kBallLookScale - 1.0f) * eased;
}

void BallLookSizer::LateUpdate() {
  engine::Transform* t = transform();
  const glm::vec3 at = t->position();
  const int layer = gameObject()->layer();
  float nearest = -1.0f;
  for (const engine::Camera* camera : engine::Registry<engine::Camera>::Items()) {
    // A camera that draws into a picture is not the player's view.
    if (!camera->isActiveAndEnabled() || camera->targetTexture() || !camera->ShowsLayer(layer)) continue;
    const float d = glm::distance(camera->transform()->position(), at);
    if (nearest < 0.0f || d < nearest) nearest = d;
  }
  if (nearest < 0.0f) return;
  const float scale = BallLookScale(nearest);
  if (t->localScale().x != scale) t->SetLocalScale(glm::vec3(scale));
  if (auto* r = gameObject()->GetComponent<engine::MeshRenderer>())
    r->SetBlobShadowRadius(kBallShadowRadius * scale / kBallLookScale);
}

ArenaParts BuildArena(GameObject* floorObject, GameObject* netObject, GameObject* stadium) {
  ArenaParts parts;
  // The floor object is a deep box whose centre sits below the surface; its
  // looks hang from a child at the surface.
  // The colliders' own placeholder renderers give way to the looks.
  for (GameObject* o : {floorObject, netObject})
    if (auto* placeholder = o ? o->GetComponent<engine::MeshRenderer>() : nullptr)
      placeholder->SetEnabled(false);
  GameObject* surface = ArenaChild(nullptr, "FloorLook");
  if (floorObject) surface->transform().SetParent(&floorObject->transform(), false);
  surface->transform().SetPosition({0.0f, 0.0f, 0.0f});
  parts.floor = surface;

  auto* colors = surface->AddComponent<Floor_generator>();
  const engine::MeshDataPtr quad = UnitFloorQuad();
  struct Zone {
    const char* name;
    float y;
    glm::vec3 center, size;
    engine::MaterialPtr* material;
  };
  GameObject* wood = ArenaChild(surface, "Wood");
  auto* woodRenderer = Renderer(wood, quad, engine::ShaderKind::Lit);
  colors->FieldFloor.wood = woodRenderer->material();
  GameObject* base = ArenaChild(surface, "Base");
  base->transform().SetLocalPosition({0.0f, 0.05f, 0.0f});
  colors->baseZone = base;
  colors->baseFullSize = {600.0f, 700.0f};
  auto* baseRenderer = Renderer(base, quad, engine::ShaderKind::Lit);
  colors->FieldFloor.base = baseRenderer->material();
  // The wood is a frame around the free zone, the free zone one around the court.
  colors->onBaseSize = [woodRenderer, baseRenderer](glm::vec2 size) {
    const glm::vec2 half = 0.5f * size;
    const glm::vec2 court(A::kCourtHalfWidth, A::kCourtHalfLength);
    woodRenderer->SetMeshData(FloorFrame({A::kApronHalfWidth, A::kApronHalfLength}, half));
    // The free zone's object is scaled to its size: its frame is in units of it.
    baseRenderer->SetMeshData(FloorFrame({0.5f, 0.5f}, court / size));
  };
  // One material for both back zones, so they draw together.
  colors->FieldFloor.backRow = std::make_shared<engine::Material>(engine::ShaderKind::Lit);
  for (float side : {-1.0f, 1.0f}) {
    GameObject* back = ArenaChild(surface, side < 0 ? "BackRow_P1" : "BackRow_P2");
    const float depth = A::kCourtHalfLength - A::kAttackLine;
    back->transform().SetLocalPosition({0.0f, 0.1f, side * (A::kAttackLine + depth * 0.5f)});
    back->transform().SetLocalScale({2.0f * A::kCourtHalfWidth, 1.0f, depth});
    Renderer(back, quad, engine::ShaderKind::Lit)->SetMaterial(colors->FieldFloor.backRow);
  }
  GameObject* front = ArenaChild(surface, "FrontRow");
  front->transform().SetLocalPosition({0.0f, 0.1f, 0.0f});
  front->transform().SetLocalScale({2.0f * A::kCourtHalfWidth, 1.0f, 2.0f * A::kAttackLine});
  colors->FieldFloor.frontRow = Renderer(front, quad, engine::ShaderKind::Lit)->material();
  Renderer(ArenaChild(surface, "Lines"), Lines(0.15f), engine::ShaderKind::Lit);
  colors->LoadField(1);
  parts.floorColors = colors;

  if (netObject) {
    GameObject* look = ArenaChild(netObject, "NetLook");
    auto* r = Renderer(look, NetMesh(), engine::ShaderKind::UnlitTransparent);
    r->SetCastShadows(false);
    parts.netLook = look;
  }
  if (stadium) {
    if (auto* old = stadium->GetComponent<engine::MeshRenderer>()) old->SetEnabled(false);
    GameObject* stands = ArenaChild(stadium, "Stands");
    Renderer(stands, Stands(), engine::ShaderKind::Lit);
    parts.stands = stands;
  }
  return parts;
}

}  // namespace game
