/*
 * Replaces files through a temporary neighbour and a rename, moves files aside without
 * overwriting, and reads files whole. Write and MoveAside ask one shared fault about their target
 * and sync the folder once the new name is in place. Failed system calls leave their reason in
 * errno, which becomes text before any cleanup runs. RemoveStaleTemporaries parses the names that
 * TemporaryName builds, so the two must change together. It also counts this process's own
 * temporaries as stale, so it belongs before the first Write.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

#include "engine/platform/InjectedFault.h"

namespace engine {

namespace {

// Reads errno as the failed call left it, so no other system call may come between that call and
// this one.
std::string ErrnoText(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

constexpr const char* kTemporaryMark = ".tmp-";

InjectedFault& WriteFault() {
  static InjectedFault fault;
  return fault;
}
bool WriteFaulted(const std::string& target) { return WriteFault().Hits(target); }

// A name no other writer in this or another process picks at the same time.
std::string TemporaryName(const std::string& path) {
  // Shared by all threads, so two writes to one path still get different names: in process 4211
  // the first write of save.json uses save.json.tmp-4211-1, the next one -2.
  static std::atomic<unsigned> counter{0};
  return path + kTemporaryMark + std::to_string(static_cast<long>(::getpid())) + "-" +
         std::to_string(++counter);
}

bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  // A write may take only part of the bytes: if 4 of 10 are accepted, data moves on by 4 and 6 are
  // left for the next round. A call interrupted by a signal is simply repeated.
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not an error.
void SyncFolder(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare file name has no parent part; its folder is the current one.
  if (folder.empty()) folder = std::filesystem::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view bytes, std::string* error) {
  const std::string temp = TemporaryName(path);
  // O_EXCL makes an existing file of this name an error instead of writing into it. The temporary
  // shares the target's folder because a rename cannot cross file systems.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    SetError(error, ErrnoText("cannot create", temp));
    return false;
  }
  // The bytes must be synced before the rename; otherwise a crash could leave the target's name on
  // a file whose content never reached the disk.
  bool written = false;
  if (WriteFaulted(path))
    errno = ENOSPC;
  else
    written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  if (!written) {
    // The message is built first, since close and unlink may change errno.
    SetError(error, ErrnoText("cannot write", temp));
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  // Some file systems report a failed write only on close, so the target is not replaced until
  // this succeeds.
  if (::close(fd) != 0) {
    SetError(error, ErrnoText("cannot close", temp));
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    SetError(error, ErrnoText("cannot replace", path));
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(path);
  return true;
}

bool AtomicFile::MoveAside(const std::string& from, const std::string& to, std::string* error) {
  if (WriteFaulted(to)) {
    errno = ENOSPC;
    SetError(error, ErrnoText("cannot keep aside as", to));
    return false;
  }
  // A hard link never replaces an existing file; the old name goes only
  // once the new one is on disk.
  if (::link(from.c_str(), to.c_str()) != 0) {
    // Only these errors lead to the rename below. A name already taken gives EEXIST and ends here.
    if (errno != EPERM && errno != EXDEV && errno != ENOTSUP) {
      SetError(error, ErrnoText("cannot keep aside as", to));
      return false;
    }
    // A file system without hard links: a plain rename, after checking the name is free.
    std::error_code ec;
    if (std::filesystem::exists(to, ec) || ::rename(from.c_str(), to.c_str()) != 0) {
      SetError(error, ErrnoText("cannot keep aside as", to));
      return false;
    }
    SyncFolder(to);
    return true;
  }
  SyncFolder(to);
  // Until this succeeds both names lead to the same file. If it fails, the new name is taken back
  // and the old one stays.
  if (::unlink(from.c_str()) != 0) {
    SetError(error, ErrnoText("cannot remove", from));
    ::unlink(to.c_str());
    return false;
  }
  // The two names may lie in different folders, so the removal gets its own sync.
  SyncFolder(from);
  return true;
}

int AtomicFile::RemoveStaleTemporaries(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // <target>.tmp-<pid>-<counter>
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) continue;
    const std::string tail = name.substr(mark + std::strlen(kTemporaryMark));
    const std::size_t dash = tail.find('-');
    // For save.json.tmp-4211-7 the tail is 4211-7 and the dash is at 4. Both numbers must be
    // there, with digits only and a single dash, so other files that merely contain the mark are
    // kept.
    if (dash == std::string::npos || dash == 0 || dash + 1 == tail.size()) continue;
    if (tail.find_first_not_of("0123456789-") != std::string::npos ||
        tail.find('-', dash + 1) != std::string::npos)
      continue;
    const long pid = std::strtol(tail.substr(0, dash).c_str(), nullptr, 10);
    const bool ours = pid == static_cast<long>(::getpid());
    // Signal 0 sends nothing and only tests whether the process exists; EPERM means it does but
    // belongs to another user. Our own pid in a name is taken as left by an earlier run that had
    // the same number.
    const bool running = !ours && pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
    if (running) continue;
    std::error_code rmError;
    if (entry.is_regular_file(rmError) && fs::remove(entry.path(), rmError)) ++removed;
  }
  return removed;
}

void AtomicFile::SetFaultForTesting(std::function<bool(const std::string& target)> fault) {
  WriteFault().Set(std::move(fault));
}

std::optional<std::string> AtomicFile::Read(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, ErrnoText("cannot open", path));
    return std::nullopt;
  }
  struct stat info {};
  // Checks the descriptor already open, so the file tested is the one read. A folder can be opened
  // read-only too and is turned away here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    SetError(error, "not a regular file: " + path);
    ::close(fd);
    return std::nullopt;
  }
  std::string out;
  out.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[64 * 1024];
  // Reads until end of file; the size from fstat only reserves memory, so a file that has grown
  // since is still read to its end.
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, ErrnoText("cannot read", path));
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return out;
}

std::string CompactLocalStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
  return buffer;
}

}  // namespace engine
