#pragma once
// The pictures of a question pack, drawn from its plan: a schematic 800 x 600
// screen per frame (the desktop with the program's icon, or the Plotvane
// window with its menu strip, toolbars, drawing area, command window and
// status bar), with the frame's dialog box, its controls at their places and a
// recognisable thing at every target; the picture buttons in their two looks;
// the picture an image drag carries.

#include <string>

#include "canvas.h"
#include "question_layout.h"

namespace course {

// JPEG quality of the frame pictures: they are schematic, and 320 packs of
// them should stay small.
inline constexpr int kFramePictureQuality = 75;

// A screen picture to draw frames on, reused from frame to frame: making and
// copying pictures of this size costs more than drawing them.
class FrameCanvas {
public:
    FrameCanvas();
    Canvas& Get() { return m_canvas; }

private:
    Canvas m_canvas;
};

// Draws over the whole canvas and returns the JPEG bytes.
std::string DrawFramePicture(FrameCanvas& canvas, const QuestionPlan& plan, const FramePlan& frame);

// "in": the look while the mouse is over the button (pressed in).
std::string DrawButtonPicture(const ButtonFace& face, bool in);

// White is the drag image's transparent colour, so the picture holds none.
std::string DrawDragPicture(CSize size);

}  // namespace course
