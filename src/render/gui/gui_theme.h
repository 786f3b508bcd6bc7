#pragma once
// The dark green raygui theme of the settings window and the developer inspector.

void applyGuiTheme();
