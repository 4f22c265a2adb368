#pragma once
// The progress record as an XML document (UTF-8, with a declaration): root
// element SaveState, one child per field in declared order, then
// LastSavetime and Heart; lists as an element holding one element per entry
// named after the entry type (MYT_PlayerData, Availble_ItemData, string,
// Score, League_Team, int). An absent list is left out.
#include <string>
#include <string_view>

#include "data/SaveState.h"

namespace game::SaveStateXml {

std::string Write(const SaveState& state);
// Elements are matched by name; unknown ones are ignored, missing ones keep
// the defaults, Heart is applied after heart and League_Team's Ratio is not
// read. Throws SaveDataError when the text is not such a document.
SaveState Read(std::string_view xml);

}  // namespace game::SaveStateXml
