#include "teammanagement/LineUpStartControl.h"

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "team/Select_go.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {

void LineUpStartControl::Update() {
  if (offered_) return;
  const Select_go* s = select.Get();
  SpawnCardsForSubs* b = board.Get();
  if (!s || !b || !s->teamsReady()) return;
  offered_ = true;
  // Started already (the command line, a test): nothing to confirm.
  if (b->lineUpsConfirmed) return;
  const GameData* settings = CurrentSettings();
  // A person on one screen confirms the line-up on the board.
  const bool person = settings && (settings->P1Control || settings->P2Control) && !settings->Is2playGame;
  if (person) {
    b->Open();
    return;
  }
  // Two on one device, or a match only watched, which would otherwise never
  // begin: whoever set it up in the menu starts it.
  if (engine::GameObject* start = b->ClickToStart.Get()) {
    start->SetActive(true);
    // Over a two-player game's waiting panel, which START itself takes away.
    if (engine::Transform* parent = start->transform().parent())
      start->transform().SetSiblingIndex(static_cast<int>(parent->childCount()) - 1);
  }
}

void LineUpStartControl::Press() {
  if (SpawnCardsForSubs* b = board.Get()) b->Start_On_Click();
}

LineUpStartControl* MakeLineUpStart(SpawnCardsForSubs& board, Select_go& select, engine::Transform* canvas) {
  namespace ui = engine::ui;
  // Where the serve prompt will be, kept from the foot of the screen.
  engine::Button* button = ui::CreateButton(
      canvas, "ClickToStart", ui::Place::At(ui::anchor::kBottom, {0.0f, 290.0f}, {360.0f, 140.0f}), "START",
      {.textSize = 48});
  // The control's logic lives on the canvas, which stays active while the
  // button comes and goes.
  auto* control = canvas->gameObject()->AddComponent<LineUpStartControl>();
  control->board = &board;
  control->select = &select;
  ui::OnClick(button, control, &LineUpStartControl::Press);
  board.ClickToStart = button->gameObject();
  button->gameObject()->SetActive(false);
  return control;
}

}  // namespace game
