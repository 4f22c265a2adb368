/*
 * Checks the player cards that SpawnCards builds, using small hand-made data instead of the
 * shipped content. The tests add players and, where it matters, worn items, have a card spawned
 * under a bare canvas, and read the result back from the card's named child objects. A player's ID
 * is her index in the data list, so records are only ever appended. Data list, save manager and
 * canvas are created anew before every test, and the save manager is also published through a
 * static pointer that has to be cleared afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "save/SaveManager.h"
#include "team/RoleColors.h"
#include "teammanagement/Draggable.h"
#include "teammanagement/SpawnCards.h"

namespace game {
namespace {

// The order is the one in which a card shows its ratings, so {0, 0, 0, 10, 0} in item 1 raises the
// fourth figure that Ratings() returns.
struct Powers {
  int serve, bump, toss, attack, block;
};

class SpawnCardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = engine::GameObject::Create("data")->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    data->gameData->P1_Team = 0;
    // Item 0 is a super item; 1 to 3 add to the ratings.
    AddItem(0, 0, {0, 0, 0, 0, 0});
    // Items are pushed in the order of their IDs, so an item's ID is also its index in itemData.
    // Keep that when adding one.
    AddItem(1, 3, {0, 0, 0, 10, 0});
    AddItem(2, 7, {5, 5, 5, 5, 5});
    AddItem(3, 1, {0, 30, 0, 0, 0});
    auto* saveObject = engine::GameObject::Create("save");
    saveObject->SetActive(false);  // no start-up load in a unit test
    save = saveObject->AddComponent<SaveManager>();
    ProgressService::Ins = save;
    canvas = engine::GameObject::Create("canvas");
    canvas->AddComponent<engine::Canvas>();
    cards = engine::GameObject::Create("cards")->AddComponent<SpawnCards>();
  }
  // The static pointer outlives the fixture. Left set, it would still point at this test's save
  // manager after the world is gone.
  void TearDown() override { ProgressService::Ins = nullptr; }

  void AddItem(int id, int level, Powers add) {
    auto item = std::make_shared<ItemData>();
    item->ID = id;
    item->Level = level;
    item->ServePowerADD = add.serve;
    item->BumpPowerADD = add.bump;
    item->TossPowerADD = add.toss;
    item->AttackPowerADD = add.attack;
    item->BlockPowerADD = add.block;
    data->itemData.push_back(item);
  }
  // The ID is the length of the list before the push, so the first player is 0. The returned
  // reference stays good while more players are added, because the list holds shared pointers and
  // growing it moves only those.
  PlayerData& AddPlayer(Powers p, RolePos role = RolePos::H,
                        std::vector<int> defaults = {-1, -1, -1, -1, -1, -1}) {
    auto player = std::make_shared<PlayerData>();
    player->ID = static_cast<int>(data->PlayerData.size());
    player->Surname = "Player" + std::to_string(player->ID);
    player->Role = role;
    player->servePower = p.serve;
    player->bumpPower = p.bump;
    player->tossPower = p.toss;
    player->attackPower = p.attack;
    player->blockPower = p.block;
    player->DefaultItems = defaults;
    data->PlayerData.push_back(player);
    return *player;
  }
  // Call this after AddPlayer() with the ID it gave. The items are one item ID per slot, with -1
  // for an empty slot; what sits in slot 0 adds nothing to the ratings.
  void Own(int id, std::vector<int> items) {
    auto mine = std::make_shared<MYT_PlayerData>(id);
    mine->OwnerItems = std::move(items);
    save->state->MyTeam.push_back(mine);
  }
  // SpawnCard() hands the card back through its third-from-last argument, so a null result here
  // means that none was made.
  engine::GameObject* Card(bool owner, int id, int number = 7, bool p1 = true) {
    engine::GameObject* card = nullptr;
    cards->SpawnCard(owner, id, number, card, &canvas->transform(), p1);
    return card;
  }
  // A missing piece comes back as a marker with its path, so the comparison fails and names it
  // instead of crashing on a null pointer.
  static std::string TextOf(engine::GameObject* card, const std::string& path) {
    engine::Transform* t = card->transform().Find(path);
    return t ? t->gameObject()->GetComponent<engine::Text>()->text() : "<missing " + path + ">";
  }
  // Reads each rating from both the number and the bar. If they disagree the test fails here,
  // whatever the caller compares. The bar has to hold the rating itself, 80 and not 0.8, to match
  // the number.
  static std::vector<int> Ratings(engine::GameObject* card) {
    std::vector<int> shown;
    for (int i = 0; i < kCardRatings; ++i) {
      const std::string text = TextOf(card, "Rate/rate" + std::to_string(i));
      const auto* bar = card->transform()
                            .Find("Bar/BarBase" + std::to_string(i))
                            ->gameObject()
                            ->GetComponent<engine::Slider>();
      EXPECT_EQ(std::to_string(static_cast<int>(bar->value())), text) << "bar and number of rating " << i;
      shown.push_back(std::stoi(text));
    }
    return shown;
  }

  engine::World world;
  DataList* data = nullptr;
  SaveManager* save = nullptr;
  engine::GameObject* canvas = nullptr;
  SpawnCards* cards = nullptr;
};

TEST_F(SpawnCardsTest, ACardCarriesEveryNamedPieceAndItsDraggable) {
  AddPlayer({50, 50, 50, 50, 50}, RolePos::M);
  // The saved name wins over the surname Player0 that AddPlayer() gave, both in the printed name
  // and in the name of the card object.
  save->state->edit_name = {"Kestrel"};
  engine::GameObject* card = Card(false, 0, 12);
  ASSERT_NE(card, nullptr);
  for (const char* path : {"Number", "Name", "ColorBar", "RolePos", "Flag", "photo", "Average", "Star",
                           "SuperMask/Super", "Rate/rate0", "Rate/rate4", "Bar/BarBase0", "Bar/BarBase4"})
    EXPECT_NE(card->transform().Find(path), nullptr) << path;
  EXPECT_EQ(card->name(), "Kestrel");
  EXPECT_EQ(TextOf(card, "Name"), "Kestrel");
  EXPECT_EQ(TextOf(card, "Number"), "12");
  EXPECT_EQ(TextOf(card, "RolePos"), "MB");
  const auto* drag = card->GetComponent<Draggable>();
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->card_ID, 0);
  EXPECT_EQ(drag->Number, 12);
  // The draggable only tells liberos from the rest: role M prints MB but is tagged H.
  EXPECT_EQ(drag->typeofRole, RolePos::H);
  const glm::vec4 mb = RoleColor(RolePos::M);
  EXPECT_EQ(card->transform().Find("ColorBar")->gameObject()->GetComponent<engine::Image>()->color(), mb);
  EXPECT_EQ(card->transform().Find("RolePos")->gameObject()->GetComponent<engine::Text>()->color(), mb);
  EXPECT_EQ(TextOf(Card(false, 0, -1), "Number"), "") << "-1 prints no number";
}

TEST_F(SpawnCardsTest, RoleCodesAndEveryLiberoIsALibero) {
  struct Case {
    RolePos role;
    const char* code;
    RolePos drag;
  };
  for (const Case c : {Case{RolePos::H, "OH", RolePos::H}, Case{RolePos::M, "MB", RolePos::H},
                       Case{RolePos::R, "R", RolePos::H}, Case{RolePos::S, "S", RolePos::H},
                       Case{RolePos::L, "L", RolePos::L}}) {
    const int id = AddPlayer({50, 50, 50, 50, 50}, c.role).ID;
    engine::GameObject* card = Card(false, id);
    EXPECT_EQ(TextOf(card, "RolePos"), c.code);
    EXPECT_EQ(card->GetComponent<Draggable>()->typeofRole, c.drag) << c.code;
  }
  // A squad's third libero is a libero all the same.
  for (int k = 0; k < 3; ++k) {
    const int id = AddPlayer({50, 50, 50, 50, 50}, RolePos::L).ID;
    // All three go into the same saved team, so the third card is spawned with two liberos already
    // listed before her.
    Own(id, std::vector<int>(6, -1));
    EXPECT_EQ(Card(true, id)->GetComponent<Draggable>()->typeofRole, RolePos::L) << "libero " << k + 1;
  }
}

TEST_F(SpawnCardsTest, RatingsAddTheWornBonusesCappedAtAHundred) {
  struct Case {
    Powers base;
    std::vector<int> items;
    std::vector<int> shown;
    int average;
  };
  // In the fourth row item 1 adds 10 attack, item 2 adds 5 to everything and item 3 adds 30 bump:
  // 103, 115, 101, 115 and 75, cut to 100, 100, 100, 100 and 75, with an average of 95. Averaging
  // before the cut would give 101. The average is rounded down: in the second row 449 / 5 is 89.8
  // and shows as 89.
  const std::vector<Case> cases = {
      {{50, 50, 50, 95, 50}, {-1, 1, -1, -1, -1, -1}, {50, 50, 50, 100, 50}, 60},
      {{90, 90, 90, 90, 89}, {-1, -1, -1, -1, -1, -1}, {90, 90, 90, 90, 89}, 89},
      {{90, 90, 90, 90, 90}, {-1, -1, -1, -1, -1, -1}, {90, 90, 90, 90, 90}, 90},
      {{98, 80, 96, 100, 70}, {0, 1, 2, 3, -1, -1}, {100, 100, 100, 100, 75}, 95},
      // The super item in slot 0 adds nothing, as in play.
      {{40, 40, 40, 40, 40}, {2, -1, -1, -1, -1, -1}, {40, 40, 40, 40, 40}, 40},
  };
  for (const Case& c : cases) {
    const int id = AddPlayer(c.base).ID;
    Own(id, c.items);
    engine::GameObject* card = Card(true, id);
    EXPECT_EQ(Ratings(card), c.shown) << "player " << id;
    EXPECT_EQ(TextOf(card, "Average"), std::to_string(c.average)) << "player " << id;
    // Average_Count() takes no card and answers for the latest one, so ask it before spawning
    // another.
    EXPECT_EQ(cards->Average_Count(), c.average);
  }
}

TEST_F(SpawnCardsTest, TheFrameTakesTheGradeColourAtEachThreshold) {
  struct Case {
    int rating;
    int grade;
  };
  // Each threshold is tried from both sides, and the threshold itself belongs to the better grade.
  // Five equal ratings without items make the average equal to the rating.
  for (const Case c : {Case{90, 0}, Case{89, 1}, Case{80, 1}, Case{79, 2}, Case{70, 2}, Case{69, 3},
                       Case{60, 3}, Case{59, 4}}) {
    const int id = AddPlayer({c.rating, c.rating, c.rating, c.rating, c.rating}).ID;
    engine::GameObject* card = Card(false, id);
    EXPECT_EQ(card->GetComponent<engine::Image>()->color(), GradeColor(c.grade)) << "average " << c.rating;
  }
}

TEST_F(SpawnCardsTest, ACardShowsTheItemsWornInPlay) {
  // Defaults: +10 attack; saved: +30 bump.
  const int id = AddPlayer({50, 50, 50, 50, 50}, RolePos::H, {-1, 1, -1, -1, -1, -1}).ID;
  // The two sets raise different ratings, so the figures tell which was read: 80 in second place
  // means the saved items, 60 in fourth place the defaults.
  Own(id, {-1, -1, 3, -1, -1, -1});
  struct Case {
    bool owner;
    bool p1;
    int p1Team;
    std::vector<int> shown;
  };
  for (const Case& c :
       {Case{true, true, 0, {50, 80, 50, 50, 50}},
        // The own team on side 2 plays in its defaults.
        Case{true, false, 3, {50, 50, 50, 60, 50}}, Case{true, false, 0, {50, 50, 50, 60, 50}},
        Case{false, true, 0, {50, 50, 50, 60, 50}}}) {
    data->gameData->P1_Team = c.p1Team;
    EXPECT_EQ(Ratings(Card(c.owner, id, 1, c.p1)), c.shown) << "owner " << c.owner << " side 1 " << c.p1;
  }
}

TEST_F(SpawnCardsTest, StarPhotoAndItemIconShowOnlyWhenThereIsOne) {
  PlayerData& star = AddPlayer({50, 50, 50, 50, 50});
  star.Qualified_LV_MyTeam = 4;
  // The path is filled in but leads to no picture, so the photo has to be hidden for a failed load
  // and not just for an empty name.
  star.Image = "Snapshot/NoSuchPhoto";
  Own(star.ID, {1, -1, -1, -1, -1, -1});
  engine::GameObject* card = Card(true, star.ID);
  EXPECT_TRUE(card->transform().Find("Star")->gameObject()->activeSelf());
  EXPECT_FALSE(card->transform().Find("photo")->gameObject()->activeSelf()) << "no photo, none shown";
  auto* icon = card->transform().Find("SuperMask/Super")->gameObject()->GetComponent<engine::Image>();
  EXPECT_TRUE(icon->enabled());
  // Item 1 is worn in slot 0, the one the icon stands for, and was made with Level 3.
  EXPECT_EQ(icon->color(), ItemColor(3));

  const int plain = AddPlayer({50, 50, 50, 50, 50}).ID;
  engine::GameObject* other = Card(false, plain);
  EXPECT_FALSE(other->transform().Find("Star")->gameObject()->activeSelf());
  EXPECT_FALSE(
      other->transform().Find("SuperMask/Super")->gameObject()->GetComponent<engine::Image>()->enabled());
}

TEST_F(SpawnCardsTest, NoCardForAPlayerWhoIsNotThere) {
  // Starting from a non-null value proves that SpawnCard() itself writes the null. The value is
  // only compared, never followed. No player was added, so ID 42 is past the end of the list.
  engine::GameObject* card = reinterpret_cast<engine::GameObject*>(1);
  cards->SpawnCard(false, 42, 1, card, &canvas->transform());
  EXPECT_EQ(card, nullptr);
}

}  // namespace
}  // namespace game
