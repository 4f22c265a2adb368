/*
 * Builds the league screen's widget tree and wires it to three manager components that sit on the
 * same panel. BuildLeaguePanel is the entry: it adds and links the managers, lays out header, body
 * and button bar, then has the builders above it fill the team-choice, table and final-four lists.
 * The schedule list gets no rows here; its manager receives PoolTemplate as a callable and can
 * make pool tables from it. Widgets reach the managers through their public fields, and tests
 * through LeagueScreenHandles. Taps run the other way, from each button into a manager or the main
 * menu.
 */
#include "scenes/menu/LeagueScreen.h"

#include <string>

#include "competitions/League_NewGameSetUp.h"
#include "competitions/League_P_Round_Setup.h"
#include "competitions/League_Ranking.h"
#include "competitions/League_Rows.h"
#include "competitions/Versus_page_Manager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MenuPanels.h"
#include "shell/MainMenu.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using namespace engine::ui;

constexpr float kLeagueWidth = 700.0f;     // the screen's column, in either orientation
constexpr float kLeagueBar = 96.0f;        // the header and the buttons' bar
constexpr float kLeagueListRow = 96.0f;    // a row with buttons in it
constexpr float kLeagueLineRow = 60.0f;    // a row that is only read
constexpr float kLeaguePoolTitle = 52.0f;  // a pool table's title
constexpr float kLeagueRowGap = 6.0f;      // between the lines of a table
constexpr glm::vec2 kLeagueFlag{54.0f, 36.0f};
constexpr glm::vec4 kLeagueGold{1.0f, 0.80f, 0.22f, 1.0f};

// Wrapping is off so that a long name stays on the one line its row has height for.
TextStyle LeagueLineStyle(engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  TextStyle s = TextStyle::Fitted(28);
  s.align = align;
  s.wrap = false;
  return s;
}

// `x` is measured from the middle of the parent, so a negative value lies to the left. The flag
// takes no touches and leaves them to whatever it lies on.
engine::Image* LeagueFlag(Transform* parent, const char* name, float x) {
  return CreateImage(parent, name, Place::Centre({x, 0.0f}, kLeagueFlag),
                     {.color = glm::vec4(1.0f), .radius = 4.0f, .touches = false});
}

// The cell is centred on `x`, so it covers half of `width` to either side: x -140 with width 130
// runs from -205 to -75. Neighbouring cells have to be spaced by that rule.
engine::Text* LeagueCell(Transform* parent, const char* name, float x, float width, const std::string& text,
                         engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  return CreateLabel(parent, name, Place::Centre({x, 0.0f}, {width, kLeagueLineRow}), text,
                     LeagueLineStyle(align));
}

// A row of a list: the list stretches it across and stacks it by its height.
GameObject* LeagueListRow(Transform* list, const std::string& name, float height, bool backing) {
  const Place place = Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, 0.0f}, {0.0f, height});
  // Without a backing the row is a bare box. BuildTable asks for one because it goes on to take
  // the row's Image as its background.
  if (!backing) return CreateBox(list, name, place);
  return CreatePanel(list, name, place,
                     {.color = engine::ui_style::kWell, .radius = 10.0f, .touches = false});
}

// A line of a table box, `y` down from the box's top to the line's centre.
GameObject* LeagueTableLine(Transform* box, const std::string& name, float y, float height) {
  // The caller's `y` counts downwards, while positions under a top anchor grow upwards, hence the
  // minus sign. The line is made as a panel so that PoolTemplate can fetch an Image from it.
  return CreatePanel(box, name, Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -y}, {0.0f, height}),
                     {.color = engine::ui_style::kWell, .radius = 10.0f, .touches = false});
}

engine::ScrollRect* LeaguePanelList(Transform* body, const char* name,
                                    std::array<engine::Ref<GameObject>, 4>& panels, int index) {
  engine::ScrollRect* list = CreateScrollList(body, name, Place::Fill());
  // The slot comes from the manager's own panel constant, not from the order of the calls. It must
  // be 0 to 3, since the array's operator[] does not check its range.
  panels[static_cast<std::size_t>(index)] = list->gameObject();
  return list;
}

// --- Team choice ------------------------------------------------------

void BuildTeamChoice(Transform* content, League_NewGameSetUp& setup, LeagueScreenHandles& h) {
  GameObject* rounds = LeagueListRow(content, "Rounds", kLeagueListRow, false);
  // An arrow 96 wide, centred 48 in from the edge, lies flush with that edge; the team rows below
  // use the same figures, so the arrows line up in columns.
  h.fewerRounds = CreateButton(&rounds->transform(), "RoundLeft",
                               Place::At(anchor::kLeft, {48.0f, 0.0f}, {96.0f, 96.0f}), "<");
  h.moreRounds = CreateButton(&rounds->transform(), "RoundRight",
                              Place::At(anchor::kRight, {-48.0f, 0.0f}, {96.0f, 96.0f}), ">");
  setup.Roundtext = CreateLabel(&rounds->transform(), "Roundtext", Place::Sized({360.0f, 96.0f}), "5 Round",
                                TextStyle::Fitted(40));
  // The arrows change nothing themselves: the manager holds the round label and handles both taps.
  OnClick(h.fewerRounds, &setup, &League_NewGameSetUp::Left_Round_Click);
  OnClick(h.moreRounds, &setup, &League_NewGameSetUp::Right_Round_Click);

  GameObject* yours = LeagueListRow(content, "YourTeam", kLeagueLineRow, false);
  TextStyle infoStyle = TextStyle::Fitted(32);
  infoStyle.color = kLeagueGold;
  setup.SelectTeanInfoText =
      CreateLabel(&yours->transform(), "SelectTeanInfoText", Place::Fill(), "select your team", infoStyle);
  GameObject* hint = LeagueListRow(content, "Hint", kLeagueListRow, false);
  setup.hintText = CreateLabel(&hint->transform(), "Text", Place::Fill(), "", TextStyle::Fitted(30));

  // The loop index doubles as the team's row number: it names the row and is bound into its click
  // handlers.
  for (int k = 0; k < league::kTeams; ++k) {
    GameObject* row = LeagueListRow(content, "Team" + std::to_string(k), kLeagueListRow, false);
    auto* info = row->AddComponent<League_TeamSelect_info>();
    Transform* t = &row->transform();
    engine::Button* left = CreateButton(t, "Left", Place::At(anchor::kLeft, {48.0f, 0.0f}, {96.0f, 96.0f}),
                                        "<", ButtonStyle::Fitted(Tone::Secondary));
    engine::Button* right =
        CreateButton(t, "Right", Place::At(anchor::kRight, {-48.0f, 0.0f}, {96.0f, 96.0f}), ">",
                     ButtonStyle::Fitted(Tone::Secondary));
    // Measured from the row's left edge the flag covers 113 to 167, which clears the left arrow's
    // end at 96.
    info->Flag_Image = CreateImage(t, "Flag", Place::At(anchor::kLeft, {140.0f, 0.0f}, kLeagueFlag),
                                   {.color = glm::vec4(1.0f), .radius = 4.0f, .touches = false});
    engine::Toggle* choice = CreateChoice(t, "Choose", Place::Centre({40.0f, 0.0f}, {368.0f, 96.0f}), "",
                                          ButtonStyle::Fitted(Tone::Secondary));
    // The object made by CreateChoice carries a Button beside its Toggle. The button supplies the
    // caption used as the team's name and receives the tap, while the toggle goes to the row's
    // info to hold the chosen state.
    auto* chooseButton = choice->gameObject()->GetComponent<engine::Button>();
    info->TeamName = ButtonCaption(chooseButton);
    info->toggle = choice;
    info->left = left;
    info->right = right;
    // Both arrows share one handler: the first bound value is the row, the second the step. A tap
    // on the left arrow of row 3 calls Row_Step(3, -1).
    OnClick(left, &setup, &League_NewGameSetUp::Row_Step, k, -1);
    OnClick(right, &setup, &League_NewGameSetUp::Row_Step, k, 1);
    OnClick(chooseButton, &setup, &League_NewGameSetUp::Row_Select, k);
    // Teaminfo and h.rows grow together, one entry per pass, so index k means the same row in both
    // and in the bound handlers. Adding a row to one of them alone would break that match.
    setup.Teaminfo.emplace_back(info);
    h.rows.push_back({left, chooseButton, right});
  }
}

// --- Schedule ---------------------------------------------------------

League_P_Round_Setup::PoolTable PoolTemplate(Transform* parent, const std::string& title) {
  League_P_Round_Setup::PoolTable out;
  // Each game takes 66, a line of 60 and a gap of 6, below the title's 52. BuildLeaguePanel
  // repeats this sum for poolTableHeight, so the two must change together.
  const float height = kLeaguePoolTitle + league::kPoolGames * (kLeagueLineRow + kLeagueRowGap);
  GameObject* table = LeagueListRow(parent, title, height, false);
  out.table = table;
  Transform* t = &table->transform();
  CreateLabel(t, "Title",
              Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -kLeaguePoolTitle * 0.5f},
                          {0.0f, kLeaguePoolTitle}),
              title, TextStyle::Fitted(32));
  for (int g = 0; g < league::kPoolGames; ++g) {
    // The centre of line g, counted down from the table's top: 52 + 0 + 30 = 82 for the first
    // game, and 52 + 66 + 30 = 148 for the second.
    const float y = kLeaguePoolTitle + g * (kLeagueLineRow + kLeagueRowGap) + kLeagueLineRow * 0.5f;
    GameObject* line = LeagueTableLine(t, "Game" + std::to_string(g + 1), y, kLeagueLineRow);
    auto* info = line->AddComponent<League_P_Round_info>();
    Transform* l = &line->transform();
    info->background_Image = line->GetComponent<engine::Image>();
    TextStyle mark = LeagueLineStyle();
    mark.color = kLeagueGold;
    // The field keeps the mark's game object rather than its text, so the mark can be shown or
    // hidden as a whole. The line mirrors about the score at 0: mark, flag and name sit at -300,
    // -245 and -140 for team A, and at the same distances on the right for team B.
    info->TeamA_Select = CreateLabel(l, "TeamA_Select",
                                     Place::Centre({-300.0f, 0.0f}, {36.0f, kLeagueLineRow}), "\u25B6", mark)
                             ->gameObject();
    info->TeamA_Flag_Image = LeagueFlag(l, "TeamA_Flag", -245.0f);
    info->TeamA_Name = LeagueCell(l, "TeamA_Name", -140.0f, 130.0f, "");
    info->Score = LeagueCell(l, "Score", 0.0f, 130.0f, "0 - 0");
    info->TeamB_Name = LeagueCell(l, "TeamB_Name", 140.0f, 130.0f, "");
    info->TeamB_Flag_Image = LeagueFlag(l, "TeamB_Flag", 245.0f);
    info->TeamB_Select =
        CreateLabel(l, "TeamB_Select", Place::Centre({300.0f, 0.0f}, {36.0f, kLeagueLineRow}), "\u25C0", mark)
            ->gameObject();
    // The rows are stored by game index, so slot 0 is the line named "Game1".
    out.rows[static_cast<std::size_t>(g)] = info;
  }
  return out;
}

// --- Table ------------------------------------------------------------

struct LeagueColumn {
  // Used as the object name of the heading and of the cells below it; `heading` is shown in the
  // top row alone.
  const char* name;
  const char* heading;
  // The column's centre, from the middle of the row, and its full width.
  float x, width;
};
// The order here is tied to the `texts` array in BuildTable. The spans are packed closely: Pts
// covers -90 to -20 and Match_Win starts at -17, so widening one column means moving its
// neighbours.
constexpr LeagueColumn kLeagueColumns[] = {
    {"Rank", "#", -295.0f, 46.0f},     {"TeamName", "TEAM", -150.0f, 110.0f},
    {"Pts", "PTS", -55.0f, 70.0f},     {"Match_Win", "W", 10.0f, 54.0f},
    {"Match_Lost", "L", 66.0f, 54.0f}, {"Set_Win", "SW", 126.0f, 62.0f},
    {"Set_Lost", "SL", 190.0f, 62.0f}, {"Ratio", "RATIO", 272.0f, 96.0f}};

void BuildTable(Transform* content, League_Ranking& ranking) {
  GameObject* head = LeagueListRow(content, "Heading", kLeagueLineRow, false);
  // The headings use the same columns as the cells, which keeps each heading above its figures.
  for (const LeagueColumn& c : kLeagueColumns)
    LeagueCell(&head->transform(), c.name, c.x, c.width, c.heading);
  for (int k = 0; k < league::kTeams; ++k) {
    GameObject* row = LeagueListRow(content, "Line" + std::to_string(k + 1), kLeagueLineRow, true);
    auto* info = row->AddComponent<League_Rank_info>();
    Transform* t = &row->transform();
    info->background_Image = row->GetComponent<engine::Image>();
    // One target field per entry of kLeagueColumns, in the same order. The loop below runs to the
    // length of kLeagueColumns, so a column added there without a field here would read past the
    // end of this array.
    engine::Ref<engine::Text>* texts[] = {&info->Rank,      &info->TeamName,   &info->Pts,
                                          &info->Match_Win, &info->Match_Lost, &info->Set_Win,
                                          &info->Set_Lost,  &info->Ratio};
    for (std::size_t c = 0; c < std::size(kLeagueColumns); ++c)
      *texts[c] = LeagueCell(t, kLeagueColumns[c].name, kLeagueColumns[c].x, kLeagueColumns[c].width, "");
    // The flag has no column of its own; it fills the gap between Rank, which ends at -272, and
    // TeamName, which starts at -205, by covering -267 to -213.
    info->Flag_Image = LeagueFlag(t, "Flag", -240.0f);
    // Entries go in from top to bottom, so infos[0] is the line named "Line1".
    ranking.infos.emplace_back(info);
  }
}

// --- Final four -------------------------------------------------------

League_F4_Round_info* FinalFourGame(Transform* content, const std::string& boxName,
                                    const std::string& title) {
  // Title 52 plus two lines of 66 gives 184.
  constexpr float kHeight = 52.0f + 2.0f * (kLeagueLineRow + kLeagueRowGap);
  GameObject* box = LeagueListRow(content, boxName, kHeight, false);
  auto* info = box->AddComponent<League_F4_Round_info>();
  Transform* t = &box->transform();
  info->Title =
      CreateLabel(t, "Title", Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -26.0f}, {0.0f, 52.0f}),
                  title, TextStyle::Fitted(32));
  // Side 0 is team A on the upper line, centred 82 down; side 1 is team B, centred 148 down. The
  // two lines are built alike, and only the fields they are stored in differ.
  for (int side = 0; side < 2; ++side) {
    GameObject* line = LeagueTableLine(
        t, side == 0 ? "TeamA" : "TeamB",
        52.0f + side * (kLeagueLineRow + kLeagueRowGap) + kLeagueLineRow * 0.5f, kLeagueLineRow);
    Transform* l = &line->transform();
    TextStyle mark = LeagueLineStyle();
    mark.color = kLeagueGold;
    GameObject* control =
        CreateLabel(l, "Control", Place::Centre({-300.0f, 0.0f}, {36.0f, kLeagueLineRow}), "\u25B6", mark)
            ->gameObject();
    engine::Image* flag = LeagueFlag(l, "Flag", -245.0f);
    engine::Text* name = LeagueCell(l, "Name", -10.0f, 380.0f, "", engine::TextAnchor::MiddleLeft);
    engine::Text* score = LeagueCell(l, "Score", 280.0f, 60.0f, "0");
    if (side == 0) {
      info->TeamA_Control_Image = control;
      info->TeamA_Flag_Image = flag;
      info->TeamNameA = name;
      info->ScoreA = score;
    } else {
      info->TeamB_Control_Image = control;
      info->TeamB_Flag_Image = flag;
      info->TeamNameB = name;
      info->ScoreB = score;
    }
  }
  return info;
}

void BuildFinalFour(Transform* content, League_P_Round_Setup& rounds) {
  // The slots carry meaning: semi-final 0 is first against fourth and 1 is second against third,
  // while in Finalgame the third-place game is 0 and the final is 1.
  rounds.SemiFinalgame[0] = FinalFourGame(content, "SemiFinal1", "Semi Final 1: 1st v 4th");
  rounds.SemiFinalgame[1] = FinalFourGame(content, "SemiFinal2", "Semi Final 2: 2nd v 3rd");
  rounds.Finalgame[0] = FinalFourGame(content, "ThirdPlace", "Third Place");
  rounds.Finalgame[1] = FinalFourGame(content, "Final", "Final");

  // Title 52 plus three lines of 66 gives 250.
  constexpr float kPodiumHeight = 52.0f + 3.0f * (kLeagueLineRow + kLeagueRowGap);
  GameObject* podium = LeagueListRow(content, "WinnerPanel", kPodiumHeight, false);
  Transform* p = &podium->transform();
  TextStyle title = TextStyle::Fitted(36);
  title.color = kLeagueGold;
  CreateLabel(p, "Title", Place::Span(anchor::kTopLeft, anchor::kTopRight, {0.0f, -26.0f}, {0.0f, 52.0f}),
              "WINNERS", title);
  // The order fixes the index into WinnerFlag and WinnerTeamName: 0 for the champions, 1 for the
  // runners-up, 2 for third place.
  const char* places[] = {"CHAMPIONS", "RUNNERS-UP", "THIRD"};
  for (std::size_t k = 0; k < 3; ++k) {
    GameObject* line = LeagueTableLine(
        p, places[k],
        52.0f + static_cast<float>(k) * (kLeagueLineRow + kLeagueRowGap) + kLeagueLineRow * 0.5f,
        kLeagueLineRow);
    Transform* l = &line->transform();
    LeagueCell(l, "Place", -212.0f, 190.0f, places[k], engine::TextAnchor::MiddleLeft);
    rounds.WinnerFlag[k] = LeagueFlag(l, "Flag", -70.0f);
    rounds.WinnerTeamName[k] = LeagueCell(l, "Name", 130.0f, 280.0f, "", engine::TextAnchor::MiddleLeft);
  }
  rounds.WinnerPanel = podium;
  // The podium starts hidden, its names still blank; the rounds manager holds it in WinnerPanel
  // and can switch it on.
  podium->SetActive(false);
}

}  // namespace

// The managers are added and linked first, because the builders called later write widgets
// straight into their fields.
GameObject* BuildLeaguePanel(Transform* parent, MainMenu& menu, MainMenuHandles& h) {
  // A column under the top bar, as tall as the screen allows.
  Place column;
  column.anchorMin = {0.5f, 0.0f};
  column.anchorMax = {0.5f, 1.0f};
  column.position = {0.0f, -55.0f};
  // The height is relative to the stretched anchors: -130 makes the column 130 shorter than its
  // parent. Lowered by 55 about its middle, it leaves 120 free above and 10 below.
  column.size = {kLeagueWidth, -130.0f};
  GameObject* panel = CreatePanel(parent, "LeagueCanvas", column);
  auto* screen = panel->AddComponent<LeagueScreen>();
  LeagueScreenHandles& l = screen->handles;
  h.leagueScreen = screen;
  Transform* t = &panel->transform();

  auto* rounds = panel->AddComponent<League_P_Round_Setup>();
  auto* ranking = panel->AddComponent<League_Ranking>();
  auto* setup = panel->AddComponent<League_NewGameSetUp>();
  l.setup = setup;
  l.rounds = rounds;
  l.ranking = ranking;
  // The setup manager knows both others, and the rounds manager knows the setup in return.
  setup->roundSetup = rounds;
  setup->ranking = ranking;
  rounds->SetupPage = setup;
  // This copies what h.versus holds at this moment, so the versus page has to be in the handles
  // before this panel is built.
  rounds->Versus_Page = h.versus;

  // Header: the panel's title between the arrows that step through the panels.
  GameObject* header =
      CreateBox(t, "Header",
                Place::Pinned(anchor::kTop, anchor::kTop, {0.0f, -8.0f}, {kLeagueWidth - 16.0f, kLeagueBar}));
  l.previousPanel = CreateButton(&header->transform(), "Left",
                                 Place::At(anchor::kLeft, {48.0f, 0.0f}, {96.0f, 96.0f}), "<");
  l.nextPanel = CreateButton(&header->transform(), "Right",
                             Place::At(anchor::kRight, {-48.0f, 0.0f}, {96.0f, 96.0f}), ">");
  setup->titleText = CreateLabel(&header->transform(), "titleText", Place::Sized({470.0f, kLeagueBar}),
                                 "LEAGUE", TextStyle::Fitted(44));
  setup->Left_Panel_Button = l.previousPanel->gameObject();
  setup->Right_Panel_Button = l.nextPanel->gameObject();
  OnClick(l.previousPanel, setup, &League_NewGameSetUp::Left_Click);
  OnClick(l.nextPanel, setup, &League_NewGameSetUp::Right_Click);

  // The body is 2 * (96 + 16) = 224 shorter than the panel and centred in it, so 112 stays free at
  // either end. Header and button bar each use 8 + 96 = 104 of that.
  GameObject* body = CreateBox(t, "Body",
                               Place::Span(anchor::kBottomLeft, anchor::kTopRight, {0.0f, 0.0f},
                                           {-16.0f, -2.0f * (kLeagueBar + 16.0f)}));
  Transform* b = &body->transform();
  std::array<engine::ScrollRect*, 4> lists{};
  lists[0] = LeaguePanelList(b, "TEAM CHOICE", setup->Panels, League_NewGameSetUp::kTeamChoice);
  lists[1] = LeaguePanelList(b, "SCHEDULE", setup->Panels, League_NewGameSetUp::kSchedule);
  lists[2] = LeaguePanelList(b, "TABLE", setup->Panels, League_NewGameSetUp::kTable);
  lists[3] = LeaguePanelList(b, "FINAL FOUR", setup->Panels, League_NewGameSetUp::kFinalFour);
  // panelScrolls follows the local order 0 to 3, whereas Panels was filled by the manager's
  // constants. The two agree on an index only while those constants number the panels in this same
  // order.
  for (std::size_t k = 0; k < lists.size(); ++k) setup->panelScrolls[k] = lists[k];
  // Rows go under the list's content object, the part that scrolls, and not under the list itself.
  BuildTeamChoice(&lists[0]->content()->gameObject()->transform(), *setup, l);
  // Stored without being called: the rounds manager can make a table per pool from it once it has
  // a schedule to show.
  rounds->poolPerfab = PoolTemplate;
  rounds->scheduleContent = lists[1]->content()->gameObject();
  rounds->scheduleScroll = lists[1];
  // The height of one table as PoolTemplate computes it, plus half the standard spacing, for
  // working out how far down the schedule a given pool lies.
  rounds->poolTableHeight = kLeaguePoolTitle + league::kPoolGames * (kLeagueLineRow + kLeagueRowGap) +
                            engine::ui_style::kSpacing * 0.5f;
  BuildTable(&lists[2]->content()->gameObject()->transform(), *ranking);
  BuildFinalFour(&lists[3]->content()->gameObject()->transform(), *rounds);

  // The bar of buttons: BACK where every screen has it, the next step on the right.
  GameObject* bar = CreateBox(
      t, "Buttons",
      Place::Pinned(anchor::kBottom, anchor::kBottom, {0.0f, 8.0f}, {kLeagueWidth - 16.0f, kLeagueBar}));
  Transform* bt = &bar->transform();
  l.back = CreateButton(bt, "BackButton", Place::At(anchor::kLeft, {100.0f, 0.0f}, {200.0f, kLeagueBar}),
                        "BACK", ButtonStyle::Fitted(Tone::Secondary));
  // In a bar 684 wide, BACK covers 0 to 200, this button 230 to 450, and the one on the right 464
  // to 684. The shift of -2 from the middle belongs to that fit.
  l.newLeague = CreateButton(bt, "NewLeague_Button", Place::Centre({-2.0f, 0.0f}, {220.0f, kLeagueBar}),
                             "NEW LEAGUE", ButtonStyle::Fitted(Tone::Secondary));
  l.confirm =
      CreateButton(bt, "Confirm_Button", Place::At(anchor::kRight, {-110.0f, 0.0f}, {220.0f, kLeagueBar}),
                   "CONFIRM", ButtonStyle::Fitted());
  // PLAY has exactly the place and size of CONFIRM, so they overlap while both are active. The
  // setup manager is given both objects below and can show one at a time.
  l.play = CreateButton(bt, "Play_Button", Place::At(anchor::kRight, {-110.0f, 0.0f}, {220.0f, kLeagueBar}),
                        "PLAY", ButtonStyle::Fitted());
  setup->Confirm_Button = l.confirm->gameObject();
  setup->Play_Button = l.play->gameObject();
  // Taps go to different owners: BACK to the main menu, PLAY to the rounds manager, and the other
  // two to the setup manager.
  OnClick(l.back, &menu, &MainMenu::OnBackClick);
  OnClick(l.newLeague, setup, &League_NewGameSetUp::NewLeagueClick);
  OnClick(l.confirm, setup, &League_NewGameSetUp::ConfirmAndStart);
  OnClick(l.play, rounds, &League_P_Round_Setup::PlayClick);
  h.panelBack[3] = l.back;
  return panel;
}

}  // namespace game
