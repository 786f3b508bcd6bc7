// Ending the process at once, on POSIX systems.

#include "platform/process_end.h"

#include <unistd.h>

void endProcessNow(int status)
{
    _exit(status);
}
