#pragma once
// How the process's general-purpose allocator behaves. The GL driver takes and
// frees large buffers every frame; left to its defaults, the allocator hands
// that memory back to the system and maps it again each time, which costs a
// page fault for every page of every frame.

// Keeps freed memory in the process for reuse; once, first thing at start-up.
void configureProcessAllocator();
