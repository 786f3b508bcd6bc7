#include "shell/frame_input.h"

#include "shell/step_driver.h"

FrameInput readFrameInput()
{
    FrameInput input;
    input.dt = limitFrameTime(GetFrameTime());
    input.windowWidth = static_cast<float>(GetScreenWidth());
    input.windowHeight = static_cast<float>(GetScreenHeight());
    input.letterbox = computeLetterbox(input.windowWidth, input.windowHeight);
    input.pointer = mapPointerToCanvas(input.letterbox, GetMousePosition());
    input.leftDown = IsMouseButtonDown(MOUSE_BUTTON_LEFT);
    input.leftPressed = IsMouseButtonPressed(MOUSE_BUTTON_LEFT);
    input.leftReleased = IsMouseButtonReleased(MOUSE_BUTTON_LEFT);
    input.escapePressed = IsKeyPressed(KEY_ESCAPE);
    input.inspectorKeyPressed = IsKeyPressed(KEY_F3) || IsKeyPressed(KEY_GRAVE);
    input.timeKeyPressed = IsKeyPressed(KEY_T);
    input.weatherKeyPressed = IsKeyPressed(KEY_W);
    input.seasonKeyPressed = IsKeyPressed(KEY_S);
    input.photoKeyPressed = IsKeyPressed(KEY_C);
    input.journalKeyPressed = IsKeyPressed(KEY_J);
    input.melodyKeyPressed = IsKeyPressed(KEY_M);
    return input;
}
