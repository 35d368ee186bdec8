// The framework's raster operations as the painter's composition modes: the
// mix modes of lines and outlines, and the operations that combine the source
// of a block transfer with the destination.

#include "gdi_dc.h"

namespace plat::detail {

QPainter::CompositionMode Rop2Mode(int rop2) {
    switch (rop2) {
        case R2_NOT:
            return QPainter::RasterOp_NotDestination;
        case R2_XORPEN:
            return QPainter::RasterOp_SourceXorDestination;
        case R2_NOTXORPEN:
            return QPainter::RasterOp_NotSourceXorDestination;
        default:
            return QPainter::CompositionMode_SourceOver;
    }
}

bool IsKnownRop2(int rop2) {
    return rop2 == R2_NOT || rop2 == R2_XORPEN || rop2 == R2_NOTXORPEN || rop2 == R2_COPYPEN;
}

// The painter's mode for a raster operation that combines a source picture
// with the destination; false for any other operation.
bool SourceRasterMode(DWORD rop, QPainter::CompositionMode* mode) {
    switch (rop) {
        case SRCCOPY: *mode = QPainter::CompositionMode_Source; return true;
        case SRCAND: *mode = QPainter::RasterOp_SourceAndDestination; return true;
        case SRCPAINT: *mode = QPainter::RasterOp_SourceOrDestination; return true;
        case SRCINVERT: *mode = QPainter::RasterOp_SourceXorDestination; return true;
        case NOTSRCCOPY: *mode = QPainter::RasterOp_NotSource; return true;
        default: return false;
    }
}

}  // namespace plat::detail
