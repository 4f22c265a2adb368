/*
 * Compare sorts ascending, so CompareTo passes the other line's value first to put larger values
 * on top: 9 points against 7 calls Compare(7, 9), which gives -1.
 */
#include "data/League_Team.h"

namespace game {
namespace {
template <typename T>
int Compare(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
}  // namespace

float League_Team::Ratio() const {
  const int played = Set_Win + Set_Lost;
  if (played == 0) return 0.0f;
  return static_cast<float>(Set_Win) / static_cast<float>(played);
}

int League_Team::CompareTo(const League_Team& other) const {
  if (int c = Compare(other.Pts, Pts); c != 0) return c;
  if (int c = Compare(other.Match_Win, Match_Win); c != 0) return c;
  return Compare(other.Ratio(), Ratio());
}

}  // namespace game
