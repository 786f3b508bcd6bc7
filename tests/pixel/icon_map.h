#pragma once
// An icon drawn alone, read back as a map of its pixels: what its own colour
// covers, what its details in other colours cover, and what it leaves alone. The
// icon tests hold each icon's map as the player sees it, so that a part moved,
// resized or left out changes some letter of it.

#include <functional>
#include <string>

#include "canvas_capture.h"
#include "picture_checks.h"

// The field the icons are drawn on for their maps; no icon uses its colour.
inline constexpr Color iconMapField = {40, 70, 50, 255};

// The square read around an icon's centre: 8 px each way covers the largest icon.
inline constexpr int iconMapReach = 8;

// The icon drawn by `draw` around the whole-pixel centre it is given, one line of
// the map per row from 8 above the centre to 8 below: '#' its own colour exactly, 'o'
// another colour, '.' the field. Centres on whole pixels draw the same pixels
// wherever they lie, as the overlay places its icons; the centre's x and y differ,
// so that an icon drawn with the two swapped lands elsewhere.
inline std::string iconMap(Color own, const std::function<void(float, float)>& draw)
{
    constexpr int cx = 100;
    constexpr int cy = 60;
    Image picture = captureCanvas([&] {
        ClearBackground(iconMapField);
        draw(static_cast<float>(cx), static_cast<float>(cy));
    });
    std::string map;
    for (int y = cy - iconMapReach; y <= cy + iconMapReach; ++y) {
        for (int x = cx - iconMapReach; x <= cx + iconMapReach; ++x) {
            const Color c = pixelAt(picture, x, y);
            map += near(c, own, 0) ? '#' : near(c, iconMapField, 0) ? '.' : 'o';
        }
        map += '\n';
    }
    UnloadImage(picture);
    return map;
}
