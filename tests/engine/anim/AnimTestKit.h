#pragma once
// Small builders the skeleton, pose and reach tests share.
#include "engine/anim/SkeletonData.h"

namespace animtest {

inline engine::Bone MakeBone(const char* name, int parent, glm::vec3 at) {
  engine::Bone b;
  b.name = name;
  b.parent = parent;
  b.restTranslation = at;
  return b;
}

}  // namespace animtest
