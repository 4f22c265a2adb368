#pragma once
// Enumerations of the game's records. The numbers are stored in saves and
// content files, so values never change; new values go at the end.
#include <cstdint>
#include <string_view>

namespace game {

enum class GameMode : std::uint8_t { Friendy = 0, Cup = 1, Challenge = 2, League = 3 };

enum class Language : std::uint8_t { Eng = 0, Chinese = 1, Germany = 2, Italy = 3, Japan = 4 };

enum class National : std::uint8_t {
  Argentina = 0,
  Bulgaria,
  Brazil,
  China,
  DominicanRepublic,
  Germany,
  Italy,
  Japan,
  MyTeam,  // 8: the user's own team
  Netherlands,
  PuertoRico,
  RepublicOfKorea,
  Russia,
  Serbia,
  Thailand,
  Turkey,
  UnitedStates,
  Canada,
  Colombia,
  Croatia,
  Cuba,
  CzechRepublic,
  India,
  Indonesia,
  Kazakhstan,
  Kenya,
  Mexico,
  Philippines,
  Poland,
  Slovak,
  Slovenia,
  Belgium,
  Cameroon,
  Azerbaijan,
  Peru,  // 34
};

// Court role; also reachable as PlayerData::RolePos.
enum class RolePos : std::int32_t { H = 0, M = 1, R = 2, S = 3, L = 4 };

// Super power of an item; also reachable as ItemData::SuperType.
enum class SuperType : std::int32_t {
  NonSuperType = 0,
  SuperToss = 1,
  SuperAttack = 2,
  SuperBump = 3,
  SuperBlock = 4,
  SuperServe = 5,
};

// Number of values of each enumeration, for range checks when reading data.
template <typename E>
struct EnumCount;
template <>
struct EnumCount<GameMode> {
  static constexpr int value = 4;
};
template <>
struct EnumCount<Language> {
  static constexpr int value = 5;
};
template <>
struct EnumCount<National> {
  static constexpr int value = 35;
};
template <>
struct EnumCount<RolePos> {
  static constexpr int value = 5;
};
template <>
struct EnumCount<SuperType> {
  static constexpr int value = 6;
};

// The value's own name ("H", "Friendy", "RepublicOfKorea"); "" when out of range.
std::string_view EnumName(GameMode value);
std::string_view EnumName(Language value);
std::string_view EnumName(National value);
std::string_view EnumName(RolePos value);
std::string_view EnumName(SuperType value);

// The label shown above a player on court: "OH", "MB", "R", "S", "L"; "" otherwise.
std::string_view RoleLabel(RolePos role);

}  // namespace game
