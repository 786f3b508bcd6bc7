#pragma once
// A cat in its coat and the pose of its activity, with its label.

#include <cstddef>
#include <cstdint>

#include "raylib.h"
#include "render/palette.h"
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
    {gingerCoat, {184, 92, 29, 255}, gingerCream, {88, 179, 104, 255}, nosePink,
     innerEarPink, gingerCoat, gingerCream, gingerCream},
    {tabbyCoat, {59, 26, 8, 255}, {237, 225, 209, 255}, {109, 163, 77, 255}, {145, 105, 83, 255},
     {227, 181, 164, 255}, tabbyCoat, cream, cream},
    {tuxedoCoat, {24, 24, 26, 255}, white255, {78, 168, 222, 255}, darkNose,
     {218, 155, 152, 255}, tuxedoCoat, white255, white255},
    {white255, orange600, white255, {86, 171, 145, 255}, nosePink,
     innerEarPink, slate800, calicoWhite, calicoWhite},
    {blackCoat, {47, 47, 53, 255}, {41, 41, 46, 255}, {224, 169, 43, 255}, darkNose,
     {77, 56, 56, 255}, blackCoat, blackCoat, blackCoat},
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
