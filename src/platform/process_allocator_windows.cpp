// The allocator on Windows, left as the runtime sets it up.

#include "platform/process_allocator.h"

// The Windows heap keeps freed blocks for reuse on its own.
void configureProcessAllocator() {}
