#pragma once
// The pointer tools that the left mouse button drives over the play band:
// petting strokes, the feather wand, the soft ball and the laser pointer.

#include <optional>

#include "raylib.h"
#include "shell/frame_input.h"
#include "shell/game.h"
#include "world/petting.h"

// The left button as the tools see it this frame.
struct ToolButtons {
    bool down = false;
    bool pressed = false;
    bool released = false;
};

// The tool that runs this frame, or none when the shop, the travel menu's panel,
// a popup or a pointer outside the play band (y 48..655) keeps it from running.
std::optional<Tool> toolThatRuns(const Game& game, Vector2 pointer);

// The button states the tools see: none at all while a window that takes the
// pointer (settings, journal, inspector, travel menu) is open.
ToolButtons toolButtons(const Game& game, const FrameInput& input);

// One stroke over every cat under the pointer, as the world's petting rules take
// it; a heart rises from each cat that purred.
StrokeResult strokeCats(Game& game, Vector2 pointer, float speed);

// One frame of the petting tool; the purr starts unless it is already playing.
void runGentlePet(Game& game, Vector2 pointer, ToolButtons buttons, float dt);

// The wand's rope hangs from the pointer.
void runFeatherWand(FeatherWand& wand, Vector2 pointer);

// The ball drag: a press starts the aim, a release throws; true when it threw.
bool runSoftBall(BallAim& aim, Ball& ball, Vector2 pointer, ToolButtons buttons);

// Switches the laser on where it was off and puts the dot under the pointer.
void runLaserPointer(LaserPointer& laser, const World& world, Vector2 pointer);

// The whole pointer-tool stage of a frame: the tool that runs, then the throw sound.
void runPointerTool(Game& game, const FrameInput& input, float dt);
