#pragma once
// The save file "tamsel-save.json": one line of JSON, written on request, never read.

#include <cstddef>
#include <cstdint>

#include "world/moment.h"
#include "world/world.h"

inline constexpr const char* saveFileName = "tamsel-save.json";

struct SaveInventory {
    uint32_t kibblePortions = 0;
    uint32_t gourmetCans = 0;
    uint32_t catnipTreats = 0;
};

// What the file holds, in file order. The journal entry is always none and is
// written as null.
struct SaveData {
    int64_t version = 1;
    int64_t lastVisitTimestamp = 0;   // seconds since the epoch times 1000
    const char* locationId = "";      // the location's display name
    SaveInventory inventory;
};

// A zero-terminated text built on the heap; `data` is null when empty.
struct SaveText {
    char* data = nullptr;
    size_t length = 0;
    size_t capacity = 0;
};

// The record for this World saved at `clockSeconds`.
SaveData makeSaveData(const World& world, int64_t clockSeconds);

// The compact JSON text of the record. False when memory ran out; the text is
// then already freed.
bool serializeSaveData(const SaveData& data, SaveText& text);

void freeSaveText(SaveText& text);

// Writes "tamsel-save.json" in the working directory and logs the outcome; the
// time saved is the frame's moment, not a second reading of the clock.
void saveGame(const World& world, const Moment& moment);
