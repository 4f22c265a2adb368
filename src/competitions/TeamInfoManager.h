#pragma once
// Dresses the match scene's score boards for the two teams: short names,
// flags, each side's kit colour and the badge of the match's competition.
#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiStyle.h"  // glm

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct TeamData;

class TeamInfoManager : public engine::Component {
 public:
  engine::Ref<engine::Image> MatchLogo;
  engine::Ref<engine::Text> MatchLogoText;
  std::vector<engine::Ref<engine::Text>> P1ShortNames, P2ShortNames;
  std::vector<engine::Ref<engine::Image>> P1Logos, P2Logos;
  std::vector<engine::Ref<engine::Image>> P1TeamColor, P2TeamColor;

  void Start() override;
  void Fill();

  // The team playing side 1 (`p1`) or side 2 in the match set up now, or null.
  static const TeamData* SideTeam(bool p1);
  // The team's short name, or the first letters of its name.
  static std::string ShortName(const TeamData* team, bool p1);
  // The colour of the kit a side wears: home or away, each byte / 255.
  static glm::vec4 KitColour(const TeamData& team, bool home);
  // The competition's badge: its name and colour.
  static const char* ModeName(GameMode mode);
  static glm::vec4 ModeColour(GameMode mode);
};

}  // namespace game
