// Every seed of the fuzz corpus and every input a fuzz run once found
// faulty (fuzz/corpus/<harness>, fuzz/findings/<harness>) goes through its
// harness again: a harness aborts on any broken promise, the sanitizer build
// reports the rest.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "../fuzz/Harnesses.h"
#include "support/TextFiles.h"

namespace {

namespace fs = std::filesystem;

struct Harness {
  const char* name;
  int (*run)(const std::uint8_t*, std::size_t);
};

class FuzzCorpus : public ::testing::TestWithParam<Harness> {};

std::vector<fs::path> Inputs(const std::string& harness) {
  std::vector<fs::path> files;
  for (const char* kind : {"corpus", "findings"}) {
    const fs::path dir = fs::path(QUENZA_FUZZ_DIR) / kind / harness;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

TEST_P(FuzzCorpus, EveryStoredInputPassesItsHarness) {
  const std::vector<fs::path> files = Inputs(GetParam().name);
  // A harness with no seeds fuzzes from nothing and replays nothing here.
  ASSERT_GE(files.size(), 3u) << "too few seeds for " << GetParam().name;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string bytes = testkit::ReadText(file.string());
    EXPECT_EQ(GetParam().run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzCorpus,
                         ::testing::Values(Harness{"progress", fuzzing::Progress},
                                           Harness{"settings", fuzzing::Settings},
                                           Harness{"content", fuzzing::Content},
                                           Harness{"script", fuzzing::Script}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
