// Menu resources opened by the questions of block A.

#include "menus.h"

namespace res {

std::vector<MenuResource> MenusOfBlockA() { return {}; }

}  // namespace res
