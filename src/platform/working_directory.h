#pragma once
// The folder the game runs in, named in full however long it is.

// A copy of the working directory's path in a block from malloc that the
// caller frees; nullptr when the system cannot name it.
char* copyWorkingDirectory();
