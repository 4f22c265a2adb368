#pragma once
// A small physics scene: an engine World with the physics system, and a
// component that writes down every contact callback it gets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

// The fixed step a callback ran in, counted from 1.
inline int CurrentStep() {
  return static_cast<int>(std::lround(engine::Time::fixedTime / engine::Time::fixedDeltaTime));
}

class ContactLog : public engine::Component {
 public:
  struct Entry {
    char kind = '?';  // E S X contact; T U trigger enter / exit
    int step = 0;
    engine::Collider* other = nullptr;
    std::string otherTag;
    std::string otherName;
    engine::Rigidbody* otherBody = nullptr;
    std::vector<engine::ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.0f};
  };

  void OnCollisionEnter(const engine::Collision& c) override { Add('E', c); }
  void OnCollisionStay(const engine::Collision& c) override { Add('S', c); }
  void OnCollisionExit(const engine::Collision& c) override { Add('X', c); }
  void OnTriggerEnter(engine::Collider& other) override { AddTrigger('T', other); }
  void OnTriggerExit(engine::Collider& other) override { AddTrigger('U', other); }

  int Count(char kind) const {
    int n = 0;
    for (const auto& e : entries)
      if (e.kind == kind) ++n;
    return n;
  }
  std::string Kinds() const {
    std::string s;
    for (const auto& e : entries) s += e.kind;
    return s;
  }
  const Entry* First(char kind) const {
    for (const auto& e : entries)
      if (e.kind == kind) return &e;
    return nullptr;
  }

  std::vector<Entry> entries;
  // Also written here, when set, so the record outlives the object.
  std::string* journal = nullptr;

 private:
  void Add(char kind, const engine::Collision& c) {
    Entry e;
    e.kind = kind;
    e.step = CurrentStep();
    e.other = c.collider;
    e.otherTag = c.tag();
    e.otherName = c.gameObject ? c.gameObject->name() : "";
    e.otherBody = c.rigidbody;
    e.contacts = c.contacts;
    e.relativeVelocity = c.relativeVelocity;
    entries.push_back(std::move(e));
    if (journal) *journal += kind;
  }
  void AddTrigger(char kind, engine::Collider& other) {
    Entry e;
    e.kind = kind;
    e.step = CurrentStep();
    e.other = &other;
    e.otherTag = other.tag();
    e.otherName = other.name();
    entries.push_back(std::move(e));
    if (journal) *journal += kind;
  }
};

class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene() { world.AddSystem(&physics); }

  // Frames of 1/60 s until `steps` more fixed steps have run.
  void Steps(int steps) {
    int done = 0;
    while (done < steps) {
      world.Frame(1.0f / 60.0f);
      done += world.fixedStepsLastFrame();
    }
  }

  engine::GameObject* Make(const std::string& name, const glm::vec3& position,
                           engine::Transform* parent = nullptr) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->transform().SetPosition(position);
    return o;
  }

  engine::BoxCollider* Box(engine::GameObject* o, const glm::vec3& size) {
    auto* c = o->AddComponent<engine::BoxCollider>();
    c->SetSize(size);
    return c;
  }

  engine::SphereCollider* Sphere(engine::GameObject* o, float radius) {
    auto* c = o->AddComponent<engine::SphereCollider>();
    c->SetRadius(radius);
    return c;
  }

  // A wide static floor whose top is at y = 0.
  engine::GameObject* Floor(float thickness = 1.0f) {
    engine::GameObject* floor = Make("Floor", glm::vec3(0.0f, -0.5f * thickness, 0.0f));
    floor->SetTag("floor");
    Box(floor, glm::vec3(200.0f, thickness, 200.0f));
    return floor;
  }

  // A ball: a sphere with a body.
  engine::GameObject* Ball(const glm::vec3& position, float radius = 1.0f, bool kinematic = false) {
    engine::GameObject* ball = Make("Ball", position);
    ball->SetTag("BallTag");
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->SetKinematic(kinematic);
    Sphere(ball, radius);
    return ball;
  }

  engine::World world;
  engine::PhysicsWorld physics;
};

}  // namespace physics_test
