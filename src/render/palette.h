#pragma once
// The colours the drawing uses in more than one place, each named once. A colour
// drawn in one place only stays there, written out where it is drawn.

#include "raylib.h"

// ---- The plain whites and their see-through shades ----
// Labels on blue, eyes, the clock face and the white coats.
inline constexpr Color white255 = {255, 255, 255, 255};
// The fill of a hovered pill and of the shop panel.
inline constexpr Color white250 = {255, 255, 255, 250};
// A resting pill and the schoolhouse icon's door.
inline constexpr Color white220 = {255, 255, 255, 220};
// The whiskers and the winter snow caps.
inline constexpr Color white216 = {255, 255, 255, 216};
// The book icon's lines, the ball icon's seam, the travel panel's outline.
inline constexpr Color white200 = {255, 255, 255, 200};
// The leaf's vein, the popup panels' outline, the ball's aim dots.
inline constexpr Color white180 = {255, 255, 255, 180};
// The black coat's whiskers and the garden's drifting seeds.
inline constexpr Color white178 = {255, 255, 255, 178};

// ---- Black shades: shadows, dimming, and a slot with no colour ----
// A table's slot that draws nothing (no tint, no morsel).
inline constexpr Color transparent = {0, 0, 0, 0};
// The action bar's and the wand rod's faint shadows.
inline constexpr Color shadow35 = {0, 0, 0, 35};
// The shadow under a bowl, a person, the leaf pile and the travel menu.
inline constexpr Color shadow56 = {0, 0, 0, 56};
// The shop panel's shadow and a foraging bird's.
inline constexpr Color shadow63 = {0, 0, 0, 63};
// The shadow under the garden's tree and fountain.
inline constexpr Color shadow71 = {0, 0, 0, 71};
// The dimming behind the shop and the box behind a cat's name.
inline constexpr Color dim140 = {0, 0, 0, 140};

// ---- Slate greys, light to dark: the overlay's panels and text, stone and metal ----
// Light fill of cards and rows; the gourmet bowl, the laundry, the lighthouse.
inline constexpr Color slate50 = {248, 250, 252, 255};
// Fill of a bar button and a hovered travel row; the settings text.
inline constexpr Color slate100 = {241, 245, 249, 255};
// Hovered fill and light outlines; the open location pill.
inline constexpr Color slate200 = {226, 232, 240, 255};
// The Close button at rest and the wand's anchor.
inline constexpr Color slate300 = {203, 213, 225, 255};
// Hovered outlines, the water bowl's rim, the parapet's coping, the washing line.
inline constexpr Color slate400 = {148, 163, 184, 255};
// Captions, the open pill's outline, the water bowl, the skyline and parapet by day.
inline constexpr Color slate500 = {100, 116, 139, 255};
// Icons on light rows, the shop bag, the skyline's ledges by day, posts and pipes.
inline constexpr Color slate600 = {71, 85, 105, 255};
// Dark stone and metal: the parapet, the fan, the station's beam and clock, a bowl's inside.
inline constexpr Color slate700 = {51, 65, 85, 255};
// Names and headings on light panels, window bars, the calico's dark patches.
inline constexpr Color slate800 = {30, 41, 59, 255};
// The skyline at night and the roof floor.
inline constexpr Color slate900 = {15, 23, 42, 255};
// The top bar's and the action bar's text, and the speaker icon.
inline constexpr Color overlayText = {45, 55, 72, 255};

// ---- Blues ----
// The water in a bowl and a shirt on the washing line.
inline constexpr Color sky400 = {56, 189, 248, 255};
// Blue icons (school, harbor, fish), the harbor's sea, the cyclist's frame.
inline constexpr Color sky600 = {2, 132, 199, 255};
// The harbor's deeper sea by day.
inline constexpr Color sky700 = {3, 105, 161, 255};
// The water drop icon and a feather of the wand.
inline constexpr Color cyan500 = {6, 182, 212, 255};
// The fill of the selected row and the open popup's button.
inline constexpr Color blue500 = {59, 130, 246, 255};
// Tool icons at rest and the shop's buttons.
inline constexpr Color blue600 = {37, 99, 235, 255};
// A uniform and a passenger's coat.
inline constexpr Color blue900 = {30, 58, 138, 255};
// A book on the porch and the awning's stripes.
inline constexpr Color navy = {30, 58, 95, 255};
// The sky and skyline at dusk.
inline constexpr Color indigo950 = {30, 27, 75, 255};
// An unlit skyline window and the harbor's night sea.
inline constexpr Color nightInk = {9, 13, 22, 255};

// ---- Greens ----
// The current travel row's outline and a catnip leaf.
inline constexpr Color green500 = {34, 197, 94, 255};
// Leaf icons, catnip, the current row's accent bar, a flower's stem.
inline constexpr Color green600 = {22, 163, 74, 255};
// The current row's icon, catnip, the flower pot's leaves.
inline constexpr Color green700 = {21, 128, 61, 255};
// The current row's name and a book on the porch.
inline constexpr Color green900 = {20, 83, 45, 255};
// The open food button and the settings window's pressed controls.
inline constexpr Color emerald500 = {16, 185, 129, 255};
// The garden's far hills in spring and summer.
inline constexpr Color gardenFarHillsGreen = {168, 191, 169, 255};
// The garden's near hills from spring to autumn.
inline constexpr Color gardenNearHillsGreen = {110, 152, 114, 255};
// The top of the garden's lawn.
inline constexpr Color gardenLawnTop = {83, 130, 87, 255};
// The bottom of the garden's lawn.
inline constexpr Color gardenLawnBottom = {59, 97, 62, 255};

// ---- Yellows, ambers and browns ----
// The train icon's lamps and the brick building's lit window.
inline constexpr Color lampYellow = {254, 240, 138, 255};
// Lit skyline windows and the bookshop's glass at night.
inline constexpr Color lampYellow240 = {254, 240, 138, 240};
// The centre of a rooftop or bookshop lamp's glow.
inline constexpr Color lampYellowClear = {254, 240, 138, 0};
// A pupil's hair and a shirt on the washing line.
inline constexpr Color yellow300 = {253, 224, 71, 255};
// The bookshop's brass, an autumn leaf and a feather of the wand.
inline constexpr Color brass = {234, 179, 8, 255};
// The kibble in the bowl icons and the bell above the bookshop's door.
inline constexpr Color yellow600 = {202, 138, 4, 255};
// The bookshop bell's cord and the porch floor.
inline constexpr Color yellow900 = {113, 63, 18, 255};
// The gourmet bowl's inside, awning stripes, the brown tabby's paws.
inline constexpr Color cream = {254, 243, 199, 255};
// The gourmet bowl's rim and the wand's lure.
inline constexpr Color amber500 = {245, 158, 11, 255};
// The kibble bowl, the rooftop icon, the shop's crown, the pier's ropes.
inline constexpr Color amber600 = {217, 119, 6, 255};
// The pier's crates and the porch floor.
inline constexpr Color amber800 = {146, 64, 14, 255};
// The pier by day, the lure's centre, a satchel, a passenger's coat.
inline constexpr Color amber900 = {120, 53, 15, 255};
// The pier's planks and posts and the bookshop's woodwork.
inline constexpr Color brownWood = {69, 26, 3, 255};
// The bookshop window's shelves.
inline constexpr Color brownWood220 = {69, 26, 3, 220};
// The bookshop's frames and the pier's gaps.
inline constexpr Color darkWood = {39, 18, 4, 255};
// A garden bird's wing.
inline constexpr Color birdWing = {92, 58, 30, 255};

// ---- Oranges and reds ----
// The calico's orange patches and the buoy.
inline constexpr Color orange600 = {234, 88, 12, 255};
// Roof tiles, chimney pots and the flower pot.
inline constexpr Color terracotta = {194, 65, 12, 255};
// The roof edge, the chimney's cap and the pier's edge.
inline constexpr Color orange800 = {154, 52, 18, 255};
// The brick walls and the chimney by day.
inline constexpr Color brickRed = {124, 45, 18, 255};
// The mute slash, the antennas' beacons, the lighthouse lamp, an autumn leaf.
inline constexpr Color red500 = {239, 68, 68, 255};
// Gourmet food and the ball's highlight.
inline constexpr Color rose400 = {251, 113, 133, 255};
// Gourmet morsels and the ball toy.
inline constexpr Color rose500 = {244, 63, 94, 255};
// The porch cushion and a book.
inline constexpr Color wine = {131, 24, 67, 255};
// The books on the shop window's shelves.
inline constexpr Color wine240 = {131, 24, 67, 240};
// The buttons of the porch cushion.
inline constexpr Color cushionButton = {80, 7, 36, 255};

// ---- The cats' coats ----
// The orange tabby's coat and muzzle.
inline constexpr Color gingerCoat = {224, 129, 55, 255};
// The orange tabby's chest and paws.
inline constexpr Color gingerCream = {255, 246, 235, 255};
// The brown tabby's coat and muzzle.
inline constexpr Color tabbyCoat = {124, 92, 67, 255};
// The tuxedo's coat and muzzle.
inline constexpr Color tuxedoCoat = {34, 34, 38, 255};
// The black cat's coat, muzzle and paws.
inline constexpr Color blackCoat = {32, 32, 36, 255};
// The noses of the tuxedo and the black cat.
inline constexpr Color darkNose = {24, 24, 27, 255};
// The pink noses and the tongue.
inline constexpr Color nosePink = {247, 131, 133, 255};
// The pink inner ears.
inline constexpr Color innerEarPink = {247, 182, 178, 255};
// The calico's muzzle and paws.
inline constexpr Color calicoWhite = {255, 253, 250, 255};

// ---- Scenery that repeats within a place ----
// The garden lamp's glow.
inline constexpr Color gardenLampGlow = {255, 220, 130, 0};
// The centre of a station or harbor lamp's glow.
inline constexpr Color lampGlowCore = {255, 240, 170, 0};
// The edge of a station or harbor lamp's glow.
inline constexpr Color lampGlowEdge = {255, 225, 130, 0};
// The bookshop's glass at dawn and by day.
inline constexpr Color bookshopDayGlass = {254, 249, 195, 220};
// The school windows' bars.
inline constexpr Color schoolMullion = {156, 178, 194, 255};
// The school yard's painted lines.
inline constexpr Color yardLine = {87, 85, 80, 255};
// The station's rails.
inline constexpr Color railSteel = {143, 149, 156, 255};

// ---- The settings window and the inspector ----
// The lines and borders of the controls.
inline constexpr Color guiBorder = {71, 94, 80, 220};
// A focused or pressed control's border.
inline constexpr Color guiFocusBorder = {120, 180, 130, 255};
// A button or toggle at rest.
inline constexpr Color guiButton = {42, 60, 48, 240};
// A focused button or toggle.
inline constexpr Color guiButtonFocus = {54, 78, 62, 255};
// The track of a slider or progress bar.
inline constexpr Color guiTrack = {21, 28, 23, 230};
