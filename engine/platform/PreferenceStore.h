#pragma once
// A small persistent key/value store for the player's preferences and
// progress, kept as an SQLite database in the persistent data folder: one
// table of keys and text values. Every write is committed before it returns,
// so a crash right after a save loses nothing. Keys and values are passed to
// the database as bound parameters, never spliced into SQL.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class PreferenceStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // The store at DataFolder::persistentDataPath() + "/prefs.sqlite3", opened on
  // first use and reopened when the data folder changes. A file there that
  // is not a readable store is kept aside (prefs.sqlite3.unreadable-<time>)
  // and a fresh store takes its place; startNotice() then says so.
  static PreferenceStore& Shared();

  // Opens (creating if needed) the store in `file`. When the file cannot be
  // opened the store stays usable but empty, every write fails and
  // lastError() says why.
  explicit PreferenceStore(const std::string& file);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool isOpen() const;
  // True when the file holds something that is not a readable store (as
  // opposed to one that cannot be opened at all, such as a missing folder).
  bool isDamaged() const { return damaged_; }
  // What the player should hear about opening the shared store: the damaged
  // file that was kept aside, or that the store cannot be used. Empty when
  // all went well; TakeStartNotice() hands it over once.
  const std::string& startNotice() const { return startNotice_; }
  std::string TakeStartNotice();
  const std::string& path() const { return path_; }
  const std::string& lastError() const { return lastError_; }

  bool HasKey(const std::string& key);
  // The stored text, or nothing when the key is absent or could not be
  // read; lastReadFailed() tells the two apart.
  std::optional<std::string> Find(const std::string& key);
  bool lastReadFailed() const { return lastReadFailed_; }
  std::string GetString(const std::string& key, const std::string& defaultValue = {});
  // The stored value read as a decimal int; `defaultValue` when absent or
  // when the text is not a whole int.
  int GetInt(const std::string& key, int defaultValue = 0);
  // Writes return false (and set lastError) when the value was not stored.
  bool SetString(const std::string& key, const std::string& value);
  bool SetInt(const std::string& key, int value);
  bool DeleteKey(const std::string& key);
  bool DeleteAll();

  // Test seam: while set, a write or delete of a key the predicate accepts
  // fails as on a full disk. Pass an empty function to clear it.
  static void SetFaultForTesting(std::function<bool(const std::string& key)> fault);
  // The same for reads: Find of such a key fails as on a locked or failing disk.
  static void SetReadFaultForTesting(std::function<bool(const std::string& key)> fault);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
  std::string lastError_;
  std::string startNotice_;
  bool damaged_ = false;
  bool lastReadFailed_ = false;
};

}  // namespace engine
