/*
 * Checks a key-value store kept in one SQLite file: what it returns, what survives reopening, and
 * how it reports files it cannot use. Tests of lasting values destroy one store and open another
 * on the same path. The tests of the shared store steer it through the process-wide data path
 * instead, and put the old path back when done. Failures are seen through return values, lastError
 * and isDamaged, not through exceptions.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PreferenceStore.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.made()); }
  testkit::TempFolder folder_{"quenza-prefs"};
  const std::string dir_ = folder_.path();
  const std::string file_ = dir_ + "/prefs.sqlite3";
};

TEST_F(PreferenceStoreTest, ValuesSurviveReopening) {
  {
    // The inner block destroys this store before the next one opens the file, so the values read
    // below come from the file and not from memory this object held.
    engine::PreferenceStore store(file_);
    ASSERT_TRUE(store.isOpen()) << store.lastError();
    EXPECT_FALSE(store.HasKey("save"));
    EXPECT_TRUE(store.SetString("save", "first"));
    EXPECT_TRUE(store.SetString("save", "second"));  // replaces
    EXPECT_TRUE(store.SetInt("volume", -80));
    EXPECT_TRUE(store.SetString("empty", ""));
  }
  engine::PreferenceStore reopened(file_);
  EXPECT_TRUE(reopened.HasKey("save"));
  EXPECT_EQ(reopened.GetString("save"), "second");
  EXPECT_EQ(reopened.GetInt("volume"), -80);
  EXPECT_TRUE(reopened.HasKey("empty"));
  EXPECT_EQ(reopened.GetString("empty", "fallback"), "");
  EXPECT_EQ(reopened.GetString("missing", "fallback"), "fallback");
}

TEST_F(PreferenceStoreTest, GetIntFallsBackOnTextThatIsNotAnInt) {
  engine::PreferenceStore store(file_);
  struct Case {
    const char* text;
    int expected;
  };
  // The whole text has to be an int: "12abc" is not read as 12, and 99999999999 is beyond a 32-bit
  // int (2147483647 at most), so both give the fallback 5.
  const Case cases[] = {{"42", 42}, {"-7", -7}, {"", 5}, {"12abc", 5}, {"abc", 5}, {"99999999999", 5}};
  for (const Case& c : cases) {
    ASSERT_TRUE(store.SetString("n", c.text));
    EXPECT_EQ(store.GetInt("n", 5), c.expected) << "text '" << c.text << "'";
  }
  EXPECT_EQ(store.GetInt("absent", 5), 5);
}

TEST_F(PreferenceStoreTest, SqlLookingKeysAndValuesAreStoredLiterally) {
  // The explicit length 10 keeps the zero byte inside its string: 3 letters, the zero, 6 letters.
  const std::string nasty[] = {
      "x'); DROP TABLE prefs; --",    "' OR '1'='1", "key\"with\"quotes", std::string("nul\0inside", 10),
      "unicode \xC3\xA9\xE2\x82\xAC",
  };
  {
    engine::PreferenceStore store(file_);
    ASSERT_TRUE(store.SetString("keep", "me"));
    for (const std::string& key : nasty)
      ASSERT_TRUE(store.SetString(key, key + "=value")) << store.lastError();
  }
  engine::PreferenceStore store(file_);
  EXPECT_EQ(store.GetString("keep"), "me");
  for (const std::string& key : nasty) EXPECT_EQ(store.GetString(key), key + "=value");
  // The name x is what would be left of the first key if its quote ended the text early.
  EXPECT_FALSE(store.HasKey("x"));
  // Pasted between quotes into a statement, this key would turn the condition into one that is
  // true for every row.
  ASSERT_TRUE(store.DeleteKey("' OR '1'='1"));
  EXPECT_FALSE(store.HasKey("' OR '1'='1"));
  EXPECT_TRUE(store.HasKey("keep"));  // the delete matched one key, not all
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAllPersist) {
  {
    engine::PreferenceStore store(file_);
    store.SetString("a", "1");
    store.SetString("b", "2");
    store.SetString("c", "3");
    EXPECT_TRUE(store.DeleteKey("a"));
    EXPECT_TRUE(store.DeleteKey("never-there"));
  }
  {
    engine::PreferenceStore store(file_);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    EXPECT_TRUE(store.DeleteAll());
  }
  engine::PreferenceStore store(file_);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
}

TEST_F(PreferenceStoreTest, UnopenableFileFailsWritesWithoutCrashing) {
  engine::PreferenceStore store(dir_ + "/no/such/folder/prefs.sqlite3");
  EXPECT_FALSE(store.isOpen());
  EXPECT_FALSE(store.lastError().empty());
  EXPECT_FALSE(store.SetString("save", "x"));
  EXPECT_FALSE(store.HasKey("save"));
  EXPECT_EQ(store.GetInt("save", 3), 3);
  EXPECT_FALSE(store.DeleteAll());
}

TEST_F(PreferenceStoreTest, SharedStoreLivesInTheDataFolderAndFollowsIt) {
  // The data path belongs to the whole process; without the restore at the end, later tests would
  // go on using this test's folder.
  const std::string saved = engine::DataFolder::persistentDataPath();
  engine::DataFolder::SetPersistentDataPath(dir_ + "/one");
  // Shared() is asked again after each change of path. The key is found in one, absent in two and
  // found again on return, so each folder keeps its own values.
  engine::PreferenceStore::Shared().SetString("where", "one");
  EXPECT_EQ(engine::PreferenceStore::Shared().path(), dir_ + "/one/prefs.sqlite3");
  EXPECT_TRUE(fs::is_regular_file(dir_ + "/one/prefs.sqlite3"));
  engine::DataFolder::SetPersistentDataPath(dir_ + "/two");
  EXPECT_FALSE(engine::PreferenceStore::Shared().HasKey("where"));
  engine::DataFolder::SetPersistentDataPath(dir_ + "/one");
  EXPECT_EQ(engine::PreferenceStore::Shared().GetString("where"), "one");
  engine::DataFolder::SetPersistentDataPath(saved);
}

TEST_F(PreferenceStoreTest, AFileThatIsNotAStoreIsReportedAsDamaged) {
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the store opens it.
  std::ofstream(file_) << "plain text, not a database";
  engine::PreferenceStore store(file_);
  EXPECT_FALSE(store.isOpen());
  EXPECT_TRUE(store.isDamaged()) << store.lastError();
  engine::PreferenceStore missingFolder(dir_ + "/no/such/prefs.sqlite3");
  EXPECT_FALSE(missingFolder.isDamaged()) << "a folder that is not there is not damage";
}

TEST_F(PreferenceStoreTest, TheSharedStoreKeepsADamagedFileAsideAndStartsAFreshOne) {
  const std::string saved = engine::DataFolder::persistentDataPath();
  const std::string folder = dir_ + "/data";
  fs::create_directories(folder);
  const std::string junk(3000, '\x5a');
  // The junk has to be in place before Shared() is called for this folder, as that call is the one
  // that must cope with it.
  std::ofstream(folder + "/prefs.sqlite3", std::ios::binary) << junk;
  engine::DataFolder::SetPersistentDataPath(folder);
  engine::PreferenceStore& store = engine::PreferenceStore::Shared();
  EXPECT_TRUE(store.isOpen()) << store.lastError();
  EXPECT_TRUE(store.SetString("save", "fresh"));
  // Kept in a variable because taking the notice empties it, and the loop below still needs the
  // text.
  const std::string notice = store.TakeStartNotice();
  EXPECT_NE(notice.find("could not be read"), std::string::npos) << notice;
  EXPECT_TRUE(store.TakeStartNotice().empty()) << "handed over once";
  int asides = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Searching back from position 0 can match only at the start, so this is a prefix test; it
    // skips the fresh prefs.sqlite3.
    if (name.rfind("prefs.sqlite3.unreadable-", 0) != 0) continue;
    ++asides;
    EXPECT_EQ(testkit::ReadText(entry.path().string()), junk);
    EXPECT_NE(notice.find(entry.path().string()), std::string::npos) << notice;
  }
  EXPECT_EQ(asides, 1);
  engine::DataFolder::SetPersistentDataPath(saved);
}

TEST_F(PreferenceStoreTest, AnInjectedFullDiskFailsTheChosenKeysOnly) {
  engine::PreferenceStore store(file_);
  ASSERT_TRUE(store.SetString("save", "kept"));
  // The fault goes by key and covers both setting and deleting. It is static, so left in place it
  // would reach stores in later tests.
  engine::PreferenceStore::SetFaultForTesting([](const std::string& key) { return key == "save"; });
  EXPECT_FALSE(store.SetString("save", "new"));
  EXPECT_FALSE(store.DeleteKey("save"));
  EXPECT_NE(store.lastError().find("full"), std::string::npos);
  EXPECT_TRUE(store.SetString("other", "x"));
  engine::PreferenceStore::SetFaultForTesting({});
  EXPECT_EQ(store.GetString("save"), "kept");
}

}  // namespace
