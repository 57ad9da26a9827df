// Stretched drawing of one picture into a rectangle of another, the way
// picture boxes draw: the rectangle may lie partly outside the target (that
// part is cut off) and its corners may fall between pixels.
#pragma once

#include "platform/picture.h"

namespace platform {

// Draws the whole of source into the rectangle (x, y, width, height) of
// target. Each target pixel gets the average of the source area it covers
// (area averaging); a pixel the rectangle covers only in part is blended
// with what the target held in proportion to the part covered. An empty
// or inverted rectangle draws nothing.
void drawStretched(const Bitmap& source, Bitmap& target, double x, double y, double width, double height);

}  // namespace platform
