/*
 * Turns records into JSON and back by walking one constexpr table of names and member pointers per
 * record type. WriteRecord and ReadRecord loop over that table and hand each field to Encode or
 * Decode, which pick the JSON form from the field's C++ type and call back into the record
 * functions for nested records. Problems found while decoding travel up as RecordJsonError,
 * gaining the member name or entry index at each level. The text functions at the end add parsing
 * and decide how much of a record survives a bad member.
 */
#include "data/RecordJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <type_traits>

namespace game {
namespace {

// One field of a record: its name in the data files and where it lives.
template <typename Record, typename Member>
struct Field {
  // This string is the key in stored files, independent of the C++ member's name; changing it
  // makes the value under the old key an unknown member, so the field keeps its prior value on
  // reading.
  const char* name;
  Member Record::*member;
};
// Deduces both types from the member pointer, so one tuple can hold fields of different types.
template <typename Record, typename Member>
constexpr Field<Record, Member> F(const char* name, Member Record::*member) {
  return {name, member};
}

// Field tables in declared order: the one place that knows the file layout.
template <typename Record>
struct Fields;

template <>
struct Fields<ColorF> {
  static constexpr auto list =
      std::make_tuple(F("r", &ColorF::r), F("g", &ColorF::g), F("b", &ColorF::b), F("a", &ColorF::a));
};

template <>
struct Fields<Color32> {
  static constexpr auto list =
      std::make_tuple(F("r", &Color32::r), F("g", &Color32::g), F("b", &Color32::b), F("a", &Color32::a));
};

template <>
struct Fields<GameData> {
  using G = GameData;
  // The order here is the order of the members in the written text; reading looks members up by
  // name and does not depend on it.
  static constexpr auto list = std::make_tuple(
      F("SaveName", &G::SaveName), F("TotalGamePoints", &G::TotalGamePoints),
      F("TotalGameSets", &G::TotalGameSets), F("current_Stage", &G::current_Stage),
      F("tutorial_On", &G::tutorial_On), F("Subs_rule", &G::Subs_rule),
      F("P1_Defend_Assist_Mode", &G::P1_Defend_Assist_Mode),
      F("P1_Block_Assist_Mode", &G::P1_Block_Assist_Mode), F("P1_SpikePanel_Mode", &G::P1_SpikePanel_Mode),
      F("language", &G::language), F("gameMode", &G::gameMode), F("Difficulty", &G::Difficulty),
      F("graphic_detail", &G::graphic_detail), F("Audio_MusicLevel", &G::Audio_MusicLevel),
      F("Audio_SFXLevel", &G::Audio_SFXLevel), F("MyTeam_Name", &G::MyTeam_Name),
      F("MyTeam_abbreviation", &G::MyTeam_abbreviation), F("Is2playGame", &G::Is2playGame),
      F("TwoplayScreenMode", &G::TwoplayScreenMode), F("P2_Defend_Assist_Mode", &G::P2_Defend_Assist_Mode),
      F("P2_Block_Assist_Mode", &G::P2_Block_Assist_Mode), F("P2_SpikePanel_Mode", &G::P2_SpikePanel_Mode),
      F("GameSet", &G::GameSet), F("P1_TimeOut", &G::P1_TimeOut), F("P2_TimeOut", &G::P2_TimeOut),
      F("P1_LineUps", &G::P1_LineUps), F("P2_LineUps", &G::P2_LineUps), F("P1_Team", &G::P1_Team),
      F("P2_Team", &G::P2_Team), F("P1Control", &G::P1Control), F("P2Control", &G::P2Control),
      F("P1JerseyHome", &G::P1JerseyHome), F("P2JerseyHome", &G::P2JerseyHome),
      F("P1_subsTime", &G::P1_subsTime), F("P2_subsTime", &G::P2_subsTime),
      F("GameSet_Started", &G::GameSet_Started), F("LineUps_Reset", &G::LineUps_Reset),
      F("P1_Tour_Team", &G::P1_Tour_Team), F("P2_Tour_Team", &G::P2_Tour_Team),
      F("Match_Team_A", &G::Match_Team_A), F("Match_Team_B", &G::Match_Team_B),
      F("Tour_F16_teams", &G::Tour_F16_teams), F("Tour_F8_teams", &G::Tour_F8_teams),
      F("Tour_F4_teams", &G::Tour_F4_teams), F("Tour_F2_teams", &G::Tour_F2_teams),
      F("Champion", &G::Champion), F("LastOpenTime", &G::LastOpenTime));
  // Counts the table entries, not the members of GameData: a member added to the struct alone
  // still passes here and stays out of the JSON until it is listed above and the number is raised.
  static_assert(std::tuple_size_v<decltype(list)> == 47, "the settings record has 47 fields");
};

template <>
struct Fields<PlayerData> {
  using P = PlayerData;
  static constexpr auto list = std::make_tuple(
      F("Image", &P::Image), F("ID", &P::ID), F("Surname", &P::Surname), F("Name", &P::Name),
      F("Number", &P::Number), F("Capital", &P::Capital), F("FlagImage", &P::FlagImage),
      F("national", &P::national), F("hairStyle", &P::hairStyle), F("hairColor", &P::hairColor),
      F("SkinColorType", &P::SkinColorType), F("face", &P::face), F("Role", &P::Role),
      F("leftHand", &P::leftHand), F("health", &P::health), F("reactionSpeed", &P::reactionSpeed),
      F("servePower", &P::servePower), F("bumpPower", &P::bumpPower), F("tossPower", &P::tossPower),
      F("attackPower", &P::attackPower), F("blockPower", &P::blockPower),
      F("Qualified_LV_MyTeam", &P::Qualified_LV_MyTeam), F("DefaultItems", &P::DefaultItems));
};

template <>
struct Fields<TeamData> {
  using T = TeamData;
  static constexpr auto list = std::make_tuple(
      F("Flag_Image", &T::Flag_Image), F("Jersey_Home", &T::Jersey_Home), F("Jersey_Away", &T::Jersey_Away),
      F("ID", &T::ID), F("Ranking", &T::Ranking), F("national", &T::national), F("TeamName", &T::TeamName),
      F("ShortCutName", &T::ShortCutName), F("Jersey_Home_Color", &T::Jersey_Home_Color),
      F("Jersey_Away_Color", &T::Jersey_Away_Color), F("TeamMates", &T::TeamMates));
};

template <>
struct Fields<ItemData> {
  using I = ItemData;
  // itemForRoles is an optional list of enumeration values, so it is stored as null or as an array
  // of numbers.
  static constexpr auto list = std::make_tuple(
      F("Icon_Image", &I::Icon_Image), F("Map_Image", &I::Map_Image), F("IconColor", &I::IconColor),
      F("ID", &I::ID), F("Cost", &I::Cost), F("Type", &I::Type), F("superType", &I::superType),
      F("itemForRoles", &I::itemForRoles), F("Name", &I::Name), F("Level", &I::Level), F("QTY", &I::QTY),
      F("UnlockLevel", &I::UnlockLevel), F("ServePowerADD", &I::ServePowerADD),
      F("BumpPowerADD", &I::BumpPowerADD), F("TossPowerADD", &I::TossPowerADD),
      F("AttackPowerADD", &I::AttackPowerADD), F("BlockPowerADD", &I::BlockPowerADD));
};

template <>
struct Fields<Score> {
  static constexpr auto list = std::make_tuple(
      F("GameIndex", &Score::GameIndex), F("TeamA_ID", &Score::TeamA_ID), F("Score_A", &Score::Score_A),
      F("Score_B", &Score::Score_B), F("TeamB_ID", &Score::TeamB_ID));
};

// Ratio is derived, so it is not part of the stored form.
template <>
struct Fields<League_Team> {
  using L = League_Team;
  static constexpr auto list = std::make_tuple(F("ID", &L::ID), F("Pts", &L::Pts),
                                               F("Match_Win", &L::Match_Win), F("Match_Lost", &L::Match_Lost),
                                               F("Set_Win", &L::Set_Win), F("Set_Lost", &L::Set_Lost));
};

// Matches only a vector inside an optional; a plain vector field has no JSON form here and stops
// the build in Encode or Decode.
template <typename T>
struct IsOptionalVector : std::false_type {};
template <typename T>
struct IsOptionalVector<std::optional<std::vector<T>>> : std::true_type {};

// True for types with a Fields specialization. The primary template is declared but not defined,
// so for other types the expression is invalid and the result is false instead of an error.
template <typename T>
constexpr bool kIsRecord = requires {
  Fields<T>::list;
};

[[noreturn]] void Fail(std::string_view what) { throw RecordJsonError(std::string(what)); }

// A float written with the fewest digits that read back as the same float,
// so 0.1f is stored as 0.1 and not as 0.10000000149011612. JSON has no NaN or
// infinity; such a value is stored as 0.
double FloatForJson(float value) {
  if (!std::isfinite(value)) return 0.0;
  // The shortest form of a float takes about 15 characters at most, as in -1.1754944e-38, which
  // leaves room for the terminator written below.
  char buffer[32];
  // to_chars writes no terminating zero, and strtod needs one.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  *result.ptr = '\0';
  return std::strtod(buffer, nullptr);
}

// Declared ahead because Encode and WriteRecord call each other for nested records.
template <typename Json, typename Record>
void WriteRecord(Json& j, const Record& record);

template <typename Json, typename Value>
Json Encode(const Value& value) {
  // The order of the tests matters: bool is also an integral type, so it must be caught before the
  // integral branch or true would be stored as 1.
  if constexpr (kIsRecord<Value>) {
    Json j;
    WriteRecord(j, value);
    return j;
  } else if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, std::string>) {
    return Json(value);
  } else if constexpr (std::is_same_v<Value, float>) {
    return Json(FloatForJson(value));
  } else if constexpr (std::is_enum_v<Value>) {
    return Json(static_cast<std::int64_t>(value));
  } else if constexpr (std::is_integral_v<Value>) {
    return Json(static_cast<std::int64_t>(value));
  } else if constexpr (IsOptionalVector<Value>::value) {
    // An absent list and an empty one stay distinct: no value gives null, an empty vector gives
    // [].
    if (!value) return Json(nullptr);
    Json array = Json::array();
    for (const auto& entry : *value) array.push_back(Encode<Json>(entry));
    return array;
  } else {
    // The condition depends on Value, so it fails only when a field of an unsupported type reaches
    // this branch, not whenever the template is parsed.
    static_assert(sizeof(Value) == 0, "no JSON form for this field type");
  }
}

template <typename Json, typename Record>
void WriteRecord(Json& j, const Record& record) {
  // Drops whatever j held before, so no earlier members are left in the result.
  j = Json::object();
  // The comma fold runs left to right in table order. ordered_json keeps that order, while plain
  // json sorts its members by name.
  std::apply([&](const auto&... field) { ((j[field.name] = Encode<Json>(record.*(field.member))), ...); },
             Fields<Record>::list);
}

// Accepts a whole number from lo to hi, both included, whichever of the library's three number
// kinds holds it; other values throw.
template <typename Json>
std::int64_t ReadInteger(const Json& j, std::int64_t lo, std::int64_t hi) {
  std::int64_t value = 0;
  // Tested first because is_number_integer is also true for unsigned numbers. Values above the
  // signed 64-bit maximum must be refused before the cast, which would make them negative.
  if (j.is_number_unsigned()) {
    const auto u = j.template get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) Fail("number out of range");
    value = static_cast<std::int64_t>(u);
  } else if (j.is_number_integer()) {
    value = j.template get<std::int64_t>();
  } else if (j.is_number_float()) {
    // 3.0 is an integer written by a tool that knows only doubles.
    const double d = j.template get<double>();
    // 2.5 fails the trunc test, as does NaN, which never equals itself. The limits lie just inside
    // the 64-bit range of about 9.22e18, so the cast below is defined; they also stop infinity,
    // which passes the trunc test.
    if (!(std::trunc(d) == d) || d < -9.2e18 || d > 9.2e18) Fail("expected an integer");
    value = static_cast<std::int64_t>(d);
  } else {
    Fail("expected an integer");
  }
  if (value < lo || value > hi) Fail("number out of range");
  return value;
}

template <typename Json, typename Record>
void ReadRecord(const Json& j, Record& record);

template <typename Json, typename Value>
void Decode(const Json& j, Value& value) {
  if constexpr (kIsRecord<Value>) {
    // A nested record is merged, not replaced: {"IconColor": {"r": 1}} changes r and keeps g, b
    // and a.
    ReadRecord(j, value);
  } else if constexpr (std::is_same_v<Value, bool>) {
    // Strict on purpose of the stored form: 0 and 1 are refused, since Encode writes true and
    // false.
    if (!j.is_boolean()) Fail("expected true or false");
    value = j.template get<bool>();
  } else if constexpr (std::is_same_v<Value, std::string>) {
    if (j.is_null()) {
      value.clear();  // an absent text
    } else {
      if (!j.is_string()) Fail("expected a string");
      value = j.template get<std::string>();
    }
  } else if constexpr (std::is_same_v<Value, float>) {
    // Whole numbers are accepted too, so 2 reads as 2.0f.
    if (!j.is_number()) Fail("expected a number");
    value = static_cast<float>(j.template get<double>());
  } else if constexpr (std::is_enum_v<Value>) {
    // Valid values run from 0 to the count less one: with a count of 3, 2 passes and 3 throws. The
    // check must precede the cast, which would accept a number that names no enumerator.
    const auto n = ReadInteger(j, 0, EnumCount<Value>::value - 1);
    value = static_cast<Value>(n);
  } else if constexpr (std::is_integral_v<Value>) {
    // Checks against the field's own type before narrowing: 3000000000 fits in 64 bits but is
    // refused for a 32-bit int instead of wrapping.
    value = static_cast<Value>(
        ReadInteger(j, std::numeric_limits<Value>::min(), std::numeric_limits<Value>::max()));
  } else if constexpr (IsOptionalVector<Value>::value) {
    if (j.is_null()) {
      value.reset();
      return;
    }
    if (!j.is_array()) Fail("expected an array or null");
    // Built apart from the field, so a bad entry leaves the old list in place. A good array
    // replaces the old list whole; entries are not merged or appended.
    typename Value::value_type list;
    list.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      try {
        // Each new entry starts from its type's default and is filled in place through the
        // reference that emplace_back returns.
        Decode(j[i], list.emplace_back());
      } catch (const RecordJsonError& e) {
        // Rethrows with the position, counted from 0, so a wrong third entry reports "entry 2:
        // expected an integer".
        Fail("entry " + std::to_string(i) + ": " + e.what());
      }
    }
    value = std::move(list);
  } else {
    static_assert(sizeof(Value) == 0, "no JSON form for this field type");
  }
}

// Writes straight into the record as it goes: when a member fails, fields earlier in the table
// already hold their new values. Callers that need all or nothing must pass a copy, as
// ApplyRecordJson does.
template <typename Json, typename Record>
void ReadRecord(const Json& j, Record& record) {
  if (!j.is_object()) Fail("expected a JSON object");
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              const auto it = j.find(field.name);
              // Leaves only the lambda for this field; the fold goes on with the next one.
              if (it == j.end()) return;
              try {
                Decode(*it, record.*(field.member));
              } catch (const RecordJsonError& e) {
                // Puts the member name before the inner message, so nested errors read as a path:
                // member "TeamMates": entry 2: expected an integer.
                Fail(std::string("member \"") + field.name + "\": " + e.what());
              }
            }(),
            ...);
      },
      Fields<Record>::list);
}

}  // namespace

// These overloads sit in the records' own namespace, where the JSON library finds them by
// argument-dependent lookup. Both JSON classes are covered because they are distinct types.
#define QUENZA_RECORD_JSON(Type)                                                        \
  void to_json(nlohmann::json& j, const Type& value) { WriteRecord(j, value); }         \
  void to_json(nlohmann::ordered_json& j, const Type& value) { WriteRecord(j, value); } \
  void from_json(const nlohmann::json& j, Type& value) { ReadRecord(j, value); }        \
  void from_json(const nlohmann::ordered_json& j, Type& value) { ReadRecord(j, value); }

QUENZA_RECORD_JSON(ColorF)
QUENZA_RECORD_JSON(Color32)
QUENZA_RECORD_JSON(GameData)
QUENZA_RECORD_JSON(PlayerData)
QUENZA_RECORD_JSON(TeamData)
QUENZA_RECORD_JSON(ItemData)
QUENZA_RECORD_JSON(Score)
QUENZA_RECORD_JSON(League_Team)

#undef QUENZA_RECORD_JSON

template <typename Record>
std::string RecordToJson(const Record& record, int indent) {
  // The ordered class is needed here for the declared member order.
  nlohmann::ordered_json j;
  WriteRecord(j, record);
  // dump throws when a string in the record is not valid UTF-8, and that exception passes on to
  // the caller.
  return j.dump(indent);
}

template <typename Record>
bool ApplyRecordJson(Record& record, std::string_view text, std::string* error) {
  try {
    const auto j = nlohmann::ordered_json::parse(text);
    Record updated = record;  // all or nothing: a bad member leaves the record alone
    ReadRecord(j, updated);
    // Reached only when every named member has decoded, so the caller's record changes in this one
    // step.
    record = std::move(updated);
    return true;
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors, and numbers beyond the range of a double (1e400).
    if (error) *error = std::string("not valid JSON: ") + e.what();
  } catch (const RecordJsonError& e) {
    // This type derives from std::exception, so its handler must stand before the general one to
    // report the member path without the generic prefix.
    if (error) *error = e.what();
  } catch (const std::exception& e) {
    if (error) *error = std::string("cannot be read: ") + e.what();
  }
  return false;
}

template <typename Record>
bool ApplyRecordJsonMembers(Record& record, std::string_view text, std::vector<std::string>* badMembers,
                            std::string* error) {
  nlohmann::ordered_json j;
  try {
    // Parsing has its own try block, so a syntax error ends the call, while errors in single
    // members are caught one by one further down.
    j = nlohmann::ordered_json::parse(text);
  } catch (const std::exception& e) {
    if (error) *error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  // Needed before the lookups below, because this function walks the table itself and does not go
  // through the check in ReadRecord.
  if (!j.is_object()) {
    if (error) *error = "expected a JSON object";
    return false;
  }
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              const auto it = j.find(field.name);
              if (it == j.end()) return;
              // Decode works on a copy because a nested record can fail halfway: with a good r and
              // a bad g in IconColor, the whole colour keeps its old value. Starting from the
              // current value lets nested members that are absent keep theirs.
              auto value = record.*(field.member);
              try {
                Decode(*it, value);
                record.*(field.member) = std::move(value);
              } catch (const std::exception& e) {
                // Noting the problem and not rethrowing lets the remaining fields still be
                // applied. Entries look like "Level: expected an integer".
                if (badMembers) badMembers->push_back(std::string(field.name) + ": " + e.what());
              }
            }(),
            ...);
      },
      Fields<Record>::list);
  // True even when every member present was bad; callers must look at badMembers to learn what was
  // skipped.
  return true;
}

// The template bodies exist only in this source file, so each record type used with these
// functions elsewhere must be instantiated here or the program will not link.
#define QUENZA_RECORD_TEXT(Type)                                                                 \
  template std::string RecordToJson<Type>(const Type&, int);                                     \
  template bool ApplyRecordJson<Type>(Type&, std::string_view, std::string*);                    \
  template bool ApplyRecordJsonMembers<Type>(Type&, std::string_view, std::vector<std::string>*, \
                                             std::string*);

// ColorF and Color32 are not listed: they have converters for use inside other records, but no
// text functions.
QUENZA_RECORD_TEXT(GameData)
QUENZA_RECORD_TEXT(PlayerData)
QUENZA_RECORD_TEXT(TeamData)
QUENZA_RECORD_TEXT(ItemData)
QUENZA_RECORD_TEXT(Score)
QUENZA_RECORD_TEXT(League_Team)

#undef QUENZA_RECORD_TEXT

}  // namespace game
