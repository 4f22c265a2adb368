#include "teammanagement/LineUpStartControl.h"

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "match/ClickBinding.h"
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
  const DataList* data = DataList::Instance;
  const GameData* settings = data && data->gameData ? data->gameData.get() : nullptr;
  // Only a person on one screen confirms a line-up; the other matches are
  // started by whoever set them up.
  const bool person = settings && (settings->P1Control || settings->P2Control) && !settings->Is2playGame;
  if (person && b->ClickToStart) b->ClickToStart->SetActive(true);
}

void LineUpStartControl::Press() {
  if (SpawnCardsForSubs* b = board.Get()) b->Start_On_Click();
}

LineUpStartControl* MakeLineUpStart(SpawnCardsForSubs& board, Select_go& select, engine::Transform* canvas) {
  engine::GameObject* go = engine::GameObject::Create("ClickToStart", canvas);
  auto* rect = go->AddComponent<engine::RectTransform>();
  // Where the serve prompt will be, kept from the foot of the screen.
  rect->anchorMin = rect->anchorMax = {0.5f, 0.0f};
  rect->anchoredPosition = {0.0f, 290.0f};
  rect->sizeDelta = {360.0f, 140.0f};
  engine::Button* button = engine::ui_controls::AddButton(go, "START", 48);
  // The control's logic lives on the canvas, which stays active while the
  // button comes and goes.
  auto* control = canvas->gameObject()->AddComponent<LineUpStartControl>();
  control->board = &board;
  control->select = &select;
  BindClick(button, control, &LineUpStartControl::Press);
  board.ClickToStart = go;
  go->SetActive(false);
  return control;
}

}  // namespace game
