/*
 * Edits team and player names and keeps the screen, the loaded records and the saved progress in
 * step. Typed text goes through CleanName before it is stored, and an empty result falls back to a
 * default or the surname. TeamID selects the page: a toggle changes it, then TeamUpdate redraws
 * the flag, names and player rows from the records. PlayerAt turns a row into a checked player ID,
 * which the row code relies on before it reads PlayerData. Renames are written to the records
 * first, then saved and shown.
 */
#include "teammanagement/Team_Editor.h"

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "match/Flags.h"
#include "services/ProgressService.h"
#include "services/SoundMger.h"

namespace game {
namespace {

// The next code point of `s` from `i` (moved past it); a broken sequence
// reads as one unprintable code point.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the sequence length. A stray continuation byte, or a lead of
  // 0xF8 and above, gets 0 and is skipped as one broken byte.
  const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || i + static_cast<std::size_t>(length) > s.size()) {
    ++i;
    return 0;
  }
  // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
  // for four. Bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
  char32_t cp = length == 1 ? c : c & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((next >> 6) != 0x2) {
      // Only the lead byte is passed over, so the byte that broke the sequence is read again as a
      // start of its own: C3 41 loses C3 but keeps the letter A.
      ++i;
      return 0;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(length);
  return cp;
}

bool Printable(char32_t cp) {
  // Refuses the control ranges, the replacement character, surrogate halves, the line and
  // paragraph separators and values past the Unicode range. The 0 that NextCodePoint returns for
  // broken input falls under the first test, so such bytes disappear from a name.
  return cp >= 0x20 && !(cp >= 0x7F && cp <= 0x9F) && cp != 0xFFFD && !(cp >= 0xD800 && cp <= 0xDFFF) &&
         cp != 0x2028 && cp != 0x2029 && cp <= 0x10FFFF;
}

void SetInput(const engine::Ref<engine::InputField>& input, const std::string& text) {
  if (engine::InputField* field = input.Get()) field->SetTextWithoutNotify(text);
}

std::string InputText(const engine::Ref<engine::InputField>& input) {
  const engine::InputField* field = input.Get();
  return field ? field->text() : std::string();
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

}  // namespace

std::string CleanName(std::string_view text, int limit) {
  std::string out;
  int count = 0;
  // Trailing spaces are copied first and cut at the end, because a space is only known to be
  // trailing once nothing follows it. They still use up the limit: "AB C" with limit 3 takes A, B
  // and the space, and returns "AB".
  std::size_t kept = 0;  // the end of the last code point that is not a space
  for (std::size_t i = 0; i < text.size() && count < limit;) {
    const std::size_t start = i;
    const char32_t cp = NextCodePoint(text, i);
    if (!Printable(cp)) continue;
    if (cp == U' ' && out.empty()) continue;
    // The original bytes are copied, not encoded again. The limit counts code points, so the
    // result may be longer than `limit` in bytes.
    out.append(text.substr(start, i - start));
    ++count;
    if (cp != U' ') kept = out.size();
  }
  out.resize(kept);
  return out;
}

void Team_Editor::ApplyOwnTeamNames(DataList& data) {
  GameData* settings = data.gameData.get();
  if (!settings || data.TeamData.empty() || !data.TeamData[0]) return;
  // A hand-edited settings file gets no further than a typed name would.
  settings->MyTeam_Name = CleanName(settings->MyTeam_Name, kTeamNameLimit);
  settings->MyTeam_abbreviation = CleanName(settings->MyTeam_abbreviation, kAbbreviationLimit);
  TeamData& own = *data.TeamData[0];
  // An empty setting stays empty in the settings record; only team 0's record receives the
  // default.
  own.TeamName = settings->MyTeam_Name.empty() ? kDefaultTeamName : settings->MyTeam_Name;
  own.ShortCutName =
      settings->MyTeam_abbreviation.empty() ? kDefaultAbbreviation : settings->MyTeam_abbreviation;
  if (ProgressService::Ins)
    for (std::string& name : ProgressService::Ins->State().edit_name)
      name = CleanName(name, kPlayerNameLimit);
}

void Team_Editor::Awake() {
  if (engine::GameObject* panel = EditPanel.Get()) panel->SetActive(false);
  // The names must be applied before the roster titles below are drawn, since those read team 0's
  // record.
  if (Data()) ApplyOwnTeamNames(*data);
  MyTeam_InfoUpdate();
}

void Team_Editor::OnEnable() { TeamUpdate(); }

DataList* Team_Editor::Data() {
  // Looked up again on each call while it is null, so an editor created before the content exists
  // picks it up later.
  if (!data) data = DataList::Instance;
  return data;
}

int Team_Editor::TeamCount() { return Data() ? static_cast<int>(data->TeamData.size()) : 0; }

int Team_Editor::PlayerAt(int lineup) {
  if (!Data() || TeamID < 0 || TeamID >= TeamCount() || !data->TeamData[static_cast<std::size_t>(TeamID)])
    return -1;
  const auto& mates = data->TeamData[static_cast<std::size_t>(TeamID)]->TeamMates;
  if (!mates || lineup < 0 || lineup >= static_cast<int>(mates->size())) return -1;
  const int id = (*mates)[static_cast<std::size_t>(lineup)];
  // A result other than -1 guarantees that `data` is set and that PlayerData holds a record at
  // that index; callers dereference it without another test.
  return id >= 0 && id < static_cast<int>(data->PlayerData.size()) &&
                 data->PlayerData[static_cast<std::size_t>(id)]
             ? id
             : -1;
}

std::string Team_Editor::ShownName(int ID) const {
  // A const method cannot call Data() to fill the cached pointer, so it falls back to the instance
  // directly.
  const DataList* d = data ? data : DataList::Instance;
  if (ProgressService::Ins) {
    const auto& names = ProgressService::Ins->State().edit_name;
    if (ID >= 0 && ID < static_cast<int>(names.size()) && !names[static_cast<std::size_t>(ID)].empty())
      return names[static_cast<std::size_t>(ID)];
  }
  if (d && ID >= 0 && ID < static_cast<int>(d->PlayerData.size()) &&
      d->PlayerData[static_cast<std::size_t>(ID)])
    return d->PlayerData[static_cast<std::size_t>(ID)]->Surname;
  return {};
}

void Team_Editor::SetShownName(int ID, const std::string& name) {
  if (!ProgressService::Ins || ID < 0) return;
  auto& names = ProgressService::Ins->State().edit_name;
  // Growing the list leaves empty names in between, which ShownName reads as none stored. Storing
  // ID 7 in a list of three adds empty entries 3 to 6.
  if (ID >= static_cast<int>(names.size())) names.resize(static_cast<std::size_t>(ID) + 1);
  names[static_cast<std::size_t>(ID)] = name;
}

void Team_Editor::Click(int clip) {
  SoundMger* sound = SoundMger::Ins;
  // Only the upper bound is tested, so `clip` must not be negative; the callers here pass 0 or 1.
  if (sound && clip < static_cast<int>(sound->UI_sound.size()))
    sound->PlaySingle(sound->UI_sound[static_cast<std::size_t>(clip)]);
}

void Team_Editor::Save(bool settingsToo) {
  if (!ProgressService::Ins) return;
  // Team names live in the settings and player names in the progress, so a player rename can leave
  // the settings unsaved.
  if (settingsToo) ProgressService::Ins->Save_GameData(false);
  ProgressService::Ins->Save_State();
}

void Team_Editor::TeamUpdate() {
  Team_Info_Update();
  Players_Update();
}

void Team_Editor::Initial_flagNum() {
  if (!Data() || TeamID < 0 || TeamID >= TeamCount() || !data->TeamData[static_cast<std::size_t>(TeamID)])
    return;
  if (engine::Image* image = flag.Get())
    image->SetTexture(FlagTexture(data->TeamData[static_cast<std::size_t>(TeamID)]->national));
}

void Team_Editor::Team_Info_Update() {
  if (!Data() || TeamID < 0 || TeamID >= TeamCount() || !data->TeamData[static_cast<std::size_t>(TeamID)])
    return;
  const TeamData& team = *data->TeamData[static_cast<std::size_t>(TeamID)];
  Initial_flagNum();
  SetLabel(TeamName, team.TeamName);
  SetLabel(abbreviation, team.ShortCutName);
  const bool own = TeamID == 0;
  for (const auto* input : {&input_TeamName, &input_abbreviation})
    if (engine::InputField* field = input->Get()) field->interactable = own;
  if (engine::GameObject* rename = renameTeam.Get()) rename->SetActive(own);
  // Paging away from the own team closes the rename panel, which edits team 0 whatever page is
  // shown.
  if (!own)
    if (engine::GameObject* panel = EditPanel.Get()) panel->SetActive(false);
}

void Team_Editor::Players_Update() {
  for (int place = 0; place < kPlaces; ++place) {
    const auto k = static_cast<std::size_t>(place);
    const int id = PlayerAt(place);
    const bool member = id != -1;
    // The placeholder keeps the record's surname while the input shows the name in use, so the two
    // differ after a rename.
    SetLabel(players_placeholder[k],
             member ? data->PlayerData[static_cast<std::size_t>(id)]->Surname : kNoPlayer);
    SetLabel(players_Role[k],
             member ? std::string(RoleLabel(data->PlayerData[static_cast<std::size_t>(id)]->Role))
                    : std::string());
    SetInput(players_input[k], member ? ShownName(id) : std::string());
    if (engine::InputField* field = players_input[k].Get()) field->interactable = member;
  }
}

void Team_Editor::ToggleLeft() {
  const int n = TeamCount();
  if (n <= 0) return;
  // Adding n keeps the remainder from going negative: with four teams, page 0 goes to (0 - 1 + 4)
  // % 4 = 3.
  TeamID = (TeamID - 1 + n) % n;
  TeamUpdate();
  Click(0);
}

void Team_Editor::ToggleRight() {
  const int n = TeamCount();
  if (n <= 0) return;
  TeamID = (TeamID + 1) % n;
  TeamUpdate();
  Click(0);
}

void Team_Editor::Input_New_Name(int lineup) {
  const int id = PlayerAt(lineup);
  // PlayerAt allows any place the team has, but there are only kPlaces inputs, so a later place
  // has to be turned away before the array is indexed.
  if (id == -1 || lineup >= kPlaces) return;
  const std::string typed =
      CleanName(InputText(players_input[static_cast<std::size_t>(lineup)]), kPlayerNameLimit);
  SetShownName(id, typed.empty() ? data->PlayerData[static_cast<std::size_t>(id)]->Surname : typed);
  // The input keeps showing the name now in use; it is kept at once, so
  // closing the game after a rename loses nothing.
  SetInput(players_input[static_cast<std::size_t>(lineup)], ShownName(id));
  Save(false);
}

void Team_Editor::Default_OnClick() {
  // Runs through the twelve shown places even if some are empty, then on for as long as members
  // follow. A team of fourteen has all fourteen names reset, not just the visible ones.
  for (int place = 0; place < kPlaces || PlayerAt(place) != -1; ++place) {
    const int id = PlayerAt(place);
    if (id == -1) continue;
    SetShownName(id, data->PlayerData[static_cast<std::size_t>(id)]->Surname);
  }
  // `data` can be tested directly, because the PlayerAt calls above have already tried to fill it.
  if (TeamID == 0 && data && !data->TeamData.empty() && data->TeamData[0]) {
    data->TeamData[0]->TeamName = kDefaultTeamName;
    data->TeamData[0]->ShortCutName = kDefaultAbbreviation;
    if (data->gameData) {
      data->gameData->MyTeam_Name = kDefaultTeamName;
      data->gameData->MyTeam_abbreviation = kDefaultAbbreviation;
    }
    SetInput(input_TeamName, kDefaultTeamName);
    SetInput(input_abbreviation, kDefaultAbbreviation);
    MyTeam_InfoUpdate();
  }
  TeamUpdate();
  Save(true);
  Click(0);
}

void Team_Editor::EditPanel_On() {
  if (TeamID != 0 || !Data() || data->TeamData.empty() || !data->TeamData[0]) return;
  // Refilled from the record at each opening, so text left from an earlier edit does not come
  // back.
  SetInput(input_TeamName, data->TeamData[0]->TeamName);
  SetInput(input_abbreviation, data->TeamData[0]->ShortCutName);
  if (engine::GameObject* panel = EditPanel.Get()) panel->SetActive(true);
  Click(0);
}

void Team_Editor::OK_OnClick() {
  if (!Data() || data->TeamData.empty() || !data->TeamData[0]) return;
  // Each input stands for its own name: an empty one brings back its own
  // default and leaves the other name as it is typed.
  const std::string name = CleanName(InputText(input_TeamName), kTeamNameLimit);
  const std::string shortName = CleanName(InputText(input_abbreviation), kAbbreviationLimit);
  TeamData& own = *data->TeamData[0];
  own.TeamName = name.empty() ? kDefaultTeamName : name;
  own.ShortCutName = shortName.empty() ? kDefaultAbbreviation : shortName;
  if (data->gameData) {
    // The settings take the names after the defaults are filled in. Typing nothing and "abcd"
    // stores "MyTeam" and "abc" in both records.
    data->gameData->MyTeam_Name = own.TeamName;
    data->gameData->MyTeam_abbreviation = own.ShortCutName;
  }
  Click(1);
  Save(true);
  MyTeam_InfoUpdate();
  if (TeamID == 0) Team_Info_Update();
  if (engine::GameObject* panel = EditPanel.Get()) panel->SetActive(false);
}

void Team_Editor::Cancel_OnClick() {
  // Only the inputs are cleared; the records stay untouched, and EditPanel_On fills the inputs
  // again.
  SetInput(input_TeamName, "");
  SetInput(input_abbreviation, "");
  Click(0);
  if (engine::GameObject* panel = EditPanel.Get()) panel->SetActive(false);
}

void Team_Editor::MyTeam_InfoUpdate() {
  if (!Data() || data->TeamData.empty() || !data->TeamData[0]) return;
  for (const auto& label : MyTeamNames) SetLabel(label, data->TeamData[0]->TeamName + " Roster");
}

}  // namespace game
