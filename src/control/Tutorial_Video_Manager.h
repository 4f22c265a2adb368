#pragma once
// The menu's tutorial videos: "Spike", "Bump" and "Setter Toss", stepped
// through with < and >, played and paused. Each plays from the copy the
// game ships with, or from a newer one at an address the preference store
// names ("TutorialVideoURL0" .. "2"), fetched once into the data folder as
// Video_<n>.mp4 and played from there afterwards. A fetch that fails says
// so and plays the shipped copy.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
class VideoPlayer;
class WebDownload;
}  // namespace engine

namespace game {

class Tutorial_Video_Manager : public engine::Component {
 public:
  static constexpr const char* kUrlKey = "TutorialVideoURL";  // + the video's number
  static constexpr float kProgressEvery = 0.2f;               // seconds between progress lines

  engine::Ref<engine::Text> info;
  engine::Ref<engine::VideoPlayer> vp;
  engine::Ref<engine::Text> Play_Button;  // the play control's caption
  engine::Ref<engine::GameObject> tipButton;
  std::array<std::string, 3> URL;        // addresses of newer copies; empty: none
  std::array<std::string, 3> SaveClips;  // the fetched copies in the data folder
  std::array<std::string, 3> Shipped;    // the copies in the content folder
  std::array<std::string, 3> Title{"Spike", "Bump", "Setter Toss"};
  int currentNo = 0;

  Tutorial_Video_Manager();
  ~Tutorial_Video_Manager() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Previous_Click();
  void Next_Click();
  void Play_Click();
  // The animated tip that goes with the video, where there is one.
  void Simple_Tutorial_Click();
  // The tip of video `video`: 0 spike, 1 bump; -1 when no tip teaches it.
  static int TipForVideo(int video);

  // What the screen shows, for the tests.
  bool downloading() const { return download_ != nullptr; }

 private:
  void StartVideo();
  void PlayFile(const std::string& path, const std::string& line);
  void ShowPlayCaption();
  std::unique_ptr<engine::WebDownload> download_;
  float sinceProgress_ = 0.0f;
};

}  // namespace game
