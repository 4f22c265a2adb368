#pragma once
// Small flag pictures for the score board and the statistics, drawn in code
// from each nation's stripes, crosses and discs: no image files. A flag is
// made the first time it is asked for and kept for the run.
#include "data/DataEnums.h"
#include "engine/render/Texture.h"

namespace game {

inline constexpr int kFlagWidth = 60;
inline constexpr int kFlagHeight = 40;

// The nation's flag, kFlagWidth x kFlagHeight RGBA8; the same picture on
// every call. A value outside the enumeration gets a plain grey flag.
engine::TexturePtr FlagTexture(National nation);

}  // namespace game
