#pragma once
// Writing a whole file so that nobody can redirect the write and no failure
// leaves the file half-written.

#include <cstddef>
#include <optional>

// Why a file could not be written: an errno value (EACCES, ENOSPC, ...), also
// on systems whose own error codes differ, so that the log lines read the same.
struct FileWriteError {
    int errorNumber = 0;
};

// Replaces the file at `path` by exactly these bytes. A new file is written
// beside it under a unique name, flushed to the disk, given the owner, the group
// and the mode or access control list of the file it replaces (each where the
// writer may give it), and renamed over it; on any failure it is removed and
// the old file stays whole. A link at `path` is replaced, never followed. When
// the folder takes no new file, lets nobody but the file's owner replace it, or
// lets no name go again (append-only, known before anything is made there), a
// plain file of one name that may itself be written is rewritten in place, once
// the file system has free blocks for all of the new bytes and room for them
// is reserved, so that a failure there too leaves the old file whole.
std::optional<FileWriteError> replaceFileContents(const char* path, const void* bytes, size_t length);

// The reason in words, as strerror gives it.
const char* fileWriteErrorText(FileWriteError error);
