// The allocator settings on glibc, so that the heap settles after the first frames.

#include "platform/process_allocator.h"

#include <malloc.h>

void configureProcessAllocator()
{
    // Never give the top of the heap back: the next frame wants it again.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    // Serve blocks up to the largest allowed size from the heap, where freed
    // blocks are reused, instead of mapping and unmapping each of them.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Grow the heap in large steps, so that it settles after the first frames.
    mallopt(M_TOP_PAD, 64 << 20);
}
