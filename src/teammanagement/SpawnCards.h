#pragma once
// The card factory: builds the player card the substitution board and the
// roster screen show (photo, number, name, role code and colour, flag, the
// five ratings with the bonuses of the items she wears in play, the average
// in its grade colour, the star of a star player, the first item's icon),
// each carrying a Draggable so a board can move it.
#include <array>
#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

class DataList;
struct PlayerData;

// Serve, bump, toss, attack, block.
inline constexpr int kCardRatings = 5;
using CardRatingList = std::array<int, kCardRatings>;

// A player's five ratings with the bonuses of `items` (an item list by slot,
// as the players wear them: slot 0 holds the super item, which adds nothing
// to the ratings), each capped at 100.
CardRatingList CardRatings(const PlayerData& player, const std::vector<int>& items, const DataList& data);
// The whole-number average of five capped ratings, rounded down.
int CardAverage(const CardRatingList& ratings);

class SpawnCards : public engine::Component {
 public:
  static inline SpawnCards* Instance = nullptr;
  engine::SingleInstance<SpawnCards> instance_{Instance, this};

  // The card's size in reference pixels; boards scale it to their places.
  static constexpr float kCardWidth = 240.0f;
  static constexpr float kCardHeight = 380.0f;
  static constexpr const char* kRatingCodes[kCardRatings] = {"SRV", "BMP", "TOS", "ATK", "BLK"};

  DataList* dataList = nullptr;
  CardRatingList currentPowerstats{};
  std::array<engine::Slider*, kCardRatings> currentBar{};
  std::array<engine::Text*, kCardRatings> ratioText{};

  void Awake() override;
  void OnDestroy() override;

  // Builds player ID's card under `parent` and returns it in `card`. `Owner`:
  // she is of the user's own team; `P1_Side`: the side she plays on (the own
  // team wears its saved items only on side 1, as in play). `number` is
  // printed on the card, -1 for none. `card` is null when there is no such player.
  void SpawnCard(bool Owner, int ID, int number, engine::GameObject*& card, engine::Transform* parent,
                 bool P1_Side = true);
  // The card's rating numbers and bars from the items the player wears in play.
  void PowerUpdate(bool Owner, int P_Index, engine::GameObject* card, bool P1_Side = true);
  int Average_Count() const { return CardAverage(currentPowerstats); }
  static std::string RolePos_Identity(RolePos role);

  // The item list player ID wears in play: her saved items when she is of
  // the own team on side 1 (while the own team is side 1's), else her defaults.
  std::vector<int> WornItems(bool Owner, int ID, bool P1_Side) const;

 private:
  DataList* Data();
};

}  // namespace game
