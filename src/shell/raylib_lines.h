#pragma once
// raylib's own log lines, printed on standard output as raylib prints them,
// except that whatever in them could break or colour a line is spelled out as
// the game's escaping does it, and the working directory is named in full,
// however long: a folder's name can neither forge a line, nor be misread, nor
// come out as "(null)".

#include <cstdarg>
#include <cstddef>

// One whole line with its newline, in a block from malloc; no text when memory ran out.
struct RaylibLine {
    char* text = nullptr;
    size_t length = 0;
};

// The line raylib would print for this message, made safe as above.
RaylibLine formatRaylibLine(int level, const char* format, va_list arguments);

void freeRaylibLine(RaylibLine& line);

// Sends raylib's lines through formatRaylibLine from now on; before the window opens.
void routeRaylibLines();
