#include "common/atomic_file.h"

#include "common/ascii.h"
#include "common/diary.h"
#include "common/profile.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace fs = std::filesystem;

namespace {

// A replacement's temporary file: "." + the file's name + "." + six letters or digits chosen
// by mkstemp.
constexpr std::string_view kTemporarySuffix = "XXXXXX";

std::string temporaryPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

fs::path folderOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// Whether the permission bits of `st` let anyone write: a file or folder that nobody may write
// stays read-only for everyone, root included. When not, errno is EACCES.
bool anyoneMayWrite(const struct stat& st) {
    if (st.st_mode & kAnyWrite) return true;
    errno = EACCES;
    return false;
}

// Whether this user may write `path`, whose status is `st`: the system says (a file read-only
// to its owner is so even when its group may write it). When not, errno says why.
bool mayWrite(const char* path, const struct stat& st) {
    return anyoneMayWrite(st) && ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0;
}

// Calls `f` and gives errno back as it was before: clearing up after a failure must not
// change what the caller is told about it.
template <typename F>
void keepingErrno(F f) {
    const int saved = errno;
    f();
    errno = saved;
}

bool isAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The name of the file whose replacement `name` is the temporary of, or empty.
std::string_view replacedName(std::string_view name) {
    if (name.size() < 2 + 1 + kTemporarySuffix.size() || name.front() != '.') return {};
    std::string_view suffix = name.substr(name.size() - kTemporarySuffix.size());
    if (!std::all_of(suffix.begin(), suffix.end(), isAsciiLetterOrDigit)) return {};
    if (name[name.size() - kTemporarySuffix.size() - 1] != '.') return {};
    return name.substr(1, name.size() - kTemporarySuffix.size() - 2);
}

template <typename Replaced>
size_t removeIn(const fs::path& dir, Replaced replaced) {
    DIR* listing = ::opendir(dir.c_str());
    if (!listing) return 0;
    const time_t abandonedBefore = std::time(nullptr) - kAbandonedAfterSeconds;
    size_t removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view of = replacedName(entry->d_name);
        if (of.empty() || !replaced(of)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_mtime >= abandonedBefore) continue;
        if (::unlinkat(::dirfd(listing), entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(listing);
    return removed;
}

}  // namespace

std::optional<fs::path> writeTarget(const char* file, Links links) {
    if (!file) {
        errno = EINVAL;
        return std::nullopt;
    }
    struct stat lst {};
    if (::lstat(file, &lst) != 0) {
        if (errno == ENOENT) return fs::path(file);
        return std::nullopt;
    }
    if (!S_ISLNK(lst.st_mode)) return fs::path(file);
    struct stat st {};
    const uid_t me = ::geteuid();
    if (links == Links::owned && ::stat(file, &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = EISDIR;  // a link to a device or a folder
        return std::nullopt;
    }
    if (links == Links::refused || lst.st_uid != me || ::stat(file, &st) != 0 || st.st_uid != me) {
        errno = ELOOP;
        return std::nullopt;
    }
    std::error_code ec;
    fs::path target = fs::canonical(file, ec);
    if (ec) {
        errno = ec.value();
        return std::nullopt;
    }
    return target;
}

FileProblem writeProblem(int error, const char* file, Links links) {
    struct stat st {};
    switch (error) {
    case 0:
        return FileProblem::none;
    case ENOSPC:
    case EDQUOT:
        return FileProblem::diskFull;
    case EROFS:
        return FileProblem::readOnlyDisk;
    case EILSEQ:
        return FileProblem::notText;
    case EISDIR:
    case ENXIO:
        return FileProblem::notRegular;
    case ELOOP:
        if (::lstat(file, &st) == 0 && S_ISLNK(st.st_mode))
            return links == Links::refused ? FileProblem::link : FileProblem::foreignLink;
        return FileProblem::other;
    case EACCES:
    case EPERM:
        if (::stat(file, &st) != 0) return FileProblem::readOnlyFolder;
        if (::faccessat(AT_FDCWD, file, R_OK, AT_EACCESS) != 0) return FileProblem::unreadable;
        if (!mayWrite(file, st)) return FileProblem::readOnlyFile;
        return FileProblem::readOnlyFolder;
    default:
        return FileProblem::other;
    }
}

bool writeAllAndSync(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

bool replaceFileAtomically(const char* file, std::string_view bytes, Links links) {
    std::optional<fs::path> target = writeTarget(file, links);
    if (!target) return false;
    std::optional<mode_t> mode;
    struct stat st {};
    if (::lstat(target->c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            errno = S_ISLNK(st.st_mode) ? ELOOP : EISDIR;
            return false;
        }
        if (!mayWrite(target->c_str(), st)) return false;
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }

    const fs::path dir = folderOf(*target);
    struct stat dst {};
    if (::stat(dir.c_str(), &dst) != 0) return false;
    if (!S_ISDIR(dst.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    if (!mayWrite(dir.c_str(), dst)) return false;

    std::string tmp = (dir / (temporaryPrefix(*target) + std::string(kTemporarySuffix))).string();
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    if (!mode) {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, *mode) == 0 && writeAllAndSync(fd, bytes);
    if (ok) ok = ::close(fd) == 0;
    else keepingErrno([fd] { ::close(fd); });
    // rename never follows a link put in the target's place meanwhile: it replaces the link.
    if (ok) ok = ::rename(tmp.c_str(), target->c_str()) == 0;
    if (!ok) {
        keepingErrno([&tmp] { ::unlink(tmp.c_str()); });
        return false;
    }
    int dirfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
    return true;
}

int openOwnFileForAppend(const char* file) {
    // Permission bits are looked at first: root may write anywhere, but a folder or a file
    // made read-only says that nothing should be written there.
    struct stat st {};
    if (::lstat(file, &st) == 0) {
        if (S_ISLNK(st.st_mode)) {
            errno = ELOOP;
            return -1;
        }
        if (!S_ISREG(st.st_mode)) {
            errno = EISDIR;
            return -1;
        }
        if (!anyoneMayWrite(st)) return -1;
    } else if (errno != ENOENT) {
        return -1;
    } else {
        struct stat dst {};
        if (::stat(folderOf(file).c_str(), &dst) != 0 || !anyoneMayWrite(dst)) return -1;
    }
    // Whatever took the file's place since is refused, never waited on.
    const int fd = ::open(file, O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY,
                          0666);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

size_t removeAbandonedTemporaries(const char* folder) {
    const fs::path dir = folder ? folder : ".";
    const fs::path settings = fs::path(kSettingsFile).filename(), diary = fs::path(kDiaryFile).filename();
    size_t removed = removeIn(dir, [&](std::string_view name) {
        constexpr std::string_view kWave = ".WAV";
        return name == settings.native() || name == diary.native() ||
               (name.size() > kWave.size() &&
                sameIgnoringAsciiCase(name.substr(name.size() - kWave.size()), kWave));
    });
    // The settings file kept elsewhere through a link of this user's: its writes' temporaries
    // are beside the file the link names.
    const fs::path link = dir / settings;
    struct stat st {};
    if (::lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        if (std::optional<fs::path> target = writeTarget(link.c_str(), Links::owned))
            removed += removeIn(folderOf(*target),
                                [&](std::string_view name) { return name == target->filename().native(); });
    return removed;
}

}  // namespace common
