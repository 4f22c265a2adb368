/*
 * Chooses for each of three videos where it plays from: the saved copy in the data folder, else a
 * download if the preference store names a web address, else the shipped file. StartVideo makes
 * that choice when the screen opens or the number changes. Update then polls a running download
 * and hands its outcome to PlayFile. currentNo indexes all the per-video arrays, a non-null
 * download_ marks a fetch in progress, and Awake must have filled the paths before StartVideo
 * reads them.
 */
#include "control/Tutorial_Video_Manager.h"

#include <filesystem>

#include "control/Tutorial_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "engine/media/WebDownload.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr const char* kShippedNames[3] = {"videos/tutorial_spike.mp4", "videos/tutorial_bump.mp4",
                                          "videos/tutorial_setter_toss.mp4"};

bool FileExists(const std::string& path) {
  // With an error_code, a path that cannot be examined reads as no file instead of throwing.
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

Tutorial_Video_Manager::Tutorial_Video_Manager() = default;
Tutorial_Video_Manager::~Tutorial_Video_Manager() = default;

void Tutorial_Video_Manager::Awake() {
  const std::string folder = engine::DataFolder::persistentDataPath();
  engine::PreferenceStore& prefs = engine::PreferenceStore::Shared();
  for (std::size_t i = 0; i < 3; ++i) {
    SaveClips[i] = folder + "/Video_" + std::to_string(i) + ".mp4";
    Shipped[i] = engine::Resources::Resolve(kShippedNames[i]);
    URL[i] = prefs.GetString(kUrlKey + std::to_string(i));
  }
}

void Tutorial_Video_Manager::OnEnable() { StartVideo(); }

void Tutorial_Video_Manager::OnDisable() {
  // With download_ null, Update has nothing left to finish; OnEnable makes the whole choice again.
  download_.reset();
  // Leaving the screen closes a tip opened from it.
  if (Tutorial_Manager* tips = Tutorial_Manager::Instance) tips->StopPlay();
  if (engine::VideoPlayer* player = vp.Get()) player->Pause();
}

int Tutorial_Video_Manager::TipForVideo(int video) {
  // By what they teach, not by position: the setter's toss has no tip.
  return video == 0 ? 0 : video == 1 ? 1 : -1;
}

void Tutorial_Video_Manager::StartVideo() {
  download_.reset();  // the video that was being fetched is not wanted now
  const std::size_t i = static_cast<std::size_t>(currentNo);
  if (engine::GameObject* tip = tipButton.Get()) tip->SetActive(TipForVideo(currentNo) >= 0);
  if (FileExists(SaveClips[i])) {
    PlayFile(SaveClips[i], Title[i]);
    // PlayFile returns nothing, so the player itself is asked whether the saved copy started.
    if (vp && vp->isPlaying()) return;
    // A copy that does not play is no copy: fetch it again.
    std::error_code ec;
    std::filesystem::remove(SaveClips[i], ec);
  }
  if (engine::WebDownload::IsWebAddress(URL[i])) {
    // Ends the previous video, which would otherwise run on under the loading line.
    if (engine::VideoPlayer* player = vp.Get()) player->Stop();
    download_ = std::make_unique<engine::WebDownload>(URL[i], SaveClips[i]);
    // Starting at the full interval makes the first running frame write its progress line at once.
    sinceProgress_ = kProgressEvery;
    return;
  }
  PlayFile(Shipped[i], Title[i]);
}

// If playback does not start, the plain title and a failure note replace `line`, so "Completed" is
// not shown over a video that failed.
void Tutorial_Video_Manager::PlayFile(const std::string& path, const std::string& line) {
  engine::VideoPlayer* player = vp.Get();
  if (!player) return;
  player->SetUrl("file://" + path);
  const bool playing = player->Play();
  engine::Log::Info("tutorial video {} ({}) {} {}", currentNo, Title[static_cast<std::size_t>(currentNo)],
                    playing ? "playing from" : "cannot play", path);
  if (info)
    info->SetText(playing ? line : Title[static_cast<std::size_t>(currentNo)] + "\n Cannot play the video");
  ShowPlayCaption();
}

void Tutorial_Video_Manager::Update() {
  if (!download_) return;
  const std::size_t i = static_cast<std::size_t>(currentNo);
  switch (download_->state()) {
    case engine::WebDownload::State::Running:
      // Unscaled time keeps the progress line moving while game time is slowed or stopped.
      sinceProgress_ += engine::Time::unscaledDeltaTime;
      if (sinceProgress_ >= kProgressEvery && info) {
        sinceProgress_ = 0.0f;
        // The cast cuts the fraction off: 0.999 shows as 99%, so 100% appears only at full
        // progress.
        const int percent = static_cast<int>(download_->progress() * 100.0f);
        info->SetText(Title[i] + "\n Loading: " + std::to_string(percent) + "%");
      }
      return;
    case engine::WebDownload::State::Done:
      // Cleared first, so the next Update returns early and the video is started once.
      download_.reset();
      PlayFile(SaveClips[i], Title[i] + "\n Completed ");
      return;
    case engine::WebDownload::State::Failed:
      // The error text is the download's own, so it is logged before the reset.
      engine::Log::Warn("tutorial video {}: {}", i, download_->error());
      download_.reset();
      PlayFile(Shipped[i], Title[i] + "\n Could not load the newer video");
      return;
  }
}

void Tutorial_Video_Manager::Previous_Click() {
  // Adding 2 steps back by one without going negative: 0 gives 2, 2 gives 1.
  currentNo = (currentNo + 2) % 3;
  StartVideo();
}

void Tutorial_Video_Manager::Next_Click() {
  currentNo = (currentNo + 1) % 3;
  StartVideo();
}

void Tutorial_Video_Manager::Play_Click() {
  engine::VideoPlayer* player = vp.Get();
  if (!player) return;
  if (player->isPlaying())
    player->Pause();
  else
    player->Play();
  ShowPlayCaption();
}

void Tutorial_Video_Manager::ShowPlayCaption() {
  if (Play_Button) Play_Button->SetText(vp && vp->isPlaying() ? "PAUSE" : "PLAY");
}

void Tutorial_Video_Manager::Simple_Tutorial_Click() {
  const int tip = TipForVideo(currentNo);
  if (tip < 0) return;
  // Paused before the caption is refreshed, so the button offers PLAY once the tip is closed.
  if (engine::VideoPlayer* player = vp.Get()) player->Pause();
  ShowPlayCaption();
  if (Tutorial_Manager* tips = Tutorial_Manager::Instance) tips->Tutorial_Click(tip);
}

}  // namespace game
