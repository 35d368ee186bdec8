/*
 * Builds file URLs for skin pages, keeping backslashes between the parts.
 */
#include "app/pane_host.h"

#include "data/globals.h"

namespace app {

std::string SkinUrl(const char* fileName) {
    return "file://" + g_strAppDir + "\\" + g_strSkinFolder + "\\" + fileName;
}

}  // namespace app
