#pragma once
// A small copy-on-write file system (btrfs) made in an image file, attached to
// a loop device and mounted in a scratch folder, then filled up to a little
// room, for the writers' tests of a nearly full disk. It needs root, a free
// loop device and mkfs.btrfs; where one is missing, the test is told which.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

struct CopyOnWriteDisk {
    std::filesystem::path image;        // the file the loop device reads
    std::string device;                 // "/dev/loopN", once attached
    std::filesystem::path mountPoint;   // empty until mounted
    int fillerPieces = 0;               // the files that take up its room, named 0, 1, ...
};

// The smallest image mkfs.btrfs takes without mixing data and metadata, as a
// disk of real size keeps them.
inline constexpr long long copyOnWriteImageBytes = 128LL * 1024 * 1024;

// A command's standard output; false when it did not end with status 0.
inline bool commandOutput(const std::string& command, std::string& output)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char buffer[256];
    output.clear();
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return pclose(pipe) == 0;
}

inline void removeCopyOnWriteDisk(CopyOnWriteDisk& disk)
{
    std::string ignored;
    if (!disk.mountPoint.empty()) commandOutput("umount '" + disk.mountPoint.string() + "' 2>&1", ignored);
    if (!disk.device.empty()) commandOutput("losetup -d '" + disk.device + "' 2>&1", ignored);
    std::error_code ignoredError;
    if (!disk.image.empty()) std::filesystem::remove(disk.image, ignoredError);
    disk = CopyOnWriteDisk{};
}

// Makes the file system under `folder` and mounts it at `folder`/mount; the
// reason when it cannot, or "" once it is there.
inline std::string makeCopyOnWriteDisk(const std::filesystem::path& folder, CopyOnWriteDisk& disk)
{
    if (geteuid() != 0) return "needs root, to attach and mount a loop device";
    if (access("/dev/loop-control", F_OK) != 0) return "this machine gives no loop device";
    std::string output;
    if (!commandOutput("command -v mkfs.btrfs", output)) return "no mkfs.btrfs here (btrfs-progs)";
    std::filesystem::create_directories(folder / "mount");
    disk.image = folder / "disk.img";
    const int image = open(disk.image.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const bool sized = image >= 0 && ftruncate(image, copyOnWriteImageBytes) == 0;
    if (image >= 0) close(image);
    if (!sized) return "cannot make the disk's image";
    if (!commandOutput("mkfs.btrfs -q -f '" + disk.image.string() + "' 2>&1", output))
        return "mkfs.btrfs failed: " + output;
    if (!commandOutput("losetup --find --show '" + disk.image.string() + "' 2>&1", output) ||
        output.rfind("/dev/", 0) != 0) {
        removeCopyOnWriteDisk(disk);
        return "no free loop device: " + output;
    }
    disk.device = output;
    if (!commandOutput("mount -t btrfs '" + disk.device + "' '" + (folder / "mount").string() + "' 2>&1", output)) {
        removeCopyOnWriteDisk(disk);
        return "cannot mount btrfs here: " + output;
    }
    disk.mountPoint = folder / "mount";
    return "";
}

// The bytes the file system still gives to an ordinary user.
inline unsigned long long freeBytesOn(const std::filesystem::path& mountPoint)
{
    struct statvfs space {};
    if (statvfs(mountPoint.c_str(), &space) != 0) return 0;
    return static_cast<unsigned long long>(space.f_bavail) * space.f_frsize;
}

// Commits what was written and removed on this file system alone, after which
// it counts freed blocks as free.
inline void flushDisk(const CopyOnWriteDisk& disk)
{
    const int fd = open(disk.mountPoint.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    syncfs(fd);
    close(fd);
}

// The filler's pieces: each a file of its own, so that each holds
// blocks of its own, which its removal gives back whole. A cut into one long
// file would not: the file system frees a written piece only once no file
// refers to any of it.
inline constexpr size_t fillerPieceBytes = 64 * 1024;

// Fills the disk to its last block with pieces of filler, then removes pieces
// until at least `room` bytes are free, once the file system counts them so;
// false when it never did.
inline bool leaveRoom(CopyOnWriteDisk& disk, unsigned long long room)
{
    const std::filesystem::path folder = disk.mountPoint / "filler";
    std::filesystem::create_directories(folder);
    const std::vector<char> piece(fillerPieceBytes, 'f');
    for (bool full = false; !full; disk.fillerPieces++) {
        const std::string name = (folder / std::to_string(disk.fillerPieces)).string();
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        size_t written = 0;
        while (written < piece.size()) {
            const ssize_t count = write(fd, piece.data() + written, piece.size() - written);
            if (count <= 0) break;
            written += static_cast<size_t>(count);
        }
        full = written < piece.size();
        close(fd);
    }
    flushDisk(disk);
    while (freeBytesOn(disk.mountPoint) < room && disk.fillerPieces > 0) {
        disk.fillerPieces--;
        std::filesystem::remove(folder / std::to_string(disk.fillerPieces));
        flushDisk(disk);
    }
    return freeBytesOn(disk.mountPoint) >= room;
}
