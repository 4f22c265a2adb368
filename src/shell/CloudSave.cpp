/*
 * Drives the loading page by events: Start gives the save manager a coroutine to run, the
 * manager's loaded event closes the page, and its messages go through the same Post as the page's
 * own.
 */
#include "shell/CloudSave.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "save/SaveManager.h"

namespace game {

void CloudSave::OnEnable() {
  if (LoadingPage) LoadingPage->SetActive(true);
  if (info_board) info_board->SetActive(false);
  // The Active test keeps a second enable from subscribing again, which would post each message
  // twice.
  if (SaveManager::Ins && !loaded_.Active()) {
    loaded_ = SaveManager::Ins->OnLoaded.Subscribe([this] { AfterLoad(); });
    message_ = SaveManager::Ins->OnMessage.Subscribe([this](const std::string& m) { Post(m); });
  }
}

void CloudSave::OnDestroy() {
  loaded_.Reset();
  message_.Reset();
}

void CloudSave::Start() { Load(); }

void CloudSave::Load() {
  if (LoadingPage) LoadingPage->SetActive(true);
  Post("Loading...");
  if (SaveManager::Ins) SaveManager::Ins->StartCoroutine(SaveManager::Ins->Decide_Use_Cloud_Local_SAVE());
}

void CloudSave::AfterLoad() {
  if (LoadingPage) LoadingPage->SetActive(false);
  Post("Load Completed");
}

void CloudSave::Save() {
  if (SaveManager::Ins) SaveManager::Ins->Save_State();
}

void CloudSave::Post(const std::string& message) {
  if (debugText) debugText->SetText(message);
  if (alldebugText) alldebugText->SetText(alldebugText->text() + message + "\n");
  if (info_board) info_board->SetActive(true);
  // A new message restarts the 5 seconds: posts at 0 and 3 seconds close the board at 8, not at 5.
  if (boardTimer_) StopCoroutine(boardTimer_);
  boardTimer_ = StartCoroutine(HideBoardLater());
}

engine::Coroutine CloudSave::HideBoardLater() {
  co_await engine::Wait::Seconds(5.0f);
  if (info_board) info_board->SetActive(false);
}

}  // namespace game
