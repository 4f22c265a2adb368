/*
 * Keeps string pairs in a one-table SQLite database and turns SQLite's result codes into return
 * values plus a last error text. Opening creates the table and checks the pages, and on failure
 * closes the connection, leaving a null handle that later reads and writes report as not open. The
 * shared accessor adds recovery on top: it closes a damaged store, renames its files and opens a
 * fresh one. Integers travel as decimal text through the string calls, and two process-wide fault
 * hooks sit in front of keyed reads and writes.
 */
#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/InjectedFault.h"

namespace engine {

namespace {

// A prepared statement that finalises itself.
class Statement {
 public:
  // A null `db` leaves the statement null, so a closed store reaches the callers' ok() test
  // instead of SQLite.
  Statement(sqlite3* db, const char* sql) {
    if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  // Parameter indexes start at 1. SQLITE_TRANSIENT makes SQLite copy the text, so the string need
  // not outlive the call.
  bool Bind(int index, const std::string& text) {
    return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
  }
  int Step() { return sqlite3_step(stmt_); }
  // Valid only after Step() returned SQLITE_ROW. The text is fetched before its size because that
  // call may convert the value, and the size must be that of the converted text. Using the size
  // keeps embedded zero bytes; a NULL column becomes an empty string.
  std::string ColumnText(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int bytes = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kFullDisk = "database or disk is full";

InjectedFault& StoreFault() {
  static InjectedFault fault;
  return fault;
}
bool StoreFaulted(const std::string& key) { return StoreFault().Hits(key); }
InjectedFault& ReadFault() {
  static InjectedFault fault;
  return fault;
}
bool ReadFaulted(const std::string& key) { return ReadFault().Hits(key); }

// The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xFF is 11,
// SQLITE_CORRUPT.
bool IsDamage(int code) { return (code & 0xFF) == SQLITE_NOTADB || (code & 0xFF) == SQLITE_CORRUPT; }

// Moves the damaged database and its journals aside; the name kept, or empty.
std::string KeepDamagedAside(const std::string& file, std::string* error) {
  std::error_code ec;
  std::string aside = file + ".unreadable-" + CompactLocalStamp();
  // The stamp counts whole seconds, so a second damaged file within one second gets "-2", the next
  // "-3"; MoveAside needs a name not yet taken.
  for (int n = 2; std::filesystem::exists(aside, ec); ++n)
    aside = file + ".unreadable-" + CompactLocalStamp() + "-" + std::to_string(n);
  if (!AtomicFile::MoveAside(file, aside, error)) return {};
  // SQLite finds journals by the database's name plus a suffix, so they take the new name too. One
  // left behind could be applied to the fresh database. A journal that fails to move does not undo
  // the main file's move.
  for (const char* journal : {"-journal", "-wal", "-shm"}) {
    const std::string from = file + journal;
    if (std::filesystem::exists(from, ec)) AtomicFile::MoveAside(from, aside + journal, nullptr);
  }
  return aside;
}

}  // namespace

struct PreferenceStore::Impl {
  sqlite3* db = nullptr;
  ~Impl() { Close(); }
  // Repeatable, since closing a null handle does nothing. Statements must be finalised first, or
  // sqlite3_close refuses with SQLITE_BUSY.
  void Close() {
    sqlite3_close(db);
    db = nullptr;
  }
};

// The path is compared on each call, so a changed data folder destroys the old store; don't hold
// the returned reference across such a change.
PreferenceStore& PreferenceStore::Shared() {
  static std::unique_ptr<PreferenceStore> store;
  const std::string file = DataFolder::persistentDataPath() + "/" + kFileName;
  if (!store || store->path() != file) {
    store.reset();  // close the old database before opening another
    DataFolder::EnsureExists(DataFolder::persistentDataPath());
    store = std::make_unique<PreferenceStore>(file);
    if (store->isDamaged()) {
      // Copied because the text belongs to the store destroyed on the next line.
      const std::string why = store->lastError();
      store.reset();
      std::string error;
      const std::string aside = KeepDamagedAside(file, &error);
      if (aside.empty()) {
        // Never write over a store that could not be kept aside.
        Log::Error("preference store {} is damaged ({}) and could not be kept aside: {}", file, why, error);
        store = std::make_unique<PreferenceStore>(file);  // damaged again, so closed
        // The closed store stays in place with a matching path, so later calls return it without
        // trying the recovery again.
        store->impl_->Close();
        store->lastError_ = "the preference store is damaged and could not be kept aside";
        store->startNotice_ = "Saved progress could not be read and could not be kept aside (" + error +
                              "); progress will not be saved";
      } else {
        Log::Error("preference store {} is damaged ({}); kept as {}; starting a fresh one", file, why, aside);
        store = std::make_unique<PreferenceStore>(file);
        store->startNotice_ = "Saved progress could not be read (" + why + "); it was kept as " + aside +
                              " and a new game was started";
      }
    }
    if (!store->isOpen()) {
      Log::Error("preference store {} could not be opened: {}", file, store->lastError());
      // A notice already set by the damage branch says more, so it is kept.
      if (store->startNotice_.empty())
        store->startNotice_ = "Progress cannot be saved: the preference store " + file +
                              " could not be opened (" + store->lastError() + ")";
    }
  }
  return *store;
}

PreferenceStore::PreferenceStore(const std::string& file) : impl_(std::make_unique<Impl>()), path_(file) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(file.c_str(), &impl_->db, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; it holds the message and still
    // has to be closed. It is null only when the handle could not be allocated.
    lastError_ = impl_->db ? sqlite3_errmsg(impl_->db) : "out of memory";
    sqlite3_close(impl_->db);
    impl_->db = nullptr;
    return;
  }
  // Waits up to two seconds for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(impl_->db, 2000);
  // Full sync: a committed write is on disk before the call returns.
  sqlite3_exec(impl_->db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  char* message = nullptr;
  // Opening alone doesn't validate the contents, so a file that is no database can get past it and
  // fail here.
  const int created = sqlite3_exec(impl_->db, kCreateTable, nullptr, nullptr, &message);
  if (created != SQLITE_OK) {
    lastError_ = message ? message : "the preference table could not be created";
    sqlite3_free(message);
    // Read before Close(), while the handle still holds the code. Other failures, such as a
    // read-only file, leave damaged_ false, so Shared() does not move the file.
    damaged_ = IsDamage(sqlite3_extended_errcode(impl_->db)) || IsDamage(created);
    impl_->Close();
    return;
  }
  // A file that is a database but whose pages are broken shows only here.
  bool healthy = false;
  {
    // A sound database yields the single row "ok"; otherwise the first row describes a problem and
    // becomes lastError_. The enclosing block finalises the statement before Close() runs.
    Statement check(impl_->db, "PRAGMA quick_check");
    const int step = check.ok() ? check.Step() : SQLITE_ERROR;
    healthy = step == SQLITE_ROW && check.ColumnText(0) == "ok";
    if (!healthy) lastError_ = step == SQLITE_ROW ? check.ColumnText(0) : sqlite3_errmsg(impl_->db);
  }
  if (!healthy) {
    damaged_ = true;
    impl_->Close();
  }
}

std::string PreferenceStore::TakeStartNotice() {
  std::string notice = std::move(startNotice_);
  // A moved-from string has unspecified contents, so it is emptied explicitly.
  startNotice_.clear();
  return notice;
}

void PreferenceStore::SetFaultForTesting(std::function<bool(const std::string& key)> fault) {
  StoreFault().Set(std::move(fault));
}

void PreferenceStore::SetReadFaultForTesting(std::function<bool(const std::string& key)> fault) {
  ReadFault().Set(std::move(fault));
}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::isOpen() const { return impl_->db != nullptr; }

std::optional<std::string> PreferenceStore::Find(const std::string& key) {
  // Assumes failure until SQLite answers: only a found row or a clean end without one clears the
  // flag, so each early return counts as a failed read.
  lastReadFailed_ = true;
  if (ReadFaulted(key)) {
    lastError_ = "disk I/O error";
    return std::nullopt;
  }
  Statement stmt(impl_->db, kSelect);
  if (!stmt.ok() || !stmt.Bind(1, key)) {
    lastError_ = impl_->db ? sqlite3_errmsg(impl_->db) : "the preference store is not open";
    return std::nullopt;
  }
  const int step = stmt.Step();
  if (step == SQLITE_ROW) {
    lastReadFailed_ = false;
    return stmt.ColumnText(0);
  }
  if (step != SQLITE_DONE) {
    lastError_ = sqlite3_errmsg(impl_->db);
    return std::nullopt;
  }
  lastReadFailed_ = false;  // simply absent
  return std::nullopt;
}

// Also false when the read failed; lastReadFailed() distinguishes that from an absent key.
bool PreferenceStore::HasKey(const std::string& key) { return Find(key).has_value(); }

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
  return Find(key).value_or(defaultValue);
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
  const std::optional<std::string> text = Find(key);
  if (!text || text->empty()) return defaultValue;
  int value = 0;
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, value);
  // The whole text must be consumed and fit an int: "-12" gives -12, while "12px", "+5" and
  // "3000000000" give the default.
  if (ec != std::errc() || ptr != end) return defaultValue;
  return value;
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value) {
  if (StoreFaulted(key)) {
    lastError_ = kFullDisk;
    return false;
  }
  Statement stmt(impl_->db, kUpsert);
  // No transaction is open, so the statement commits by itself and SQLITE_DONE means the commit
  // succeeded.
  if (!stmt.ok() || !stmt.Bind(1, key) || !stmt.Bind(2, value) || stmt.Step() != SQLITE_DONE) {
    lastError_ = impl_->db ? sqlite3_errmsg(impl_->db) : "the preference store is not open";
    return false;
  }
  return true;
}

bool PreferenceStore::SetInt(const std::string& key, int value) {
  return SetString(key, std::to_string(value));
}

// Deleting an absent key succeeds too, since a DELETE matching no rows still ends in SQLITE_DONE.
bool PreferenceStore::DeleteKey(const std::string& key) {
  if (StoreFaulted(key)) {
    lastError_ = kFullDisk;
    return false;
  }
  Statement stmt(impl_->db, kDelete);
  if (!stmt.ok() || !stmt.Bind(1, key) || stmt.Step() != SQLITE_DONE) {
    lastError_ = impl_->db ? sqlite3_errmsg(impl_->db) : "the preference store is not open";
    return false;
  }
  return true;
}

// Removes the rows but keeps the table, so the store can be written again at once. With no key to
// test, the injected write fault is not consulted.
bool PreferenceStore::DeleteAll() {
  Statement stmt(impl_->db, kDeleteAll);
  if (!stmt.ok() || stmt.Step() != SQLITE_DONE) {
    lastError_ = impl_->db ? sqlite3_errmsg(impl_->db) : "the preference store is not open";
    return false;
  }
  return true;
}

}  // namespace engine
