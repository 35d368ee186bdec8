#pragma once
// The pictures of the simulated menu bar (the shared pack menu_cadmain): the
// bar bk_main.jpg with its titles btn_NN_in/out.jpg, and for every menu of the
// menu tree its opened picture bk_<path>.jpg with one picture per item row,
// btn_<path>_NN_in/out.jpg. Menus hold no texts of the drafting application;
// a row shows its place in the tree ("07>10>05") so a learner can follow a
// hint that names it.

#include <span>
#include <vector>

#include "pack_writer.h"
#include "platform/types.h"
#include "simkit/menu_tree.h"

namespace course {

// Where the scripts usually lay the bar over a frame; menus are cut to end
// inside the 800 x 600 frame when the bar lies there.
inline constexpr CPoint kUsualBarOrigin{22, 27};
inline constexpr CSize kFrameSize{800, 600};

// Bar title pictures are this high and lie at y 1 of the bar; the bar is one
// pixel taller below them, and drop-downs open right under it.
inline constexpr int kBarTitleHeight = 17;
inline constexpr int kBarHeight = 19;

// The size of a menu's picture: the width its cascades leave it (or a
// default), the height of its rows, both cut to the frame.
CSize MenuPictureSize(const simkit::MenuRow& menu, std::span<const simkit::MenuRow> tree);

// Every picture of the bar and the menus, as members of the menu_cadmain pack.
std::vector<PackMember> DrawMenuPictures(std::span<const simkit::MenuRow> tree);

}  // namespace course
