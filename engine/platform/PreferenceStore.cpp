#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

namespace engine {

namespace {

// A prepared statement that finalises itself.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    if (db && sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  bool Bind(int index, const std::string& text) {
    return sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) ==
           SQLITE_OK;
  }
  int Step() { return sqlite3_step(stmt_); }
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

}  // namespace

struct PreferenceStore::Impl {
  sqlite3* db = nullptr;
  ~Impl() { sqlite3_close(db); }
};

PreferenceStore& PreferenceStore::Shared() {
  static std::unique_ptr<PreferenceStore> store;
  const std::string file = DataFolder::persistentDataPath() + "/" + kFileName;
  if (!store || store->path() != file) {
    store.reset();  // close the old database before opening another
    DataFolder::EnsureExists(DataFolder::persistentDataPath());
    store = std::make_unique<PreferenceStore>(file);
    if (!store->isOpen()) Log::Error("preference store {} could not be opened: {}", file, store->lastError());
  }
  return *store;
}

PreferenceStore::PreferenceStore(const std::string& file) : impl_(std::make_unique<Impl>()), path_(file) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(file.c_str(), &impl_->db, flags, nullptr) != SQLITE_OK) {
    lastError_ = impl_->db ? sqlite3_errmsg(impl_->db) : "out of memory";
    sqlite3_close(impl_->db);
    impl_->db = nullptr;
    return;
  }
  sqlite3_busy_timeout(impl_->db, 2000);
  // Full sync: a committed write is on disk before the call returns.
  sqlite3_exec(impl_->db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
  char* message = nullptr;
  if (sqlite3_exec(impl_->db, kCreateTable, nullptr, nullptr, &message) != SQLITE_OK) {
    lastError_ = message ? message : "the preference table could not be created";
    sqlite3_free(message);
    sqlite3_close(impl_->db);
    impl_->db = nullptr;
  }
}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::isOpen() const { return impl_->db != nullptr; }

std::optional<std::string> PreferenceStore::Find(const std::string& key) {
  Statement stmt(impl_->db, kSelect);
  if (!stmt.ok() || !stmt.Bind(1, key)) return std::nullopt;
  if (stmt.Step() != SQLITE_ROW) return std::nullopt;
  return stmt.ColumnText(0);
}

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
  if (ec != std::errc() || ptr != end) return defaultValue;
  return value;
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value) {
  Statement stmt(impl_->db, kUpsert);
  if (!stmt.ok() || !stmt.Bind(1, key) || !stmt.Bind(2, value) || stmt.Step() != SQLITE_DONE) {
    lastError_ = impl_->db ? sqlite3_errmsg(impl_->db) : "the preference store is not open";
    return false;
  }
  return true;
}

bool PreferenceStore::SetInt(const std::string& key, int value) {
  return SetString(key, std::to_string(value));
}

bool PreferenceStore::DeleteKey(const std::string& key) {
  Statement stmt(impl_->db, kDelete);
  if (!stmt.ok() || !stmt.Bind(1, key) || stmt.Step() != SQLITE_DONE) {
    lastError_ = impl_->db ? sqlite3_errmsg(impl_->db) : "the preference store is not open";
    return false;
  }
  return true;
}

bool PreferenceStore::DeleteAll() {
  Statement stmt(impl_->db, kDeleteAll);
  if (!stmt.ok() || stmt.Step() != SQLITE_DONE) {
    lastError_ = impl_->db ? sqlite3_errmsg(impl_->db) : "the preference store is not open";
    return false;
  }
  return true;
}

}  // namespace engine
