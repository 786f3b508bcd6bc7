#pragma once
// Files for the tests of the writers: a fresh working directory per test, whole
// files read and written, and checks run as an ordinary user, whom file modes bind.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
}

// The names in a folder, so that a left-over temporary file shows.
inline std::set<std::string> namesIn(const std::filesystem::path& directory)
{
    std::set<std::string> names;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

#ifndef _WIN32
// Sets or clears one of a folder's flags (FS_IMMUTABLE_FL, FS_APPEND_FL);
// false where the file system or the process cannot.
inline bool setFolderFlag(const std::filesystem::path& folder, int flag, bool set)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = set ? (flags | flag) : (flags & ~flag);
        done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return done;
}

// Runs a check as an ordinary user, since file modes do not bind root: as root,
// the directory is handed to "nobody" and the check runs in a child that has
// dropped its privileges. True when the check held.
inline bool holdsAsOrdinaryUser(const std::filesystem::path& directory, const std::function<bool()>& check)
{
    if (geteuid() != 0) return check();
    constexpr uid_t nobody = 65534;
    if (chown(directory.c_str(), nobody, nobody) != 0) return false;
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(directory))
        if (lchown(entry.path().c_str(), nobody, nobody) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

// A fresh directory of its own, made the working directory for the test.
class ScratchWorkingDirectory : public testing::Test {
protected:
    void SetUp() override
    {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '-';   // the names of a table's cases
        directory = std::filesystem::temp_directory_path() /
                    ("tamsel-files-test-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(directory);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous);
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(directory);
    }
    std::filesystem::path directory;
    std::filesystem::path previous;
};
