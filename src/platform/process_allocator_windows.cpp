#include "platform/process_allocator.h"

// The Windows heap keeps freed blocks for reuse on its own.
void configureProcessAllocator() {}
