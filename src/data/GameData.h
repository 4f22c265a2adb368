#pragma once
// The settings and current-match record. Its live values are saved as a
// whole, so the field order here is the order of the settings file.
#include <cstdint>
#include <string>
#include <vector>

#include "data/DataEnums.h"
#include "data/DataTypes.h"

namespace game {

struct GameData {
  std::string SaveName;
  int TotalGamePoints = 11;
  int TotalGameSets = 5;
  int current_Stage = 0;
  bool tutorial_On = true;
  bool Subs_rule = true;
  bool P1_Defend_Assist_Mode = true;
  bool P1_Block_Assist_Mode = true;
  bool P1_SpikePanel_Mode = false;
  Language language = Language::Eng;
  GameMode gameMode = GameMode::Friendy;
  int Difficulty = 1;
  int graphic_detail = 0;
  float Audio_MusicLevel = 0;
  float Audio_SFXLevel = 0;
  std::string MyTeam_Name;
  std::string MyTeam_abbreviation;
  bool Is2playGame = false;
  int TwoplayScreenMode = 0;
  bool P2_Defend_Assist_Mode = true;
  bool P2_Block_Assist_Mode = true;
  bool P2_SpikePanel_Mode = false;
  int GameSet = 1;
  int P1_TimeOut = 2;
  int P2_TimeOut = 2;
  IntList P1_LineUps = std::vector<int>(12, -1);
  IntList P2_LineUps = std::vector<int>(12, -1);
  int P1_Team = -1;
  int P2_Team = -1;
  bool P1Control = true;
  bool P2Control = false;
  bool P1JerseyHome = true;
  bool P2JerseyHome = false;
  int P1_subsTime = 6;
  int P2_subsTime = 6;
  bool GameSet_Started = false;
  bool LineUps_Reset = true;
  int P1_Tour_Team = -1;
  int P2_Tour_Team = -1;
  int Match_Team_A = 0;
  int Match_Team_B = 0;
  IntList Tour_F16_teams;
  IntList Tour_F8_teams;
  IntList Tour_F4_teams;
  IntList Tour_F2_teams;
  IntList Champion;
  // Ticks of 100 ns since 0001-01-01 00:00 local time.
  std::int64_t LastOpenTime = 0;

  bool operator==(const GameData&) const = default;
};

}  // namespace game
