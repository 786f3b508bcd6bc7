#pragma once
// The choices of the settings window. They last for the run and are never stored.

struct Settings {
    float masterVolume = 1.0f;
    float sfxVolume = 0.8f;     // shown only
    float musicVolume = 0.7f;   // shown only
    float daySpeed = 1.0f;      // shown only
    bool settingsOpen = false;
    bool muteAll = false;       // the one mute flag: the check box, the top bar button and every sound obey it
};
