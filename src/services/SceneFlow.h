#pragma once
// The scene changes a screen below the shell may ask for, apart from who
// carries them out: the scene manager implements it and registers itself for
// the run, so the competitions' screens start a match without knowing the
// scene flow. With none registered nothing changes scene.
#include <string>

namespace game {

class SceneFlow {
 public:
  // The keeper in use; set and cleared by the keeper itself.
  static inline SceneFlow* Ins = nullptr;

  virtual ~SceneFlow() = default;
  // Covers the screen at once.
  virtual void Fade_In_Now() = 0;
  // Replaces the scene `unload` by `add` behind the cover.
  virtual void UnloadScene(const std::string& unload, const std::string& add) = 0;
  // The heading the cover shows while the match loads, and the match's own board.
  virtual void SetMatchHeading(const std::string& heading) = 0;
};

}  // namespace game
