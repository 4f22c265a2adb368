/*
 * Checks how jersey and skin pictures are composed from layers and put on the players' materials.
 * A jersey is a kit colour with the shirt number printed large and small over it; a skin is a tone
 * with the face and item pictures on top. The system keeps the layers and offsets of its latest
 * composition, so the tests inspect them right after the call that made them. The last group of
 * tests works on the pixel helpers themselves with pictures of a few pixels, where the results can
 * be worked out by hand.
 */
#include "team/TextureSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/DataList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiStyle.h"
#include "save/SaveManager.h"

namespace game {
namespace {

// Both constants must match the team colours set in SetUp, which are given there as bytes from 0
// to 255 instead of fractions.
constexpr glm::vec4 kHome{1.0f, 0.0f, 0.0f, 1.0f};     // red kit
constexpr glm::vec4 kAwayKit{0.0f, 0.0f, 1.0f, 1.0f};  // blue kit

// A digit picture that is opaque on the whole of its w x h, so the test
// knows exactly which pixels carry the number.
engine::TexturePtr SolidDigit(int w, int h) {
  auto t = std::make_shared<engine::Texture>(w, h);
  // Walks over the alpha bytes, so i - 3 to i - 1 are the red, green and blue of the same pixel.
  // White ink makes a missed recolouring visible.
  for (std::size_t i = 3; i < t->pixels().size(); i += 4) {
    t->pixels()[i - 3] = t->pixels()[i - 2] = t->pixels()[i - 1] = 255;
    t->pixels()[i] = 255;
  }
  return t;
}

// One step of an 8-bit channel is about 0.004, so the tolerance of 0.01 forgives rounding, such as
// 0.5 stored as 127 or 128, but no real difference in colour.
bool Near(const glm::vec4& a, const glm::vec4& b) {
  return glm::all(glm::lessThan(glm::abs(a - b), glm::vec4(0.01f)));
}

class TextureSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = engine::GameObject::Create("data")->AddComponent<DataList>();
    data->gameData = std::make_shared<GameData>();
    auto team = std::make_shared<TeamData>();
    team->Jersey_Home_Color = Color32{255, 0, 0, 255};
    team->Jersey_Away_Color = Color32{0, 0, 255, 255};
    // There is a single team, so index 0 is the valid one and any higher index counts as missing.
    data->TeamData = {team};
    for (int id = 0; id < 3; ++id) {
      auto p = std::make_shared<PlayerData>();
      p->ID = id;
      p->DefaultItems = std::vector<int>(6, -1);
      data->PlayerData.push_back(p);
    }
    // Each item's ID, type and list index are the same number, so item 3 belongs in slot 3. The
    // green icon differs from the kit colours and from the skin tones used below.
    for (int id = 0; id < 6; ++id) {
      auto item = std::make_shared<ItemData>();
      item->ID = id;
      item->Type = id;
      item->IconColor = ColorF{0.0f, 1.0f, 0.0f, 1.0f};
      data->itemData.push_back(item);
    }
    system = engine::GameObject::Create("textures")->AddComponent<TextureSystem>();
    system->dataList = data;
    // Replaces the system's own digits with full 20 x 30 blocks, which makes the printed area an
    // exact rectangle.
    for (auto& digit : system->numTex) digit = SolidDigit(20, 30);
  }

  PlayerData& Player(int id) { return *data->PlayerData[static_cast<std::size_t>(id)]; }

  engine::World world;
  DataList* data = nullptr;
  TextureSystem* system = nullptr;
};

// With no number pictures in the content, the shirt numbers are the bold
// font's digits, whole and centred; the block digits only when no font reads.
TEST_F(TextureSystemTest, DigitsAreTheBoldFontsGlyphsCentred) {
  std::string error;
  const auto font = engine::Font::Load(engine::ui_style::kBoldFont, error);
  ASSERT_TRUE(font) << error;
  // A new system is needed because the fixture has overwritten the digits of its own one.
  auto* fresh = engine::GameObject::Create("fresh")->AddComponent<TextureSystem>();
  fresh->dataList = data;
  ASSERT_TRUE(fresh->TextureJerseyGene(0, 0, true)) << "a jersey asks for the digits";
  ASSERT_EQ(fresh->numTex.size(), 10u);
  for (int d = 0; d < 10; ++d) {
    SCOPED_TRACE(d);
    const engine::Texture& t = *fresh->numTex[static_cast<std::size_t>(d)];
    ASSERT_EQ(t.width(), TextureSystem::kDigitWidth);
    ASSERT_EQ(t.height(), TextureSystem::kDigitHeight);
    // The expected glyph is rendered at 1.25 times the picture height, and the two checks after it
    // make sure that it still fits the picture. The factor has to agree with the one the system
    // uses.
    const auto glyph =
        font->RenderGlyph(U'0' + static_cast<char32_t>(d), TextureSystem::kDigitHeight * 1.25f);
    ASSERT_LE(glyph.width, t.width());
    ASSERT_LE(glyph.height, t.height());
    std::uint64_t ink = 0, glyphInk = 0, soft = 0;
    int minX = t.width(), maxX = -1;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        // Pixels are stored row by row with four bytes each, and the fourth byte is alpha.
        const std::uint8_t a = t.pixels()[(static_cast<std::size_t>(y) * t.width() + x) * 4 + 3];
        ink += a;
        soft += a > 0 && a < 255;
        if (a) minX = std::min(minX, x), maxX = std::max(maxX, x);
      }
    for (std::uint8_t a : glyph.alpha) glyphInk += a;
    // Equal alpha sums mean that nothing was cut off, scaled or added when the glyph was copied
    // into the picture.
    EXPECT_EQ(ink, glyphInk) << "the whole glyph, nothing else";
    EXPECT_GT(soft, 0u) << "anti-aliased, not a block digit";
    // minX + maxX + 1 is twice the middle of the inked columns. Ink on columns 5 to 14 of a 20
    // wide picture gives 20, a difference of 0; the allowed 2 is a shift of one pixel.
    EXPECT_LE(std::abs((minX + maxX + 1) - t.width()), 2) << "centred across";
  }
}

TEST_F(TextureSystemTest, RegistersTheFirstInstanceOnly) {
  EXPECT_EQ(TextureSystem::Instance, system);
  // The static instance stays with the first system, as it does with the spawner.
  auto* second = engine::GameObject::Create("more")->AddComponent<TextureSystem>();
  EXPECT_EQ(TextureSystem::Instance, system);
  EXPECT_NE(second, system);
}

TEST_F(TextureSystemTest, OneDigitNumberIsPrintedLargeAndSmallInTheOtherKitsColour) {
  Player(0).Number = 7;
  engine::TexturePtr jersey = system->TextureJerseyGene(0, 0, true);
  ASSERT_TRUE(jersey);
  // One layer for the kit, one for the large digit and one for the small digit.
  ASSERT_EQ(system->JerseyLayers.size(), 3u);
  // The digit is 20 wide, so its left edge is 200 - 10 = 190.
  EXPECT_EQ(system->layersVect[1], glm::vec2(190, 85)) << "large digit centred on x = 200";
  // The small digit is scaled to 18 wide and centred on x = 75, so it starts at 75 - 9 = 66.
  EXPECT_EQ(system->layersVect[2], glm::vec2(66, 85));
  EXPECT_EQ(system->JerseyLayers[2]->width(), 18);
  EXPECT_EQ(system->JerseyLayers[2]->height(), 25);
  EXPECT_EQ(jersey->width(), 256);
  int digitPixels = 0;
  for (int y = 0; y < jersey->height(); ++y) {
    for (int x = 0; x < jersey->width(); ++x) {
      const bool big = x >= 190 && x < 210 && y >= 85 && y < 115;
      const bool small = x >= 66 && x < 84 && y >= 85 && y < 110;
      const glm::vec4 want = (big || small) ? kAwayKit : kHome;
      // Returns at the first wrong pixel, since a misplaced digit would otherwise report hundreds
      // of failures.
      if (!Near(TextureSystem::GetPixel(*jersey, x, y), want)) {
        ADD_FAILURE() << "pixel " << x << "," << y;
        return;
      }
      digitPixels += big || small;
    }
  }
  // 600 large and 450 small pixels, so both boxes lie wholly inside the picture and do not
  // overlap.
  EXPECT_EQ(digitPixels, 20 * 30 + 18 * 25);
  // The digit pictures are shared by all jerseys, so recolouring has to work on copies. The away
  // colour has no red, so a recoloured original would show 0 in this byte.
  EXPECT_TRUE(system->numTex[7]->pixels()[0] == 255) << "the digit pictures themselves stay white";
}

TEST_F(TextureSystemTest, FontDigitsPrintInkOnlyInsideTheNumberBoxes) {
  auto* fresh = engine::GameObject::Create("fresh")->AddComponent<TextureSystem>();
  fresh->dataList = data;
  // Two different digits, so that both halves of each number box are used.
  Player(0).Number = 48;
  engine::TexturePtr jersey = fresh->TextureJerseyGene(0, 0, true);
  ASSERT_TRUE(jersey);
  const int w = TextureSystem::kDigitWidth;
  const int h = TextureSystem::kDigitHeight;
  int bigInk = 0;
  int smallInk = 0;
  for (int y = 0; y < jersey->height(); ++y) {
    for (int x = 0; x < jersey->width(); ++x) {
      const glm::vec4 c = TextureSystem::GetPixel(*jersey, x, y);
      if (Near(c, kHome)) continue;
      // The two large digits meet at x = 200, one on each side, and the two small ones meet at x =
      // 75 with 18 columns each, giving 57 to 92.
      const bool inBig = x >= 200 - w && x < 200 + w && y >= 85 && y < 85 + h;
      const bool inSmall = x >= 57 && x < 93 && y >= 85 && y < 110;
      ASSERT_TRUE(inBig || inSmall) << "ink outside the number at " << x << "," << y;
      // Only pixels in the full away colour are counted. Other ink merely has to lie inside a box.
      bigInk += inBig && Near(c, kAwayKit);
      smallInk += inSmall && Near(c, kAwayKit);
    }
  }
  // These are low bounds that show the number is really there; the exact count depends on the
  // shape of the font's digits.
  EXPECT_GT(bigInk, 300);
  EXPECT_GT(smallInk, 60);
}

TEST_F(TextureSystemTest, TwoDigitLiberoAtHomeWearsTheAwayKitWithHomeDigits) {
  Player(1).Number = 12;
  Player(1).Role = RolePos::L;
  engine::TexturePtr jersey = system->TextureJerseyGene(1, 0, true);
  ASSERT_TRUE(jersey);
  ASSERT_EQ(system->JerseyLayers.size(), 5u);
  // Kit first, then the large pair at 200 - 20 = 180 and 200, then the small pair at 75 - 18 = 57
  // and 75.
  const std::vector<glm::vec2> offsets{{0, 0}, {180, 85}, {200, 85}, {57, 85}, {75, 85}};
  EXPECT_EQ(system->layersVect, offsets);
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*jersey, 5, 5), kAwayKit));
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*jersey, 185, 90), kHome)) << "first large digit";
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*jersey, 215, 110), kHome)) << "second large digit";
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*jersey, 60, 100), kHome)) << "first small digit";
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*jersey, 90, 100), kHome)) << "second small digit";
  // The second small digit ends at column 92, so column 95 must show the kit again.
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*jersey, 95, 100), kAwayKit)) << "past the small number";
}

// One combination of role and home choice with the colours expected for the kit and its digits.
// The libero wears the opposite kit to the team mates, and the digits take whichever colour the
// kit does not.
struct KitCase {
  RolePos role;
  bool home;
  glm::vec4 kit;
  glm::vec4 digits;
};

TEST_F(TextureSystemTest, KitAndDigitColoursFollowRoleAndHomeChoice) {
  const std::vector<KitCase> cases{{RolePos::H, true, kHome, kAwayKit},
                                   {RolePos::H, false, kAwayKit, kHome},
                                   {RolePos::L, true, kAwayKit, kHome},
                                   {RolePos::L, false, kHome, kAwayKit}};
  Player(2).Number = 3;
  for (const KitCase& c : cases) {
    Player(2).Role = c.role;
    engine::TexturePtr jersey = system->TextureJerseyGene(2, 0, c.home);
    ASSERT_TRUE(jersey);
    // This point lies outside both number boxes, while (200, 100) below lies inside the large
    // digit, which covers columns 190 to 209.
    EXPECT_TRUE(Near(TextureSystem::GetPixel(*jersey, 2, 250), c.kit));
    EXPECT_TRUE(Near(TextureSystem::GetPixel(*jersey, 200, 100), c.digits));
  }
}

TEST_F(TextureSystemTest, MissingRecordsGiveNoTexture) {
  // Player 9 is beyond the three records, team 4 is beyond the single team, and -1 is below the
  // range. Each one gives null, not a picture with parts left out.
  EXPECT_EQ(system->TextureJerseyGene(9, 0, true), nullptr);
  EXPECT_EQ(system->TextureJerseyGene(0, 4, true), nullptr);
  EXPECT_EQ(system->TextureSkinGene(-1, false), nullptr);
}

TEST_F(TextureSystemTest, SkinStartsFromTheSkinToneAndShowsEmptySlotsWithoutItems) {
  // Two tones, and the player picks index 1, so a skin that ignored the player's choice would come
  // out white.
  system->skinColor = {glm::vec4(1, 1, 1, 1), glm::vec4(0.5f, 0.25f, 0.0f, 1.0f)};
  Player(0).SkinColorType = 1;
  engine::TexturePtr skin = system->TextureSkinGene(0, false);
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->width(), 256);
  EXPECT_EQ(skin->height(), 256);
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*skin, 220, 240), glm::vec4(0.5f, 0.25f, 0.0f, 1.0f)));
  // The tone, the face and the item slots 1 to 5.
  ASSERT_EQ(system->JerseyLayers.size(), 7u);
  // These names start at the second layer, hence the i + 1 below. Socks come before knee pads
  // although they are slot 4 and slot 3, so the knee pads are drawn later and lie on top.
  const std::vector<std::string> names{"face/face0",     "items/sleeve_-1",   "items/sleeve_-1",
                                       "items/socks_-1", "items/kneePads_-1", "items/shoes_-1"};
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(system->JerseyLayers[i + 1]->name(), names[i]);
  const std::vector<glm::vec2> offsets{{0, 0}, {104, 128}, {75, 3}, {75, 66}, {3, 0}, {3, 66}, {0, 156}};
  EXPECT_EQ(system->layersVect, offsets);
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*skin, 80, 10), glm::vec4(0.5f, 0.25f, 0.0f, 1.0f)))
      << "an empty sleeve leaves the skin bare";
}

TEST_F(TextureSystemTest, WornItemsAreDrawnAtTheirSlots) {
  system->skinColor = {glm::vec4(1, 1, 1, 1)};
  // Slot 0 (super power) is never drawn; slots 1 to 5 are.
  Player(0).DefaultItems = std::vector<int>{0, 1, -1, 3, -1, 5};
  engine::TexturePtr skin = system->TextureSkinGene(0, false);
  ASSERT_TRUE(skin);
  const glm::vec4 green(0, 1, 0, 1);
  // Each sampled point lies a few pixels inside its slot's corner, so it tests the offset as well
  // as the colour.
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*skin, 80, 10), green)) << "slot 1 sleeve at (75, 3)";
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*skin, 80, 70), glm::vec4(1))) << "slot 2 empty";
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*skin, 5, 70), green)) << "slot 3 knee pads at (3, 66)";
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*skin, 5, 2), glm::vec4(1))) << "slot 4 empty";
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*skin, 2, 160), green)) << "slot 5 shoes at (0, 156)";
  // Layer 4 is the socks slot, because layers 0 and 1 are the tone and the face and the socks come
  // after the two sleeves.
  EXPECT_EQ(system->JerseyLayers[4]->name(), "items/socks_-1") << "slot 4 empty";
  EXPECT_NE(system->JerseyLayers[2]->name(), "items/sleeve_-1") << "slot 1 worn";
}

TEST_F(TextureSystemTest, UsersOwnPlayersOnSideOneWearTheirEquippedItems) {
  system->skinColor = {glm::vec4(1, 1, 1, 1)};
  Player(0).DefaultItems = std::vector<int>{0, 1, -1, -1, -1, -1};
  // The save manager stays switched off (no start-up load in a unit test), so
  // it is registered by hand where the team reads the progress.
  auto* saveObject = engine::GameObject::Create("save");
  saveObject->SetActive(false);
  SaveManager* save = saveObject->AddComponent<SaveManager>();
  ProgressService::Ins = save;
  auto mine = std::make_shared<MYT_PlayerData>(0);
  // The equipped sleeve is in slot 2 and the default one in slot 1, so the picture shows which of
  // the two sets was used.
  mine->OwnerItems = {-1, -1, 2, -1, -1, -1};
  save->state->MyTeam = {mine};
  // Equipped items need all three conditions: side 1, the user's team on that side, and the player
  // in the saved roster. The cases below take away the side first and then the team.
  data->gameData->P1_Team = 0;
  const glm::vec4 green(0, 1, 0, 1);

  engine::TexturePtr own = system->TextureSkinGene(0, true);
  ASSERT_TRUE(own);
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*own, 80, 70), green)) << "equipped sleeve in slot 2";
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*own, 80, 10), glm::vec4(1))) << "the default sleeve is not worn";

  // The same player on side 2 falls back to the default items, even though the saved roster still
  // lists the ID.
  engine::TexturePtr opponent = system->TextureSkinGene(0, false);
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*opponent, 80, 10), green)) << "side 2 wears the defaults";
  data->gameData->P1_Team = 4;
  engine::TexturePtr otherTeam = system->TextureSkinGene(0, true);
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*otherTeam, 80, 10), green)) << "side 1 not the user's team";
  ProgressService::Ins = nullptr;
}

TEST_F(TextureSystemTest, UpdatersPutTheTexturesOnTheBodyMaterials) {
  auto* player = engine::GameObject::Create("player");
  player->SetTag("P2");
  auto* character = engine::GameObject::Create("character", &player->transform());
  // The hair is the first child with a renderer and must be passed over; the check further down
  // expects it to have no main texture.
  auto* hair = engine::GameObject::Create("Hair", &character->transform());
  auto* hairRenderer = hair->AddComponent<engine::MeshRenderer>();
  auto* skinRenderer =
      engine::GameObject::Create("Body", &character->transform())->AddComponent<engine::MeshRenderer>();
  auto* kitRenderer =
      engine::GameObject::Create("Kit", &character->transform())->AddComponent<engine::MeshRenderer>();
  // Side 2 has its own home flag. With it off, the updater must choose the away kit, which the
  // blue pixel confirms later.
  data->gameData->P2JerseyHome = false;
  Player(0).Number = 5;
  system->TextureSkinUpdater(player, 0);
  system->TextureJerseyUpdater(player, 0, 0, false);
  ASSERT_TRUE(skinRenderer->material()->GetTexture(TextureSystem::kMainTex));
  ASSERT_TRUE(kitRenderer->material()->GetTexture(TextureSystem::kMainTex));
  EXPECT_FALSE(hairRenderer->material()->GetTexture(TextureSystem::kMainTex));
  const auto jersey = kitRenderer->material()->GetTexture(TextureSystem::kMainTex);
  // Composed when first drawn, and only then.
  EXPECT_FALSE(jersey->hasPixels());
  ASSERT_TRUE(jersey->MakePixels());
  EXPECT_EQ(jersey->width(), TextureSystem::kSkinSize);
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*jersey, 2, 2), kAwayKit)) << "side 2 in its away kit";
  EXPECT_TRUE(jersey->releaseAfterUpload()) << "the GPU keeps the only copy";
  // Dropped, it can be made again the same.
  jersey->ReleasePixels();
  ASSERT_TRUE(jersey->MakePixels());
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*jersey, 2, 2), kAwayKit)) << "made again";
  // A picture drawn after its system has gone stays empty rather than failing.
  const auto skin = skinRenderer->material()->GetTexture(TextureSystem::kMainTex);
  // The skin has not been composed so far, so its first MakePixels call comes after the system is
  // gone. It still returns true, but leaves the texture without pixels.
  world.DestroyImmediate(system);
  EXPECT_TRUE(skin->MakePixels());
  EXPECT_FALSE(skin->hasPixels());
}

TEST(TextureCompositionTest, NoLayerOrOneLayer) {
  // No layers give null, and a single layer is handed back as the same object without a copy, so
  // the caller shares it.
  EXPECT_EQ(TextureSystem::CombineTextures({}, {}), nullptr);
  auto only = TextureSystem::ClearTexture(4, 4);
  EXPECT_EQ(TextureSystem::CombineTextures({only}, {glm::vec2(0)}), only);
}

TEST(TextureCompositionTest, LayersAreCutPlacedAndBlended) {
  engine::World world;
  auto base = TextureSystem::ClearTexture(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) TextureSystem::SetPixel(*base, x, y, glm::vec4(0, 0, 0, 1));
  // Smaller: placed at its offset rounded toward zero.
  auto small = TextureSystem::ClearTexture(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) TextureSystem::SetPixel(*small, x, y, glm::vec4(1, 0, 0, 1));
  // Wider than the result: cut around its centre, x offset ignored.
  auto wide = TextureSystem::ClearTexture(12, 1);
  TextureSystem::SetPixel(*wide, 1, 0, glm::vec4(0, 1, 0, 1));  // cut away
  // The picture is 12 wide and the result 8, so (12 - 8) / 2 = 2 columns are cut on the left:
  // column 1 is lost and column 3 lands at 1.
  TextureSystem::SetPixel(*wide, 3, 0, glm::vec4(0, 0, 1, 1));  // lands at x = 1
  // Half-transparent pixel blended, transparent one leaves the base.
  auto glass = TextureSystem::ClearTexture(8, 8);
  // This layer has the size of the result, so it is laid on whole: its pixel stays at (7, 7)
  // although the offset given below is (3, 3).
  TextureSystem::SetPixel(*glass, 7, 7, glm::vec4(1, 1, 1, 0.5f));

  auto out = TextureSystem::CombineTextures(
      {base, small, wide, glass}, {glm::vec2(0), glm::vec2(2.7f, 3.9f), glm::vec2(5, 6), glm::vec2(3, 3)});
  ASSERT_TRUE(out);
  EXPECT_NE(out, base);
  // The offset (2.7, 3.9) becomes (2, 3), so the 2 x 2 square covers columns 2 and 3 and rows 3
  // and 4.
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*out, 2, 3), glm::vec4(1, 0, 0, 1)));
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*out, 3, 4), glm::vec4(1, 0, 0, 1)));
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*out, 4, 4), glm::vec4(0, 0, 0, 1)));
  // Only the x offset of the wide layer is ignored; its y offset of 6 still sets the row.
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*out, 1, 6), glm::vec4(0, 0, 1, 1)));
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*out, 0, 6), glm::vec4(0, 0, 0, 1)));
  // White at alpha 0.5 over opaque black: the colour is 1 * 0.5 + 0 * 0.5 = 0.5 and the alpha is
  // 0.5 * 0.5 + 1 * 0.5 = 0.75.
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*out, 7, 7), glm::vec4(0.5f, 0.5f, 0.5f, 0.75f)));
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*out, 6, 7), glm::vec4(0, 0, 0, 1)));
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*base, 2, 3), glm::vec4(0, 0, 0, 1))) << "layers are not changed";
}

TEST(TextureCompositionTest, NormalBlendWeighsSourceAndDestination) {
  // The destination comes first and the source second. Swapping them would change the result,
  // since the factor f is the destination's alpha times one minus the source's alpha.
  const glm::vec4 out =
      TextureSystem::NormalBlend(glm::vec4(0.2f, 0.4f, 0.6f, 1.0f), glm::vec4(1, 0, 0, 0.25f));
  // f = 1 * 0.75
  EXPECT_FLOAT_EQ(out.r, 0.25f + 0.15f);
  EXPECT_FLOAT_EQ(out.g, 0.3f);
  EXPECT_FLOAT_EQ(out.b, 0.45f);
  // The source alpha is weighted by itself, 0.25 * 0.25 = 0.0625, so an opaque destination ends at
  // 0.8125 and not at 1.
  EXPECT_FLOAT_EQ(out.a, 0.0625f + 0.75f);
}

TEST(TextureCompositionTest, RecolourKeepsTransparentPixels) {
  auto t = TextureSystem::ClearTexture(2, 1);
  // Even a faint pixel takes the new colour with its full alpha, so 0.1 becomes 1. Only the pixel
  // with alpha 0 is left as it was.
  TextureSystem::SetPixel(*t, 0, 0, glm::vec4(1, 1, 1, 0.1f));
  TextureSystem::ApplyColorToTexture(*t, glm::vec4(0, 1, 0, 1));
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*t, 0, 0), glm::vec4(0, 1, 0, 1)));
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*t, 1, 0), glm::vec4(0)));
}

TEST(TextureCompositionTest, ScaleResamplesBilinearly) {
  auto src = TextureSystem::ClearTexture(2, 1);
  TextureSystem::SetPixel(*src, 0, 0, glm::vec4(0, 0, 0, 1));
  TextureSystem::SetPixel(*src, 1, 0, glm::vec4(1, 1, 1, 1));
  // Target column x samples the source at x / 4 * 2 - 0.5. Columns 0 to 3 give -0.5, 0, 0.5 and 1,
  // so the first is held at the edge, the second and fourth hit texel centres and the third is
  // halfway.
  auto out = TextureSystem::ScaleTexture(src, 4, 3);
  EXPECT_EQ(out->width(), 4);
  EXPECT_EQ(out->height(), 3);
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*out, 0, 1), glm::vec4(0, 0, 0, 1)));
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*out, 2, 2), glm::vec4(0.5f, 0.5f, 0.5f, 1)));
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*out, 3, 0), glm::vec4(1, 1, 1, 1)));
  EXPECT_TRUE(Near(TextureSystem::GetPixel(*out, 1, 0), glm::vec4(0, 0, 0, 1)))
      << "on the first texel's centre";
}

TEST(TextureCompositionTest, BuiltInDigitsAreTenDistinctWhitePictures) {
  engine::World world;
  auto* system = engine::GameObject::Create("textures")->AddComponent<TextureSystem>();
  // Read straight after the component is added, with no jersey asked for, so these are the
  // built-in digits and not the font's.
  ASSERT_EQ(system->numTex.size(), 10u);
  std::vector<std::vector<std::uint8_t>> seen;
  for (const auto& digit : system->numTex) {
    ASSERT_TRUE(digit && digit->hasPixels());
    EXPECT_EQ(digit->width(), TextureSystem::kDigitWidth);
    int inked = 0;
    // Counts pixels that are more than half opaque, so a blank picture cannot pass as a digit.
    for (std::size_t i = 3; i < digit->pixels().size(); i += 4) inked += digit->pixels()[i] > 128;
    EXPECT_GT(inked, 50);
    // Compares each digit with all the earlier ones, 45 pairs in total, so two numbers cannot
    // share one picture.
    for (const auto& other : seen) EXPECT_NE(other, digit->pixels());
    seen.push_back(digit->pixels());
  }
}

}  // namespace
}  // namespace game
