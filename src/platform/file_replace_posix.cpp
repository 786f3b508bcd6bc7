// Writing a whole file through a new file beside it, renamed over the old one
// once it is complete, so that nobody can redirect the write and no failure
// leaves the file half-written.

#include "platform/file_replace.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>

// How many unique names are tried before giving up; another writer taking all
// of them in a row means something is wrong.
static constexpr int temporaryNameAttempts = 64;

// The permissions of a file that replaces none, before the umask.
static constexpr mode_t newFileMode = 0644;

// While it is written, the new file is readable by its owner alone.
static constexpr mode_t privateFileMode = 0600;

// Long enough for any path the system accepts and the name's suffix.
static constexpr size_t temporaryPathCapacity = 4096 + 16;

// Where a file keeps its access control list, beyond what its mode shows.
static constexpr char accessListAttribute[] = "system.posix_acl_access";

// What stands at the target's name, looked at without following a link.
struct ExistingFile {
    bool regular = false;   // a plain file: not missing, a link, a directory or other
    mode_t permissions = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

static ExistingFile lookAtTarget(const char* path)
{
    ExistingFile existing;
    struct stat status {};
    if (lstat(path, &status) == 0 && S_ISREG(status.st_mode)) {
        existing.regular = true;
        existing.permissions = status.st_mode & 0777;
        existing.owner = status.st_uid;
        existing.group = status.st_gid;
    }
    return existing;
}

// Six letters or digits that nobody can guess ahead of the write.
static void fillRandomSuffix(char* suffix, int attempt)
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char noise[6] = {};
    if (getrandom(noise, sizeof noise, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof noise)) {
        // Without the system's randomness the names are only guessable, not
        // unsafe: the exclusive create never opens a file that is already there.
        timespec now {};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const unsigned long long mixed = static_cast<unsigned long long>(now.tv_nsec) * 2654435761u +
                                         static_cast<unsigned long long>(getpid()) * 40503u +
                                         static_cast<unsigned long long>(attempt);
        for (size_t i = 0; i < sizeof noise; i++) noise[i] = static_cast<unsigned char>(mixed >> (8 * i));
    }
    for (size_t i = 0; i < sizeof noise; i++) suffix[i] = alphabet[noise[i] % (sizeof alphabet - 1)];
    suffix[sizeof noise] = '\0';
}

// The folder that holds the path: the part before its last slash, or "." for a
// bare name; false when it does not fit.
static bool folderOf(const char* path, char (&folder)[temporaryPathCapacity])
{
    const char* slash = std::strrchr(path, '/');
    if (slash == nullptr) {
        std::strcpy(folder, ".");
        return true;
    }
    const size_t length = slash == path ? 1 : static_cast<size_t>(slash - path);
    if (length >= sizeof folder) return false;
    std::memcpy(folder, path, length);
    folder[length] = '\0';
    return true;
}

// Whether the target's folder lets no name go (append-only): a file made in it
// could be neither renamed over the target nor removed again, so none is made.
static bool folderKeepsEveryName(const char* path)
{
    char folder[temporaryPathCapacity];
    struct statx status {};
    if (!folderOf(path, folder)) return false;
    if (statx(AT_FDCWD, folder, AT_STATX_SYNC_AS_STAT, STATX_TYPE, &status) != 0) return false;
    return (status.stx_attributes_mask & status.stx_attributes & STATX_ATTR_APPEND) != 0;
}

// Creates a new file "<path>.XXXXXX" in the target's folder: never an existing
// file, never through a link. Returns its descriptor, or -1 with errno set.
static int createTemporaryFile(const char* path, mode_t mode, char (&temporary)[temporaryPathCapacity])
{
    const size_t pathLength = std::strlen(path);
    if (pathLength + 8 > sizeof temporary) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(temporary, path, pathLength);
    temporary[pathLength] = '.';
    for (int attempt = 0; attempt < temporaryNameAttempts; attempt++) {
        fillRandomSuffix(temporary + pathLength + 1, attempt);
        const int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Writes every byte, going on after short writes and interruptions; 0 or an errno value.
static int writeAll(int fd, const unsigned char* bytes, size_t length)
{
    while (length > 0) {
        const ssize_t written = write(fd, bytes, length);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes += written;
        length -= static_cast<size_t>(written);
    }
    return 0;
}

// The bytes written, on the disk and the descriptor closed; 0 or the first errno value.
static int fillAndClose(int fd, const void* bytes, size_t length)
{
    int error = writeAll(fd, static_cast<const unsigned char*>(bytes), length);
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    return error;
}

// Whether a failed create says that the folder takes no new file, while a file
// already in it may still be written.
static bool folderTakesNoNewFile(int error)
{
    return error == EACCES || error == EPERM;
}

// Only a plain file of its own may be written over where it stands: a FIFO,
// a device or a socket is nothing to save into, and a second name would carry
// the write into another file. 0 or the errno value that refuses it.
static int refusalToRewrite(int fd)
{
    struct stat status {};
    if (fstat(fd, &status) != 0) return errno;
    if (!S_ISREG(status.st_mode)) return EINVAL;
    if (status.st_nlink != 1) return EMLINK;
    return 0;
}

// Free blocks on the file system for the whole new text. Reserving the length
// alone is not enough where blocks are copied on write: there every block
// written over takes a fresh one, which a reservation over blocks that already
// hold data does not set aside. A file system that counts no blocks at all
// tells nothing and is taken at its word. 0 or an errno value.
static int roomForLength(int fd, size_t length)
{
    struct statvfs space {};
    if (fstatvfs(fd, &space) != 0) return errno;
    const unsigned long long blockSize = space.f_frsize != 0 ? space.f_frsize : space.f_bsize;
    if (space.f_blocks == 0 || blockSize == 0) return 0;
    const unsigned long long blocks = (static_cast<unsigned long long>(length) + blockSize - 1) / blockSize;
    return blocks > space.f_bavail ? ENOSPC : 0;
}

// Room for the whole new text before a byte of the old one is touched: the
// file size limit, the free blocks and the reservation are all checked here,
// so that the overwrite that follows cannot stop half-way. 0 or an errno value.
static int reserveLength(int fd, size_t length)
{
    rlimit sizeLimit {};
    if (getrlimit(RLIMIT_FSIZE, &sizeLimit) == 0 && sizeLimit.rlim_cur != RLIM_INFINITY &&
        length > sizeLimit.rlim_cur) {
        return EFBIG;
    }
    if (length == 0) return 0;
    if (length > static_cast<size_t>(std::numeric_limits<off_t>::max())) return EFBIG;
    // Counted before the reservation, which itself takes blocks.
    if (const int error = roomForLength(fd, length)) return error;
    return posix_fallocate(fd, 0, static_cast<off_t>(length));
}

// The reserved file written over from its start and cut to the new length;
// 0 or the first errno value.
static int overwriteReserved(int fd, const void* bytes, size_t length)
{
    if (lseek(fd, 0, SEEK_SET) != 0) return errno;
    if (const int error = writeAll(fd, static_cast<const unsigned char*>(bytes), length)) return error;
    if (ftruncate(fd, static_cast<off_t>(length)) != 0) return errno;
    if (fsync(fd) != 0) return errno;
    return 0;
}

// The existing file opened for the rewrite, never through a link and never
// waiting for a FIFO's reader. Reading too lets the C library reserve room on
// a file system that cannot do it itself; a file the player may only write is
// still opened. The descriptor, or -1 with errno set.
static int openForRewrite(const char* path)
{
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    const int fd = open(path, O_RDWR | flags);
    if (fd >= 0 || errno != EACCES) return fd;
    return open(path, O_WRONLY | flags);
}

// The plain write, for a folder that takes no new file: the existing file
// written over where it stands, never through a link, never a FIFO waited on,
// and only once room for all of the new text is reserved, so that a failure
// leaves the old text whole.
static std::optional<FileWriteError> rewriteInPlace(const char* path, const void* bytes, size_t length)
{
    const int fd = openForRewrite(path);
    if (fd < 0) return FileWriteError{errno};
    int error = refusalToRewrite(fd);
    if (error == 0) error = reserveLength(fd, length);
    if (error == 0) error = overwriteReserved(fd, bytes, length);
    if (close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return FileWriteError{error};
    return std::nullopt;
}

// The new file takes the old one's owner and group, each on its own, so that
// root saving over another user's file leaves it theirs, and a member of a
// shared group, who may not give a file away, still keeps it in the group;
// whatever cannot be given stays the writer's, as a plain write would leave it.
static void keepOwnership(int fd, const ExistingFile& existing)
{
    struct stat made {};
    if (fstat(fd, &made) != 0) return;
    if (existing.owner != made.st_uid) (void)fchown(fd, existing.owner, static_cast<gid_t>(-1));
    if (existing.group != made.st_gid) (void)fchown(fd, static_cast<uid_t>(-1), existing.group);
}

// The old file's access control list: none, its bytes in a block from malloc,
// or one that is there but could not be read.
struct AccessList {
    char* bytes = nullptr;
    size_t size = 0;
    bool unread = false;
};

// A file system without lists, or a file without one, has none to carry.
static AccessList readAccessList(const char* path)
{
    AccessList list;
    const ssize_t needed = lgetxattr(path, accessListAttribute, nullptr, 0);
    if (needed < 0) {
        list.unread = errno != ENODATA && errno != ENOTSUP;
        return list;
    }
    if (needed == 0) return list;
    list.bytes = static_cast<char*>(std::malloc(static_cast<size_t>(needed)));
    const ssize_t copied = list.bytes != nullptr
                               ? lgetxattr(path, accessListAttribute, list.bytes, static_cast<size_t>(needed))
                               : -1;
    if (copied <= 0) {
        std::free(list.bytes);
        return AccessList{nullptr, 0, true};
    }
    list.size = static_cast<size_t>(copied);
    return list;
}

// The new file takes the old one's permissions: its access control list where
// it has one, which sets the mode with it, or else its mode. Where the list
// cannot be read, the file stays private, never more open than before: the mode
// alone would hand the list's mask to the file's group.
static void keepPermissions(int fd, const char* path, const ExistingFile& existing)
{
    const AccessList list = readAccessList(path);
    if (list.bytes != nullptr) (void)fsetxattr(fd, accessListAttribute, list.bytes, list.size, 0);
    else if (!list.unread) (void)fchmod(fd, existing.permissions);
    std::free(list.bytes);
}

// The temporary file filled, flushed and renamed over the target; 0 or the
// first errno value, the temporary file removed on failure.
static int fillAndRename(int fd, const char* temporary, const char* path, const void* bytes, size_t length)
{
    int error = fillAndClose(fd, bytes, length);
    if (error == 0 && rename(temporary, path) != 0) error = errno;
    if (error != 0) unlink(temporary);
    return error;
}

std::optional<FileWriteError> replaceFileContents(const char* path, const void* bytes, size_t length)
{
    const ExistingFile existing = lookAtTarget(path);
    // A file the player made read-only is left alone, as a plain write would leave it.
    if (existing.regular && access(path, W_OK) != 0) return FileWriteError{errno};

    // Where no name may be removed, the old file is written where it stands, and
    // a new one is refused before anything is made.
    if (folderKeepsEveryName(path)) {
        if (existing.regular) return rewriteInPlace(path, bytes, length);
        return FileWriteError{EPERM};
    }

    char temporary[temporaryPathCapacity];
    const int fd = createTemporaryFile(path, existing.regular ? privateFileMode : newFileMode, temporary);
    if (fd < 0) {
        const int error = errno;
        if (existing.regular && folderTakesNoNewFile(error)) return rewriteInPlace(path, bytes, length);
        return FileWriteError{error};
    }
    // The new file keeps the old one's owner, group and permissions; where the
    // file system cannot set them it stays private, never more open than before.
    if (existing.regular) {
        keepOwnership(fd, existing);
        keepPermissions(fd, path, existing);
    }

    const int error = fillAndRename(fd, temporary, path, bytes, length);
    // A sticky folder lets nobody but the owner replace a file, though its
    // writer may still write it: then it is written where it stands.
    if (error == EPERM && existing.regular) return rewriteInPlace(path, bytes, length);
    if (error != 0) return FileWriteError{error};
    return std::nullopt;
}

const char* fileWriteErrorText(FileWriteError error)
{
    return std::strerror(error.errorNumber);
}
