#pragma once
// The interface's one palette, one font family and the sizes that read on a
// phone at arm's length. Sizes are reference pixels of the 720 px wide canvas.
#include <glm/glm.hpp>

namespace engine::ui_style {

// Fonts, found through the content resources so that a web build bundles them.
inline constexpr const char* kRegularFont = "fonts/DejaVuSans.ttf";
inline constexpr const char* kBoldFont = "fonts/DejaVuSans-Bold.ttf";

// Colours (straight alpha).
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kPanel{0.06f, 0.08f, 0.14f, 0.78f};  // dark translucent backing
inline constexpr glm::vec4 kAccent{0.10f, 0.62f, 0.98f, 1.0f};  // the action to take
inline constexpr glm::vec4 kAccentPressed{0.05f, 0.40f, 0.70f, 1.0f};
inline constexpr glm::vec4 kWarning{0.98f, 0.42f, 0.12f, 1.0f};
inline constexpr glm::vec4 kDisabled{0.36f, 0.38f, 0.42f, 0.9f};
inline constexpr glm::vec4 kLabelOutline{0.0f, 0.0f, 0.0f, 0.85f};  // labels over the court
inline constexpr float kDisabledContentAlpha = 0.55f;               // captions of a disabled control
inline constexpr glm::vec4 kTextDim{1.0f, 1.0f, 1.0f, 0.5f};        // placeholders
inline constexpr glm::vec4 kWell{0.16f, 0.19f, 0.27f, 1.0f};        // tracks, boxes, fields
inline constexpr glm::vec4 kWellPressed{0.26f, 0.30f, 0.40f, 1.0f};
inline constexpr glm::vec4 kWellFocused{0.20f, 0.27f, 0.42f, 1.0f};  // the field being typed into
inline constexpr glm::vec4 kHandle{1.0f, 1.0f, 1.0f, 1.0f};          // slider knobs
inline constexpr glm::vec4 kHandlePressed{0.72f, 0.86f, 1.0f, 1.0f};
inline constexpr glm::vec4 kSecondary{0.22f, 0.26f, 0.36f, 0.95f};  // the choices beside the action
inline constexpr glm::vec4 kSecondaryPressed{0.14f, 0.17f, 0.24f, 0.95f};
inline constexpr glm::vec4 kChoiceOff{0.22f, 0.25f, 0.33f, 1.0f};   // a choice not taken
inline constexpr glm::vec4 kLevelTrack{0.16f, 0.18f, 0.24f, 1.0f};  // a level bar: shown, not dragged
inline constexpr glm::vec4 kLevelFill{0.86f, 0.92f, 1.0f, 1.0f};

// Sizes.
inline constexpr int kBodyTextSize = 28;      // and the least a screen text is drawn at
inline constexpr int kMinLabelTextSize = 20;  // names over the players
inline constexpr int kTitleTextSize = 48;
inline constexpr float kMinButtonHeight = 96.0f;  // a shorter button is drawn (and hit) this tall
inline constexpr float kCornerRadius = 18.0f;     // panels and buttons
inline constexpr float kPressedScale = 0.95f;     // a pressed control sinks a little
inline constexpr float kTouchTarget = 96.0f;      // the least a finger is given to hit
inline constexpr float kTrackHeight = 16.0f;      // a slider's bar
inline constexpr float kHandleSize = 56.0f;       // a slider's knob
inline constexpr float kCheckBoxSize = 56.0f;
inline constexpr float kSpacing = 16.0f;  // between controls in a panel
inline constexpr float kCaretWidth = 3.0f;
// Text at this size or larger is a title and drawn bold.
inline constexpr int kBoldFromSize = 40;

}  // namespace engine::ui_style
