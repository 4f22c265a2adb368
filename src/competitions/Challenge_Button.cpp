/*
 * Builds the list of stage buttons from the loaded teams and the saved next stage, and starts a
 * challenge match when an open one is pressed. Each enable destroys the old buttons, makes new
 * ones through the loadlevelButton template and fills them in. Filling also moves lastgame to the
 * latest open stage, which the scroll step reads afterwards, so the buttons must be built before
 * the list is scrolled. A press writes the match into the settings and then opens the versus page.
 */
#include "competitions/Challenge_Button.h"

#include <algorithm>

#include "competitions/TeamRate.h"
#include "competitions/Versus_page_Manager.h"
#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "match/Flags.h"
#include "services/ProgressService.h"

namespace game {
namespace {

int NextStage() { return ProgressService::Ins ? ProgressService::Ins->State().nextStage : 1; }

void Say(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void Challenge_Button::OnEnable() {
  // Built anew at each visit: a stage won since the last one shows open.
  SpawnButton();
  ScrollToLatest();
}

void Challenge_Button::SpawnButton() {
  // The old buttons go before the checks below, so with no data, no list or no template the ladder
  // ends up empty rather than out of date.
  for (StageButtonParts& b : stagebuttons)
    if (b.button) engine::GameObject::Destroy(b.button->gameObject());
  stagebuttons.clear();
  lastgame = 0;
  const DataList* data = DataList::Instance;
  engine::GameObject* contentObject = stageContent.Get();
  engine::Transform* content = contentObject ? &contentObject->transform() : nullptr;
  if (!data || !content || !loadlevelButton) return;
  const int n = static_cast<int>(data->TeamData.size());
  const int next = NextStage();
  // With 5 teams there are 4 stages, against teams 4, 3, 2 and 1. Team 0 is the user's own side
  // and is never an opponent.
  for (int s = 1; s <= StageCount(n); ++s) {
    StageButtonParts b = loadlevelButton(content);
    Fill(b, s, StageOpponent(s, n), next);
    stagebuttons.push_back(b);
  }
}

void Challenge_Button::Fill(StageButtonParts& b, int stage, int team, int nextStage) {
  const DataList& data = *DataList::Instance;
  // The slot may hold no record; the rank then reads 0 and the flag falls back to MyTeam.
  const TeamData* record = data.TeamData[static_cast<std::size_t>(team)].get();
  const bool open = StageOpen(stage, nextStage);
  Say(b.title, "Stage " + std::to_string(stage));
  Say(b.rank, "Rank " + std::to_string(record ? record->Ranking : 0));
  Say(b.teamName, TeamTitle(&data, team));
  // With nextStage at 3, stages 1 and 2 read completed, stage 3 is new and stage 4 is locked.
  Say(b.status, !open ? kLocked : stage < nextStage ? kCompleted : kNew);
  // The stage to play next stands out.
  if (b.status && open && stage >= nextStage) b.status->SetColor(engine::ui_style::kAccent);
  const int strength = GeneTeamRate(data, team).overall;
  Say(b.strength, std::to_string(strength));
  if (b.gauge) b.gauge->SetValueWithoutNotify(static_cast<float>(strength));
  if (b.flag) b.flag->SetTexture(FlagTexture(record ? record->national : National::MyTeam));
  if (b.lock) b.lock->SetActive(!open);
  if (!b.button) return;
  b.button->gameObject()->SetName("Stage Button " + std::to_string(stage));
  b.button->interactable = open;
  if (!open) return;
  // Stages are filled in rising order, so the last open one leaves its place here: stages 1 to 3
  // open gives 2.
  lastgame = stage - 1;
  // Only an open stage answers a press.
  engine::ui::OnClick(b.button, this, &Challenge_Button::Match_OnClick, stage, team);
}

bool Challenge_Button::Match_OnClick(int stageNo, int TeamID) {
  const DataList* data = DataList::Instance;
  const int n = data ? static_cast<int>(data->TeamData.size()) : 0;
  // The press is checked again against the saved progress and the team count, because this method
  // is public and can be called with numbers no button holds.
  if (!StageOpen(stageNo, NextStage()) || stageNo > StageCount(n) || TeamID != StageOpponent(stageNo, n)) {
    engine::Log::Warn("stage {} is not open: not started", stageNo);
    return false;
  }
  GameData* gd = CurrentSettings();
  if (!gd) return false;
  gd->P1_Team = 0;
  gd->P2_Team = TeamID;
  gd->P1Control = true;
  gd->P2Control = false;
  gd->current_Stage = stageNo;
  gd->Is2playGame = false;
  if (Versus_page_Manager* page = Versus_Page.Get())
    page->VS_page_On(0, TeamID, "Stage " + std::to_string(stageNo) + " Challenge Match", GameMode::Challenge);
  return true;
}

void Challenge_Button::ScrollToLatest() {
  // The latest open stage's card at the top of the view, half of the one
  // before it showing above; the list's own bounds hold the last cards in.
  engine::GameObject* content = stageContent.Get();
  if (!content || stagebuttons.empty() || !stagebuttons.front().button) return;
  auto* rect = content->GetComponent<engine::RectTransform>();
  const auto* card = stagebuttons.front().button->gameObject()->GetComponent<engine::RectTransform>();
  if (!rect || !card) return;
  const auto* column = content->GetComponent<engine::VerticalLayoutGroup>();
  const float step = card->sizeDelta.y + (column ? column->spacing : 0.0f);
  // With a step of 100 and lastgame at 3 the offset is 250, which leaves half of the card at place
  // 2 in view. At lastgame 0 it would be -50, so it is held at 0.
  rect->anchoredPosition.y = std::max(0.0f, (static_cast<float>(lastgame) - 0.5f) * step);
  if (engine::ScrollRect* view = scroll.Get()) view->StopMovement();
}

}  // namespace game
