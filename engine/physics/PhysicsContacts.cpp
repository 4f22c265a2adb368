// Contacts, pair by pair. After each step the narrowphase manifolds are read
// into samples, one per touching point, keyed by the two colliders; the
// sorted pairs are compared with the last step's to give enter, stay and
// exit. Only then are the callbacks run, so a callback may switch off or
// destroy anything: every delivery re-checks its colliders through Refs, and
// a collider that leaves marks its pairs so nothing more is said about them
// this step. The surviving side hears the exit at the next step, provided the
// one that left still exists then.
//
// Triggers take the same path: Bullet computes exact contact points for them
// too (they just never respond), so a trigger reports only true overlaps,
// never mere bounding-box ones.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using physics_detail::BodyRec;
using physics_detail::ColliderRec;
using physics_detail::ContactSample;
using physics_detail::PairRecord;
using physics_detail::ToGlm;

namespace {

enum Kind { kEnter, kStay, kExit };

bool KeyLess(std::uint64_t a0, std::uint64_t b0, std::uint64_t a1, std::uint64_t b1) {
  return a0 != a1 ? a0 < a1 : b0 < b1;
}

glm::vec3 ContactVelocity(const BodyRec* body) {
  if (!body) return glm::vec3(0.0f);
  // A kinematic body's velocity is that of its move in this step.
  return body->kinematic ? ToGlm(body->body->getLinearVelocity()) : body->preStepVelocity;
}

}  // namespace

void PhysicsWorld::Impl::GatherContacts() {
  samples.clear();
  nextPairs.clear();
  std::uint32_t sequence = 0;
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0 || world->IsPredictive(m)) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > physics_detail::kTouchSlop) continue;
      ColliderRec* r0 = physics_detail::ResolveCollider(o0, pt.m_index0);
      ColliderRec* r1 = physics_detail::ResolveCollider(o1, pt.m_index1);
      if (!r0 || !r1 || r0 == r1) continue;
      if (!r0->body && !r1->body) continue;
      if (r0->body && r0->body == r1->body) continue;
      ContactSample s;
      s.sequence = sequence++;
      s.point = 0.5f * (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB()));
      s.separation = pt.getDistance();
      // Bullet's normal points from the second object towards the first.
      const glm::vec3 towards0 = ToGlm(pt.m_normalWorldOnB);
      const bool firstIsLow = r0->id < r1->id;
      s.low = firstIsLow ? r0 : r1;
      s.high = firstIsLow ? r1 : r0;
      s.lowId = s.low->id;
      s.highId = s.high->id;
      s.normalOnLow = firstIsLow ? towards0 : -towards0;
      samples.push_back(s);
    }
  }
  std::sort(samples.begin(), samples.end(), [](const ContactSample& a, const ContactSample& b) {
    if (a.lowId != b.lowId) return a.lowId < b.lowId;
    if (a.highId != b.highId) return a.highId < b.highId;
    return a.sequence < b.sequence;
  });
  for (std::size_t i = 0; i < samples.size();) {
    std::size_t end = i + 1;
    while (end < samples.size() && samples[end].lowId == samples[i].lowId &&
           samples[end].highId == samples[i].highId)
      ++end;
    const ContactSample& s = samples[i];
    PairRecord p;
    p.idA = s.lowId;
    p.idB = s.highId;
    p.a = s.low->ref;
    p.b = s.high->ref;
    p.bodyA = s.low->body ? s.low->body->ref : Ref<Rigidbody>();
    p.bodyB = s.high->body ? s.high->body->ref : Ref<Rigidbody>();
    p.velocityA = ContactVelocity(s.low->body);
    p.velocityB = ContactVelocity(s.high->body);
    p.trigger = s.low->trigger || s.high->trigger;
    p.firstSample = static_cast<std::uint32_t>(i);
    p.sampleCount = static_cast<std::uint32_t>(end - i);
    nextPairs.push_back(std::move(p));
    i = end;
  }
}

void PhysicsWorld::Impl::DiffContacts() {
  exits.clear();
  for (auto& d : departures) exits.push_back(std::move(d));
  departures.clear();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < pairs.size() || j < nextPairs.size()) {
    const bool takeOld =
        j == nextPairs.size() ||
        (i < pairs.size() && KeyLess(pairs[i].idA, pairs[i].idB, nextPairs[j].idA, nextPairs[j].idB));
    if (takeOld) {
      PairRecord& gone = pairs[i++];
      if (gone.entered) {
        gone.sampleCount = 0;
        exits.push_back(std::move(gone));
      }
      continue;
    }
    PairRecord& now = nextPairs[j++];
    if (i < pairs.size() && pairs[i].idA == now.idA && pairs[i].idB == now.idB) {
      PairRecord& before = pairs[i++];
      if (before.trigger == now.trigger) {
        now.fresh = !before.entered;
        now.entered = before.entered;
      } else {
        // A collider turned trigger or solid: the old kind of touch ends.
        if (before.entered) {
          before.sampleCount = 0;
          exits.push_back(std::move(before));
        }
        now.fresh = true;
      }
    } else {
      now.fresh = true;
    }
  }
  std::swap(pairs, nextPairs);
}

void PhysicsWorld::Impl::DispatchContacts() {
  dispatching = true;
  for (std::size_t i = 0; i < exits.size(); ++i) {
    Deliver(exits[i], true, kExit);
    Deliver(exits[i], false, kExit);
  }
  // No pair is added while dispatching, so indexes stay put; a pair whose
  // collider leaves is only marked.
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].dead) continue;
    const int kind = pairs[i].fresh ? kEnter : kStay;
    if (kind == kStay && pairs[i].trigger) continue;
    if (kind == kEnter) pairs[i].entered = true;
    Deliver(pairs[i], true, kind);
    if (!pairs[i].dead) Deliver(pairs[i], false, kind);
    pairs[i].fresh = false;
  }
  dispatching = false;
  std::erase_if(pairs, [](const PairRecord& p) { return p.dead; });
  exits.clear();
}

void PhysicsWorld::Impl::Deliver(PairRecord& pair, bool sideA, int kind) {
  Collider* self = (sideA ? pair.a : pair.b).Get();
  Collider* other = (sideA ? pair.b : pair.a).Get();
  if (!self || !other) return;
  GameObject* selfObject = self->gameObject();
  Rigidbody* selfBody = (sideA ? pair.bodyA : pair.bodyB).Get();
  // As with compound colliders elsewhere, the body's object hears about its
  // children's contacts too.
  Ref<GameObject> bodyObject(selfBody && selfBody->gameObject() != selfObject ? selfBody->gameObject()
                                                                              : nullptr);

  if (pair.trigger) {
    if (kind == kEnter) {
      selfObject->SendTriggerEnter(*other);
      if (GameObject* o = bodyObject.Get(); o && pair.a && pair.b) o->SendTriggerEnter(*other);
    } else if (kind == kExit) {
      selfObject->SendTriggerExit(*other);
      if (GameObject* o = bodyObject.Get(); o && pair.a && pair.b) o->SendTriggerExit(*other);
    }
    return;
  }

  Collision& c = scratch;
  c.collider = other;
  c.gameObject = other->gameObject();
  c.rigidbody = (sideA ? pair.bodyB : pair.bodyA).Get();
  c.relativeVelocity = sideA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
  c.contacts.clear();
  for (std::uint32_t k = 0; k < pair.sampleCount; ++k) {
    const ContactSample& s = samples[pair.firstSample + k];
    c.contacts.push_back(ContactPoint{s.point, sideA ? s.normalOnLow : -s.normalOnLow, s.separation});
  }
  const auto send = [&](GameObject* to) {
    if (kind == kEnter) to->SendCollisionEnter(c);
    if (kind == kStay) to->SendCollisionStay(c);
    if (kind == kExit) to->SendCollisionExit(c);
  };
  send(selfObject);
  if (GameObject* o = bodyObject.Get(); o && pair.a && pair.b && !pair.dead) send(o);
}

void PhysicsWorld::Impl::EndPairsOf(std::uint64_t colliderId) {
  for (auto& p : pairs) {
    if (p.dead || (p.idA != colliderId && p.idB != colliderId)) continue;
    if (p.entered) {
      departures.push_back(p);
      departures.back().sampleCount = 0;
    }
    p.dead = true;
  }
  if (!dispatching) std::erase_if(pairs, [](const PairRecord& p) { return p.dead; });
}

}  // namespace engine
