// The working folder's full name on POSIX systems.

#include "platform/working_directory.h"

#include <unistd.h>

// glibc sizes the block to the path, so no length is too long to name.
char* copyWorkingDirectory()
{
    return getcwd(nullptr, 0);
}
