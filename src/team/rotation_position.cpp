/*
 * Works out where the six players of each side stand. Nav_Pos turns a phase number into a phase,
 * first advancing the rotation when the serve has changed sides, and MovePos then asks Pos for the
 * places, mirrors them for side 2 and moves the markers. Pos reads fixed tables by formation and
 * rotation and adds depths taught by earlier serves and attacks, which the two Adjustive methods
 * store. All of Pos's results share one scratch list, so a result must be used before the next
 * call.
 */
#include "team/rotation_position.h"

#include <algorithm>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

namespace {

using XZ = glm::vec2;  // (x, z) of a place, in side 1's frame
using Row = std::array<XZ, 6>;

// Entries are read by court index, so their order matters: 0 to 2 are the back row from right to
// left, 3 to 5 the front row from left to right. Side 1's half has negative z, and a value nearer
// zero is nearer the net.
constexpr Row kStart{XZ{30, -70}, {0, -70}, {-30, -70}, {-30, -30}, {0, -30}, {30, -30}};
// The server stands behind the end line.
constexpr Row kServe{XZ{31, -120}, {12, -55}, {-12, -65}, {-30, -20}, {0, -19}, {30, -20}};

// (7.5, -20) is the setter's place at the net; the setter moves one court
// index on with every rotation.
constexpr std::array<Row, 6> kSet{{
    {XZ{7.5f, -20}, {0, -70}, {-15, -50}, {50, -33}, {15, -50}, {-50, -33}},
    {XZ{-15, -50}, {7.5f, -20}, {0, -70}, {-50, -33}, {50, -33}, {15, -50}},
    {XZ{0, -70}, {-15, -50}, {7.5f, -20}, {15, -50}, {-50, -33}, {50, -33}},
    {XZ{50, -33}, {0, -70}, {-15, -50}, {7.5f, -20}, {15, -50}, {-50, -33}},
    {XZ{-15, -50}, {50, -33}, {0, -70}, {-50, -33}, {7.5f, -20}, {15, -50}},
    {XZ{0, -70}, {-15, -50}, {50, -33}, {15, -50}, {-50, -33}, {7.5f, -20}},
}};

// One row per rotation, rotation 1 first. The back row receives from the same three spots in every
// rotation; only the front row's places differ.
constexpr std::array<Row, 6> kReceive_4_2{{
    {XZ{35, -65}, {0, -70}, {-35, -65}, {15, -10}, {30, -20}, {40, -30}},
    {XZ{35, -65}, {0, -70}, {-35, -65}, {-40, -30}, {10, -10}, {40, -30}},
    {XZ{35, -65}, {0, -70}, {-35, -65}, {-40, -20}, {-30, -35}, {10, -10}},
    {XZ{35, -65}, {0, -70}, {-35, -65}, {15, -10}, {30, -20}, {40, -30}},
    {XZ{35, -65}, {0, -70}, {-35, -65}, {-40, -25}, {5, -10}, {40, -25}},
    {XZ{35, -65}, {0, -70}, {-35, -65}, {-40, -25}, {-30, -35}, {20, -15}},
}};

// Rotations 1 to 3 are shared by the 6-2 and the 5-1.
constexpr std::array<Row, 3> kReceive_62_51_first{{
    {XZ{38, -65}, {0, -70}, {-35, -60}, {-35, -35}, {10, -20}, {23, -55}},
    {XZ{28, -62}, {12, -25}, {0, -70}, {-30, -60}, {22, -10}, {35, -40}},
    {XZ{25, -60}, {0, -70}, {-18, -25}, {-30, -15}, {-25, -60}, {30, -30}},
}};

// Rotation 6, index 2: the left-back receiver takes the gap between the
// middle back and the left sideline instead of sharing the middle back's spot.
constexpr std::array<Row, 3> kReceive_6_2_last{{
    {XZ{40, -75}, {0, -70}, {-35, -72}, {-40, -30}, {0, -10}, {35, -60}},
    {XZ{35, -65}, {5, -25}, {0, -70}, {-40, -60}, {5, -10}, {40, -30}},
    {XZ{35, -70}, {0, -70}, {-20, -70}, {-40, -15}, {-35, -60}, {-35, -30}},
}};

// The first row here is rotation 4, so ReceiveRow subtracts 3 from its index.
constexpr std::array<Row, 3> kReceive_5_1_last{{
    {XZ{35, -75}, {20, -50}, {0, -50}, {-35, -12}, {-28, -30}, {-25, -50}},
    {XZ{32, -50}, {20, -70}, {-10, -60}, {-35, -40}, {10, -10}, {32, -25}},
    {XZ{-34, -28}, {2, -50}, {-10, -80}, {28, -45}, {-20, -42}, {20, -15}},
}};

// Block and defence: which lane each back-row index takes, and the x of each
// front-row index at the net, by (rotation - 1) % 3.
constexpr std::array<std::array<int, 3>, 3> kDefendLane{{{0, 1, 2}, {2, 0, 1}, {1, 2, 0}}};
constexpr std::array<std::array<float, 3>, 3> kNetX{{{30, 0, -30}, {-30, 30, 0}, {0, -30, 30}}};
constexpr float kNetLineZ = -28.0f;

// Depth window of the receiving half in which an aim teaches the computer side.
constexpr float kLearnNear = 30.0f;
constexpr float kLearnFar = 90.0f;
constexpr float kRecServeLimit = 15.0f;

// Keeps a counter that was set from outside within 1 to 6, so that the table lookups stay in
// range.
int ClampRotation(int rotation) { return std::clamp(rotation, 1, 6); }

// Rotation 5 in the 5-1 gives r = 4 and so the second row of the last three. An unknown formation
// falls back to the 4-2.
const Row& ReceiveRow(Formation_State formation, int rotation) {
  const int r = ClampRotation(rotation) - 1;
  switch (formation) {
    case Formation_State::ForM_6_2:
      return r < 3 ? kReceive_62_51_first[r] : kReceive_6_2_last[r - 3];
    case Formation_State::ForM_5_1:
      return r < 3 ? kReceive_62_51_first[r] : kReceive_5_1_last[r - 3];
    case Formation_State::ForM_4_2:
    default:
      return kReceive_4_2[r];
  }
}

// The halves have opposite signs: side 1 learns from z -90 to -30 and side 2 from 30 to 90, both
// ends included.
bool InLearningWindow(bool p1, float z) {
  return p1 ? (z >= -kLearnFar && z <= -kLearnNear) : (z >= kLearnNear && z <= kLearnFar);
}

}  // namespace

std::string_view EnumName(Pos_State value) {
  switch (value) {
    case Pos_State::Receive:
      return "Receive";
    case Pos_State::Serve:
      return "Serve";
    case Pos_State::Opposite_RecPos:
      return "Opposite_RecPos";
    case Pos_State::Outside_RecPos:
      return "Outside_RecPos";
    case Pos_State::Set:
      return "Set";
    case Pos_State::Block:
      return "Block";
    case Pos_State::start:
      return "start";
  }
  return "";
}

std::string_view EnumName(Formation_State value) {
  switch (value) {
    case Formation_State::ForM_4_2:
      return "ForM_4_2";
    case Formation_State::ForM_6_2:
      return "ForM_6_2";
    case Formation_State::ForM_5_1:
      return "ForM_5_1";
  }
  return "";
}

rotation_position::rotation_position() = default;

void rotation_position::Awake() {
  instance_.Take();
  // Counting side 1 as the last server means that its first serve is no change of side and brings
  // no rotation.
  P1_isServed = true;
}

void rotation_position::OnDestroy() { instance_.Release(); }

void rotation_position::Nav_Pos(bool P1, int posIndex) {
  switch (posIndex) {
    case 1: {
      // A side that wins the serve back rotates, except while the line-ups
      // are being rebuilt for a new set.
      const bool serveChangedSides = P1 ? !P1_isServed : P1_isServed;
      const DataList* data = DataList::Instance;
      const bool lineUpsReset = data && data->gameData && data->gameData->LineUps_Reset;
      if (serveChangedSides && !lineUpsReset) {
        (P1 ? P1_Can_rotation : P2_Can_rotation) = true;
        // The counter must advance before the side's later phases read it; the serve places
        // themselves are the same for every rotation.
        Rotation(P1);
      }
      // Stored after the comparison above, which needs the previous server. It is stored even when
      // the rotation was held back, so the same side's next serve does not count as a change.
      P1_isServed = P1;
      MovePos(Pos_State::Serve, P1);
      return;
    }
    case 2:
      MovePos(Pos_State::Receive, P1);
      return;
    case 3:
      MovePos(Pos_State::Set, P1);
      return;
    case 4:
      MovePos(Pos_State::Block, P1);
      return;
    case 5:
      MovePos(Pos_State::Opposite_RecPos, P1);
      return;
    case 6:
      MovePos(Pos_State::Outside_RecPos, P1);
      return;
    default:
      MovePos(Pos_State::start, P1);
      return;
  }
}

// The places refer to the scratch list and are copied into the side's own array here, which keeps
// them valid after the next Pos call.
void rotation_position::MovePos(Pos_State posState, bool P1_Rotate) {
  const CourtPlaces& places = Pos(P1_Rotate ? P1_Formation : P2_Formation, posState, P1_Rotate,
                                  P1_Rotate ? P1_rotationTime : P2_rotationTime);
  CourtPlaces& target = P1_Rotate ? P1_pos : P2_pos;
  auto& markers = P1_Rotate ? P1_posIndicator : P2_posIndicator;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const glm::vec3& p = places[i];
    // Negating both x and z is a half turn about the court centre, so a player's right stays his
    // right: the server at (31, -120) stands at (-31, 120) for side 2.
    target[i] = P1_Rotate ? p : glm::vec3(-p.x, p.y, -p.z);
    if (engine::GameObject* marker = markers[i].Get()) marker->transform().SetPosition(target[i]);
  }
  // The receive places are the formation's own: the record shows which one played.
  if (posState != Pos_State::Receive) return;
  // The text is built from the mirrored places, so side 2 is logged in world values.
  std::string text;
  for (const glm::vec3& p : target) text += fmt::format(" ({:g}, {:g})", p.x, p.z);
  engine::Log::Info("{} receive places, {} rotation {}:{}", P1_Rotate ? "P1" : "P2",
                    EnumName(P1_Rotate ? P1_Formation : P2_Formation),
                    P1_Rotate ? P1_rotationTime : P2_rotationTime, text);
}

const CourtPlaces& rotation_position::Pos(Formation_State FM_State, Pos_State posState, bool P1_Rotate,
                                          int rotation) {
  // The second component of a table entry is z; the height is the same for every place.
  const auto write = [this](const Row& row) {
    for (std::size_t i = 0; i < row.size(); ++i) pos[i] = glm::vec3(row[i].x, kPlaceY, row[i].y);
  };
  const int r = ClampRotation(rotation) - 1;
  switch (posState) {
    case Pos_State::start:
      write(kStart);
      break;
    case Pos_State::Serve:
      write(kServe);
      break;
    case Pos_State::Set:
      write(kSet[r]);
      break;
    case Pos_State::Block:
    case Pos_State::Opposite_RecPos:
    case Pos_State::Outside_RecPos: {
      // Side 2's learned depths are world values; negate them here so that
      // the mirroring puts its defenders back at the stored depth.
      const std::array<float, 3>& stored = P1_Rotate ? P1_AI_Defend_posZ : P2_AI_Defend_posZ;
      const float sign = P1_Rotate ? 1.0f : -1.0f;
      const int cycle = r % 3;
      // Index i takes a back-row lane and index i + 3 a place at the net. In rotation 2 cycle is
      // 1, so index 0 takes lane 2 at x -30 with that lane's stored depth, while indexes 3, 4 and
      // 5 stand at x -30, 30 and 0. Rotation 5 gives the same picture.
      for (int i = 0; i < 3; ++i) {
        const int lane = kDefendLane[cycle][i];
        pos[i] = glm::vec3(kLaneX[lane], kPlaceY, sign * stored[lane]);
        pos[i + 3] = glm::vec3(kNetX[cycle][i], kPlaceY, kNetLineZ);
      }
      break;
    }
    case Pos_State::Receive: {
      write(ReceiveRow(FM_State, rotation));
      // The offset is held in side 1's frame for both sides, so unlike the defence depths it needs
      // no sign change. It shifts indexes 0 to 2 only, and a positive value brings them nearer the
      // net.
      const float offset = P1_Rotate ? P1_AI_RecServe_posZ : P2_AI_RecServe_posZ;
      for (int i = 0; i < 3; ++i) pos[i].z += offset;
      break;
    }
    default:
      break;  // not a phase of the table: the list stays as it was
  }
  return pos;
}

void rotation_position::Rotation(bool p1) {
  int& counter = p1 ? P1_rotationTime : P2_rotationTime;
  // The raised value is tested before it is stored, so 6 goes to 1 and the counter never holds 7.
  counter = counter + 1 > 6 ? 1 : counter + 1;
  if (p1) {
    engine::Log::Info("ROTATION step 1: P1 rotate: {}", counter);
  } else {
    engine::Log::Info("ROTATION step 1: P2 rotate: {}", counter);
  }
}

void rotation_position::AI_RecServe_Adjustive(bool P1, const glm::vec3& endpos) {
  const float z = endpos.z;
  if (!InLearningWindow(P1, z)) return;
  // Depth 60 is neutral, and half the distance from it becomes the offset: an aim at z -40 for
  // side 1, or 40 for side 2, gives 10. The window's ends give 15 and -15, just the limit. The new
  // value replaces the old one, so offsets do not add up over serves.
  const float v = std::clamp((P1 ? z + 60.0f : -z + 60.0f) * 0.5f, -kRecServeLimit, kRecServeLimit);
  (P1 ? P1_AI_RecServe_posZ : P2_AI_RecServe_posZ) = v;
  engine::Log::Info("{} ,Adjusted serve: {}, endpos Z:{}", P1 ? "P1" : "P2", v, z);
}

void rotation_position::AI_Defend_Adjustive(bool P1, const glm::vec3& endpos) {
  const float x = endpos.x;
  const float z = endpos.z;
  if (!InLearningWindow(P1, z)) return;
  // Stays -1 when x falls in none of the lanes, and then nothing is learned.
  int lane = -1;
  if (x > -45.0f && x < -15.0f) {
    // x is a world value while lanes are numbered in side 1's frame, so the outer lanes swap for
    // side 2: lane 0 lies at x 30 for side 1 but at -30 for side 2.
    lane = P1 ? 2 : 0;
  } else if (x > -15.0f && x < 15.0f) {
    lane = 1;
  } else if (x > 15.0f && x < 45.0f) {
    lane = P1 ? 0 : 2;
  }
  if (lane < 0) return;
  float& depth = (P1 ? P1_AI_Defend_posZ : P2_AI_Defend_posZ)[static_cast<std::size_t>(lane)];
  // Averaging moves the depth halfway to the attack: a stored -65 and an attack at -45 give -55,
  // and another at -45 gives -50. Depth and z are both world values with the same sign, and a
  // depth that starts inside the learning window stays inside it.
  depth = (z + depth) * 0.5f;
}

}  // namespace game
