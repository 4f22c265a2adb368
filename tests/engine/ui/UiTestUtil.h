/*
 * Builds widget trees for UI tests in the world a test already has. Widget and MakeCanvas take no
 * world argument, so UiFixture creates one as a member before the test body runs.
 */
#pragma once
// Small builders for widget trees, and a fixture with a world and the UI
// system with its fonts.
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace uitest {

// The defaults give a 100 by 100 rectangle in the middle of its parent, so a test names only the
// fields it cares about.
struct RectLayout {
  glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0.0f}, size{100.0f};
};

inline engine::GameObject* Widget(const std::string& name, engine::Transform* parent,
                                  const RectLayout& layout) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->anchorMin = layout.anchorMin;
  rect->anchorMax = layout.anchorMax;
  rect->pivot = layout.pivot;
  rect->anchoredPosition = layout.position;
  rect->sizeDelta = layout.size;
  return go;
}

inline engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
  return engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
}

class UiFixture : public ::testing::Test {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test measures text without
  // fonts.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(ui.LoadFonts(error)) << error;
  }
  engine::World world;
  engine::UiSystem ui;
};

}  // namespace uitest
