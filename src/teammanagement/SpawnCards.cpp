/*
 * Builds a player card in two passes: a template of blank labels, bars and images, then the
 * player's own data written into it. The ratings come from the player record plus the bonuses of
 * the items WornItems picks. PowerUpdate leaves them in currentPowerstats, which Average_Count
 * reads, so the average and the frame's grade colour must be set after PowerUpdate has run for the
 * same card. The pieces are found again later by their object names, which therefore have to match
 * between builder and reader.
 */
#include "teammanagement/SpawnCards.h"

#include <algorithm>
#include <string>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "match/Flags.h"
#include "services/ProgressService.h"
#include "team/RoleColors.h"
#include "teammanagement/Draggable.h"
#include "teammanagement/Screenshot_Handler.h"

namespace game {
namespace {

using engine::GameObject;
using namespace engine::ui;
using engine::FontStyle;
using engine::TextAnchor;
namespace ui_style = engine::ui_style;

constexpr glm::vec4 kCardInner{0.07f, 0.09f, 0.15f, 0.97f};
constexpr glm::vec4 kStarGold{1.0f, 0.84f, 0.10f, 1.0f};
constexpr float kInset = 8.0f;  // the grade colour shows as the card's frame

// Gives null for a negative ID, one past the end, or an empty entry, so callers need a single
// test. The record stays owned by the data list.
const PlayerData* Record(const DataList* data, int id) {
  if (!data || id < 0 || id >= static_cast<int>(data->PlayerData.size())) return nullptr;
  return data->PlayerData[static_cast<std::size_t>(id)].get();
}

std::string ShownName(const PlayerData& player) {
  if (ProgressService::Ins) {
    const auto& names = ProgressService::Ins->State().edit_name;
    const auto id = static_cast<std::size_t>(player.ID);
    // A name the user has edited wins over the surname, unless it is blank. A negative ID becomes
    // a huge unsigned number in the cast and fails the size test.
    if (id < names.size() && !names[id].empty()) return names[id];
  }
  return player.Surname;
}

TextStyle Line(int size, TextAnchor align, FontStyle font = FontStyle::Bold) {
  return {.size = size, .align = align, .font = font, .wrap = false, .shrinkTo = 20};
}

// The card's pieces, named as the boards find them.
struct CardParts {
  GameObject* root = nullptr;
  engine::Image* frame = nullptr;
  engine::Text *number = nullptr, *name = nullptr, *role = nullptr, *average = nullptr;
  engine::Image *colorBar = nullptr, *flag = nullptr, *photo = nullptr, *super = nullptr;
  GameObject* star = nullptr;
};

CardParts BuildCardTemplate(engine::Transform* parent) {
  constexpr float w = SpawnCards::kCardWidth;
  CardParts c;
  c.root = CreateBox(parent, "Card", Place::Sized({w, SpawnCards::kCardHeight}));
  // A stand-by colour: SpawnCard recolours the frame once the average is known.
  c.frame = AddBacking(c.root, {.color = GradeColor(4), .radius = 20.0f});
  engine::Transform* t = &c.root->transform();
  CreatePanel(t, "Inner", Place::Fill(glm::vec2(kInset)),
              {.color = kCardInner, .radius = 14.0f, .touches = false});
  c.colorBar = CreateImage(t, "ColorBar", Place::FromTopLeft(kInset, kInset, w - 2 * kInset, 10.0f),
                           {.radius = 4.0f, .touches = false});
  // The number, role and flag down the left; the photo beside them, the
  // star of a star player on its corner.
  c.number = CreateLabel(t, "Number", Place::FromTopLeft(14.0f, 20.0f, 72.0f, 48.0f), "",
                         Line(44, TextAnchor::MiddleLeft));
  c.role = CreateLabel(t, "RolePos", Place::FromTopLeft(14.0f, 68.0f, 72.0f, 36.0f), "",
                       Line(30, TextAnchor::MiddleLeft));
  c.flag = CreateImage(t, "Flag", Place::FromTopLeft(16.0f, 108.0f, 51.0f, 34.0f),
                       {.color = glm::vec4(1.0f), .radius = 3.0f, .touches = false});
  c.photo = CreateImage(t, "photo", Place::FromTopLeft(90.0f, 20.0f, 136.0f, 122.0f),
                        {.color = glm::vec4(1.0f), .radius = 10.0f, .touches = false});
  TextStyle starStyle = Line(36, TextAnchor::MiddleCenter);
  starStyle.color = kStarGold;
  c.star = CreateLabel(t, "Star", Place::FromTopLeft(190.0f, 20.0f, 36.0f, 36.0f), "\u2605", starStyle)
               ->gameObject();
  c.name = CreateLabel(t, "Name", Place::FromTopLeft(14.0f, 144.0f, w - 28.0f, 40.0f), "",
                       Line(30, TextAnchor::MiddleCenter));
  // These three boxes fill the card, so their children can use the card's own coordinates. Their
  // names form the paths PowerUpdate searches, such as "Rate/rate0" and "Bar/BarBase0"; rename
  // them in both places or the figures stay blank.
  GameObject* rates = CreateBox(t, "Rate", Place::Fill());
  GameObject* bars = CreateBox(t, "Bar", Place::Fill());
  GameObject* codes = CreateBox(t, "Code", Place::Fill());
  for (int i = 0; i < kCardRatings; ++i) {
    // Rows step down by 28 from 186, which puts the fifth at 298, just above the average at 326.
    const float y = 186.0f + 28.0f * static_cast<float>(i);
    const std::string digit = std::to_string(i);
    TextStyle code = Line(28, TextAnchor::MiddleLeft, FontStyle::Regular);
    code.color = ui_style::kTextDim;
    CreateLabel(&codes->transform(), SpawnCards::kRatingCodes[i], Place::FromTopLeft(16.0f, y, 62.0f, 30.0f),
                SpawnCards::kRatingCodes[i], code);
    CreateLevelBar(&bars->transform(), "BarBase" + digit, Place::FromTopLeft(82.0f, y + 8.0f, 96.0f, 12.0f),
                   0.0f, 100.0f);
    CreateLabel(&rates->transform(), "rate" + digit, Place::FromTopLeft(182.0f, y, 46.0f, 30.0f), "",
                Line(28, TextAnchor::MiddleRight));
  }
  c.average = CreateLabel(t, "Average", Place::FromTopLeft(16.0f, 326.0f, 120.0f, 44.0f), "",
                          Line(40, TextAnchor::MiddleLeft));
  GameObject* mask = CreateBox(t, "SuperMask", Place::FromTopLeft(w - 66.0f, 326.0f, 48.0f, 44.0f));
  c.super = CreateImage(&mask->transform(), "Super", Place::Sized({40.0f, 40.0f}),
                        {.color = glm::vec4(1.0f), .radius = 20.0f, .touches = false});
  c.root->AddComponent<Draggable>();
  return c;
}

}  // namespace

// Adds up the bonuses first and limits the result to 0..100 once at the end, so the order of the
// items does not matter. A rating of 95 with +10 and -8 gives 97; limiting after each item would
// give 92.
CardRatingList CardRatings(const PlayerData& player, const std::vector<int>& items, const DataList& data) {
  CardRatingList r{player.servePower, player.bumpPower, player.tossPower, player.attackPower,
                   player.blockPower};
  // Slot 0 is the super item: it gives a move, not points, as in play.
  const int slots = std::min<int>(static_cast<int>(items.size()), kItemSlotCount);
  for (int slot = 1; slot < slots; ++slot) {
    const int id = items[static_cast<std::size_t>(slot)];
    // An empty slot (-1), an unknown item ID or a missing item record adds nothing.
    if (id < 0 || id >= static_cast<int>(data.itemData.size()) ||
        !data.itemData[static_cast<std::size_t>(id)])
      continue;
    const ItemData& item = *data.itemData[static_cast<std::size_t>(id)];
    r[0] += item.ServePowerADD;
    r[1] += item.BumpPowerADD;
    r[2] += item.TossPowerADD;
    r[3] += item.AttackPowerADD;
    r[4] += item.BlockPowerADD;
  }
  for (int& v : r) v = std::clamp(v, 0, 100);
  return r;
}

// Integer division drops the remainder: 80, 75, 90, 60 and 71 sum to 376, which gives 75.
int CardAverage(const CardRatingList& ratings) {
  int sum = 0;
  for (int v : ratings) sum += std::min(v, 100);
  return sum / kCardRatings;
}

void SpawnCards::Awake() {
  instance_.KeepFirst();
  dataList = DataList::Instance;
}

void SpawnCards::OnDestroy() { instance_.Release(); }

DataList* SpawnCards::Data() {
  // Looks again when Awake ran before a DataList existed.
  if (!dataList) dataList = DataList::Instance;
  return dataList;
}

std::string SpawnCards::RolePos_Identity(RolePos role) { return std::string(RoleLabel(role)); }

std::vector<int> SpawnCards::WornItems(bool Owner, int ID, bool P1_Side) const {
  const DataList* data = dataList ? dataList : DataList::Instance;
  const GameData* settings = data ? data->gameData.get() : nullptr;
  // The saved items are worn only by the own team on side 1; on side 2 the
  // own team plays in its defaults (the players' powers follow the same rule).
  const bool wearsSaved = Owner && P1_Side && (!settings || settings->P1_Team == 0);
  // Missing settings count as the own team being on side 1. An own player without a saved entry
  // falls through to the list of empty slots at the end, not to her default items.
  if (wearsSaved && ProgressService::Ins) {
    if (auto mine = ProgressService::Ins->FetchMYTByID(ID)) return mine->OwnerItems;
  }
  if (!wearsSaved) {
    if (const PlayerData* p = Record(data, ID); p && p->DefaultItems) return *p->DefaultItems;
  }
  return std::vector<int>(kItemSlotCount, -1);
}

// Finds the widgets by path on the given card, so it also works on a card built earlier. ratioText
// and currentBar then point into that card and are replaced by the next call, so they must not be
// used after the card is destroyed. With no card or no player record it returns early and leaves
// the previous player's figures in currentPowerstats.
void SpawnCards::PowerUpdate(bool Owner, int P_Index, engine::GameObject* card, bool P1_Side) {
  DataList* data = Data();
  const PlayerData* player = Record(data, P_Index);
  if (!card || !player) return;
  currentPowerstats = CardRatings(*player, WornItems(Owner, P_Index, P1_Side), *data);
  for (int i = 0; i < kCardRatings; ++i) {
    const std::string digit = std::to_string(i);
    engine::Transform* text = card->transform().Find("Rate/rate" + digit);
    engine::Transform* bar = card->transform().Find("Bar/BarBase" + digit);
    ratioText[static_cast<std::size_t>(i)] =
        text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
    currentBar[static_cast<std::size_t>(i)] =
        bar ? bar->gameObject()->GetComponent<engine::Slider>() : nullptr;
    const int value = currentPowerstats[static_cast<std::size_t>(i)];
    if (engine::Text* t = ratioText[static_cast<std::size_t>(i)]) t->SetText(std::to_string(value));
    if (engine::Slider* s = currentBar[static_cast<std::size_t>(i)])
      s->SetValueWithoutNotify(static_cast<float>(value));
  }
}

void SpawnCards::SpawnCard(bool Owner, int ID, int number, engine::GameObject*& card,
                           engine::Transform* parent, bool P1_Side) {
  // Cleared before the lookup, so a caller's old pointer is not mistaken for a new card when the
  // player is unknown.
  card = nullptr;
  DataList* data = Data();
  const PlayerData* player = Record(data, ID);
  if (!player) {
    engine::Log::Warn("No player record {} for a card", ID);
    return;
  }
  CardParts c = BuildCardTemplate(parent);
  card = c.root;
  // Needs no null test, because BuildCardTemplate puts a Draggable on the root.
  auto* drag = card->GetComponent<Draggable>();
  drag->card_ID = ID;
  drag->Number = number;
  // Every libero's card is a libero's, however many a squad holds.
  drag->typeofRole = player->Role == RolePos::L ? RolePos::L : RolePos::H;

  const std::string name = ShownName(*player);
  // The root gives up its template name "Card" here, while its children keep theirs for later
  // lookups.
  card->SetName(name);
  c.name->SetText(name);
  c.number->SetText(number == -1 ? std::string() : std::to_string(number));
  const glm::vec4 roleColor = RoleColor(player->Role);
  c.colorBar->SetColor(roleColor);
  c.role->SetText(RolePos_Identity(player->Role));
  c.role->SetColor(roleColor);
  c.flag->SetTexture(FlagTexture(player->national));

  // Tries the photographed portrait first, then the image named in the player record if that
  // resource exists, and otherwise hides the photo. The choice is made while the card is built; a
  // portrait taken later does not reach this card by itself.
  if (engine::TexturePtr portrait = Screenshot_Handler::PortraitOf(ID)) {
    c.photo->SetTexture(std::move(portrait));
  } else if (!player->Image.empty() && engine::Resources::Exists(player->Image)) {
    c.photo->SetSprite(player->Image);
  } else {
    c.photo->gameObject()->SetActive(false);
  }

  PowerUpdate(Owner, ID, card, P1_Side);
  c.average->SetText(std::to_string(Average_Count()));
  c.frame->SetColor(GradeColor(GradeIndex(Average_Count())));
  c.star->SetActive(player->Qualified_LV_MyTeam < 99);

  const std::vector<int> items = WornItems(Owner, ID, P1_Side);
  // Slot 0 is the one CardRatings leaves out; here it supplies the icon. An empty list, -1 or an
  // unknown item turns the icon off.
  const int first = items.empty() ? -1 : items[0];
  const ItemData* item = first >= 0 && first < static_cast<int>(data->itemData.size())
                             ? data->itemData[static_cast<std::size_t>(first)].get()
                             : nullptr;
  if (item) {
    // An item whose icon resource is missing still shows as a plain disc in its level's colour.
    c.super->SetColor(ItemColor(item->Level));
    if (!item->Icon_Image.empty() && engine::Resources::Exists(item->Icon_Image))
      c.super->SetSprite(item->Icon_Image);
  } else {
    c.super->SetEnabled(false);
  }
}

}  // namespace game
