/*
 * Collects debug lines in one buffer built on first use, with its full capacity reserved at once;
 * switching collection off refuses new lines but leaves those already held until the next clear.
 */
#include "engine/render/DebugDraw.h"

namespace engine {
namespace {
struct Buffer {
  std::vector<DebugLine> lines;
  bool enabled = false;
  Buffer() { lines.reserve(DebugDraw::kCapacity); }
};
Buffer& Buf() {
  static Buffer b;
  return b;
}
}  // namespace

void DebugDraw::Line(const glm::vec3& from, const glm::vec3& to, const glm::vec4& color) {
  Buffer& b = Buf();
  if (!b.enabled || b.lines.size() >= kCapacity) return;
  b.lines.push_back(DebugLine{from, to, color});
}

void DebugDraw::SetEnabled(bool on) { Buf().enabled = on; }
bool DebugDraw::enabled() { return Buf().enabled; }
const std::vector<DebugLine>& DebugDraw::Lines() { return Buf().lines; }
void DebugDraw::Clear() { Buf().lines.clear(); }

}  // namespace engine
