#pragma once
// The waiting panels of a two-player game, apart from the screens that show
// them: the two-player manager implements it and registers itself while a
// two-player game runs, so the substitution board can let both players in
// once the line-ups stand. With none registered there is nothing to hide.
namespace game {

class WaitPanels {
 public:
  // The manager in use; set and cleared by the manager itself.
  static inline WaitPanels* Ins = nullptr;

  virtual ~WaitPanels() = default;
  // Hides the waiting panel on side p1's screen.
  virtual void WaitPanelOff(bool p1) = 0;
};

}  // namespace game
