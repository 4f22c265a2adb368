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
  gathered.clear();
  runs.clear();
  samples.clear();
  nextPairs.clear();
  const int manifolds = dispatcher->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0 || world->IsPredictive(m)) continue;
    const btCollisionObject* o0 = m->getBody0();
    const btCollisionObject* o1 = m->getBody1();
    // Only a compound needs the point's child index to name its collider.
    const bool split0 = o0->getCollisionShape()->isCompound();
    const bool split1 = o1->getCollisionShape()->isCompound();
    ColliderRec* whole0 = split0 ? nullptr : physics_detail::ResolveCollider(o0, -1);
    ColliderRec* whole1 = split1 ? nullptr : physics_detail::ResolveCollider(o1, -1);
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      if (pt.getDistance() > physics_detail::kTouchSlop) continue;
      ColliderRec* r0 = split0 ? physics_detail::ResolveCollider(o0, pt.m_index0) : whole0;
      ColliderRec* r1 = split1 ? physics_detail::ResolveCollider(o1, pt.m_index1) : whole1;
      if (!r0 || !r1 || r0 == r1) continue;
      if (!r0->body && !r1->body) continue;
      if (r0->body && r0->body == r1->body) continue;
      const bool firstIsLow = r0->id < r1->id;
      ColliderRec* low = firstIsLow ? r0 : r1;
      ColliderRec* high = firstIsLow ? r1 : r0;
      const auto at = static_cast<std::uint32_t>(gathered.size());
      if (runs.empty() || runs.back().low != low || runs.back().high != high ||
          runs.back().first + runs.back().count != at)
        runs.push_back({low->id, high->id, static_cast<std::uint32_t>(runs.size()), low, high, at, 0});
      ++runs.back().count;
      // Bullet's normal points from the second object towards the first.
      const glm::vec3 towards0 = ToGlm(pt.m_normalWorldOnB);
      gathered.push_back({0.5f * (ToGlm(pt.getPositionWorldOnA()) + ToGlm(pt.getPositionWorldOnB())),
                          firstIsLow ? towards0 : -towards0, pt.getDistance()});
    }
  }
  std::sort(runs.begin(), runs.end(),
            [](const physics_detail::ContactRun& a, const physics_detail::ContactRun& b) {
              if (a.lowId != b.lowId) return a.lowId < b.lowId;
              if (a.highId != b.highId) return a.highId < b.highId;
              return a.sequence < b.sequence;
            });
  for (std::size_t i = 0; i < runs.size();) {
    const physics_detail::ContactRun& r = runs[i];
    PairRecord p;
    p.idA = r.lowId;
    p.idB = r.highId;
    p.a = r.low->ref;
    p.b = r.high->ref;
    p.bodyA = r.low->body ? r.low->body->ref : Ref<Rigidbody>();
    p.bodyB = r.high->body ? r.high->body->ref : Ref<Rigidbody>();
    p.velocityA = ContactVelocity(r.low->body);
    p.velocityB = ContactVelocity(r.high->body);
    p.trigger = r.low->trigger || r.high->trigger;
    p.firstSample = static_cast<std::uint32_t>(samples.size());
    for (; i < runs.size() && runs[i].lowId == r.lowId && runs[i].highId == r.highId; ++i)
      samples.insert(samples.end(), gathered.begin() + runs[i].first,
                     gathered.begin() + runs[i].first + runs[i].count);
    p.sampleCount = static_cast<std::uint32_t>(samples.size()) - p.firstSample;
    nextPairs.push_back(std::move(p));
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
