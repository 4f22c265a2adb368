#pragma once
// The moment of a save: a point in time to 100 ns, written as local date and
// time in ISO 8601 with seven fractional digits and the local offset
// ("2024-05-01T18:04:09.1234567+02:00"), so a saved moment reads back equal.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

using SaveTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using SaveTime = std::chrono::time_point<std::chrono::system_clock, SaveTicks>;

// Now, to the tick.
SaveTime SaveTimeNow();
// Local date and time with the local offset in force at that moment.
std::string FormatSaveTime(SaveTime moment);
// The same with a given offset from UTC, in minutes.
std::string FormatSaveTime(SaveTime moment, int offsetMinutes);
// Reads "YYYY-MM-DDTHH:MM:SS[.f...][Z|+HH:MM|-HH:MM]"; without an offset the
// text is local time. Nothing when the text is not such a moment.
std::optional<SaveTime> ParseSaveTime(std::string_view text);

}  // namespace game
