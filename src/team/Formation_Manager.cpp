/*
 * Drives six cards that lay out a formation on court: PosUpdate asks rotation_position for the
 * places that go with the current formation, phase and rotation, and GeneRole picks the matching
 * six roles. Input arrives through the Toggle_ handlers and Change_Rotation, which change one of
 * those three values and then call PosUpdate. Labels and colours change at once, while the cards
 * glide to their new places in FixedUpdate. Awake has to run first, since it fills the label and
 * image references that Role_Input writes through and settles which side is edited.
 */
#include "team/Formation_Manager.h"

#include <algorithm>
#include <string>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "team/RoleColors.h"

namespace game {

namespace {

using R = RolePos;
using Roles = std::array<RolePos, 6>;

}  // namespace

void Formation_Manager::Awake() {
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    engine::RectTransform* card = Cards[i].Get();
    if (!card) continue;
    // The label is the first text among the card's children.
    engine::Text* label = nullptr;
    for (engine::Transform* child : card->transform()->children()) {
      label = child->gameObject()->GetComponentInChildren<engine::Text>(true);
      if (label) break;
    }
    // Stays null when no child holds a text; Role_Input tests for that and still colours the
    // card's image.
    Card_Role[i] = label;
    Card_Image[i] = card->GetComponent<engine::Image>();
  }
  const DataList* data = DataList::Instance;
  // Missing game data counts as side one; only a set P2Control makes this false.
  p1 = !(data && data->gameData && data->gameData->P2Control);
}

// The rotation is read again from the side's counter on each enable, which drops turns made here
// with Change_Rotation. Toggle_Formation then stores the current choice with the side as well as
// drawing it.
void Formation_Manager::OnEnable() {
  if (const rotation_position* positions = rotation_position::Instance)
    rotationTime = p1 ? positions->P1_rotationTime : positions->P2_rotationTime;
  ShowRotation();
  Toggle_Formation(Curr_FM_State);
}

void Formation_Manager::FixedUpdate() {
  // Each step covers a fraction of the gap that is left, so a card slows as it arrives. With a
  // fixed step of 0.02 s, t is 0.06 and a gap of 100 shrinks to 94, then to about 88. The clamp
  // keeps a long step from overshooting.
  const float t = std::clamp(engine::Time::fixedDeltaTime * 3.0f, 0.0f, 1.0f);
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    engine::RectTransform* card = Cards[i].Get();
    if (!card) continue;
    // Court x and z become card x and y: a place at x 5, z -4 puts the card at (30, -24).
    const glm::vec2 target(kCardScale * NewPos[i].x, kCardScale * NewPos[i].z);
    card->anchoredPosition += (target - card->anchoredPosition) * t;
  }
}

void Formation_Manager::Toggle_Formation(Formation_State FM_State) {
  Curr_FM_State = FM_State;
  if (rotation_position* positions = rotation_position::Instance)
    (p1 ? positions->P1_Formation : positions->P2_Formation) = FM_State;
  PosUpdate();
}

// Only a toggle going on acts; otherwise the one going off could put its own formation back over
// the new choice. The handlers below keep the same rule.
void Formation_Manager::Toggle_Formation_ForM_4_2(bool isOn) {
  if (isOn) Toggle_Formation(Formation_State::ForM_4_2);
}
void Formation_Manager::Toggle_Formation_ForM_6_2(bool isOn) {
  if (isOn) Toggle_Formation(Formation_State::ForM_6_2);
}
void Formation_Manager::Toggle_Formation_ForM_5_1(bool isOn) {
  if (isOn) Toggle_Formation(Formation_State::ForM_5_1);
}
void Formation_Manager::Toggle_Transition_Start(bool isOn) {
  if (isOn) Toggle_Transition(Pos_State::start);
}
// Handler and phase names differ: Defend shows the Block places, and Attack below shows the Set
// places.
void Formation_Manager::Toggle_Transition_Defend(bool isOn) {
  if (isOn) Toggle_Transition(Pos_State::Block);
}
void Formation_Manager::Toggle_Transition_Serve(bool isOn) {
  if (isOn) Toggle_Transition(Pos_State::Serve);
}
void Formation_Manager::Toggle_Transition_Receive(bool isOn) {
  if (isOn) Toggle_Transition(Pos_State::Receive);
}
void Formation_Manager::Toggle_Transition_Attack(bool isOn) {
  if (isOn) Toggle_Transition(Pos_State::Set);
}

void Formation_Manager::Toggle_Transition(Pos_State posState) {
  Curr_pos_state = posState;
  PosUpdate();
}

void Formation_Manager::Change_Rotation() {
  // The screen's own rotation only; the side's counter belongs to the match.
  rotationTime = rotationTime + 1 > 6 ? 1 : rotationTime + 1;
  ShowRotation();
  PosUpdate();
}

// Without a rotation_position the previous places stay, but the roles are still rewritten.
void Formation_Manager::PosUpdate() {
  if (rotation_position* positions = rotation_position::Instance)
    NewPos = positions->Pos(Curr_FM_State, Curr_pos_state, true, rotationTime);
  GeneRole();
  engine::Log::Info("Rotation: {}, Curr_FM_State: {}, Curr_pos_state: {}", rotationTime,
                    EnumName(Curr_FM_State), EnumName(Curr_pos_state));
}

void Formation_Manager::GeneRole() {
  switch (Curr_FM_State) {
    case Formation_State::ForM_4_2:
      Role_4_2();
      break;
    case Formation_State::ForM_6_2:
      Role_6_2();
      break;
    case Formation_State::ForM_5_1:
      Role_5_1();
      break;
  }
}

// Both halves of the line-up are alike, so the roles repeat after three rotations: rotation 5
// gives (5 - 1) % 3 = 1, the same row as rotation 2. From row to row each role moves up one index
// and the last wraps to index 0.
void Formation_Manager::Role_4_2() {
  switch ((rotationTime - 1) % 3) {
    case 0:
      Role_Input({R::S, R::M, R::H, R::S, R::M, R::H});
      break;
    case 1:
      Role_Input({R::H, R::S, R::M, R::H, R::S, R::M});
      break;
    default:
      Role_Input({R::M, R::H, R::S, R::M, R::H, R::S});
      break;
  }
}

// L takes whichever M stands at index 0 to 2, so this too repeats after three rotations: in
// rotations 1 and 4 alike, L is at index 1 and M at index 4.
void Formation_Manager::Role_6_2() {
  const bool serve = Curr_pos_state == Pos_State::Serve;
  switch ((rotationTime - 1) % 3) {
    case 0:
      Role_Input({R::S, R::L, R::H, R::S, R::M, R::H});
      break;
    case 1:
      Role_Input({R::H, R::S, R::L, R::H, R::S, R::M});
      break;
    default:
      // The libero leaves the court while her side serves.
      Role_Input({serve ? R::M : R::L, R::H, R::S, R::M, R::H, R::S});
      break;
  }
}

// S and R stand three indexes apart and differ, so each rotation needs its own row; rows 4 to 6
// are rows 1 to 3 with S and R swapped. L reaches index 0, the server's place, only in rotations 3
// and 6, hence the serve test in just those two.
void Formation_Manager::Role_5_1() {
  const bool serve = Curr_pos_state == Pos_State::Serve;
  switch (rotationTime) {
    case 1:
      Role_Input({R::S, R::L, R::H, R::R, R::M, R::H});
      break;
    case 2:
      Role_Input({R::H, R::S, R::L, R::H, R::R, R::M});
      break;
    case 3:
      Role_Input({serve ? R::M : R::L, R::H, R::S, R::M, R::H, R::R});
      break;
    case 4:
      Role_Input({R::R, R::L, R::H, R::S, R::M, R::H});
      break;
    case 5:
      Role_Input({R::H, R::R, R::L, R::H, R::S, R::M});
      break;
    default:
      Role_Input({serve ? R::M : R::L, R::H, R::R, R::M, R::H, R::S});
      break;
  }
}

// Roles must come in court index order, because role[i] is written to the card that NewPos[i]
// moves.
void Formation_Manager::Role_Input(const std::array<RolePos, 6>& role) {
  for (std::size_t i = 0; i < role.size(); ++i) {
    const glm::vec4 color = RoleColor(role[i]);
    if (engine::Text* label = Card_Role[i].Get()) {
      label->SetText(std::string(EnumName(role[i])));
      label->SetColor(color);
    }
    if (engine::Image* image = Card_Image[i].Get()) image->SetColor(color);
  }
}

// From 1.0 it takes fifteen steps of 0.04 to reach 1.6; further calls stay at the limit.
void Formation_Manager::ZoomIn() {
  scaleRatio = std::clamp(scaleRatio + kZoomStep, kMinZoom, kMaxZoom);
  ApplyZoom();
}

void Formation_Manager::ZoomOut() {
  scaleRatio = std::clamp(scaleRatio - kZoomStep, kMinZoom, kMaxZoom);
  ApplyZoom();
}

void Formation_Manager::ShowRotation() {
  if (engine::Text* text = RotationText.Get()) text->SetText(std::to_string(rotationTime));
}

void Formation_Manager::ApplyZoom() {
  if (engine::Canvas* canvas = canvasScaler.Get()) canvas->transform()->SetLocalScale(glm::vec3(scaleRatio));
}

}  // namespace game
