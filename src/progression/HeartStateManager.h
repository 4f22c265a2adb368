#pragma once
// The hearts on the menu, the points balance, and the refill of hearts each
// time a menu screen starts.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SingleInstance.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class HeartStateManager : public engine::Component {
 public:
  static inline HeartStateManager* Instance = nullptr;
  engine::SingleInstance<HeartStateManager> instance_{Instance, this};

  std::string heartPerfab = "ui/heart_full";
  std::string emptyHeartPerfab = "ui/heart_empty";
  engine::Ref<engine::GameObject> RequestHeartPanel;
  engine::Ref<engine::GameObject> Heart_Notice;
  int heartTotal = 3;  // the heart images are the first children

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void HeartStateUpdate();

 private:
  engine::Subscription loaded_;
};

class Points_Manager : public engine::Component {
 public:
  static inline Points_Manager* Instance = nullptr;
  engine::SingleInstance<Points_Manager> instance_{Instance, this};

  std::vector<engine::Ref<engine::Text>> current_Point_Text;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void Current_Points_Update();

 private:
  engine::Subscription loaded_;
};

// Refills the hearts and notes when the game was opened.
class Reward_GameStart : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
