#pragma once
// Whether GL draws on Mesa's software rasteriser, where filling a pixel through
// a shader is the largest cost of a frame and some shortcuts pay that a GPU
// does not need.

// True when the current GL context renders with the software rasteriser.
bool runsOnSoftwareRasteriser();
