// Menu resources opened by the drawing-aid, view, layer, selection, move and rotate questions (1079-1161).

#include "menus.h"

namespace res {

std::vector<MenuResource> MenusOfDrawingAndLayers() {
    return {};
}

}  // namespace res
