#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsTestUtil.h"

namespace {

using engine::BoxCollider;
using engine::CollisionDetectionMode;
using engine::ForceMode;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::World;
using physics_test::ContactLog;

class RigidbodyTest : public physics_test::PhysicsScene {
 protected:
  // A free body away from everything.
  Rigidbody* Free(const glm::vec3& position, float mass = 1.0f) {
    GameObject* o = Make("Body", position);
    auto* body = o->AddComponent<Rigidbody>();
    body->SetMass(mass);
    Sphere(o, 0.5f);
    return body;
  }
  float StepTime() const { return engine::Time::fixedDeltaTime; }
};

TEST_F(RigidbodyTest, GravityDropsABodyHalfGTSquared) {
  Rigidbody* body = Free(glm::vec3(0.0f, 500.0f, 0.0f));
  constexpr int kSteps = 50;
  Steps(kSteps);
  const float dt = StepTime();
  const float t = kSteps * dt;
  const float fallen = 500.0f - body->position().y;
  // The integrator adds the velocity first, then moves by it.
  EXPECT_NEAR(fallen, 98.0f * dt * dt * kSteps * (kSteps + 1) / 2.0f, 1e-2f);
  EXPECT_NEAR(fallen, 0.5f * 98.0f * t * t, 0.5f * 98.0f * dt * t + 1e-2f);
  EXPECT_NEAR(body->velocity().y, -98.0f * t, 1e-3f);
  EXPECT_EQ(body->transform()->position(), body->position());  // written back
}

TEST_F(RigidbodyTest, GravityCanBeSwitchedOffOrChanged) {
  Rigidbody* floating = Free(glm::vec3(0.0f, 100.0f, 0.0f));
  floating->SetUseGravity(false);
  Rigidbody* moon = Free(glm::vec3(10.0f, 100.0f, 0.0f));
  Steps(10);
  EXPECT_FLOAT_EQ(floating->position().y, 100.0f);
  const float earthFall = 100.0f - moon->position().y;
  EXPECT_GT(earthFall, 0.0f);

  engine::Physics::SetGravity(glm::vec3(0.0f, -16.0f, 0.0f));
  EXPECT_EQ(engine::Physics::gravity(), glm::vec3(0.0f, -16.0f, 0.0f));
  moon->SetPosition(glm::vec3(10.0f, 100.0f, 0.0f));
  moon->SetVelocity(glm::vec3(0.0f));
  Steps(10);
  EXPECT_NEAR(100.0f - moon->position().y, earthFall * 16.0f / 98.0f, 1e-3f);
  EXPECT_FLOAT_EQ(floating->position().y, 100.0f);
}

TEST_F(RigidbodyTest, SetPositionTeleportsAndKeepsTheVelocity) {
  Rigidbody* body = Free(glm::vec3(0.0f, 50.0f, 0.0f));
  body->SetUseGravity(false);
  body->SetVelocity(glm::vec3(10.0f, 0.0f, 0.0f));
  Steps(5);
  body->SetPosition(glm::vec3(-40.0f, 20.0f, 3.0f));
  EXPECT_EQ(body->position(), glm::vec3(-40.0f, 20.0f, 3.0f));
  EXPECT_EQ(body->transform()->position(), glm::vec3(-40.0f, 20.0f, 3.0f));
  Steps(1);
  EXPECT_NEAR(body->position().x, -40.0f + 10.0f * StepTime(), 1e-4f);
  EXPECT_NEAR(body->position().y, 20.0f, 1e-5f);
  EXPECT_EQ(body->velocity(), glm::vec3(10.0f, 0.0f, 0.0f));

  // Setting the Transform of a dynamic body is a teleport as well.
  body->transform()->SetPosition(glm::vec3(7.0f, 8.0f, 9.0f));
  Steps(1);
  EXPECT_NEAR(body->position().x, 7.0f + 10.0f * StepTime(), 1e-4f);
  EXPECT_NEAR(body->position().z, 9.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushes) {
  GameObject* mover = Make("Mover", glm::vec3(0.0f, 2.0f, 0.0f));
  auto* kin = mover->AddComponent<Rigidbody>();
  kin->SetKinematic(true);
  Box(mover, glm::vec3(2.0f, 2.0f, 2.0f));
  Rigidbody* crate = Free(glm::vec3(4.0f, 2.0f, 0.0f));
  crate->SetUseGravity(false);

  Steps(3);
  EXPECT_EQ(kin->position(), glm::vec3(0.0f, 2.0f, 0.0f));  // gravity leaves it alone
  for (int i = 0; i < 20; ++i) {
    mover->transform().Translate(glm::vec3(0.25f, 0.0f, 0.0f));
    Steps(1);
    EXPECT_NEAR(kin->position().x, 0.25f * static_cast<float>(i + 1), 1e-5f);
    EXPECT_NEAR(kin->velocity().x, 0.25f / StepTime(), 1e-2f);
  }
  // It walked five units; the crate in its way was shoved along +x.
  EXPECT_GT(crate->position().x, 5.4f);
  EXPECT_GT(crate->velocity().x, 1.0f);
  EXPECT_NEAR(mover->transform().position().x, 5.0f, 1e-5f);  // never written back

  // A teleport of a kinematic body carries no velocity.
  kin->SetPosition(glm::vec3(-50.0f, 2.0f, 0.0f));
  Steps(1);
  EXPECT_EQ(kin->velocity(), glm::vec3(0.0f));
  kin->MovePosition(glm::vec3(-49.0f, 2.0f, 0.0f));
  Steps(1);
  EXPECT_NEAR(kin->velocity().x, 1.0f / StepTime(), 1e-2f);
}

// The spin of a kinematic move is kept from step to step while the turn
// repeats; every step must still report the move it made.
TEST_F(RigidbodyTest, KinematicBodyReportsEachStepsMoveAndTurn) {
  GameObject* mover = Make("Mover", glm::vec3(0.0f, 2.0f, 0.0f));
  auto* kin = mover->AddComponent<Rigidbody>();
  kin->SetKinematic(true);
  Box(mover, glm::vec3(2.0f, 2.0f, 2.0f));
  Steps(2);
  const float step = StepTime();
  const glm::vec3 yAxis(0.0f, 1.0f, 0.0f);
  struct Move {
    glm::vec3 shift;
    float turnDegrees;  // about y
  };
  // Straight on, turning, on again without a turn, a different turn, the
  // first turn again, standing still; then off again after a long rest,
  // a turn on the spot after another, and still once more.
  const Move moves[] = {{{0.5f, 0, 0}, 0}, {{0.5f, 0, 0}, 0}, {{0, 0, 0.25f}, 10}, {{0, 0, 0.25f}, 10},
                        {{0.5f, 0, 0}, 0}, {{0, 0, 0}, -20},  {{0, 0, 0}, 10},     {{0.1f, 0, 0}, 0},
                        {{0, 0, 0}, 0},    {{0, 0, 0}, 0},    {{0, 0, 0}, 0},      {{0, 0, 0}, 0},
                        {{0.5f, 0, 0}, 0}, {{0, 0, 0}, 0},    {{0, 0, 0}, 0},      {{0, 0, 0}, 15},
                        {{0, 0, 0}, 0},    {{0, 0, 0}, 0},    {{0, 0, -0.25f}, 0}, {{0, 0, 0}, 0}};
  for (const Move& m : moves) {
    mover->transform().Translate(m.shift);
    if (m.turnDegrees != 0.0f) mover->transform().Rotate(glm::vec3(0.0f, m.turnDegrees, 0.0f));
    Steps(1);
    const glm::vec3 v = kin->velocity();
    EXPECT_NEAR(v.x, m.shift.x / step, 1e-2f);
    EXPECT_NEAR(v.z, m.shift.z / step, 1e-2f);
    EXPECT_NEAR(glm::dot(kin->angularVelocity(), yAxis), glm::radians(m.turnDegrees) / step, 2e-2f)
        << m.turnDegrees;
  }
}

// A ball dropped onto a turning kinematic turntable, off its axis: where it
// ends up after some steps, and whether the turntable's spin was read each
// step along the way.
struct TurntableResult {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
};

TurntableResult SpinTheTurntable(float degreesPerStep, bool readSpinEachStep) {
  engine::World world;
  engine::PhysicsWorld physics;
  world.AddSystem(&physics);
  physics.SetGravity(glm::vec3(0.0f));
  GameObject* table = GameObject::Create("Table");
  auto* kin = table->AddComponent<Rigidbody>();
  kin->SetKinematic(true);
  table->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(8.0f, 1.0f, 8.0f));
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition(glm::vec3(2.5f, 1.6f, 0.0f));
  auto* body = ball->AddComponent<Rigidbody>();
  ball->AddComponent<engine::SphereCollider>()->SetRadius(1.0f);
  body->SetVelocity(glm::vec3(0.0f, -3.0f, 0.0f));
  float spinSeen = 0.0f;
  for (int frame = 0; frame < 40; ++frame) {
    table->transform().Rotate(glm::vec3(0.0f, degreesPerStep, 0.0f));
    world.Frame(engine::Time::fixedDeltaTime);
    if (readSpinEachStep) spinSeen += kin->angularVelocity().y;
  }
  if (readSpinEachStep && degreesPerStep != 0.0f) {
    EXPECT_GT(std::abs(spinSeen), 0.0f);
  }
  return {body->position(), body->velocity()};
}

// The turntable's spin is worked out only when something needs it; the ball
// in contact must get exactly the push it gets when the spin is read every
// step, and the spin must matter to it.
TEST(KinematicSpinTest, BallOnATurningTableMovesTheSameWhetherOrNotTheSpinIsRead) {
  const TurntableResult read = SpinTheTurntable(6.0f, true);
  const TurntableResult unread = SpinTheTurntable(6.0f, false);
  EXPECT_EQ(read.position, unread.position);
  EXPECT_EQ(read.velocity, unread.velocity);
  const TurntableResult still = SpinTheTurntable(0.0f, false);
  EXPECT_GT(glm::distance(still.position, unread.position), 1e-3f);
}

struct TunnelCase {
  const char* name;
  CollisionDetectionMode mode;
  bool staysAbove;
};

class TunnelTest : public physics_test::PhysicsScene, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(TunnelTest, FastBallAgainstAThinFloor) {
  const TunnelCase& tc = GetParam();
  Floor(0.2f);
  GameObject* ball = Ball(glm::vec3(0.0f, 20.0f, 0.0f), 1.05f);
  auto* body = ball->GetComponent<Rigidbody>();
  body->SetCollisionDetectionMode(tc.mode);
  body->SetVelocity(glm::vec3(0.0f, -1500.0f, 0.0f));  // thirty units a step
  auto* log = ball->AddComponent<ContactLog>();
  float lowest = 20.0f;
  for (int i = 0; i < 20; ++i) {
    Steps(1);
    lowest = std::min(lowest, ball->transform().position().y);
  }
  if (tc.staysAbove) {
    EXPECT_GT(lowest, 0.0f) << "the ball's centre never went below the floor's top";
    EXPECT_NEAR(ball->transform().position().y, 1.05f, 0.2f);
    EXPECT_EQ(log->Count('E'), 1);
    EXPECT_EQ(log->First('E')->otherTag, "floor");
  } else {
    EXPECT_LT(ball->transform().position().y, -100.0f);
    EXPECT_EQ(log->Count('E'), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, TunnelTest,
                         ::testing::Values(TunnelCase{"Continuous", CollisionDetectionMode::Continuous, true},
                                           TunnelCase{"Discrete", CollisionDetectionMode::Discrete, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// A fast ball through a course, in a world of its own: a wall it passes
// close by, a box a kinematic body carries across its path, and a wall it
// meets.
struct CourseRun {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> velocities;
  std::string contacts;
};

CourseRun RunSweepCourse(bool skipClearSweeps) {
  World world;
  PhysicsWorld physics;
  world.AddSystem(&physics);
  physics.SetSkipsClearSweeps(skipClearSweeps);
  const auto make = [](const char* name, const glm::vec3& at, const glm::vec3& size) {
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
  };
  make("Beside", glm::vec3(2.1f, 5.0f, -20.0f), glm::vec3(2.0f, 20.0f, 0.2f));
  GameObject* mover = make("Mover", glm::vec3(-30.0f, 5.0f, 10.0f), glm::vec3(3.0f, 3.0f, 0.3f));
  mover->AddComponent<Rigidbody>()->SetKinematic(true);
  make("Wall", glm::vec3(0.0f, 5.0f, 60.0f), glm::vec3(40.0f, 40.0f, 0.2f));
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().SetPosition(glm::vec3(0.0f, 5.0f, -60.0f));
  auto* body = ball->AddComponent<Rigidbody>();
  ball->AddComponent<SphereCollider>()->SetRadius(1.05f);
  body->SetUseGravity(false);
  body->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  body->SetVelocity(glm::vec3(0.0f, 0.0f, 1000.0f));  // twenty units a step
  auto* log = ball->AddComponent<ContactLog>();
  CourseRun run;
  for (int step = 0; step < 12;) {
    mover->transform().SetPosition(mover->transform().position() + glm::vec3(5.0f, 0.0f, 0.0f));
    world.Frame(1.0f / 60.0f);
    if (world.fixedStepsLastFrame() == 0) continue;
    ++step;
    run.positions.push_back(ball->transform().position());
    run.velocities.push_back(body->velocity());
  }
  run.contacts = log->Kinds();
  return run;
}

TEST(SweepCourse, LeavingOutTheSweepsThatCannotHitChangesNothing) {
  const CourseRun skipped = RunSweepCourse(true);
  // The ball met something and was stopped short of the far wall's face.
  ASSERT_NE(skipped.contacts.find('E'), std::string::npos) << skipped.contacts;
  EXPECT_LT(skipped.positions.back().z, 60.0f);
  const CourseRun swept = RunSweepCourse(false);
  EXPECT_EQ(skipped.contacts, swept.contacts);
  ASSERT_EQ(skipped.positions.size(), swept.positions.size());
  for (std::size_t i = 0; i < skipped.positions.size(); ++i) {
    EXPECT_EQ(skipped.positions[i], swept.positions[i]) << "step " << i;
    EXPECT_EQ(skipped.velocities[i], swept.velocities[i]) << "step " << i;
  }
}

// A long thin box thrown spinning through the air, pushed and twisted every
// step, until it lands and tumbles on the floor; beside it a sleeping ball.
// Most steps have no contact at all (the shortcut's case), the last ones do.
struct TumbleRun {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> velocities;
  std::vector<glm::vec3> spins;
  std::vector<glm::quat> rotations;
  glm::vec3 sleeperAt{0.0f};
  bool sleeperSleeps = false;
};

TumbleRun ThrowATumblingBox(bool solveLoneBodies) {
  World world;
  PhysicsWorld physics;
  world.AddSystem(&physics);
  physics.SetSolvesLoneBodies(solveLoneBodies);
  GameObject* floor = GameObject::Create("Floor");
  floor->transform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
  floor->AddComponent<BoxCollider>()->SetSize(glm::vec3(200.0f, 1.0f, 200.0f));
  GameObject* box = GameObject::Create("Box");
  box->transform().SetPosition(glm::vec3(0.0f, 40.0f, 0.0f));
  auto* body = box->AddComponent<Rigidbody>();
  box->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.3f, 0.8f, 2.4f));
  body->SetAngularDrag(0.1f);
  body->SetVelocity(glm::vec3(2.0f, 5.0f, 1.0f));
  // Spin about all three axes of an uneven box: the gyroscopic term matters.
  body->SetAngularVelocity(glm::vec3(6.0f, 1.5f, -3.0f));
  GameObject* sleeper = GameObject::Create("Sleeper");
  sleeper->transform().SetPosition(glm::vec3(30.0f, 3.0f, 30.0f));
  auto* sleeping = sleeper->AddComponent<Rigidbody>();
  sleeper->AddComponent<SphereCollider>()->SetRadius(0.5f);
  TumbleRun run;
  for (int step = 0; step < 200;) {
    if (step == 1) sleeping->Sleep();
    body->AddForce(glm::vec3(0.4f, 0.0f, -0.2f));
    body->AddTorque(glm::vec3(0.0f, 0.05f, 0.02f));
    world.Frame(1.0f / 60.0f);
    if (world.fixedStepsLastFrame() == 0) continue;
    ++step;
    run.positions.push_back(body->position());
    run.velocities.push_back(body->velocity());
    run.spins.push_back(body->angularVelocity());
    run.rotations.push_back(body->rotation());
  }
  run.sleeperAt = sleeping->position();
  run.sleeperSleeps = sleeping->IsSleeping();
  return run;
}

TEST(LoneBodySteps, SolvingABodyWithNothingToPushAgainstDirectlyChangesNothing) {
  const TumbleRun direct = ThrowATumblingBox(true);
  // It flew, landed and came to lie low on the floor.
  ASSERT_GT(direct.positions[40].y, 10.0f);
  EXPECT_LT(direct.positions.back().y, 1.3f);
  EXPECT_GT(direct.positions.back().y, 0.1f);
  const TumbleRun solved = ThrowATumblingBox(false);
  ASSERT_EQ(direct.positions.size(), solved.positions.size());
  for (std::size_t i = 0; i < direct.positions.size(); ++i) {
    EXPECT_EQ(direct.positions[i], solved.positions[i]) << "step " << i;
    EXPECT_EQ(direct.velocities[i], solved.velocities[i]) << "step " << i;
    EXPECT_EQ(direct.spins[i], solved.spins[i]) << "step " << i;
    EXPECT_EQ(direct.rotations[i], solved.rotations[i]) << "step " << i;
  }
  EXPECT_TRUE(direct.sleeperSleeps);
  EXPECT_EQ(direct.sleeperSleeps, solved.sleeperSleeps);
  EXPECT_EQ(direct.sleeperAt, solved.sleeperAt);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float mass;
  glm::vec3 push;
  float expectedSpeed;  // after one step
};

class ForceTest : public physics_test::PhysicsScene, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceTest, ForceModesChangeTheVelocityAsNamed) {
  const ForceCase& tc = GetParam();
  GameObject* o = Make("Body", glm::vec3(0.0f, 50.0f, 0.0f));
  auto* body = o->AddComponent<Rigidbody>();
  Sphere(o, 0.5f);
  body->SetMass(tc.mass);
  body->SetUseGravity(false);
  Steps(1);
  body->AddForce(tc.push, tc.mode);
  Steps(1);
  EXPECT_NEAR(body->velocity().x, tc.expectedSpeed, 1e-3f) << tc.name;
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-6f);
}

// At a step of 0.02 s: a force of 100 on 2 mass units adds 100 / 2 * 0.02.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 2.0f, {100.0f, 0.0f, 0.0f}, 1.0f},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 2.0f, {100.0f, 0.0f, 0.0f}, 2.0f},
                      ForceCase{"Impulse", ForceMode::Impulse, 2.0f, {100.0f, 0.0f, 0.0f}, 50.0f},
                      ForceCase{
                          "VelocityChange", ForceMode::VelocityChange, 2.0f, {100.0f, 0.0f, 0.0f}, 100.0f},
                      ForceCase{"HeavierImpulse", ForceMode::Impulse, 8.0f, {100.0f, 0.0f, 0.0f}, 12.5f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RigidbodyTest, MassChangesHowMuchAnImpulseMoves) {
  Rigidbody* body = Free(glm::vec3(0.0f, 50.0f, 0.0f), 1.0f);
  body->SetUseGravity(false);
  body->SetMass(4.0f);
  EXPECT_FLOAT_EQ(body->mass(), 4.0f);
  body->AddForce(glm::vec3(0.0f, 0.0f, 8.0f), ForceMode::Impulse);
  EXPECT_NEAR(body->velocity().z, 2.0f, 1e-5f);
  body->SetMass(0.0f);  // clamped, never zero
  EXPECT_GT(body->mass(), 0.0f);
}

TEST_F(RigidbodyTest, TorqueImpulseSpinsUpToTheLimit) {
  Rigidbody* body = Free(glm::vec3(0.0f, 50.0f, 0.0f));
  body->SetUseGravity(false);
  body->SetAngularDrag(0.0f);
  // A sphere of radius 0.5 and mass 1 has an inertia of 0.1.
  body->AddTorque(glm::vec3(0.0f, 0.2f, 0.0f), ForceMode::Impulse);
  EXPECT_NEAR(body->angularVelocity().y, 2.0f, 1e-3f);
  // A huge spin, as a hit gives the ball, is held to the maximum.
  body->AddTorque(glm::vec3(5000.0f, 5000.0f, 5000.0f), ForceMode::Impulse);
  EXPECT_NEAR(glm::length(body->angularVelocity()), 7.0f, 1e-3f);
  Steps(3);
  EXPECT_NEAR(glm::length(body->angularVelocity()), 7.0f, 1e-3f);
  body->SetMaxAngularVelocity(50.0f);
  body->SetAngularVelocity(glm::vec3(0.0f, 30.0f, 0.0f));
  Steps(1);
  EXPECT_NEAR(body->angularVelocity().y, 30.0f, 1e-3f);
  body->SetFreezeRotation(true);
  EXPECT_EQ(body->angularVelocity(), glm::vec3(0.0f));
  body->AddTorque(glm::vec3(0.0f, 1.0f, 0.0f), ForceMode::Impulse);
  EXPECT_EQ(body->angularVelocity(), glm::vec3(0.0f));
}

TEST_F(RigidbodyTest, DragSlowsByOneOverOnePlusDragTimesStep) {
  Rigidbody* body = Free(glm::vec3(0.0f, 50.0f, 0.0f));
  body->SetUseGravity(false);
  body->SetDrag(5.0f);
  body->SetVelocity(glm::vec3(20.0f, 0.0f, 0.0f));
  constexpr int kSteps = 10;
  Steps(kSteps);
  const float perStep = 1.0f / (1.0f + 5.0f * StepTime());
  EXPECT_NEAR(body->velocity().x, 20.0f * std::pow(perStep, static_cast<float>(kSteps)), 1e-3f);
}

TEST_F(RigidbodyTest, VelocitySetWhileKinematicIsTheLaunchWhenItTurnsDynamic) {
  // Holding the ball for the serve, then launching it.
  Rigidbody* ball = Free(glm::vec3(0.0f, 30.0f, 0.0f));
  ball->SetKinematic(true);
  ball->SetUseGravity(false);
  Steps(5);
  EXPECT_EQ(ball->position(), glm::vec3(0.0f, 30.0f, 0.0f));
  ball->SetVelocity(glm::vec3(0.0f, 20.0f, 40.0f));
  EXPECT_EQ(ball->velocity(), glm::vec3(0.0f));  // still held: it only moves with its Transform
  ball->SetUseGravity(true);
  ball->SetKinematic(false);
  EXPECT_EQ(ball->velocity(), glm::vec3(0.0f, 20.0f, 40.0f));
  Steps(1);
  const float dt = StepTime();
  EXPECT_NEAR(ball->position().z, 40.0f * dt, 1e-4f);
  EXPECT_NEAR(ball->velocity().y, 20.0f - 98.0f * dt, 1e-3f);

  // Held again: the flight stops where it is.
  ball->SetKinematic(true);
  const glm::vec3 held = ball->position();
  Steps(3);
  EXPECT_EQ(ball->position(), held);
}

TEST_F(RigidbodyTest, SleepingBodyStaysUntilWoken) {
  Rigidbody* body = Free(glm::vec3(0.0f, 50.0f, 0.0f));
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  Steps(5);
  EXPECT_FLOAT_EQ(body->position().y, 50.0f);
  body->WakeUp();
  EXPECT_FALSE(body->IsSleeping());
  Steps(5);
  EXPECT_LT(body->position().y, 50.0f);

  // Put somewhere else, a sleeping body wakes and carries on.
  body->Sleep();
  Steps(2);
  body->SetPosition(glm::vec3(0.0f, 80.0f, 0.0f));
  EXPECT_FALSE(body->IsSleeping());
  Steps(2);
  EXPECT_LT(body->position().y, 80.0f);
  body->Sleep();
  body->transform()->SetPosition(glm::vec3(0.0f, 90.0f, 0.0f));
  Steps(2);
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_LT(body->position().y, 90.0f);
}

TEST_F(RigidbodyTest, BodyOutOfTheSimulationNeitherMovesNorTouches) {
  Floor();
  GameObject* ball = Ball(glm::vec3(0.0f, 0.5f, 0.0f));  // already sunk into the floor
  auto* body = ball->GetComponent<Rigidbody>();
  auto* log = ball->AddComponent<ContactLog>();
  body->SetDetectCollisions(false);
  Steps(5);
  EXPECT_EQ(log->Kinds(), "");
  EXPECT_FLOAT_EQ(ball->transform().position().y, 0.5f);
  body->SetDetectCollisions(true);
  Steps(1);
  EXPECT_EQ(log->Kinds(), "E");
}

TEST_F(RigidbodyTest, BodyAddedUnderExistingCollidersTakesThemOver) {
  GameObject* crate = Make("Crate", glm::vec3(0.0f, 20.0f, 0.0f));
  Box(crate, glm::vec3(2.0f));
  GameObject* lid = Make("Lid", glm::vec3(0.0f, 21.5f, 0.0f), &crate->transform());
  Box(lid, glm::vec3(2.0f, 1.0f, 2.0f));
  Steps(3);
  EXPECT_EQ(crate->transform().position().y, 20.0f);  // static so far

  auto* body = crate->AddComponent<Rigidbody>();
  Steps(10);
  EXPECT_LT(crate->transform().position().y, 19.0f);  // falls, lid and all
  EXPECT_NEAR(lid->transform().position().y - crate->transform().position().y, 1.5f, 1e-4f);

  // Without the body they are static again where they are.
  body->SetEnabled(false);
  const float y = crate->transform().position().y;
  Steps(5);
  EXPECT_EQ(crate->transform().position().y, y);
  EXPECT_EQ(physics.bodyCount(), 0);
  EXPECT_EQ(physics.colliderCount(), 2);
}

struct BounceCase {
  const char* name;
  float ballBounciness;
  float floorBounciness;
  float minRise;
  float maxRise;
};

class BounceTest : public physics_test::PhysicsScene, public ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, ReboundFollowsTheAverageBounciness) {
  const BounceCase& tc = GetParam();
  Floor()->GetComponent<engine::BoxCollider>()->SetBounciness(tc.floorBounciness);
  GameObject* ball = Ball(glm::vec3(0.0f, 21.0f, 0.0f));
  ball->GetComponent<engine::SphereCollider>()->SetBounciness(tc.ballBounciness);
  float lowest = 100.0f;
  float highestAfter = 0.0f;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    const float y = ball->transform().position().y;
    lowest = std::min(lowest, y);
    if (lowest < 1.5f) highestAfter = std::max(highestAfter, y);
  }
  const float rise = highestAfter - 1.0f;  // above resting height, out of a 20 unit drop
  EXPECT_GE(rise, tc.minRise) << tc.name;
  EXPECT_LE(rise, tc.maxRise) << tc.name;
}

// A rebound at speed e * v climbs e squared of the drop.
INSTANTIATE_TEST_SUITE_P(Materials, BounceTest,
                         ::testing::Values(BounceCase{"Dead", 0.0f, 0.0f, -0.1f, 0.5f},
                                           BounceCase{"Half", 1.0f, 0.0f, 20.0f * 0.25f * 0.7f,
                                                      20.0f * 0.25f * 1.3f},
                                           BounceCase{"Lively", 1.0f, 1.0f, 20.0f * 0.8f, 20.0f * 1.1f}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
