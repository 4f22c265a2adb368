#pragma once
// Position, rotation and scale of a scene object, relative to its parent.
// Forward is +z, up is +y, right is +x. Euler angles are in degrees and apply
// roll (z), then pitch (x), then yaw (y).
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return &owner_; }
  Transform* parent() const { return parent_; }
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Keeps the world pose when worldPositionStays, else the local one.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsChildOf(const Transform* ancestor) const;
  // "Canvas/NameText": a path of child names below this transform.
  Transform* Find(std::string_view path) const;

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalScale(const glm::vec3& s);

  // A root's world pose is its local one; only a child needs the walk up.
  glm::vec3 position() const { return parent_ ? ChildPosition() : localPosition_; }
  glm::quat rotation() const { return parent_ ? ChildRotation() : localRotation_; }
  glm::vec3 lossyScale() const { return parent_ ? ChildScale() : localScale_; }
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& q);
  void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 eulerAngles() const;
  glm::vec3 localEulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
  void Translate(const glm::vec3& delta) { SetPosition(position() + delta); }
  void Rotate(const glm::vec3& eulerDegrees);  // about the local axes

  const glm::mat4& localToWorldMatrix() const;
  const glm::mat4& worldToLocalMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
  glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }

  // Bumped on every change of this transform or an ancestor; lets systems
  // such as physics see that a pose was set from outside.
  unsigned version() const { return static_cast<unsigned>(parent_ ? Version() : changes_); }

  static glm::quat FromEuler(const glm::vec3& degrees);
  static glm::vec3 ToEuler(const glm::quat& q);

 private:
  friend class GameObject;
  friend class World;
  // A change of this transform's own values: its matrices are made again
  // when next asked for, and so are those below it, whose versions include
  // this one's changes.
  void Changed();
  // A change of the local position alone: the matrix keeps its rotation and
  // scale columns and makes only the last one again.
  void PositionChanged();
  void DetachFromParent();
  // The changes of this transform and its ancestors: grows with every
  // change of any of them, and never shrinks, even on a new parent.
  std::uint64_t Version() const {
    std::uint64_t v = 0;
    for (const Transform* t = this; t; t = t->parent_) v += t->changes_;
    return v;
  }
  glm::vec3 ChildPosition() const;
  glm::quat ChildRotation() const;
  glm::vec3 ChildScale() const;
  const glm::mat4& LocalMatrix() const;
  const glm::mat4& World(std::uint64_t& version) const;

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  std::uint64_t changes_ = 0;
  mutable glm::mat4 local_{1.0f};
  mutable glm::mat4 world_{1.0f};
  mutable glm::mat4 inverse_{1.0f};
  mutable std::uint64_t worldFor_ = ~std::uint64_t{0};  // the version world_ was made for
  mutable std::uint64_t inverseFor_ = ~std::uint64_t{0};
  // A child's world position, kept for the version it was found for, as a
  // still child is asked for it step after step.
  mutable glm::vec3 position_{0.0f};
  mutable std::uint64_t positionFor_ = ~std::uint64_t{0};
  mutable bool localDirty_ = true;  // the position column is stale
  mutable bool basisDirty_ = true;  // the rotation and scale columns are stale
};

}  // namespace engine
