// Wiring mistakes stop a test build at once, with a message that says what
// to fix; a player's build logs them and carries on.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

class Host : public engine::Component {};

// The count is 0 until the body begins, 1 up to the wait and 2 after the next frame. Calling this
// function alone must not raise it, since the cases below expect 0 for a coroutine that was
// refused.
engine::Coroutine Steps(int* steps) {
  ++*steps;
  co_await engine::Wait::NextFrame();
  ++*steps;
}

struct Mistake {
  std::string name;
  std::function<void(engine::GameObject&, int& steps)> make;
  const char* message;                                           // what the assert says
  std::function<void(engine::GameObject&, int steps)> fallback;  // what a player's build does instead
};

// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const Mistake& m, std::ostream* out) { *out << m.name; }

// GoogleTest runs suites whose names end in DeathTest ahead of the others, so keep the ending when
// renaming.
class WiringMistakeDeathTest : public ::testing::TestWithParam<Mistake> {};

TEST_P(WiringMistakeDeathTest, FailsLoudlyWhereAssertsAreOn) {
  const Mistake& m = GetParam();
  engine::World world;
  engine::GameObject* object = engine::GameObject::Create("wired");
  object->AddComponent<Host>();
  int steps = 0;
  if (engine::kAssertsOn) {
    // This style starts the test binary again for the child process instead of only forking, so
    // the lines above run there too.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The mistake is made in the child process, so object and steps stay unchanged here and the
    // fallback cannot be checked on this path. The message is matched as a regular expression, so
    // special characters in it would need escaping.
    EXPECT_DEATH(m.make(*object, steps), m.message);
  } else {
    m.make(*object, steps);
    m.fallback(*object, steps);
  }
}

// The layer fallbacks go to the nearest end of the range: 32 and 1 << 6, which is 64, become 31,
// and -1 becomes 0.
const Mistake kMistakes[] = {
    {"LayerAboveRange", [](engine::GameObject& o, int&) { o.SetLayer(32); }, "not a mask: pass n, not 1 << n",
     [](engine::GameObject& o, int) { EXPECT_EQ(o.layer(), 31); }},
    {"LayerMaskForLayer", [](engine::GameObject& o, int&) { o.SetLayer(1 << 6); },
     "takes a layer number 0-31", [](engine::GameObject& o, int) { EXPECT_EQ(o.layer(), 31); }},
    {"NegativeLayerOnAChild",
     [](engine::GameObject& o, int&) {
       engine::GameObject* child = engine::GameObject::Create("child", &o.transform());
       o.SetLayerRecursively(-1);
       (void)child;
     },
     "takes a layer number 0-31", [](engine::GameObject& o, int) { EXPECT_EQ(o.layer(), 0); }},
    {"CoroutineOnAnInactiveObject",
     [](engine::GameObject& o, int& steps) {
       o.SetActive(false);
       o.GetComponent<Host>()->StartCoroutine(Steps(&steps));
     },
     "StartCoroutine on a component whose object is inactive",
     [](engine::GameObject&, int steps) { EXPECT_EQ(steps, 0) << "not started at all"; }},
    {"CoroutineUnderAnInactiveParent",
     [](engine::GameObject& o, int& steps) {
       // The child itself is never switched off; its parent is, after the component is added. The
       // check therefore has to look up the hierarchy and not just at the object's own flag.
       engine::GameObject* child = engine::GameObject::Create("child", &o.transform());
       Host* host = child->AddComponent<Host>();
       o.SetActive(false);
       host->StartCoroutine(Steps(&steps));
     },
     "start it from OnEnable or Start, or activate the object first",
     [](engine::GameObject&, int steps) { EXPECT_EQ(steps, 0); }},
};

// The name becomes part of the test's name, so each must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Mistakes, WiringMistakeDeathTest, ::testing::ValuesIn(kMistakes),
                         [](const ::testing::TestParamInfo<Mistake>& param) { return param.param.name; });

TEST(WiringMistakeTest, LayersInRangeAreKeptAsGiven) {
  engine::World world;
  engine::GameObject* object = engine::GameObject::Create("wired");
  for (int layer : {0, 5, 31}) {
    object->SetLayer(layer);
    EXPECT_EQ(object->layer(), layer);
  }
}

}  // namespace
