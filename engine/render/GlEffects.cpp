// Blob shadows, sprites, particles, trails, debug lines and the UI.
#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/GlRendererImpl.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::gl {
namespace {
// A system stops spawning once its own particles plus those of the systems visited before it reach
// this number.
constexpr std::size_t kMaxParticles = 4096;
}  // namespace

// Turns counters into particles: each system's play and emission counts are compared with the ones
// seen last step, and the difference is spawned at its present position. After that every live
// particle moves by dt and the expired ones go.
void GlRenderer::StepParticles(float dt) {
  // The map is keyed by raw pointer and DrawParticles dereferences the keys, so entries whose
  // owner is gone must be dropped first. It also stops a new system at a reused address from
  // inheriting old particles.
  std::erase_if(particles_, [](const auto& e) { return e.second.owner.Get() != e.first; });
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::size_t total = 0;
  for (ParticleSystem* system : Registry<ParticleSystem>::Items()) {
    ParticleState& state = particles_[system];
    if (!state.owner) {
      state.owner = system;
      state.playsSeen = system->playCount();  // plays before it was first drawn are over
      state.emittedSeen = system->emitted();
    }
    int spawn = 0;
    // Two new plays with a burstCount of 20 give 40 sparks, but only 2 particles for the star
    // look.
    if (system->playCount() > state.playsSeen)
      spawn += (system->playCount() - state.playsSeen) *
               (system->look == ParticleLook::Star ? 1 : system->burstCount);
    // A count that went down spawns nothing here and simply becomes the new baseline below.
    spawn += std::max(0, system->emitted() - state.emittedSeen);
    state.playsSeen = system->playCount();
    state.emittedSeen = system->emitted();
    const glm::vec3 origin = system->transform()->position();
    for (int i = 0; i < spawn && total + state.live.size() < kMaxParticles; ++i) {
      Particle p;
      p.position = origin;
      p.star = system->look == ParticleLook::Star;
      if (!p.star) {
        glm::vec3 dir(unit(effectsRandom_), unit(effectsRandom_), unit(effectsRandom_));
        // A vector this short cannot be normalised reliably, so the spark goes straight up.
        if (glm::dot(dir, dir) < 1e-4f) dir = {0, 1, 0};
        p.velocity =
            glm::normalize(dir) * system->startSpeed * (0.6f + 0.4f * std::abs(unit(effectsRandom_)));
      }
      // Sparks live 70 to 100 percent of the set lifetime, so a burst does not vanish all at once.
      // The lower limit also keeps DrawParticles from dividing by zero.
      p.life =
          std::max(0.05f, system->lifetime * (p.star ? 1.0f : 0.7f + 0.3f * std::abs(unit(effectsRandom_))));
      // Size, gravity and colour are copied, so later changes to the system affect new particles
      // only.
      p.size = system->startSize;
      p.gravity = system->gravity;
      p.color = system->startColor;
      state.live.push_back(p);
    }
    total += state.live.size();
  }
  // Particles outlive a switched-off system: a burst finishes where it began.
  for (auto& [key, state] : particles_) {
    for (Particle& p : state.live) {
      p.age += dt;
      p.velocity.y -= p.gravity * dt;
      // Drag as a division stays between 0 and 1 for any positive step, so a long frame slows a
      // particle but cannot reverse it. A dt of 0.1 leaves about 87 percent of the speed.
      p.velocity *= 1.0f / (1.0f + 1.5f * dt);
      p.position += p.velocity * dt;
    }
    std::erase_if(state.live, [](const Particle& p) { return p.age >= p.life; });
  }
}

// Records where each emitting trail has been and forgets points older than its time. Points are
// appended in time order, so the oldest is at the front.
void GlRenderer::StepTrails() {
  std::erase_if(trails_, [](const auto& e) { return e.second.owner.Get() != e.first; });
  const double now = Time::time;
  for (TrailRenderer* trail : Registry<TrailRenderer>::Items()) {
    TrailState& state = trails_[trail];
    if (!state.owner) state.owner = trail;
    if (!trail->emitting()) continue;
    const glm::vec3 p = trail->transform()->position();
    // A new point needs more than 0.05 units of movement. Below that the last point only has its
    // time renewed, so a resting trail keeps its head while the tail runs out.
    if (state.points.empty() || glm::distance(state.points.back().position, p) > 0.05f)
      state.points.push_back({p, now});
    else
      state.points.back().time = now;
  }
  // Goes over all stored trails, not just the registered ones, so a trail that stopped emitting
  // still fades away.
  for (auto& [key, state] : trails_) {
    const double life = std::max(0.01f, key->time());
    while (!state.points.empty() && now - state.points.front().time > life) state.points.pop_front();
  }
}

// Draws all quads in one instanced call, four fan vertices each, with one texture. Blending, depth
// and polygon offset are left as the caller set them. The right and up vectors of a quad run from
// its centre to its edges, so they are half its size.
void GlRenderer::DrawQuads(const std::vector<QuadInstance>& quads, GLuint texture,
                           const glm::mat4& viewProj) {
  if (quads.empty()) return;
  glUseProgram(quadProgram_.id);
  glUniformMatrix4fv(quadViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadInstances_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(QuadInstance)), quads.data(),
               GL_STREAM_DRAW);
  const auto count = static_cast<GLsizei>(quads.size());
  glDrawArraysInstanced(GL_TRIANGLE_FAN, 0, 4, count);
  CountDraw(2 * count, count);
  glBindVertexArray(0);
}

void GlRenderer::DrawBlobShadows(const Camera& camera, const glm::mat4& viewProj) {
  quads_.clear();
  auto add = [&](const Component& c, float radius) {
    if (radius <= 0.0f || !Shows(camera, c)) return;
    const glm::vec3 p = c.transform()->position();
    // Objects below the floor count as standing on it, which keeps spread at 1 or more.
    const float height = std::max(0.0f, p.y - shadowFloor_);
    // Higher objects cast a wider, fainter shadow.
    const float spread = 1.0f + height / (radius * 12.0f);
    // With radius 1 at height 6 the spread is 1.5 and the alpha 0.55 * 0.8 = 0.44. From height
    // 25.5 up the alpha stays at its minimum, about 0.08.
    const float alpha = 0.55f * std::clamp(1.0f - height / (radius * 30.0f), 0.15f, 1.0f);
    const float r = radius * spread;
    quads_.push_back({{p.x, shadowFloor_ + 0.02f, p.z}, {r, 0, 0}, {0, 0, r}, {0, 0, 0, alpha}});
  };
  for (MeshRenderer* m : Registry<MeshRenderer>::Items()) add(*m, m->blobShadowRadius());
  for (SkinnedMeshRenderer* m : Registry<SkinnedMeshRenderer>::Items()) add(*m, m->blobShadowRadius());
  if (quads_.empty()) return;
  // On the floor, never fighting it for depth.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  DrawQuads(quads_, softDot_, viewProj);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Gathers the sprites this camera shows, sorts them far to near for blending, then draws runs that
// share a texture.
void GlRenderer::DrawSprites(const Camera& camera, const glm::mat4& view, const glm::mat4& viewProj) {
  // Camera axes in world space, for billboards.
  const glm::mat4 toWorld = glm::inverse(view);
  const glm::vec3 camRight = glm::normalize(glm::vec3(toWorld[0]));
  const glm::vec3 camUp = glm::normalize(glm::vec3(toWorld[1]));
  struct Sprite {
    GLuint texture;
    float depth;
    QuadInstance quad;
  };
  std::vector<Sprite> sprites;
  for (SpriteRenderer* s : Registry<SpriteRenderer>::Items()) {
    if (!Shows(camera, *s)) continue;
    TexturePtr texture = s->texture();
    // A texture set directly wins over a picture name. A failed load is not cached and is tried
    // again on the next draw, so reported_ limits the log to one message per name.
    if (!texture && !s->sprite().empty()) {
      std::string error;
      texture = Assets::Texture(s->sprite(), &error);  // loaded once, then cached
      if (!texture && !reported_[s->sprite()]) {
        reported_[s->sprite()] = true;
        Log::Error("cannot draw picture {}", error);
      }
    }
    const Transform& t = *s->transform();
    const glm::mat4& m = t.localToWorldMatrix();
    // The lengths of the matrix columns are the world scale. Billboards need it separately because
    // they take their direction from the camera; other sprites use the columns themselves, which
    // hold rotation and scale together.
    const glm::vec3 scale(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                          glm::length(glm::vec3(m[2])));
    const glm::vec2 half = s->size() * 0.5f;
    QuadInstance q;
    q.center = glm::vec3(m[3]);
    if (s->billboard()) {
      q.right = camRight * half.x * scale.x;
      q.up = camUp * half.y * scale.y;
    } else {
      q.right = glm::vec3(m[0]) * half.x;
      q.up = glm::vec3(m[1]) * half.y;
    }
    q.color = s->color();
    // The view looks down -z, so the negated z grows with distance.
    sprites.push_back({GetTexture(texture), -(view * glm::vec4(q.center, 1.0f)).z, q});
  }
  // A stable sort keeps sprites of equal depth in registry order, so they do not swap from frame
  // to frame.
  std::stable_sort(sprites.begin(), sprites.end(),
                   [](const Sprite& a, const Sprite& b) { return a.depth > b.depth; });
  // Consecutive sprites with one picture go in one call.
  for (std::size_t i = 0; i < sprites.size();) {
    // Textures A, A, B, A make three calls: joining the last A to the first two would break the
    // depth order.
    quads_.clear();
    std::size_t end = i;
    while (end < sprites.size() && sprites[end].texture == sprites[i].texture)
      quads_.push_back(sprites[end++].quad);
    DrawQuads(quads_, sprites[i].texture, viewProj);
    i = end;
  }
}

void GlRenderer::DrawParticles(const Camera& camera, const glm::mat4& view, const glm::mat4& viewProj) {
  const glm::mat4 toWorld = glm::inverse(view);
  const glm::vec3 camRight = glm::normalize(glm::vec3(toWorld[0]));
  const glm::vec3 camUp = glm::normalize(glm::vec3(toWorld[1]));
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);  // glow: light adds up, order does not matter
  // One pass for each texture, since DrawQuads binds a single one.
  for (bool star : {false, true}) {
    quads_.clear();
    for (auto& [system, state] : particles_) {
      if (!Shows(camera, *system)) continue;
      for (const Particle& p : state.live) {
        if (p.star != star) continue;
        // Goes from 0 towards 1; StepParticles removes a particle once its age reaches its life.
        const float t = p.age / p.life;
        // Sparks shrink and fade; a star grows quickly and fades.
        const float size = star ? p.size * (0.6f + 2.4f * std::sqrt(t)) : p.size * (1.0f - 0.6f * t);
        // At half its life a spark has 0.7 of its size and half its alpha. A star at a quarter of
        // its life has 1.8 times its size and about 0.94 of its alpha.
        const float alpha = p.color.a * (star ? (1.0f - t * t) : (1.0f - t));
        quads_.push_back(
            {p.position, camRight * size * 0.5f, camUp * size * 0.5f, {glm::vec3(p.color), alpha}});
      }
    }
    DrawQuads(quads_, star ? star_ : softDot_, viewProj);
  }
  // Back to ordinary alpha blending, or whatever is drawn next would add light too.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws each trail as a ribbon turned to the camera, with two vertices per point, one on either
// side of the path.
void GlRenderer::DrawTrails(const Camera& camera, const glm::mat4& viewProj) {
  const glm::vec3 eye = camera.transform()->position();
  const double now = Time::time;
  for (auto& [trail, state] : trails_) {
    if (state.points.size() < 2 || !Shows(camera, *trail)) continue;
    colored_.clear();
    const double life = std::max(0.01f, trail->time());
    const std::size_t n = state.points.size();
    for (std::size_t i = 0; i < n; ++i) {
      const glm::vec3 p = state.points[i].position;
      // Direction from the previous point to the next; the two ends use their only neighbour. With
      // three points the middle one uses point 2 minus point 0.
      const glm::vec3 along =
          state.points[std::min(i + 1, n - 1)].position - state.points[i == 0 ? 0 : i - 1].position;
      glm::vec3 side = glm::cross(along, eye - p);
      // The cross product vanishes where the path runs straight at the eye or does not move, and
      // normalising it would give NaN.
      if (glm::dot(side, side) < 1e-8f) continue;
      // Full width and colour at the head, nothing at the tail.
      const float fresh = static_cast<float>(std::clamp(1.0 - (now - state.points[i].time) / life, 0.0, 1.0));
      // With a time of 2 seconds, a point 0.5 seconds old has fresh = 0.75, so a trail of width 1
      // reaches 0.375 to each side.
      side = glm::normalize(side) * (trail->width() * 0.5f * fresh);
      glm::vec4 color = trail->color();
      color.a *= fresh;
      colored_.push_back({p - side, color});
      colored_.push_back({p + side, color});
    }
    // One strip per trail; sharing a strip would join separate trails with stray triangles.
    DrawColored(colored_, GL_TRIANGLE_STRIP, viewProj);
  }
}

// Reads the lines without clearing them, so several views can draw the same set.
void GlRenderer::DrawDebugLines(const glm::mat4& viewProj) {
  if (!DebugDraw::enabled() || DebugDraw::Lines().empty()) return;
  colored_.clear();
  for (const DebugLine& line : DebugDraw::Lines()) {
    colored_.push_back({line.from, line.color});
    colored_.push_back({line.to, line.color});
  }
  DrawColored(colored_, GL_LINES, viewProj);
}

void GlRenderer::DrawColored(const std::vector<ColorVertex>& vertices, GLenum mode,
                             const glm::mat4& viewProj) {
  if (vertices.size() < 2) return;
  glUseProgram(colorProgram_.id);
  glUniformMatrix4fv(colorViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glBindVertexArray(colorVao_);
  glBindBuffer(GL_ARRAY_BUFFER, colorBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColorVertex)),
               vertices.data(), GL_STREAM_DRAW);
  const auto count = static_cast<GLsizei>(vertices.size());
  glDrawArrays(mode, 0, count);
  // A strip of n vertices makes n - 2 triangles: 10 trail points give 20 vertices and 18
  // triangles. Lines count as none.
  CountDraw(mode == GL_TRIANGLE_STRIP ? count - 2 : 0, 1);
  glBindVertexArray(0);
}

// Asks the UI source to fill the cleared draw list, uploads it whole, then draws its batches in
// list order, so later ones cover earlier ones. Depth test and depth writes are off, because that
// order alone decides what is on top.
void GlRenderer::DrawUi(glm::ivec2 screen) {
  if (!uiSource_ || screen.x <= 0 || screen.y <= 0) return;
  ui_.Clear();
  uiSource_(ui_, screen);
  if (ui_.vertices.empty() || ui_.indices.empty() || ui_.batches.empty()) return;
  glViewport(0, 0, screen.x, screen.y);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(uiProgram_.id);
  glUniform2f(uiScreen_, static_cast<float>(screen.x), static_cast<float>(screen.y));
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui_.vertices.size() * sizeof(UiVertex)),
               ui_.vertices.data(), GL_STREAM_DRAW);
  // The index buffer binding is stored in the vertex array, so the array has to be bound before
  // this.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ui_.indices.size() * sizeof(std::uint32_t)),
               ui_.indices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  // The range check subtracts instead of adding, so huge values cannot wrap around. With 30
  // indices, a batch of 9 starting at 24 is skipped because only 6 remain.
  const auto highest = static_cast<std::uint32_t>(ui_.indices.size());
  for (const UiBatch& batch : ui_.batches) {
    // A batch reaching past the list is a mistake of its builder: skip it.
    if (batch.indexCount == 0 || batch.firstIndex > highest || batch.indexCount > highest - batch.firstIndex)
      continue;
    // A clip width of zero or less means no clipping. On a screen 1280 high, a clip with y 100 and
    // height 200 gets a GL y of 980. The height is kept from going negative, which GL rejects as
    // an error.
    if (batch.clip.z > 0.0f) {
      glEnable(GL_SCISSOR_TEST);
      // The list's y runs down from the top; GL's runs up from the bottom.
      glScissor(static_cast<GLint>(batch.clip.x),
                static_cast<GLint>(static_cast<float>(screen.y) - batch.clip.y - batch.clip.w),
                static_cast<GLsizei>(batch.clip.z), static_cast<GLsizei>(std::max(0.0f, batch.clip.w)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, GetTexture(batch.texture));
    // The last argument is a byte offset into the bound index buffer, not an address: a firstIndex
    // of 6 becomes 24.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
    CountDraw(static_cast<int>(batch.indexCount / 3), 1);
  }
  // Scissor and depth mask also limit glClear, so leaving them changed would spoil a later clear.
  // The depth test stays off on return.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace engine::gl
