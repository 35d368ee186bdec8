#pragma once
// The places of the schematic screens the question frames are drawn on: an
// 800 x 600 screen showing either the desktop with the program's icon or the
// Plotvane window, maximised (title bar, menu strip, toolbars along the top and
// both sides, the drawing area, layout tabs, the command window with its prompt
// line, the status bar) above the taskbar. The question tables were written
// against such screens, so their rectangles fall on these places: the close box
// lies at (770,6)-(792,29), the command line at y 526 to 544 behind the prompt.
//
// Rectangles here are window rectangles: right and bottom exclusive.

#include "platform/types.h"

namespace course::screen {

inline constexpr CRect kScreen{0, 0, 800, 600};

inline constexpr CRect kTitleBar{0, 0, 800, 31};
inline constexpr CRect kMinimizeBox{722, 6, 745, 30};
inline constexpr CRect kMaximizeBox{746, 6, 769, 30};
inline constexpr CRect kCloseBox{770, 6, 793, 30};
// A click this close to the top right corner is one on the close box.
inline constexpr CRect kCloseCorner{760, 0, 800, 31};

inline constexpr CRect kMenuStrip{0, 31, 800, 50};
// The drawing's own window buttons at the right end of the menu strip; a
// small target around them is the drawing's close box.
inline constexpr CRect kDocumentMinimize{746, 33, 762, 48};
inline constexpr CRect kDocumentRestore{764, 33, 780, 48};
inline constexpr CRect kDocumentClose{782, 33, 798, 48};
inline constexpr CRect kDocumentCorner{740, 20, 800, 56};
// The titles of the menu bar, left to right, as its shared pictures show them
// (menu_pictures.cpp draws the same words).
inline constexpr const char* kMenuTitles[] = {"文件(F)", "编辑(E)", "视图(V)", "插入(I)",
                                              "格式(O)", "工具(T)", "绘图(D)", "标注(N)",
                                              "修改(M)", "窗口(W)", "帮助(H)"};
// The last title has no drop-down after it to end it.
inline constexpr int kLastMenuTitleWidth = 54;
// Where the menu titles sit on a frame whose script lays no bar of its own.
inline constexpr CPoint kStaticBarOrigin{22, 31};

inline constexpr CRect kToolbarRows{0, 50, 800, 106};
inline constexpr int kToolbarRowHeight = 28;
inline constexpr CRect kLeftToolbar{3, 107, 31, 480};
inline constexpr CRect kRightToolbar{767, 107, 795, 480};
inline constexpr int kToolButton = 23;  // square tool buttons
// Targets no larger than this in a toolbar are tool buttons; larger ones are
// the toolbar itself.
inline constexpr int kToolButtonMost = 40;

inline constexpr CRect kDrawingArea{31, 107, 767, 480};
inline constexpr CRect kLayoutTabs{0, 480, 800, 499};
inline constexpr CRect kCommandWindow{0, 499, 800, 546};
inline constexpr CRect kPromptLine{0, 526, 800, 545};
inline constexpr int kPromptTextLeft = 6;
inline constexpr CRect kStatusBar{0, 546, 800, 570};
inline constexpr int kStatusPanesLeft = 256;
inline constexpr CRect kTaskbar{0, 570, 800, 600};
inline constexpr CRect kStartButton{0, 570, 60, 600};

// The desktop: the program's icon where the tables expect it, others above it.
inline constexpr CRect kDesktopIcon{2, 405, 80, 472};
inline constexpr int kDesktopIconStep = 75;
// A desktop target of this size range (both sides) is an icon.
inline constexpr int kIconLeast = 30;
inline constexpr int kIconMost = 120;

}  // namespace course::screen
