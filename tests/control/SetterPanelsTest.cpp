// The setter options panel's own timing: the three-second count-down and
// the close after a tap.
#include <gtest/gtest.h>

#include <string>

#include "control/Setter_Ring_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "match/ScoreTestKit.h"
#include "services/TimeScaleManager.h"

namespace {

using engine::GameObject;

// A hand-built options panel: the ring with its manager, a plain object in each option slot and a
// count-down text. The manager closes the ring by itself, so a test opens it with SetActive(true),
// which starts the count-down.
struct Panels {
  explicit Panels(scoretest::MatchWorld& w) {
    ring = GameObject::Create("SetterRing");
    manager = ring->AddComponent<game::Setter_Ring_Manager>();
    manager->ballEvent = w.ball;
    for (auto* slot : {&manager->SetterRing_Dump, &manager->SetterRing_FrontPass,
                       &manager->SetterRing_BackPass, &manager->SetterRing_QuickSpike})
      *slot = GameObject::Create("panel", &ring->transform());
    // Hangs under the back-row panel rather than the ring, so it can be seen only while that
    // parent is active too. The tap test relies on this.
    manager->SetterRing_QuickSpike_BackRow =
        GameObject::Create("QuickSpike_BackRow", &manager->SetterRing_BackPass->transform());
    GameObject* text = GameObject::Create("TimeText");
    manager->TimeText = text->AddComponent<engine::Text>();
  }
  GameObject* ring = nullptr;
  game::Setter_Ring_Manager* manager = nullptr;
};

// The seconds and the hundredths each take two digits and the fraction of a hundredth is dropped,
// so 57.4 reads 57. A negative remainder shows as zero.
TEST(SetterPanels, CountDownReadsSecondsAndHundredths) {
  EXPECT_EQ(game::Setter_Ring_Manager::CountDownText(2, 57.4f), "02:57");
  EXPECT_EQ(game::Setter_Ring_Manager::CountDownText(0, -3.0f), "00:00");
}

TEST(SetterPanels, CloseByThemselvesAfterThreeSecondsOfRealTimeAndRestoreSpeed) {
  scoretest::MatchWorld w;
  Panels p(w);
  EXPECT_FALSE(p.ring->activeSelf()) << "closed from the start";
  // Slow motion tells the two clocks apart: the 3.1 s run below would be only 0.93 s of game time,
  // too little to close the panel if it counted that way.
  engine::Time::timeScale = 0.3f;
  p.ring->SetActive(true);
  EXPECT_TRUE(p.manager->TimeText->gameObject()->activeSelf());
  w.Seconds(1.5f);
  EXPECT_TRUE(p.ring->activeSelf());
  // 1.5 s of the three are left, so the seconds read 01.
  EXPECT_EQ(p.manager->TimeText->text().substr(0, 3), "01:");
  w.Seconds(1.6f);
  EXPECT_FALSE(p.ring->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_FALSE(p.manager->TimeText->gameObject()->activeSelf()) << "the count-down goes with the panel";
}

// The pause falls halfway through the count-down and lasts 5 s, far more than the 1.5 s remaining,
// so a count that ran on would close the panel and set the speed back to 1 during the pause.
TEST(SetterPanels, UnderAPauseTheCountDownStandsAndItsEndWaitsForResume) {
  scoretest::MatchWorld w;
  Panels p(w);
  engine::Time::timeScale = 0.7f;  // the options' slow motion
  p.ring->SetActive(true);
  w.Seconds(1.5f);
  game::TimeScaleManager::HoldTime(game::TimeScaleManager::kPauseHold);
  const std::string shown = p.manager->TimeText->text();
  w.Seconds(5.0f);
  EXPECT_EQ(p.manager->TimeText->text(), shown) << "the count-down ran under the pause";
  EXPECT_TRUE(p.ring->activeSelf()) << "the count-down ended under the pause";
  EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the count-down's end let the pause go";
  game::TimeScaleManager::ReleaseTime(game::TimeScaleManager::kPauseHold);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.7f) << "resume gives back the options' slow motion";
  // 1.5 s before the pause and 1.6 s after it make 3.1 s, just past the limit.
  w.Seconds(1.6f);
  EXPECT_FALSE(p.ring->activeSelf()) << "the rest of the three seconds, after the pause";
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.0f);
}

// Uses the nested back-row quick panel as the choice, the hardest one: Panels_Off has to keep its
// parent on as well, which is why activeInHierarchy is checked. The panel is still open at 0.4 s
// and closed at 0.6 s.
TEST(SetterPanels, AfterATapOnlyTheChosenPanelStaysForHalfASecond) {
  scoretest::MatchWorld w;
  Panels p(w);
  p.ring->SetActive(true);
  GameObject* chosen = p.manager->SetterRing_QuickSpike_BackRow.Get();
  p.manager->Panels_Off(chosen);
  EXPECT_TRUE(chosen->activeInHierarchy()) << "the back-row quick panel, on its back-row panel";
  EXPECT_FALSE(p.manager->SetterRing_Dump->activeSelf());
  EXPECT_FALSE(p.manager->SetterRing_FrontPass->activeSelf());
  EXPECT_FALSE(p.manager->SetterRing_QuickSpike->activeSelf());
  w.Seconds(0.4f);
  EXPECT_TRUE(p.ring->activeSelf());
  w.Seconds(0.2f);
  EXPECT_FALSE(p.ring->activeSelf());
}

}  // namespace

#include <glm/glm.hpp>

#include "engine/render/Camera.h"

namespace {

// The eye is 100 units from the panel along z, so 100 units up or down give 45 degrees either way.
// The last case moves the eye 30 sideways and still expects 45: only height and depth count
// towards the tilt.
TEST(SetterPanels, TheTurnThatFacesAPanelAtAnEye) {
  struct Case {
    glm::vec3 eye;
    float degrees;
  };
  scoretest::MatchWorld w;
  GameObject* ring = GameObject::Create("SetterRing");
  GameObject* panel = GameObject::Create("panel", &ring->transform());
  panel->transform().SetLocalPosition({0.0f, 50.0f, -4.0f});
  // The face looks along -z: an eye level behind it needs no turn, one above
  // a tilt back, one below a tilt forward.
  for (const Case& c : {Case{{0.0f, 50.0f, -104.0f}, 0.0f}, Case{{0.0f, 150.0f, -104.0f}, 45.0f},
                        Case{{0.0f, -50.0f, -104.0f}, -45.0f}, Case{{30.0f, 150.0f, -104.0f}, 45.0f}}) {
    EXPECT_NEAR(game::Setter_Ring_Manager::FacingPitch(panel->transform(), c.eye), c.degrees, 1e-3f)
        << c.eye.x << " " << c.eye.y << " " << c.eye.z;
  }
}

TEST(SetterPanels, EachPanelFlipsUpToFaceTheCameraInAThirdOfASecond) {
  scoretest::MatchWorld w;
  Panels p(w);
  GameObject* camObject = GameObject::Create("Main Camera");
  // The tag marks this camera as the main one, the one the panels turn to.
  camObject->SetTag(engine::Camera::kMainCameraTag);
  camObject->AddComponent<engine::Camera>();
  camObject->transform().SetPosition({0.0f, 160.0f, -235.0f});
  p.manager->SetterRing_FrontPass->transform().SetLocalPosition({0.0f, 48.0f, -4.0f});
  p.ring->SetActive(true);
  // Gives the cosine between the way the face looks, which is -forward, and the line to the
  // camera: 1 is straight on, and 0.999 allows about 2.6 degrees. Panel and camera share x = 0, so
  // a tilt alone can reach it.
  const auto faceTowardCamera = [&](GameObject* panel) {
    const glm::vec3 face = -panel->transform().forward();
    return glm::dot(face, glm::normalize(camObject->transform().position() - panel->transform().position()));
  };
  w.Frames(1);
  EXPECT_GT(glm::dot(-p.manager->SetterRing_FrontPass->transform().forward(), glm::vec3(0.0f, 1.0f, 0.0f)),
            0.9f)
      << "it starts lying on its back";
  w.Seconds(0.35f);
  EXPECT_GT(faceTowardCamera(p.manager->SetterRing_FrontPass.Get()), 0.999f);
  // It keeps facing the camera as the camera moves.
  camObject->transform().SetPosition({0.0f, 60.0f, -235.0f});
  // A single frame is enough now, as the opening flip is over and the panel follows the camera
  // directly.
  w.Frames(1);
  EXPECT_GT(faceTowardCamera(p.manager->SetterRing_FrontPass.Get()), 0.999f);
}

// Having a second text is what makes this a split screen. The side on turn decides which text is
// seen, but both are kept up to date, so the second one reads 02 after half a second even while
// hidden.
TEST(SetterPanels, OnASplitScreenTheCountDownShowsOnTheChoosingPlayersHalf) {
  for (const bool p1Turn : {true, false}) {
    scoretest::MatchWorld w;
    Panels p(w);
    p.manager->TimeText2 = GameObject::Create("TimeText2")->AddComponent<engine::Text>();
    w.ball->P1Turn = p1Turn;
    p.ring->SetActive(true);
    EXPECT_EQ(p.manager->TimeText->gameObject()->activeSelf(), p1Turn);
    EXPECT_EQ(p.manager->TimeText2->gameObject()->activeSelf(), !p1Turn);
    w.Seconds(0.5f);
    EXPECT_EQ(p.manager->TimeText2->text().substr(0, 3), "02:") << "both halves count";
    p.ring->SetActive(false);
    EXPECT_FALSE(p.manager->TimeText2->gameObject()->activeSelf());
  }
}

}  // namespace
