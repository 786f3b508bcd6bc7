#include "platform/working_directory.h"

#include <direct.h>

// The runtime sizes the block to the path, in the same code page raylib's
// own lookup gives it.
char* copyWorkingDirectory()
{
    return _getcwd(nullptr, 0);
}
