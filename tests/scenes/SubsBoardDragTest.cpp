// The board's cards under a finger, through the one touch path: a refused
// drop sends the card home, an accepted one leaves the two cards in each
// other's places, and while a card rides the finger her partner lights up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventTestUtil.h"
#include "scenes/stage1/SceneParts.h"
#include "teammanagement/BoardCard.h"
#include "teammanagement/DropZone.h"
#include "teammanagement/Screenshot_Handler.h"
#include "teammanagement/SpawnCardsForSubs.h"

namespace game {
namespace {

using engine::GameObject;

class BoardDrag : public uitest::UiEventFixture {
 protected:
  void SetUp() override {
    UiEventFixture::SetUp();
    data = GameObject::Create("Data")->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    std::vector<int> ids;
    for (int id = 0; id < 14; ++id) {
      auto r = std::make_shared<PlayerData>();
      r->ID = id;
      r->Role = id == 6 ? RolePos::L : RolePos::H;
      data->PlayerData.push_back(r);
      ids.push_back(id);
    }
    data->gameData->P1_LineUps = ids;
    auto team = std::make_shared<TeamData>();
    team->TeamMates = ids;
    data->TeamData.push_back(team);
    data->gameData->P1_Team = 0;
    board = GameObject::Create("Board")->AddComponent<SpawnCardsForSubs>();
    board->dataList = data;
    board->P1_1st_Libero_ID = 6;
    stage1::BuildSubsBoardPanel(*board, canvas->transform(), nullptr);
    board->Open();
    Frames(2);
  }

  // The zone the card of player ID sits in.
  int ZoneOfCard(int ID) const {
    for (const auto& card : board->P1_cards) {
      const BoardCard* c = card ? card->GetComponent<BoardCard>() : nullptr;
      if (!c || c->ID() != ID) continue;
      const engine::Transform* parent = card->transform().parent();
      const DropZone* zone = parent ? parent->gameObject()->GetComponent<DropZone>() : nullptr;
      return zone ? zone->Zone_Lineup_no : -1;
    }
    return -1;
  }
  bool Lit(int ID) const {
    for (const auto& card : board->P1_cards) {
      const BoardCard* c = card ? card->GetComponent<BoardCard>() : nullptr;
      if (c && c->ID() == ID) return card->transform().Find("HighLight")->gameObject()->activeSelf();
    }
    return false;
  }

  DataList* data = nullptr;
  SpawnCardsForSubs* board = nullptr;
};

TEST_F(BoardDrag, TheBoardOpensWithEveryCardInItsPlace) {
  ASSERT_EQ(board->P1_cards.size(), 14u);
  for (int id = 0; id < 14; ++id) EXPECT_EQ(ZoneOfCard(id), id);
  EXPECT_TRUE(board->IsOpen());
}

TEST_F(BoardDrag, ARefusedDropSendsTheCardHome) {
  // The libero (first bench place) onto the front row's middle.
  Script("0.0 drag 98 695 360 330 0.5\n");
  Frames(50);
  EXPECT_EQ(ZoneOfCard(6), 6);
  EXPECT_EQ(ZoneOfCard(4), 4);
  EXPECT_EQ(board->PlayerAt(4), 4);
}

TEST_F(BoardDrag, AnAcceptedDropSwapsTheTwoCards) {
  // The server's place onto the front row's middle.
  Script("0.0 drag 580 480 360 330 0.5\n");
  Frames(50);
  EXPECT_EQ(ZoneOfCard(0), 4);
  EXPECT_EQ(ZoneOfCard(4), 0);
  EXPECT_EQ(board->PlayerAt(4), 0);
  EXPECT_EQ(data->gameData->P1_LineUps.value()[0], 4);
}

TEST_F(BoardDrag, APartnerLightsUpWhileHerCardIsDragged) {
  data->gameData->GameSet_Started = true;
  ASSERT_TRUE(board->Drop(7, 2).accepted);  // 7 on for 2, who sits on the bench now
  Frames(2);
  // 2 held over the court, from the second bench place.
  Script("0.0 drag 272 695 420 560 1.0\n");
  Frames(30);
  EXPECT_TRUE(Lit(2)) << "the card being dragged";
  EXPECT_TRUE(Lit(7)) << "the one she went off for";
  EXPECT_FALSE(Lit(0));
  Frames(40);
  EXPECT_FALSE(Lit(7)) << "off again once the finger lets go";
  EXPECT_EQ(ZoneOfCard(2), 7);
}

TEST_F(BoardDrag, ACardShowsItsPlayersPortraitOnceTaken) {
  const auto photoOf = [&](int ID) -> const engine::Image* {
    for (const auto& card : board->P1_cards) {
      const BoardCard* c = card ? card->GetComponent<BoardCard>() : nullptr;
      const engine::Transform* photo = c && c->ID() == ID ? card->transform().Find("photo") : nullptr;
      if (photo && photo->gameObject()->activeSelf())
        return photo->gameObject()->GetComponent<engine::Image>();
    }
    return nullptr;
  };
  ASSERT_NE(Screenshot_Handler::instance, nullptr) << "the board brings its own portrait camera";
  EXPECT_EQ(photoOf(3), nullptr) << "no portrait yet: no photo";
  const engine::TexturePtr portrait = engine::Texture::RenderTarget(130, 150);
  Screenshot_Handler::instance->KeepPortrait(3, portrait);
  Frames(2);
  ASSERT_NE(photoOf(3), nullptr);
  EXPECT_EQ(photoOf(3)->texture(), portrait);
  EXPECT_EQ(photoOf(4), nullptr);
}

TEST_F(BoardDrag, EveryLiberoLightsUpWhileALiberoIsDragged) {
  for (int id : {12, 13}) {
    data->PlayerData[static_cast<std::size_t>(id)]->Role = RolePos::L;
    board->RecordLibero(true, id);  // the second and a third libero
  }
  data->gameData->GameSet_Started = true;
  // The first libero held over the court, from the first bench place.
  Script("0.0 drag 98 695 420 560 1.0\n");
  Frames(30);
  EXPECT_TRUE(Lit(6));
  EXPECT_TRUE(Lit(12));
  EXPECT_TRUE(Lit(13)) << "the third libero is one of them";
  EXPECT_FALSE(Lit(0));
  Frames(40);
  EXPECT_FALSE(Lit(13));
}

}  // namespace
}  // namespace game
