#pragma once
// Bitmaps as memory: making, decoding, reading and releasing them, with no
// toolkit underneath, so that the course data keeps its pictures without one.
// Drawing into them is gdi.h's.

#include <cstddef>
#include <string>

#include "platform/types.h"

// ---------------------------------------------------------------------------
// Bitmaps
// ---------------------------------------------------------------------------

// An owned 32-bit picture. Whoever creates, decodes or copies one owns it and
// releases it with DeleteBitmap. A bitmap selected into a memory DC may be
// deleted: it goes away when the DC lets go of it.
class Bitmap;
using HBITMAP = Bitmap*;

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// A new bitmap of w x h pixels filled with `fill`; nullptr for a non-positive size.
HBITMAP CreateBitmap32(int w, int h, COLORREF fill);
// Decodes JPEG, BMP, PNG or GIF bytes (recognised by their signature) into a new
// bitmap; nullptr for anything else or for damaged data. Formats other than
// JPEG need the drawing library linked in (its toolkit reads them).
HBITMAP DecodePicture(const void* data, std::size_t len);
// Reads a picture file (backslash path as callers build it) and decodes it.
HBITMAP LoadPictureFile(const std::string& winPath);
// Releases a bitmap; FALSE for nullptr.
BOOL DeleteBitmap(HBITMAP hBitmap);
// {0,0} for nullptr.
CSize GetBitmapSize(HBITMAP hBitmap);
// CLR_INVALID outside the bitmap or for nullptr.
COLORREF GetBitmapPixel(HBITMAP hBitmap, int x, int y);
// A new, independent copy; nullptr for nullptr.
HBITMAP CopyBitmap(HBITMAP hBitmap);
// A new bitmap of the picture's size: white where the picture has the colour
// `transparent`, black elsewhere (the AND mask of mask-then-picture drawing).
HBITMAP CreateMaskBitmap(HBITMAP picture, COLORREF transparent);
// Replaces every pixel of colour `from` by `to` in place; returns how many changed.
int ReplaceBitmapColor(HBITMAP hBitmap, COLORREF from, COLORREF to);

// The picture as JPEG bytes of the given quality (1..100); empty on failure
// or for nullptr.
std::string EncodeJpeg(HBITMAP hBitmap, int quality);
