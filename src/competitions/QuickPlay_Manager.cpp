/*
 * Lets two teams be picked for a friendly match and opens the versus page with them. The arrows go
 * through Step to UpdateTeamInfo, which records the pick and redraws that side's name, flag and
 * strength. Both play buttons write the match settings first, if there are any, and then open the
 * page with the current picks; they differ in how control of the sides is set.
 */
#include "competitions/QuickPlay_Manager.h"

#include "competitions/FriendlyMatchSetup.h"
#include "competitions/TeamRate.h"
#include "competitions/Versus_page_Manager.h"
#include "data/DataList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/Flags.h"

namespace game {
namespace {

int TeamCount() { return DataList::Instance ? static_cast<int>(DataList::Instance->TeamData.size()) : 0; }

constexpr const char* kFriendlyHeading = "Friendly Match";

}  // namespace

int QuickPlay_Manager::Stepped(int team, int step, int count) {
  if (count <= 0) return team;
  // The second remainder keeps steps below zero in range: with 8 teams, 0 stepped by -1 gives -1,
  // then 7, then 7.
  return ((team + step) % count + count) % count;
}

void QuickPlay_Manager::OnEnable() {
  const int n = TeamCount();
  const auto valid = [n](int t) { return t >= 0 && t < n; };
  // A remembered team is used only if it still fits the list; otherwise the sides start on teams 1
  // and 2, or on 0 when the list is too short.
  UpdateTeamInfo(true, valid(lastP1Team) ? lastP1Team : (n > 1 ? 1 : 0));
  UpdateTeamInfo(false, valid(lastP2Team) ? lastP2Team : (n > 2 ? 2 : 0));
}

void QuickPlay_Manager::Team_Choose_Left_OnClick(bool P1) { Step(P1, -1); }
void QuickPlay_Manager::Team_Choose_Right_OnClick(bool P1) { Step(P1, 1); }

void QuickPlay_Manager::Step(bool P1, int step) {
  const int n = TeamCount();
  if (n <= 0) return;
  UpdateTeamInfo(P1, Stepped(P1 ? P1_TeamIndex : P2_TeamIndex, step, n));
}

void QuickPlay_Manager::UpdateTeamInfo(bool P1, int TeamIndex) {
  (P1 ? P1_TeamIndex : P2_TeamIndex) = TeamIndex;
  (P1 ? lastP1Team : lastP2Team) = TeamIndex;
  const DataList* data = DataList::Instance;
  if (engine::Text* name = (P1 ? P1_National : P2_National).Get()) name->SetText(TeamTitle(data, TeamIndex));
  if (engine::Image* flag = (P1 ? P1_Flag : P2_Flag).Get()) {
    // An unknown team or empty entry shows the MyTeam flag instead of leaving the previous one up.
    const bool known = data && TeamIndex >= 0 && TeamIndex < static_cast<int>(data->TeamData.size()) &&
                       data->TeamData[static_cast<std::size_t>(TeamIndex)];
    flag->SetTexture(FlagTexture(known ? data->TeamData[static_cast<std::size_t>(TeamIndex)]->national
                                       : National::MyTeam));
  }
  const int strength = data ? GeneTeamRate(*data, TeamIndex).overall : 0;
  if (engine::Slider* gauge = (P1 ? P1_StarSlider : P2_StarSlider).Get())
    gauge->SetValueWithoutNotify(static_cast<float>(strength));
  if (engine::Text* number = (P1 ? P1_StarText : P2_StarText).Get())
    number->SetText(std::to_string(strength));
}

void QuickPlay_Manager::PlayMatch_OnClick() {
  // The control flags are read before SetUpFriendlyMatch and written back after it, so they
  // outlast whatever that call sets. If both were on, only side 1 keeps control.
  if (GameData* gd = CurrentSettings()) {
    // One player: who steers which side is what the settings say (side 1 by
    // default), the page's selector starts there and keeps them in step.
    const bool p1 = gd->P1Control, p2 = gd->P2Control;
    SetUpFriendlyMatch(*gd, P1_TeamIndex, P2_TeamIndex, true, false);
    gd->P1Control = p1;
    gd->P2Control = p2 && !p1;
  }
  if (Versus_page_Manager* page = Versus_Page.Get())
    page->VS_page_On(P1_TeamIndex, P2_TeamIndex, kFriendlyHeading, GameMode::Friendy);
}

void QuickPlay_Manager::TwoPlayDisplayMode(int displayMode) {
  // The mode is stored first because the next call goes straight on to the versus page.
  if (GameData* gd = CurrentSettings()) gd->TwoplayScreenMode = displayMode;
  TwoPlayMatch_OnClick();
}

void QuickPlay_Manager::TwoPlayMatch_OnClick() {
  if (GameData* gd = CurrentSettings()) SetUpFriendlyMatch(*gd, P1_TeamIndex, P2_TeamIndex, true, true);
  if (Versus_page_Manager* page = Versus_Page.Get())
    page->VS_page_On(P1_TeamIndex, P2_TeamIndex, kFriendlyHeading, GameMode::Friendy);
}

}  // namespace game
