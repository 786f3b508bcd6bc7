// The game's eight sounds as played: started at a volume, asked after, stopped and unloaded.

#include "shell/sound_bank.h"

void playSoundEffect(const SoundBank& bank, SoundEffect effect, float volume, bool muted)
{
    // The enum's eight values run 0..7, one slot of `sounds` and `present` each, in bank order.
    const int index = static_cast<int>(effect);
    if (muted || !bank.present[index]) return;
    SetSoundVolume(bank.sounds[index], volume);
    PlaySound(bank.sounds[index]);
}

bool isSoundEffectPlaying(const SoundBank& bank, SoundEffect effect)
{
    const int index = static_cast<int>(effect);
    // `present` is tested first, so an absent member's empty Sound never reaches raylib.
    return bank.present[index] && IsSoundPlaying(bank.sounds[index]);
}

void stopSoundEffect(const SoundBank& bank, SoundEffect effect)
{
    const int index = static_cast<int>(effect);
    if (bank.present[index]) StopSound(bank.sounds[index]);
}

void unloadSoundBank(SoundBank& bank)
{
    for (int i = 0; i < soundEffectCount; ++i) {
        if (!bank.present[i]) continue;
        UnloadSound(bank.sounds[i]);
        // The cleared entry and flag make a later unload, play or stop treat this member as
        // absent.
        bank.sounds[i] = {};
        bank.present[i] = false;
    }
}
