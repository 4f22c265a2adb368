/*
 * Maps enumeration values to text through tables indexed by the value's number. All the public
 * functions go through Lookup, so an out-of-range value gives an empty view instead of a read past
 * the table. The views point at string literals and stay valid for the whole run.
 */
#include "data/DataEnums.h"

#include <array>

namespace game {
namespace {

template <typename E, std::size_t N>
std::string_view Lookup(E value, const std::array<std::string_view, N>& names) {
  static_assert(N == EnumCount<E>::value, "name table out of step with the enumeration");
  // A negative value becomes a huge index in this cast, so the single upper test covers both ends.
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : std::string_view{};
}

constexpr std::array<std::string_view, 4> kGameModeNames{"Friendy", "Cup", "Challenge", "League"};
constexpr std::array<std::string_view, 5> kLanguageNames{"Eng", "Chinese", "Germany", "Italy", "Japan"};
// Entries must follow the enumeration's order. The assertion in Lookup compares sizes alone:
// swapped names, or a missing one that leaves an empty view at the end, still compile.
constexpr std::array<std::string_view, 35> kNationalNames{
    "Argentina",  "Bulgaria",        "Brazil",      "China",      "DominicanRepublic",
    "Germany",    "Italy",           "Japan",       "MyTeam",     "Netherlands",
    "PuertoRico", "RepublicOfKorea", "Russia",      "Serbia",     "Thailand",
    "Turkey",     "UnitedStates",    "Canada",      "Colombia",   "Croatia",
    "Cuba",       "CzechRepublic",   "India",       "Indonesia",  "Kazakhstan",
    "Kenya",      "Mexico",          "Philippines", "Poland",     "Slovak",
    "Slovenia",   "Belgium",         "Cameroon",    "Azerbaijan", "Peru"};
constexpr std::array<std::string_view, 5> kRoleNames{"H", "M", "R", "S", "L"};
// Differs from kRoleNames in the first two entries: role 0 is named "H" but labelled "OH".
constexpr std::array<std::string_view, 5> kRoleLabels{"OH", "MB", "R", "S", "L"};
constexpr std::array<std::string_view, 6> kSuperTypeNames{"NonSuperType", "SuperToss",  "SuperAttack",
                                                          "SuperBump",    "SuperBlock", "SuperServe"};

}  // namespace

std::string_view EnumName(GameMode value) { return Lookup(value, kGameModeNames); }
std::string_view EnumName(Language value) { return Lookup(value, kLanguageNames); }
std::string_view EnumName(National value) { return Lookup(value, kNationalNames); }
std::string_view EnumName(RolePos value) { return Lookup(value, kRoleNames); }
std::string_view EnumName(SuperType value) { return Lookup(value, kSuperTypeNames); }
std::string_view RoleLabel(RolePos role) { return Lookup(role, kRoleLabels); }

}  // namespace game
