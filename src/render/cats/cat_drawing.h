#pragma once
// A cat in its coat and the pose of its activity, with its label.

#include <cstddef>
#include <cstdint>

#include "raylib.h"
#include "world/world.h"

// The colours of one coat.
struct CatPalette {
    Color body;       // fur, legs, tail, head, back ear
    Color stripe;     // tabby stripes
    Color chest;      // bib and chest patch
    Color eye;        // iris
    Color nose;
    Color innerEar;
    Color frontEar;   // the near ear
    Color muzzle;
    Color paw;
};

inline constexpr int coatCount = 5;

// One palette per coat, indexed by the coat's tag.
inline constexpr CatPalette catPalettes[coatCount] = {
    {{224, 129, 55, 255}, {184, 92, 29, 255}, {255, 246, 235, 255}, {88, 179, 104, 255}, {247, 131, 133, 255},
     {247, 182, 178, 255}, {224, 129, 55, 255}, {255, 246, 235, 255}, {255, 246, 235, 255}},
    {{124, 92, 67, 255}, {59, 26, 8, 255}, {237, 225, 209, 255}, {109, 163, 77, 255}, {145, 105, 83, 255},
     {227, 181, 164, 255}, {124, 92, 67, 255}, {254, 243, 199, 255}, {254, 243, 199, 255}},
    {{34, 34, 38, 255}, {24, 24, 26, 255}, {255, 255, 255, 255}, {78, 168, 222, 255}, {24, 24, 27, 255},
     {218, 155, 152, 255}, {34, 34, 38, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}},
    {{255, 255, 255, 255}, {234, 88, 12, 255}, {255, 255, 255, 255}, {86, 171, 145, 255}, {247, 131, 133, 255},
     {247, 182, 178, 255}, {30, 41, 59, 255}, {255, 253, 250, 255}, {255, 253, 250, 255}},
    {{32, 32, 36, 255}, {47, 47, 53, 255}, {41, 41, 46, 255}, {224, 169, 43, 255}, {24, 24, 27, 255},
     {77, 56, 56, 255}, {32, 32, 36, 255}, {32, 32, 36, 255}, {32, 32, 36, 255}},
};

// The animation values of one frame; a state leaves the ones it does not use at 0.
struct CatPose {
    float breath = 0.0f;       // vertical offset of body and head
    float bob = 0.0f;          // lift of a walking body
    float frontSwing = 0.0f;   // horizontal swing of one diagonal leg pair
    float backSwing = 0.0f;    // and of the other
    float tailSway = 0.0f;     // sideways sway of the tail tip, unitless
    float pounceLift = 0.0f;   // vertical offset of a pouncing body, negative is up
    float shiver = 0.0f;       // vertical purr tremor
};

inline constexpr const char* personalityDisplayNames[personalityCount] = {
    "Friendly", "Playful", "Shy & Timid", "Gluttonous",
};

// The state as the cat's label shows it.
inline constexpr const char* catStateLabels[catStateCount] = {
    "IDLE",   "WANDERING", "SITTING",  "SLEEPING", "EATING",   "DRINKING", "PURRING",      "GROOMING",
    "RELIEVING", "STALKING", "POUNCING", "BATTING", "FETCHING", "CATNIP BLISS", "SHELTERED", "PERCHED",
};

// Room for a label and its terminating zero byte.
inline constexpr size_t catLabelCapacity = 96;

// Draws one cat: shadow, the pose of its state, label.
void drawCat(const Cat& cat, float clock);

// The animation values of the cat's state at world time `clock`.
CatPose computeCatPose(const Cat& cat, float clock);

// The two shared body drawings: standing (walking, fetching) and sitting.
void drawCatStanding(const Cat& cat, const CatPalette& palette, float clock);
void drawCatSitting(const Cat& cat, const CatPalette& palette, float clock);

// The head centred at the facing-relative offset (headDX, headDY) from the ground point (x, y).
void drawCatHead(float x, float y, int32_t facing, float headDX, float headDY, const CatPalette& palette, Coat coat,
                 float clock, bool eyesClosed, bool wideEyes);

// The coat's markings on a body whose facing-relative left end is dx and top is dy.
void drawCatMarkings(float x, float y, int32_t facing, float dx, float dy, float width, const CatPalette& palette,
                     Coat coat);

// The tail of the standing and idle poses.
void drawCatTail(float x, float y, int32_t facing, float baseDY, float sway, const CatPalette& palette, Coat coat);

// "<name> (<personality>) - <state>" in the buffer, or "Cat" when it does not fit.
const char* formatCatLabel(const Cat& cat, char (&buffer)[catLabelCapacity]);

// The dark rounded box with the label above the cat.
void drawCatLabel(const Cat& cat);
