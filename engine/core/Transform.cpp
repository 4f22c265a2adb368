#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
  const std::uint64_t versionBefore = Version();
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(worldPos);
      localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRot);
      const glm::vec3 ps = parent_->lossyScale();
      localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                              ps.z != 0 ? worldScale.z / ps.z : 0);
    } else {
      localPosition_ = worldPos;
      localRotation_ = worldRot;
      localScale_ = worldScale;
    }
  }
  Changed();
  // Under a parent with fewer changes the sum would fall back to a value
  // seen before; start this one's count high enough that it does not.
  const std::uint64_t above = parent_ ? parent_->Version() : 0;
  if (changes_ + above <= versionBefore) changes_ = versionBefore + 1 - above;
  owner_.OnParentChanged();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : current->children_) {
      if (c->owner_.name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(current);
}

void Transform::Changed() {
  PositionChanged();
  basisDirty_ = true;
}

void Transform::PositionChanged() {
  ++changes_;
  localDirty_ = true;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  PositionChanged();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  localRotation_ = glm::normalize(q);
  Changed();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  Changed();
}

const glm::mat4& Transform::LocalMatrix() const {
  if (localDirty_) {
    // translate x rotate x scale, written out: the rotation's columns scaled,
    // then the position. Every entry that is not zero is the very float the
    // three full products give; a moving object makes this every step, and
    // one that only moves keeps the rotation's columns.
    if (basisDirty_) {
      const glm::mat3 r = glm::mat3_cast(localRotation_);
      local_[0] = glm::vec4(r[0] * localScale_.x, 0.0f);
      local_[1] = glm::vec4(r[1] * localScale_.y, 0.0f);
      local_[2] = glm::vec4(r[2] * localScale_.z, 0.0f);
      basisDirty_ = false;
    }
    local_[3] = glm::vec4(localPosition_, 1.0f);
    localDirty_ = false;
  }
  return local_;
}

const glm::mat4& Transform::World(std::uint64_t& version) const {
  // A parent that has not changed keeps its matrix, and so does this one.
  if (!parent_) {
    // A root's world matrix is its local one: no copy to keep.
    version = changes_;
    return LocalMatrix();
  }
  std::uint64_t above = 0;
  const glm::mat4& parentWorld = parent_->World(above);
  version = above + changes_;
  if (worldFor_ != version) {
    world_ = parentWorld * LocalMatrix();
    worldFor_ = version;
  }
  return world_;
}

const glm::mat4& Transform::localToWorldMatrix() const {
  std::uint64_t version = 0;
  return World(version);
}

const glm::mat4& Transform::worldToLocalMatrix() const {
  std::uint64_t version = 0;
  const glm::mat4& world = World(version);
  if (inverseFor_ != version) {
    inverse_ = glm::inverse(world);
    inverseFor_ = version;
  }
  return inverse_;
}

glm::vec3 Transform::ChildPosition() const {
  // The count of changes up the chain tells whether the kept answer still
  // holds, without a look at any matrix.
  const std::uint64_t version = Version();
  if (positionFor_ == version) return position_;
  if (worldFor_ == version) return glm::vec3(world_[3]);
  std::uint64_t above = 0;
  const glm::mat4& parentWorld = parent_->World(above);
  // Only the last column of parent x local, summed in the order the whole
  // product sums it, so it is the same to the bit; most readers of a moving
  // child want no more than its position.
  const glm::vec4& t = LocalMatrix()[3];
  position_ = glm::vec3(parentWorld[0] * t[0] + parentWorld[1] * t[1] + parentWorld[2] * t[2] +
                        parentWorld[3] * t[3]);
  positionFor_ = version;
  return position_;
}

glm::quat Transform::ChildRotation() const { return glm::normalize(parent_->rotation() * localRotation_); }

glm::vec3 Transform::ChildScale() const { return parent_->lossyScale() * localScale_; }

void Transform::SetPosition(const glm::vec3& p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  PositionChanged();
}

void Transform::SetRotation(const glm::quat& q) {
  localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : glm::normalize(q);
  Changed();
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  SetPosition(p);
  SetRotation(q);
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

glm::quat Transform::FromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(const glm::quat& qIn) {
  // Inverse of FromEuler: R = Ry * Rx * Rz.
  const glm::mat3 m = glm::toMat3(glm::normalize(qIn));
  // m[col][row]
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    if (deg[i] < 0.0f) deg[i] += 360.0f;
    if (deg[i] >= 360.0f) deg[i] -= 360.0f;
  }
  return deg;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(FromEuler(d)); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(FromEuler(d)); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  glm::vec3 upAxis = worldUp;
  const glm::vec3 n = glm::normalize(dir);
  if (std::abs(glm::dot(n, glm::normalize(upAxis))) > 0.9999f) upAxis = glm::vec3(0, 0, 1);
  SetRotation(glm::quatLookAtLH(n, upAxis));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
  SetLocalRotation(localRotation_ * FromEuler(eulerDegrees));
}

}  // namespace engine
