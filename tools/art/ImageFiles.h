#pragma once

#include <filesystem>

#include "host/core/PixelImage.h"

// Pictures of the art tools: composed onto one another and saved as PNG files.

// Saves the picture as a PNG file; false (SDL_GetError says why) when it cannot.
bool SavePng(const host::PixelImage& image, const std::filesystem::path& path);

// Source-over (straight alpha) of `top` onto `base` with its top-left corner at (left, top).
void Compose(host::PixelImage& base, const host::PixelImage& top, int left, int topRow);
