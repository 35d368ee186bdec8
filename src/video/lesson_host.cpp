#include "video/lesson_host.h"

#include "platform/htmldialog.h"
#include "platform/window.h"

namespace video {
namespace {

// What the lesson list shows until it writes its first page.
constexpr char kPlaceholderPage[] =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">"
    "</head><body id=\"CVideoDlg\" style=\"background-color:#085ac0\"></body></html>";

}  // namespace

void RegisterLessonResources() {
    // The list is sized by the main window after creation; the player is a
    // 675 x 417 unit child in "宋体" 9 points whose controls it makes itself.
    plat::RegisterDialogTemplate(
        IDD_VIDEO_LIST,
        DialogTemplate{WS_CHILD | DS_SETFONT, 0, 319, 200, "", "MS Shell Dlg", 8, {}});
    plat::RegisterDialogTemplate(
        IDD_VIDEO_PLAY, DialogTemplate{WS_CHILD | DS_SETFONT, 0, 675, 417, "", "宋体", 9, {}});
    plat::RegisterHtmlResource(IDR_VIDEO_LIST, kPlaceholderPage);
}

}  // namespace video
