/*
 * Checks the cached world matrices, positions and version numbers of transforms against values
 * worked out afresh from the local ones. One test changes a small hierarchy at random and compares
 * each node after each step, one moves a child between parents with different histories, and one
 * reads positions before and after the matrix is asked for. The random generators have fixed
 * seeds, so a failing step number can be run again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <random>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using engine::Transform;

// The world matrix made from nothing but the local values, walking up.
glm::mat4 FreshWorld(const Transform& t) {
  // Scale applies first, then rotation, then translation. Rounding depends on the order and
  // grouping of the products, so an exact match needs the engine to compose its matrices the same
  // way.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition()) *
                          glm::toMat4(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
  return t.parent() ? FreshWorld(*t.parent()) * local : local;
}

bool Below(const Transform& t, const Transform& ancestor) { return t.IsChildOf(&ancestor); }

// Compares bytes because == treats 0.0 and -0.0 as equal, which would let a difference in sign
// through.
bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A small tree pushed about at random: after every change each matrix must
// equal, bit for bit, one made from scratch, and the versions must move for
// the changed transform and everything below it, and for nothing else.
TEST(TransformCacheTest, MatricesAndVersionsFollowEveryChange) {
  engine::World world;
  std::vector<Transform*> nodes;
  auto* root = engine::GameObject::Create("root");
  nodes.push_back(&root->transform());
  // Node i hangs under node (i - 1) / 2: 1 and 2 under the root, 3 and 4 under 1, 5 and 6 under 2,
  // 7 and 8 under 3. That gives chains up to four nodes long.
  for (int i = 1; i < 9; ++i)
    nodes.push_back(
        &engine::GameObject::Create("n", nodes[static_cast<std::size_t>((i - 1) / 2)])->transform());
  auto* loose = engine::GameObject::Create("loose");
  nodes.push_back(&loose->transform());

  std::mt19937 rng(7);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  // Gives tenths from -10.0 to 9.9.
  auto value = [&] { return static_cast<float>(pick(200) - 100) / 10.0f; };
  // Holds the versions each node has had so far, the starting one included, so that a repeated
  // number is caught even many steps later.
  std::vector<std::set<unsigned>> seen(nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) seen[i].insert(nodes[i]->version());

  for (int step = 0; step < 600; ++step) {
    Transform& t = *nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
    // Taken before the reads below, so the later comparison also shows that reading a position
    // leaves the version alone.
    std::vector<unsigned> before;
    for (Transform* n : nodes) before.push_back(n->version());
    // Read some matrices first, so stale ones would show.
    for (int k = 0; k < 3; ++k)
      (void)nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))]->position();
    const int op = pick(6);
    bool reparented = false;
    switch (op) {
      case 0:
        t.SetLocalPosition({value(), value(), value()});
        break;
      case 1:
        t.SetPosition({value(), value(), value()});
        break;
      case 2:
        t.SetLocalRotation(glm::quat(glm::vec3(value(), value(), value())));
        break;
      case 3:
        t.SetRotation(glm::quat(glm::vec3(value(), value(), value())));
        break;
      case 4:
        t.SetLocalScale({1.0f + 0.1f * static_cast<float>(pick(5)), 1.0f, 2.0f});
        break;
      default: {
        // One time in four the node is asked to become a root. Otherwise the target is any of the
        // ten nodes, which can be the node itself, one below it or the parent it already has.
        Transform* to =
            pick(4) == 0 ? nullptr : nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
        Transform* was = t.parent();
        t.SetParent(to, pick(2) == 0);
        // Judged by the parent found afterwards, so a request that changes nothing counts as no
        // change, whatever the reason.
        reparented = t.parent() != was;
        break;
      }
    }
    // The setters count as a change even when the value is the same: case 4 has just five scales
    // to pick from, so repeats are certain, and each must still move the version. Case 5 counts
    // only when the parent differs.
    const bool changed = op != 5 || reparented;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const Transform& n = *nodes[i];
      ASSERT_EQ(n.localToWorldMatrix(), FreshWorld(n)) << "step " << step << " node " << i;
      ASSERT_EQ(n.worldToLocalMatrix(), glm::inverse(FreshWorld(n))) << "step " << step << " node " << i;
      const bool moved = changed && (&n == &t || Below(n, t));
      if (moved) {
        // insert reports false for a number already in the set. A reader that compares versions to
        // notice a change would miss one that came back.
        ASSERT_TRUE(seen[i].insert(n.version()).second)
            << "a version came back, step " << step << " node " << i;
      } else {
        ASSERT_EQ(n.version(), before[i]) << "step " << step << " node " << i;
      }
    }
  }
}

TEST(TransformCacheTest, ANewParentWithFewerChangesStillMovesTheVersion) {
  engine::World world;
  auto* busy = engine::GameObject::Create("busy");
  auto* quiet = engine::GameObject::Create("quiet");
  auto* child = engine::GameObject::Create("child", &busy->transform());
  auto* grandchild = engine::GameObject::Create("grandchild", &child->transform());
  // Gives busy a longer history of changes than quiet, so a version taken over from the parent
  // alone could fall when the child moves across.
  for (int i = 0; i < 50; ++i) busy->transform().SetLocalPosition({float(i), 0, 0});
  const unsigned childBefore = child->transform().version();
  const unsigned grandBefore = grandchild->transform().version();
  child->transform().SetParent(&quiet->transform(), false);
  EXPECT_GT(child->transform().version(), childBefore);
  EXPECT_GT(grandchild->transform().version(), grandBefore);
  child->transform().SetParent(nullptr, false);
  // Two changes of parent happened above the grandchild, so its version must have gone up by at
  // least 2.
  EXPECT_GT(grandchild->transform().version(), grandBefore + 1);
}

// A child's position read before its matrix is the matrix's last column to
// the bit, and so is one read after it.
TEST(TransformCacheTest, ChildPositionIsTheWorldMatrixColumnToTheBit) {
  engine::World world;
  auto* root = engine::GameObject::Create("root");
  auto* child = engine::GameObject::Create("child", &root->transform());
  auto* grandchild = engine::GameObject::Create("grandchild", &child->transform());
  child->transform().SetLocalPosition({0.3f, -1.7f, 2.9f});
  child->transform().SetLocalRotation(glm::quat(glm::vec3(0.4f, -1.1f, 0.25f)));
  child->transform().SetLocalScale({1.5f, 0.7f, 1.1f});
  grandchild->transform().SetLocalPosition({-0.45f, 3.2f, 0.05f});
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> any(-20.0f, 20.0f);
  for (int step = 0; step < 200; ++step) {
    root->transform().SetPositionAndRotation({any(rng), any(rng), any(rng)},
                                             glm::quat(glm::vec3(any(rng), any(rng), any(rng))));
    // On the other steps only the root moves, so the child and grandchild must notice a change
    // made above them.
    if (step % 3 == 0) child->transform().SetLocalPosition({any(rng), any(rng), any(rng)});
    for (const Transform* t : {&child->transform(), &grandchild->transform()}) {
      // The position has to be read first: once the matrix is built, the position could come from
      // it, and the separate way of working it out would go untested.
      const glm::vec3 first = t->position();  // before any matrix of this version
      const glm::vec3 expect(FreshWorld(*t)[3]);
      ASSERT_TRUE(SameBits(first, expect)) << "step " << step;
      ASSERT_TRUE(SameBits(glm::vec3(t->localToWorldMatrix()[3]), expect)) << "step " << step;
      ASSERT_TRUE(SameBits(t->position(), expect)) << "step " << step;
    }
  }
}

}  // namespace
