/*
 * Converts save moments between UTC ticks and ISO 8601 text. Formatting adds the offset to get the
 * wall time, then splits that into date and time of day; parsing checks fixed columns, rebuilds
 * the wall time and takes the offset off again. When no offset is given, both directions ask the
 * system's time zone for it.
 */
#include "data/SaveTime.h"

#include <cstdio>
#include <ctime>

namespace game {

namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Offset from UTC, in seconds, of local time at `utcSeconds`.
long LocalOffsetAt(std::time_t utcSeconds) {
  std::tm local{};
  // If the conversion fails, the moment is treated as UTC.
  if (!localtime_r(&utcSeconds, &local)) return 0;
  return local.tm_gmtoff;
}

// Succeeds only if all `count` characters exist and are digits; otherwise `out` keeps its value.
bool Digits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  out = value;
  return true;
}

}  // namespace

SaveTime SaveTimeNow() { return floor<SaveTicks>(std::chrono::system_clock::now()); }

std::string FormatSaveTime(SaveTime moment) {
  const auto utcSeconds = static_cast<std::time_t>(floor<seconds>(moment).time_since_epoch().count());
  // Cut to whole minutes because the text holds only HH:MM. The same cut value shifts the clock
  // and is printed, so the moment still reads back equal.
  return FormatSaveTime(moment, static_cast<int>(LocalOffsetAt(utcSeconds) / 60));
}

std::string FormatSaveTime(SaveTime moment, int offsetMinutes) {
  const SaveTime local = moment + std::chrono::minutes(offsetMinutes);
  // Rounding down, not toward zero, keeps the time since midnight non-negative for moments before
  // 1970 too.
  const auto day = floor<days>(local);
  const year_month_day ymd{sys_days(day)};
  const SaveTicks sinceMidnight = local - day;
  const auto totalSeconds = floor<seconds>(sinceMidnight).count();
  const auto fraction = (sinceMidnight - floor<seconds>(sinceMidnight)).count();
  // The sign is printed separately: -90 gives "-01:30".
  const int absOffset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02lld:%02lld:%02lld.%07lld%c%02d:%02d",
                static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<long long>(totalSeconds / 3600),
                static_cast<long long>(totalSeconds / 60 % 60), static_cast<long long>(totalSeconds % 60),
                static_cast<long long>(fraction), offsetMinutes < 0 ? '-' : '+', absOffset / 60,
                absOffset % 60);
  return buffer;
}

std::optional<SaveTime> ParseSaveTime(std::string_view text) {
  int year = 0, month = 0, dayOfMonth = 0, hour = 0, minute = 0, second = 0;
  // The length test comes before the direct indexing, which it keeps in range.
  if (!Digits(text, 0, 4, year) || text.size() < 19 || text[4] != '-' || !Digits(text, 5, 2, month) ||
      text[7] != '-' || !Digits(text, 8, 2, dayOfMonth) || text[10] != 'T' || !Digits(text, 11, 2, hour) ||
      text[13] != ':' || !Digits(text, 14, 2, minute) || text[16] != ':' || !Digits(text, 17, 2, second))
    return std::nullopt;
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                           std::chrono::day(static_cast<unsigned>(dayOfMonth))};
  // Rejects dates not in the calendar, such as February 30.
  if (!ymd.ok()) return std::nullopt;

  std::size_t pos = 19;
  std::int64_t ticks = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Digits past the seventh are read but dropped, not rounded.
      if (digits < 7) ticks = ticks * 10 + (text[pos] - '0');
      ++digits;
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    // Scales short fractions to ticks: ".5" becomes 5, then 5000000.
    for (int d = digits; d < 7; ++d) ticks *= 10;
  }

  const SaveTime wall = SaveTime(sys_days(ymd).time_since_epoch()) + std::chrono::hours(hour) +
                        std::chrono::minutes(minute) + seconds(second) + SaveTicks(ticks);
  if (pos == text.size()) {
    // Local time without an offset: use the offset in force then.
    const auto guess = static_cast<std::time_t>(floor<seconds>(wall).time_since_epoch().count());
    // The first lookup takes the wall time as if it were UTC; the second uses the moment that
    // offset gives, which can lie across a clock change.
    long offset = LocalOffsetAt(guess);
    offset = LocalOffsetAt(guess - offset);
    return wall - seconds(offset);
  }
  if (text[pos] == 'Z' && pos + 1 == text.size()) return wall;
  int offsetHours = 0, offsetMinutes = 0;
  // Exactly six characters must remain, so the later indexing stays in range.
  if ((text[pos] != '+' && text[pos] != '-') || pos + 6 != text.size() ||
      !Digits(text, pos + 1, 2, offsetHours) || text[pos + 3] != ':' ||
      !Digits(text, pos + 4, 2, offsetMinutes) || offsetHours > 14 || offsetMinutes > 59)
    return std::nullopt;
  const auto offset = std::chrono::hours(offsetHours) + std::chrono::minutes(offsetMinutes);
  // A positive offset is ahead of UTC: 18:04+02:00 is 16:04 UTC.
  return text[pos] == '+' ? wall - offset : wall + offset;
}

}  // namespace game
