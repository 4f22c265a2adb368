#pragma once
// The save manager: loads the fixed content into the data holder at
// start-up, keeps the user's progress (SaveState) and the settings record on
// disk, and offers the progress operations the shop, the rewards, the roster
// and the competitions call. The match and the team see it only as the
// ProgressService it registers (services/ProgressService.h).
//
// Progress lives under the preference key "save" (XML, AES-128, Base64);
// settings in <data>/SaveData/GameData/Gamedata_1.quenza (a one-string
// record stream around the settings JSON). The two are apart: settings that
// cannot be read are kept aside (a sibling file) and replaced by the
// defaults while the progress stays; progress that cannot be read is kept
// aside (a "save.unreadable.<time>" key) and a fresh one starts while the
// settings stay. Nothing stored is replaced before its copy aside is written,
// and every failure to save is told to the player.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Availble_ItemData.h"
#include "data/GameData.h"
#include "data/MYT_PlayerData.h"
#include "data/SaveState.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/SingleInstance.h"
#include "services/ProgressService.h"

namespace game {

class DataList;

class SaveManager : public engine::Component, public ProgressService {
 public:
  static inline SaveManager* Ins = nullptr;
  engine::SingleInstance<SaveManager> instance_{Ins, this};
  // The same manager, as the match and the team see it.
  engine::SingleInstance<ProgressService> serviceInstance_{ProgressService::Ins, this};

  static constexpr const char* kSaveKey = "save";
  static constexpr const char* kUnreadableKeyPrefix = "save.unreadable.";
  static constexpr const char* kReplacedKeyPrefix = "save.before-reset.";
  static constexpr const char* kNoSettingsMessage = "No save gamedata file found, creating a new save file";
  static constexpr const char* kNoProgressMessage = "No save file found, creating a new save file";
  static constexpr float kNoticeSeconds = 5.0f;
  // Headless runs have no panel to show a notice on: they go to standard error.
  static inline bool noticesOnStandardError = false;
  // P + "/SaveData/", P + "/SaveData/GameData", P + "/SaveData/GameData/Gamedata_1.quenza".
  static std::string SaveFolderPath();
  static std::string SettingsFolderPath();
  static std::string SettingsFilePath();

  // The default settings record a reset writes; loaded from the shipped
  // settings resource when the manager starts, unless set before.
  std::shared_ptr<GameData> GameDataBase;
  // The live progress; a fresh default record until loading replaces it.
  std::shared_ptr<SaveState> state = std::make_shared<SaveState>();
  // A progress record from another store, or none. Nothing here fills it.
  std::shared_ptr<SaveState> stateFromCloud;
  // The outcome of the save-source decision.
  engine::Event<std::string> OnMessage;
  DataList* dataList = nullptr;

  // The phone decides between a cloud and the local save; elsewhere the
  // decision is skipped.
  bool usePhoneSaveDecision = kPhonePlatform;

  SaveState& State() override { return *state; }

  // What the player was told about saving in this run, oldest first.
  std::vector<std::string> playerNotices;
  // Tells the player (the information panel once it is there, standard
  // error headless) and logs it.
  void TellPlayer(const std::string& text);

  void Awake() override;
  // The start-up load: content lists, settings, progress, default roster.
  void Start() override;
  // Shows notices waiting for the information panel.
  void Update() override;
  void OnDestroy() override;

  // Content lists of the holder (each left alone when already filled).
  void Initial_Team_Data();
  void Initial_player_Data();
  void Initial_Item_Data();
  void Load_GameData();
  void Load_LocalState();
  // Started by the menu's loading screen.
  engine::Coroutine Decide_Use_Cloud_Local_SAVE();

  // False (and a log line) when the value could not be stored.
  bool Save_State() override;
  bool Save_GameData(bool reset) override;
  bool IsSaveFile() const;

  // False, with nothing replaced and the player told, when the current
  // progress or settings could not be kept aside first.
  bool ResetSave();
  bool ResetSaveState();
  void Default_MyTeamRoster();
  void Unlock_AllPlayer();
  void Unlock_Player(int ID);

  bool IsPlayerAvailabled(int player_ID) const;
  bool IsItemAvailabled(int Item_ID) const;
  void Unlock_to_AVA_Item(int Item_ID);
  // Pays `cost` points when the balance allows; does not save.
  bool BuyItem(int Item_ID, int cost);
  std::shared_ptr<Availble_ItemData> FetchItemByID(int id) const;
  std::shared_ptr<MYT_PlayerData> FetchMYTByID(int id) const override;
  // Equips item `selectedItem` in its slot on own-team player `P_Index`; does not save.
  void selectItem(int P_Index, int selectedItem);

  // The start-up name fill: every player without a shown name yet gets her
  // surname, in player order; saves when any name was added. Returns the
  // number added. Called by the start-up sequence once loading is done.
  int FillShownNames();

#if defined(__ANDROID__) || defined(QUENZA_PHONE)
  static constexpr bool kPhonePlatform = true;
#else
  static constexpr bool kPhonePlatform = false;
#endif

 private:
  DataList* Data();
  std::shared_ptr<GameData> ResourceGameData();
  bool KeepProgressAside(const std::string& prefix, const std::string& text, const std::string& why);
  bool KeepSettingsFileAside(const char* tag, const std::string& why);
  // A fresh progress record with the default roster; the settings stay.
  void StartFreshProgress();
  void ReplaceUnofferedSettings(GameData& record, std::vector<std::string>& repairs);
  void ShowPendingNotices();

  int holdSaves_ = 0;
  // Stored progress that could not be read nor kept aside: it stays under
  // "save", and no save replaces it until a copy of it is stored.
  std::optional<std::string> heldProgress_;
  // The store did not answer when the progress was loaded: whatever it holds
  // is not replaced until it has been read (and kept aside).
  bool progressUnread_ = false;
  // A damaged settings file that could not be kept aside: nothing writes
  // over it until it is.
  bool settingsHeld_ = false;
  std::vector<std::string> pendingNotices_;
};

}  // namespace game
