/*
 * Checks the text form of save times in both directions, from a tick count to text with an offset
 * in minutes and back. A tick is 100 nanoseconds counted from the Unix epoch, so seven fractional
 * digits hold a time without loss. One moment written with different offsets must parse to the
 * same ticks, and malformed text must give no value.
 */
#include <gtest/gtest.h>

#include "data/SaveTime.h"

namespace {

using game::FormatSaveTime;
using game::ParseSaveTime;
using game::SaveTicks;
using game::SaveTime;

SaveTime FromUnixTicks(std::int64_t ticks) { return SaveTime(SaveTicks(ticks)); }

TEST(SaveTime, FormatsSevenFractionalDigitsAndTheOffset) {
  // 2024-05-01T16:04:09.1234567Z
  const SaveTime t = FromUnixTicks(17145794491234567LL);
  EXPECT_EQ(FormatSaveTime(t, 0), "2024-05-01T16:04:09.1234567+00:00");
  EXPECT_EQ(FormatSaveTime(t, 120), "2024-05-01T18:04:09.1234567+02:00");
  EXPECT_EQ(FormatSaveTime(t, -330), "2024-05-01T10:34:09.1234567-05:30");
  // Seventeen hours back from 16:04 crosses midnight, so the date must change too.
  EXPECT_EQ(FormatSaveTime(t, -17 * 60), "2024-04-30T23:04:09.1234567-17:00");
}

TEST(SaveTime, ParsesOffsetsZuluAndShortFractions) {
  const SaveTime t = FromUnixTicks(17145794491234567LL);
  struct Case {
    const char* text;
    std::int64_t ticks;
  };
  const Case cases[] = {
      {"2024-05-01T18:04:09.1234567+02:00", 17145794491234567LL},
      {"2024-05-01T10:34:09.1234567-05:30", 17145794491234567LL},
      {"2024-05-01T16:04:09.1234567Z", 17145794491234567LL},
      {"2024-05-01T16:04:09.12345678Z", 17145794491234567LL},  // beyond a tick is dropped
      {"2024-05-01T16:04:09.5Z", 17145794495000000LL},
      {"2024-05-01T16:04:09Z", 17145794490000000LL},
      {"0001-01-01T00:00:00+00:00", -621355968000000000LL},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseSaveTime(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->time_since_epoch().count(), c.ticks) << c.text;
  }
  EXPECT_EQ(ParseSaveTime(FormatSaveTime(t)), t);  // local offset round trip
}

TEST(SaveTime, NowRoundTripsThroughLocalText) {
  const SaveTime now = game::SaveTimeNow();
  const std::string text = FormatSaveTime(now);
  // 27 characters for date, time and fraction, plus 6 for the offset; cutting at 27 below removes
  // just the offset.
  EXPECT_EQ(text.size(), 33u) << text;
  EXPECT_EQ(ParseSaveTime(text), now);
  // Without an offset the text is local time.
  EXPECT_EQ(ParseSaveTime(text.substr(0, 27)), now);
}

TEST(SaveTime, RejectsMalformedMoments) {
  // Mostly one fault each: month 13, 30 February, hour 24, a space for the T, a point without
  // digits, a one-digit offset hour.
  for (const char* bad :
       {"", "2024-05-01", "2024-13-01T00:00:00Z", "2024-02-30T00:00:00Z", "2024-05-01T24:00:00Z",
        "2024-05-01 16:04:09Z", "2024-05-01T16:04:09.Z", "2024-05-01T16:04:09+2:00",
        "2024-05-01T16:04:09+02:00x", "2024-05-01T16:04:09+15:00", "yesterday"})
    EXPECT_FALSE(ParseSaveTime(bad)) << bad;
}

}  // namespace
