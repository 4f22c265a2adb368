#pragma once
// One team's line in the league table.
namespace game {

struct League_Team {
  int ID = 0;
  int Pts = 0;
  int Match_Win = 0;
  int Match_Lost = 0;
  int Set_Win = 0;
  int Set_Lost = 0;

  // Share of sets won; 0 before any set is played. Derived, never stored.
  float Ratio() const;

  // Table order: negative when this line ranks above `other`. More points
  // first, then more wins, then the better set ratio; 0 when level on all.
  int CompareTo(const League_Team& other) const;

  bool operator==(const League_Team&) const = default;
};

}  // namespace game
