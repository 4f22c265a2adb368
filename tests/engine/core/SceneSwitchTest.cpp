// A button whose handler switches scenes, as the menus do: the scene that
// holds the button, its handlers and the panels listening to it must stay
// alive until the press is over.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

namespace {

// Which components are still allocated, so a call on a freed one is seen
// even without the address sanitizer.
std::set<const engine::Component*> gAlive;
// Counts handler calls made on a component that is no longer in gAlive; SetUp puts it back to zero
// for each test.
int gCallsOnFreed = 0;

// Base for the components under watch: the constructor enters the address in gAlive and the
// destructor takes it out, so the set follows the object's real lifetime and not whether it is
// active or enabled.
class Tracked : public engine::Component {
 public:
  Tracked() { gAlive.insert(this); }
  ~Tracked() override { gAlive.erase(this); }

 protected:
  // Looks up the address alone and reads no member, so the lookup itself does not depend on the
  // object's contents. A missing address gives a count of 0, which adds 1 to the tally.
  void CheckAlive() const { gCallsOnFreed += gAlive.count(this) == 0; }
};

// The menu's own wiring: bound when the scene is built, kept with the button.
class PlayBinding : public Tracked {
 public:
  void Bind(engine::Button* button, std::string scene) {
    scene_ = std::move(scene);
    // The handler captures this, so the subscription is kept as a member: it ends with the
    // component and cannot outlast what it calls.
    sub_ = button->onClick.Subscribe([this] { Play(); });
  }
  void Play() {
    CheckAlive();
    ++presses;
    // Read before the load is asked for, so the branch below does not depend on reading the member
    // afterwards.
    const bool more = goesOn;
    engine::World::Current().scenes().LoadScene(scene_);
    // Writes to the component after LoadScene has returned, which needs the object to be still
    // allocated. One press then gives 1 + 10 = 11.
    if (more) presses += 10;  // the handler goes on after asking for the scene
  }
  int presses = 0;
  bool goesOn = false;

 private:
  std::string scene_;
  engine::Subscription sub_;
};

// A panel that listens to the button only while it is shown.
class ListeningPanel : public Tracked {
 public:
  engine::Button* button = nullptr;
  int clicks = 0;
  void OnEnable() override {
    sub_ = button->onClick.Subscribe([this] { OnClick(); });
  }
  // Dropping the subscription here keeps a hidden panel from hearing clicks; OnEnable subscribes
  // anew when it is shown again.
  void OnDisable() override { sub_.Reset(); }

 private:
  void OnClick() {
    CheckAlive();
    ++clicks;
  }
  engine::Subscription sub_;
};

class SceneSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCallsOnFreed = 0;
    auto& sm = world.scenes();
    // The builder stores its components in the fixture for the tests to use. Those pointers hold
    // only while Menu is loaded, so read them before the frame that switches to Stage.
    sm.Register("Menu", [this](engine::Scene&) {
      engine::GameObject* buttonObject = engine::GameObject::Create("PlayButton");
      button = buttonObject->AddComponent<engine::Button>();
      play = buttonObject->AddComponent<PlayBinding>();
      play->Bind(button, "Stage");
      engine::GameObject* panelObject = engine::GameObject::Create("Panel");
      // The object is inactive while the component is added, because OnEnable uses button at once.
      // Activating it after button is set makes OnEnable run with a valid pointer.
      panelObject->SetActive(false);
      panel = panelObject->AddComponent<ListeningPanel>();
      panel->button = button;
      panelObject->SetActive(true);
    });
    sm.Register("Stage", [](engine::Scene&) { engine::GameObject::Create("Court"); });
    sm.LoadScene("Menu");
    world.Frame(1.0f / 60.0f);
  }
  engine::World world;
  engine::Button* button = nullptr;
  PlayBinding* play = nullptr;
  ListeningPanel* panel = nullptr;
};

TEST_F(SceneSwitchTest, TwoHandlersTheFirstSwitchingScenes) {
  // One handler comes from Bind and one from the panel's OnEnable. Bind ran first, so the handler
  // that asks for the new scene is subscribed ahead of the panel's.
  ASSERT_EQ(button->onClick.Count(), 2u);
  ASSERT_TRUE(button->Click());
  EXPECT_EQ(gCallsOnFreed, 0) << "a handler ran on a freed component";
  EXPECT_EQ(play->presses, 1);
  EXPECT_EQ(panel->clicks, 1) << "the panel still shown when the press began hears it";
  EXPECT_EQ(world.scenes().GetActiveScene()->name(), "Menu") << "the switch waits for the scene step";

  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(world.scenes().GetActiveScene()->name(), "Stage");
  EXPECT_EQ(engine::GameObject::Find("PlayButton"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Panel"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Court"), nullptr);
  // PlayBinding and ListeningPanel are the types that enter the set, and Stage creates neither, so
  // anything left here would be a menu component that outlived its scene.
  EXPECT_TRUE(gAlive.empty()) << "the menu's components are freed at the switch";
}

TEST_F(SceneSwitchTest, AHandlerGoesOnAfterAskingForAScene) {
  play->goesOn = true;
  ASSERT_TRUE(button->Click());
  EXPECT_EQ(gCallsOnFreed, 0);
  EXPECT_EQ(play->presses, 11) << "its own object is still there";
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(world.scenes().GetActiveScene()->name(), "Stage");
}

TEST_F(SceneSwitchTest, LoadsAskedInOneFrameRunInOrder) {
  auto& sm = world.scenes();
  std::vector<std::string> loaded;
  auto sub =
      sm.sceneLoaded.Subscribe([&](engine::Scene& s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
  sm.Register("Extra", [](engine::Scene&) { engine::GameObject::Create("ExtraThing"); });
  sm.LoadScene("Stage");
  sm.LoadScene("Extra", engine::LoadSceneMode::Additive);
  world.Frame(1.0f / 60.0f);
  // The order shows in the outcome as well: were Extra loaded first, the single load of Stage
  // would replace it and leave one scene instead of two.
  EXPECT_EQ(loaded, (std::vector<std::string>{"Stage", "Extra"}));
  EXPECT_EQ(sm.GetActiveScene()->name(), "Stage");
  EXPECT_EQ(sm.sceneCount(), 2);
  EXPECT_NE(engine::GameObject::Find("ExtraThing"), nullptr);
}

TEST_F(SceneSwitchTest, ABuilderAskingForAnotherSceneGetsItAtTheNextStep) {
  auto& sm = world.scenes();
  // This builder runs inside the scene step, so its request arrives while a load is under way. It
  // must wait for the next frame's step: Chain is active after the first frame and Stage after the
  // second.
  sm.Register("Chain", [&sm](engine::Scene&) { sm.LoadScene("Stage"); });
  sm.LoadScene("Chain");
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(sm.GetActiveScene()->name(), "Chain");
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(sm.GetActiveScene()->name(), "Stage");
}

}  // namespace
