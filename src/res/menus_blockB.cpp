// Menu resources opened by the questions of block B.

#include "menus.h"

namespace res {

std::vector<MenuResource> MenusOfBlockB() { return {}; }

}  // namespace res
