// The substitution board and the formation screen in a real window, by
// scripted touches and drags: what the board confirms is who stands where
// when the rally starts.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/E2eSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "team/rotation_position.h"

namespace {

// Each test runs the game on a touch script and judges the result from the log text, so the
// wording of the log lines is part of what is tested. Lines picks out the entries for one key in
// log order, and OnCourt and Moved turn such an entry into values that can be compared. The board
// tests match the moves logged as accepted against the line-ups logged on court. The formation
// test instead compares logged numbers with those asked directly from the position table. The
// run's exit status is asserted before its log is used.
std::string Script(const char* name) { return std::string(QUENZA_SOURCE_DIR) + "/tests/e2e/" + name; }

// The lines of the log holding `key`, from `key` on.
std::vector<std::string> Lines(const std::string& log, const std::string& key) {
  // Log order is kept, so callers can index by occurrence; a line holding the key twice still
  // gives one entry.
  std::vector<std::string> out;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (const auto at = line.find(key); at != std::string::npos) out.push_back(line.substr(at));
  return out;
}

// "On court: 0 A, 1 B, ..." -> court index to name.
std::map<int, std::string> OnCourt(const std::string& line) {
  std::map<int, std::string> out;
  const std::regex entry(R"((\d) ([^,]+))");
  // Scanning starts after the colon. With no colon, npos + 1 wraps to 0 and the whole line is
  // scanned.
  const std::string list = line.substr(line.find(':') + 1);
  // The iterators point into list and entry, so both must be named locals that outlive the loop.
  for (auto it = std::sregex_iterator(list.begin(), list.end(), entry); it != std::sregex_iterator(); ++it)
    out[std::stoi((*it)[1])] = (*it)[2];
  return out;
}

struct Move {
  std::string dragged, existing;
  int target = -1, origin = -1;
};
// "Board: D to place T, E to place O".
Move Moved(const std::string& line) {
  static const std::regex board(R"(Board: (.+) to place (\d+), (.+) to place (\d+))");
  std::smatch m;
  // A line that does not match gives places of -1, which no expected place equals.
  if (!std::regex_search(line, m, board)) return {};
  // The groups alternate name and place: "Board: Ann to place 4, Bea to place 0" gives dragged
  // Ann, existing Bea, target 4, origin 0.
  return {m[1], m[3], std::stoi(m[2]), std::stoi(m[4])};
}

TEST(SubsBoard, TwoStartersSwappedBeforeTheMatchStartInTheirNewPlaces) {
  const e2e::Run run = e2e::Quenza(
      "--fixed-frames --draw-every 8 --mute --script " + Script("subs_lineup.script") + " --seconds 16",
      "lineup");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = run.Log();
  // The refused drop: its message on the information panel, until its OK.
  EXPECT_EQ(e2e::Count(log, "Libero can't be replaced in a front row position"), 1) << log;
  EXPECT_EQ(e2e::Count(log, "button clicked: ButtonBack"), 1) << log;
  const std::vector<std::string> moves = Lines(log, "Board: ");
  // Asserted, not expected, because moves[0] is read next.
  ASSERT_EQ(moves.size(), 1u) << "only the swap was accepted\n" << log;
  const Move swap = Moved(moves[0]);
  EXPECT_EQ(swap.target, 4);
  EXPECT_EQ(swap.origin, 0);
  const std::vector<std::string> court = Lines(log, "On court: ");
  ASSERT_EQ(court.size(), 1u) << log;
  const std::map<int, std::string> places = OnCourt(court[0]);
  EXPECT_EQ(places.at(4), swap.dragged) << court[0];
  EXPECT_EQ(places.at(0), swap.existing) << court[0] << ": the one swapped out serves";
  // A failed ASSERT returns before this line, which leaves the data folder in place; a failed
  // EXPECT does not.
  std::filesystem::remove_all(run.dataDir);
}

TEST(SubsBoard, ASubstitutionAndALiberoReplacementBetweenRalliesPutTheRightPlayersOnCourt) {
  const e2e::Run run =
      e2e::Quenza("--match 9,10 --seed 2 --autoplay --fixed-frames --draw-every 8 --mute --script " +
                      Script("subs_set.script") + " --seconds 36",
                  "set");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = run.Log();
  EXPECT_EQ(e2e::Count(log, "button clicked: Subs_button"), 1) << log;
  const std::vector<std::string> moves = Lines(log, "Board: ");
  ASSERT_EQ(moves.size(), 2u) << log;
  const Move reserve = Moved(moves[0]);
  const Move libero = Moved(moves[1]);
  EXPECT_EQ(reserve.target, 2);
  EXPECT_EQ(libero.target, 1);
  // The first "On court" is the program's own start; the second is after the board.
  const std::vector<std::string> court = Lines(log, "On court: ");
  ASSERT_EQ(court.size(), 2u) << log;
  const std::map<int, std::string> before = OnCourt(court[0]);
  const std::map<int, std::string> after = OnCourt(court[1]);
  EXPECT_EQ(before.at(2), reserve.existing);
  EXPECT_EQ(before.at(1), libero.existing);
  EXPECT_EQ(after.at(2), reserve.dragged) << court[1];
  EXPECT_EQ(after.at(1), libero.dragged) << court[1];
  // Indices 1 and 2 were the two targets; the other four must be untouched.
  for (int i : {0, 3, 4, 5}) EXPECT_EQ(after.at(i), before.at(i)) << "court index " << i;
  // The whole court is searched, so a replaced player who merely moved to another index is caught
  // too.
  for (const auto& [index, name] : after) {
    EXPECT_NE(name, reserve.existing) << "she went off";
    EXPECT_NE(name, libero.existing) << "the libero stands in for her";
  }
  // The rally goes on with them: the player serves after START.
  EXPECT_GE(e2e::Count(log, "button clicked: JumpServe"), 2) << log;
  std::filesystem::remove_all(run.dataDir);
}

TEST(SubsBoard, FiveOneChosenBeforeTheMatchGivesItsReceivePlaces) {
  const e2e::Run run = e2e::Quenza(
      "--fixed-frames --draw-every 8 --mute --script " + Script("formation_51.script") + " --seconds 32",
      "formation");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string log = run.Log();
  const std::vector<std::string> receive = Lines(log, "P1 receive places, ");
  ASSERT_FALSE(receive.empty()) << log;
  // The match holds iterators into receive[0], so receive must stay alive and unchanged while m is
  // used.
  const std::smatch m = [&] {
    std::smatch out;
    std::regex_search(receive[0], out, std::regex(R"(P1 receive places, (\w+) rotation (\d):(.*))"));
    return out;
  }();
  // The whole match plus three groups; a failed search leaves m empty.
  ASSERT_EQ(m.size(), 4u) << receive[0];
  EXPECT_EQ(m[1], "ForM_5_1");
  std::vector<float> numbers;
  const std::string list = m[3];
  const std::regex number(R"(-?\d+(\.\d+)?)");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), number); it != std::sregex_iterator(); ++it)
    numbers.push_back(std::stof(it->str()));
  // Six court indices with an x and a z each; index 2 reads numbers[4] and numbers[5].
  ASSERT_EQ(numbers.size(), 12u) << receive[0];
  // The places the position manager gives that formation, and not 4-2's.
  engine::World world;
  auto* table = engine::GameObject::Create("rotation_position")->AddComponent<game::rotation_position>();
  // The rotation comes from the log, so the table is asked about the one the game was in.
  const int rotation = std::stoi(m[2]);
  const game::CourtPlaces five =
      table->Pos(game::Formation_State::ForM_5_1, game::Pos_State::Receive, true, rotation);
  const game::CourtPlaces four =
      table->Pos(game::Formation_State::ForM_4_2, game::Pos_State::Receive, true, rotation);
  // One differing coordinate is enough. If both formations gave equal places, the comparisons
  // below could not tell which was used.
  bool differs = false;
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(numbers[2 * i], five[i].x) << "court index " << i;
    EXPECT_FLOAT_EQ(numbers[2 * i + 1], five[i].z) << "court index " << i;
    differs = differs || five[i].x != four[i].x || five[i].z != four[i].z;
  }
  EXPECT_TRUE(differs);
  std::filesystem::remove_all(run.dataDir);
}

}  // namespace
