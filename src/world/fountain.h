#pragma once
// The garden's fountain, a perch for the birds.

struct Fountain {
    float x = 0.0f;   // centre of the basin, on the ground line
    float y = 0.0f;
    bool present = false;
};

struct World;

// Stands the fountain on the ground line at 78 % of the canvas width.
void placeFountain(World& world);
