#include "platform/followed_path_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif

namespace {

// The number of links a path may pass through before it counts as a circle, as the system
// counts them.
constexpr int kMostLinks = 40;

// Whether a link in folder, owned by link_owner, may be followed: not in a folder anyone
// may write to and whose files only their owners may remove (sticky, as /tmp), unless the
// link is this user's own. There another user may have put it, to have our file written
// where it points, or read from there.
bool MayFollowLink(const std::string& folder, uid_t link_owner) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return false;
  const bool shared_sticky = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
  return !shared_sticky || link_owner == ::geteuid();
}

// The parts of a path still to be walked, the next one last.
void PushParts(std::string_view path, std::vector<std::string>& parts) {
  std::vector<std::string> in_order;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
    if (end > start) in_order.emplace_back(path.substr(start, end - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  for (auto part = in_order.rbegin(); part != in_order.rend(); ++part) parts.push_back(std::move(*part));
}

// The path walked so far: absolute from "/", or relative to the current folder. It names no
// link.
class WalkedPath {
 public:
  explicit WalkedPath(bool absolute) : absolute_(absolute) {}

  void Reset(bool absolute) {
    absolute_ = absolute;
    path_.clear();
  }
  // The folder the next part is looked for in.
  std::string Folder() const {
    if (!path_.empty()) return path_;
    return absolute_ ? "/" : ".";
  }
  std::string With(const std::string& part) const {
    if (path_.empty()) return (absolute_ ? "/" : "") + part;
    return path_ + "/" + part;
  }
  void Enter(std::string with_part) { path_ = std::move(with_part); }
  // "..": the folder above, which needs no look, as no part walked so far is a link.
  void Up() {
    const std::size_t slash = path_.rfind('/');
    const std::string_view last = slash == std::string::npos ? std::string_view(path_) : std::string_view(path_).substr(slash + 1);
    if (path_.empty() || path_ == ".") {
      if (!absolute_) path_ = "..";
    } else if (last == "..") {
      path_ += "/..";
    } else if (slash == std::string::npos) {
      path_.clear();
      if (!absolute_) path_ = ".";
    } else {
      path_.resize(slash == 0 ? 0 : slash);
    }
  }
  const std::string& path() const { return path_; }

 private:
  bool absolute_;
  std::string path_;
};

std::string Rest(std::string done, const std::vector<std::string>& parts) {
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) done += "/" + *part;
  return done;
}

}  // namespace

FollowedPath FollowLinks(const std::string& path) {
  using End = FollowedPath::End;
  FollowedPath followed;
  std::vector<std::string> parts;
  PushParts(path, parts);
  WalkedPath walked(!path.empty() && path.front() == '/');
  int links = 0;
  bool last_is_link_target = false;  // the parts left are what the last part's link points to
  while (!parts.empty()) {
    const std::string part = std::move(parts.back());
    parts.pop_back();
    if (part == "." || part == "..") {
      if (part == "..") walked.Up();
      followed.mode = 0;  // looked at again at the end
      continue;
    }
    const std::string candidate = walked.With(part);
    struct stat info {};
    if (::lstat(candidate.c_str(), &info) != 0) {
      if (errno != ENOENT && errno != ENOTDIR) return {End::kUnresolved, Rest(candidate, parts)};
      // A link that was the path's last part promised a file.
      if (last_is_link_target) return {End::kDangling, path};
      if (!parts.empty()) return {End::kNoFolder, Rest(candidate, parts)};
      return {End::kNotThere, candidate};
    }
    if (S_ISLNK(info.st_mode)) {
      if (!MayFollowLink(walked.Folder(), info.st_uid)) return {End::kRefused, path};
      if (++links > kMostLinks) return {End::kDangling, path};
      std::string points_to(PATH_MAX, '\0');
      const ssize_t length = ::readlink(candidate.c_str(), points_to.data(), points_to.size());
      if (length <= 0 || static_cast<std::size_t>(length) >= points_to.size()) return {End::kDangling, path};
      points_to.resize(static_cast<std::size_t>(length));
      last_is_link_target = parts.empty() || last_is_link_target;
      if (points_to.front() == '/') walked.Reset(true);
      PushParts(points_to, parts);
      continue;
    }
    if (!parts.empty() && !S_ISDIR(info.st_mode)) {
      if (last_is_link_target) return {End::kDangling, path};
      return {End::kNoFolder, Rest(candidate, parts)};
    }
    walked.Enter(candidate);
    followed.mode = info.st_mode;
  }
  followed.path = walked.path().empty() ? walked.Folder() : walked.path();
  if (followed.mode == 0) {
    // Nothing was looked at ("/", ".", a path of ".." alone): what the folder is.
    struct stat info {};
    if (::stat(followed.path.c_str(), &info) == 0) followed.mode = info.st_mode;
  }
  return followed;
}

int OpenWithoutLinks(const std::string& path, int flags, mode_t mode) {
#if defined(SYS_openat2) && defined(RESOLVE_NO_SYMLINKS)
  open_how how{};
  how.flags = static_cast<unsigned long long>(flags) | O_CLOEXEC;
  how.mode = (flags & O_CREAT) != 0 ? mode : 0;
  how.resolve = RESOLVE_NO_SYMLINKS;
  const long fd = ::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how);
  if (fd >= 0 || (errno != ENOSYS && errno != EPERM)) return static_cast<int>(fd);
#endif
  return ::open(path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}
