#include "platform/process_end.h"

#include <unistd.h>

void endProcessNow(int status)
{
    _exit(status);
}
