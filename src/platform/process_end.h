#pragma once
// Ending the process at once, for a shutdown that had to leave a thread stuck
// inside a library: the normal exit would run the libraries' own clean-up
// under that thread, and could wait for it or crash.

// Ends the process with the status now, running nothing more of the process
// or its libraries. Everything of the game's must be released and written out
// first; the game's log lines are never buffered, so nothing of them is lost.
[[noreturn]] void endProcessNow(int status);
