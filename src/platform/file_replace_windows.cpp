// Writing a whole file on Windows through a new file beside it, replaced over
// the old one once complete, or written in place where no new file may be made.

#include "platform/file_replace.h"

#include <cerrno>
#include <cwchar>
#include <cstring>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// Longest path taken, in UTF-16 units, and room for the temporary suffix.
static constexpr int pathCapacity = 1024;
static constexpr int suffixCapacity = 48;
// How many unique names are tried before giving up on a folder full of strangers.
static constexpr int temporaryNameAttempts = 64;
// WriteFile takes a 32-bit count: larger texts go out in pieces.
static constexpr size_t largestWrite = 1u << 30;

// The errno value whose words say the same as the system's error code.
static int errnoFromWindowsError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_UNABLE_TO_MOVE_REPLACEMENT:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_NETWORK_ACCESS_DENIED:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
        return EINVAL;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

static FileWriteError lastError()
{
    return FileWriteError{errnoFromWindowsError(GetLastError())};
}

// The path in UTF-16 with room after it; false when it does not fit or is not UTF-8.
static bool widenPath(const char* path, wchar_t* wide, int capacity)
{
    const int count = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide, capacity);
    return count > 0;
}

// Writes every byte; false on the first failure, with the system's error kept.
static bool writeAll(HANDLE file, const void* bytes, size_t length)
{
    const char* next = static_cast<const char*>(bytes);
    while (length > 0) {
        const DWORD chunk = static_cast<DWORD>(length < largestWrite ? length : largestWrite);
        DWORD written = 0;
        if (!WriteFile(file, next, chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        next += written;
        length -= written;
    }
    return true;
}

// Writes, flushes and closes; false with the first error kept.
static bool writeFlushAndClose(HANDLE file, const void* bytes, size_t length)
{
    const bool written = writeAll(file, bytes, length) && FlushFileBuffers(file);
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (!written) SetLastError(error);
    return written;
}

// A new file beside the target, under a name nobody else holds: no two running
// processes share an id, and CREATE_NEW never opens what is already there, so a
// planted or left-over file or link at that name is skipped, never written through.
static HANDLE createTemporaryBeside(const wchar_t* target, wchar_t* temporary)
{
    const DWORD process = GetCurrentProcessId();
    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        const int length = std::swprintf(temporary, pathCapacity + suffixCapacity, L"%ls.%lu-%d.tmp", target,
                                         static_cast<unsigned long>(process), attempt);
        if (length < 0) {
            SetLastError(ERROR_FILENAME_EXCED_RANGE);
            return INVALID_HANDLE_VALUE;
        }
        const HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return INVALID_HANDLE_VALUE;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

// Why the target cannot be replaced at all, before anything is written; 0 when it can.
static int targetRefusal(DWORD attributes)
{
    if (attributes == INVALID_FILE_ATTRIBUTES) return 0;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return EISDIR;
    if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) return EACCES;
    return 0;
}

// Only a plain file of its own may be written over where it stands: a second
// name would carry the write into another file. 0 or the errno value that refuses it.
static int refusalToRewrite(HANDLE file)
{
    if (GetFileType(file) != FILE_TYPE_DISK) return EINVAL;
    BY_HANDLE_FILE_INFORMATION information {};
    if (!GetFileInformationByHandle(file, &information)) return errnoFromWindowsError(GetLastError());
    if ((information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) return EINVAL;
    if (information.nNumberOfLinks != 1) return EMLINK;
    return 0;
}

// Room on the disk for the whole new text before a byte of the old one is
// touched, so that the overwrite cannot stop half-way; the file's length and
// text stay as they are. False with the system's error kept.
static bool reserveLength(HANDLE file, size_t length)
{
    LARGE_INTEGER size {};
    if (!GetFileSizeEx(file, &size)) return false;
    if (static_cast<unsigned long long>(size.QuadPart) >= length) return true;
    FILE_ALLOCATION_INFO allocation {};
    allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(length);
    return SetFileInformationByHandle(file, FileAllocationInfo, &allocation, sizeof allocation) != 0;
}

// Free room on the target's volume for the whole new text, counted before
// anything is reserved: where the volume copies blocks on write, a reservation
// over blocks that already hold data sets nothing aside for their overwrite.
// False with the system's error kept.
static bool roomOnVolume(const wchar_t* target, size_t length)
{
    if (length == 0) return true;
    wchar_t folder[pathCapacity];
    const wchar_t* backslash = std::wcsrchr(target, L'\\');
    const wchar_t* slash = std::wcsrchr(target, L'/');
    const wchar_t* separator = backslash > slash ? backslash : slash;
    if (separator == nullptr) {
        std::wcscpy(folder, L".");
    } else {
        // The separator is kept, as a volume's root and a share need it.
        const size_t kept = static_cast<size_t>(separator - target) + 1;
        std::wmemcpy(folder, target, kept);
        folder[kept] = L'\0';
    }
    ULARGE_INTEGER available {};
    if (!GetDiskFreeSpaceExW(folder, &available, nullptr, nullptr)) return false;
    if (available.QuadPart >= length) return true;
    SetLastError(ERROR_DISK_FULL);
    return false;
}

// The folder takes no new file, but an existing plain file may still be written:
// it is written over where it stands, and cut to the new length, only once room
// for all of it is reserved, so that a failure leaves the old text whole. A link
// is never opened, so never followed.
static std::optional<FileWriteError> rewriteInPlace(const wchar_t* target, DWORD attributes, FileWriteError refusal,
                                                    const void* bytes, size_t length)
{
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return refusal;
    const HANDLE file = CreateFileW(target, GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH | FILE_FLAG_OPEN_REPARSE_POINT,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE) return refusal;
    if (const int error = refusalToRewrite(file); error != 0) {
        CloseHandle(file);
        return FileWriteError{error};
    }
    if (!roomOnVolume(target, length) || !reserveLength(file, length) || !writeAll(file, bytes, length) ||
        !SetEndOfFile(file)) {
        const FileWriteError error = lastError();
        CloseHandle(file);
        return error;
    }
    if (!writeFlushAndClose(file, nullptr, 0)) return lastError();
    return std::nullopt;
}

// The attributes a replacement keeps from the file it replaces.
static constexpr DWORD keptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// Puts the finished file in the target's place: the target is the old file or
// the new one, never a mix. A plain file is replaced so that the new one keeps
// its attributes and its permissions (the system's counterpart of a file's
// mode); anything else, a link included, is renamed over, never followed.
// The error, when both fail, is the rename's.
static bool moveOver(const wchar_t* temporary, const wchar_t* target, DWORD attributes)
{
    const bool plainFile = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    if (plainFile && ReplaceFileW(target, temporary, nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) return true;
    // Gone since it was looked at, or a link the system showed as a plain file:
    // the rename still puts the new file in its place.
    return MoveFileExW(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

std::optional<FileWriteError> replaceFileContents(const char* path, const void* bytes, size_t length)
{
    wchar_t target[pathCapacity];
    if (!widenPath(path, target, pathCapacity)) {
        return FileWriteError{GetLastError() == ERROR_INSUFFICIENT_BUFFER ? ENAMETOOLONG : EINVAL};
    }
    const DWORD attributes = GetFileAttributesW(target);
    if (const int refusal = targetRefusal(attributes); refusal != 0) return FileWriteError{refusal};

    wchar_t temporary[pathCapacity + suffixCapacity];
    const HANDLE file = createTemporaryBeside(target, temporary);
    if (file == INVALID_HANDLE_VALUE) {
        const FileWriteError error = lastError();
        if (error.errorNumber != EACCES) return error;
        return rewriteInPlace(target, attributes, error, bytes, length);
    }
    if (!writeFlushAndClose(file, bytes, length)) {
        const FileWriteError error = lastError();
        DeleteFileW(temporary);
        return error;
    }
    // Also given by hand: not every implementation of the replace carries them over.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & keptAttributes) != 0) {
        SetFileAttributesW(temporary, attributes & keptAttributes);
    }
    if (!moveOver(temporary, target, attributes)) {
        const FileWriteError error = lastError();
        DeleteFileW(temporary);
        return error;
    }
    return std::nullopt;
}

// glibc's words for the values above, so that a log line reads the same on
// both systems; the Windows runtime words some of them differently.
struct ErrorWords {
    int errorNumber;
    const char* words;
};

static constexpr ErrorWords errorWords[] = {
    {ENOENT, "No such file or directory"}, {EACCES, "Permission denied"},
    {ENOSPC, "No space left on device"},   {EEXIST, "File exists"},
    {EROFS, "Read-only file system"},      {ENAMETOOLONG, "File name too long"},
    {EINVAL, "Invalid argument"},          {ENOMEM, "Cannot allocate memory"},
    {EIO, "Input/output error"},           {EISDIR, "Is a directory"},
    {EMLINK, "Too many links"},
};

const char* fileWriteErrorText(FileWriteError error)
{
    for (const ErrorWords& entry : errorWords) {
        if (entry.errorNumber == error.errorNumber) return entry.words;
    }
    return std::strerror(error.errorNumber);
}
