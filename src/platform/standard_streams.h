#pragma once
// The three standard streams made safe before the game opens anything: a
// stream closed by whoever started the game, or a reader that went away, must
// neither take the game's other files into the log nor stop the game.

// Opens the null device on any of standard input, output and error that is
// closed, so that no file, socket or connection opened later takes its number
// and receives the log text.
void openClosedStandardStreams();

// A log line written to a reader that has gone is dropped; the game runs on.
void ignoreBrokenPipes();
