// Menu resources opened by the modify, block, text, dimension, reference, options and coordinate-system questions (1162-1320).

#include "menus.h"

namespace res {

std::vector<MenuResource> MenusOfModifyAndAnnotate() {
    return {};
}

}  // namespace res
