#pragma once
// Icon resources: a picture in each of its sizes, registered once under a
// resource number and kept for the whole run (nobody deletes an icon). A
// top-level window shows the icons set on it in its caption and in the task
// bar (CWnd::SetIcon).

#include <vector>

#include "platform/gdi.h"
#include "platform/window.h"

namespace plat {

// Registers icon resource `id` from its pictures, one per size (copied: the
// caller keeps its bitmaps). Registering a number again replaces the pictures
// of icons loaded later only.
void RegisterIconResource(UINT id, const std::vector<HBITMAP>& pictures);

// The sizes an icon holds, in registration order; empty for nullptr.
std::vector<CSize> IconSizes(HICON icon);

// The picture sizes the toolkit shows for a top-level window (big and small
// icon together); empty when it shows none.
std::vector<CSize> WindowIconSizes(const CWnd& wnd);

}  // namespace plat
