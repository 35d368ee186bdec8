/*
 * Runs a picture-based menu bar with up to three levels of menus, whose windows are built from the
 * rows of kMenuTree when first needed. The constructor makes the bar and ties named member arrays
 * to tree rows; BuildMenu then fills those slots with a hidden window and its buttons. Clicks and
 * hovers arrive in static callbacks, which find the live menu through g_pfnGetCadMenu and pass a
 * row to ToggleOpen, BarHover or CascadeHover. These share m_bMenuMode, which records whether the
 * menu is open, and they hide old windows before showing the new one.
 */
#include "simkit/cad_menu.h"

#include "data/globals.h"
#include "engine/constants.h"
#include "engine/frame.h"
#include "platform/text.h"

// While this is null, or returns null, the static callbacks and hide functions do nothing.
PFN_GETCADMENU g_pfnGetCadMenu = nullptr;

using simkit::kMenuCount;
using simkit::kMenuTree;

namespace {

constexpr DWORD kButtonStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// The callbacks receive just the clicked or hovered window, so this is how they reach the menu
// object. It is asked again on every call rather than cached.
CMenu_CADMain* CurrentMenu() {
    return g_pfnGetCadMenu ? g_pfnGetCadMenu() : nullptr;
}

// The bar and the menus have no keyboard interface. A title or an item keeps
// the focus after its click, so keys reach their windows first: they go to
// the question as on the frame, and never to the button (which would take
// Space as another click, opening or closing the menu).
class KeylessWindow : public CBkDialog {
public:
    // Returning TRUE marks the key as handled, so it is neither translated into a character nor
    // dispatched to the focused button. Messages outside the keyboard range, such as mouse clicks,
    // take the normal route.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
            return CBkDialog::PreTranslateMessage(pMsg);
        HandKeyToQuestion(pMsg);
        return TRUE;
    }
};

bool ValidRow(int row) {
    return row >= 0 && row < kMenuCount;
}

// The callbacks of the item that opens each cascade, by the cascade's row.
struct OpenerCallbacks {
    std::array<PFN_WND, kMenuCount> click{};
    std::array<PFN_WND, kMenuCount> hover{};
};

// Filled once, on the first call, and constant afterwards. Titles get the OnBar pair and cascades
// the OnSubItem pair, both indexed by the row of the menu they open, not by the row that holds the
// opening item.
const OpenerCallbacks& Openers() {
    static const OpenerCallbacks table = [] {
        OpenerCallbacks t;
#define SIMKIT_X(p)                                              \
    t.click[SIMKIT_MENU_ROW(p)] = &CMenu_CADMain::OnBarClick##p; \
    t.hover[SIMKIT_MENU_ROW(p)] = &CMenu_CADMain::OnBarHover##p;
        SIMKIT_DROPDOWN_MENUS(SIMKIT_X)
#undef SIMKIT_X
#define SIMKIT_X(p)                                                  \
    t.click[SIMKIT_MENU_ROW(p)] = &CMenu_CADMain::OnSubItemClick##p; \
    t.hover[SIMKIT_MENU_ROW(p)] = &CMenu_CADMain::OnSubItemHover##p;
        SIMKIT_CASCADE_MENUS(SIMKIT_X)
#undef SIMKIT_X
        return t;
    }();
    return table;
}

// The named lists and the tree agree: each drop-down name is a level-1 row,
// each cascade name a deeper one, and together they are all the rows.
#define SIMKIT_X(p) +(simkit::MenuLevel(#p) == 1 ? 1 : 1000)
// A name at the wrong level adds 1000 instead of 1, so it cannot be hidden by a matching count:
// two good names and one bad one give 1002, not 3.
static_assert(0 SIMKIT_DROPDOWN_MENUS(SIMKIT_X) == simkit::kBarTitleCount);
#undef SIMKIT_X
#define SIMKIT_X(p) +(simkit::MenuLevel(#p) > 1 ? 1 : 1000)
// The sum starts at the number of titles, so the cascade names must account for exactly the
// remaining rows. A row added to the tree without its name in a list stops the build here.
static_assert(simkit::kBarTitleCount SIMKIT_CASCADE_MENUS(SIMKIT_X) == kMenuCount);
#undef SIMKIT_X

// Every cascade's parent has a window slot for it.
constexpr bool HoldsItsCascades() {
    constexpr std::string_view holders[] = {
#define SIMKIT_X(p) #p,
        SIMKIT_CASCADE_HOLDERS(SIMKIT_X)
#undef SIMKIT_X
    };
    // Drop-downs are skipped because their windows live in m_pDropWnd. For a deeper row the parent
    // must be a listed holder, since WindowSlot follows m_cascadeSlots[parent] without testing it.
    for (const simkit::MenuRow& m : kMenuTree) {
        if (simkit::MenuLevel(m.path) == 1) continue;
        bool held = false;
        for (std::string_view h : holders) held = held || h == simkit::ParentPath(m.path);
        if (!held) return false;
    }
    return true;
}
static_assert(HoldsItsCascades());

}  // namespace

// The slot tables must be filled before a menu is built or looked up, because BuildMenu and
// WindowSlot reach the named members through them. They point into this object's own arrays, so a
// bitwise copy of the object would still refer to the first one.
CMenu_CADMain::CMenu_CADMain(CWnd* pParent, int x, int y)
    : m_strFolder("menu_cadmain"), m_nX(x), m_nY(y), m_pParent(pParent) {
    if (g_pCurQuestion) g_pCurQuestion->AddObject(this);
#define SIMKIT_X(p) m_itemSlots[SIMKIT_MENU_ROW(p)] = m_pBtn##p;
    SIMKIT_DROPDOWN_MENUS(SIMKIT_X)
    SIMKIT_CASCADE_MENUS(SIMKIT_X)
#undef SIMKIT_X
#define SIMKIT_X(p) m_cascadeSlots[SIMKIT_MENU_ROW(p)] = m_pSubWnd##p;
    SIMKIT_CASCADE_HOLDERS(SIMKIT_X)
#undef SIMKIT_X

    // The bar keeps its place: it is not attached to the frame window.
    m_pBarWnd = new KeylessWindow();
    m_pBarWnd->Create(IDD_SKIN_CHILD, pParent);
    m_pBarWnd->ShowWindow(SW_SHOW);
    m_pBarWnd->SetBkBitmap(Picture("bk_main.jpg"), FALSE, TRUE);
    // The window takes its size from the picture, so the picture is set first. The move below then
    // keeps that size: SWP_NOSIZE makes its two zeros irrelevant.
    m_pBarWnd->SizeToBkBitmap();
    m_pBarWnd->SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    int left = simkit::kBarTitleFirstX;
    for (int k = 1; k <= simkit::kBarTitleCount; ++k) {
        auto* btn = new CButtonST();
        const int top = simkit::kBarTitleTop;
        // The rectangle starts empty and SizeToContent enlarges it once the pictures are set. The
        // titles share one control id, so they are told apart by their callbacks, not by id.
        btn->Create("", kButtonStyle, CRect(left, top, left, top), m_pBarWnd, simkit::kBarTitleId);
        HBITMAP in = Picture(plat::Format("btn_%02d_in.jpg", k));
        btn->SetBitmaps(in, 0, Picture(plat::Format("btn_%02d_out.jpg", k)), 0);
        btn->SizeToContent();
        // The title number written with two digits is the path of its drop-down: title 3 uses
        // btn_03_in.jpg and opens menu "03". The row found is used as an index directly, so each
        // title needs a tree row of that name.
        const int menuRow = simkit::FindMenu(plat::Format("%02d", k));
        btn->m_pfnClick = Openers().click[menuRow];
        btn->m_pfnHover = Openers().hover[menuRow];
        m_pBarBtn[k - 1] = btn;
        // Titles are packed by picture width: one starting at 10 with a picture 40 wide puts the
        // next at 50 plus the gap.
        left += GetBitmapSize(in).cx + simkit::kBarTitleGap;
    }
}

CMenu_CADMain::~CMenu_CADMain() = default;

HBITMAP CMenu_CADMain::Picture(const std::string& name) const {
    return g_pCurKM ? g_pCurKM->GetImage(m_strFolder + "\\" + name) : nullptr;
}

// ---- building -------------------------------------------------------------------

CBkDialog*& CMenu_CADMain::WindowSlot(int row) {
    const std::string_view path = kMenuTree[row].path;
    if (simkit::MenuLevel(path) == 1) return m_pDropWnd[simkit::OpeningItem(path) - 1];
    const int parent = simkit::FindMenu(simkit::ParentPath(path));
    return m_cascadeSlots[parent][simkit::OpeningItem(path) - 1];
}

CBkDialog* CMenu_CADMain::WindowOf(int row) const {
    return const_cast<CMenu_CADMain*>(this)->WindowSlot(row);
}

// Builds unconditionally: a second call for a row makes another window and overwrites the stored
// pointers, along with callbacks hooked on the old buttons. BuildIfNeeded is the guarded way in.
void CMenu_CADMain::BuildMenu(int row) {
    if (!ValidRow(row)) return;
    const simkit::MenuRow& menu = kMenuTree[row];
    const std::string path(menu.path);
    const int level = simkit::MenuLevel(menu.path);

    auto* wnd = new KeylessWindow();
    wnd->Create(IDD_SKIN_CHILD, m_pParent);
    wnd->ShowWindow(SW_HIDE);
    WindowSlot(row) = wnd;
    wnd->SetBkBitmap(Picture("bk_" + path + ".jpg"), FALSE, TRUE);
    wnd->SizeToBkBitmap();
    // Menu offsets are relative to the bar: with the bar at x 100 and dx 40 the window is attached
    // at 140. A parent that is not a CBkDialog gets no such placement.
    if (auto* frame = dynamic_cast<CBkDialog*>(m_pParent)) {
        frame->AttachWindow(wnd, m_nX + menu.dx, m_nY + menu.dy);
        frame->MoveChildren();
    }

    // Indexed by level - 1, so a fourth menu level would need another entry here.
    static constexpr PFN_WND kDefaultHover[] = {OnItemHoverLevel1, OnItemHoverLevel2,
                                                OnItemHoverLevel3};
    CButtonST** slots = m_itemSlots[row];
    for (int i = 1; i <= menu.items; ++i) {
        const int top = simkit::ItemTop(menu, i);
        auto* btn = new CButtonST();
        // Ids run on from the menu's base: item 1 gets the base itself and item 4 the base plus 3.
        btn->Create("", kButtonStyle, CRect(menu.itemX, top, menu.itemX, top), wnd,
                    simkit::IdBase(menu) + static_cast<unsigned>(i) - 1);
        btn->SetBitmaps(Picture(plat::Format("btn_%s_%02d_in.jpg", path.c_str(), i)), 0,
                        Picture(plat::Format("btn_%s_%02d_out.jpg", path.c_str(), i)), 0);
        btn->SizeToContent();
        slots[i - 1] = btn;
        wnd->m_arrControls.push_back(btn);
        btn->m_pfnClick = OnItemClickDefault;
        btn->m_pfnHover = kDefaultHover[level - 1];
    }
    // Items that open a cascade now trade the default callbacks for those of their child menu.
    // This has to follow the loop above, which creates the buttons and would otherwise set the
    // defaults over them.
    for (int i = 1; i <= menu.items; ++i) {
        const int child = simkit::ChildMenu(row, i);
        if (child < 0) continue;
        slots[i - 1]->m_pfnClick = Openers().click[child];
        slots[i - 1]->m_pfnHover = Openers().hover[child];
    }
}

void CMenu_CADMain::BuildMenu(std::string_view path) {
    BuildMenu(simkit::FindMenu(path));
}

CBkDialog* CMenu_CADMain::MenuWindow(std::string_view path) const {
    const int row = simkit::FindMenu(path);
    return ValidRow(row) ? WindowOf(row) : nullptr;
}

// Items count from 1. An unknown path or an item outside 1 to menu.items gives null, so a caller
// can probe without checking first.
CButtonST* CMenu_CADMain::ItemButton(std::string_view path, int item) const {
    const int row = simkit::FindMenu(path);
    if (!ValidRow(row) || item < 1 || item > kMenuTree[row].items) return nullptr;
    return m_itemSlots[row][item - 1];
}

// The menu's own callbacks build a menu only once; the frame window then
// places its attached windows again.
void CMenu_CADMain::BuildIfNeeded(int row) {
    if (WindowOf(row)) return;
    BuildMenu(row);
    if (auto* frame = dynamic_cast<CBkDialog*>(m_pParent)) frame->MoveChildren();
}

void CMenu_CADMain::ShowMenu(int row) {
    if (CBkDialog* wnd = WindowOf(row)) wnd->ShowWindow(SW_SHOW);
}

// ---- hiding ---------------------------------------------------------------------

void CMenu_CADMain::HideLevel(int level) {
    for (int row = 0; row < kMenuCount; ++row) {
        // Goes by level alone, whatever the branch, so windows left from another drop-down are
        // hidden too. Rows not built yet have no window and are passed over.
        if (simkit::MenuLevel(kMenuTree[row].path) != level) continue;
        if (CBkDialog* wnd = WindowOf(row)) wnd->ShowWindow(SW_HIDE);
    }
}

void CMenu_CADMain::HideSubSubMenus() {
    if (CMenu_CADMain* menu = CurrentMenu()) menu->HideLevel(3);
}

void CMenu_CADMain::HideSubMenus() {
    if (CMenu_CADMain* menu = CurrentMenu()) menu->HideLevel(2);
}

// Works from the deepest level up. Like the other hide functions it leaves m_bMenuMode as it is;
// callers that mean to close the menu clear the flag themselves.
void CMenu_CADMain::HidePullDowns() {
    CMenu_CADMain* menu = CurrentMenu();
    if (!menu) return;
    menu->HideSubSubMenus();
    menu->HideSubMenus();
    menu->HideLevel(1);
}

void CMenu_CADMain::HideAll() {
    CMenu_CADMain* menu = CurrentMenu();
    if (!menu) return;
    menu->HideSubSubMenus();
    menu->HideSubMenus();
    menu->HidePullDowns();
}

// ---- callbacks --------------------------------------------------------------------

int CMenu_CADMain::ToggleOpen(int row) {
    CMenu_CADMain* menu = CurrentMenu();
    if (!menu) return 0;
    // The flag covers the whole menu, not one row. With "01" open, a click on title "02" or on a
    // cascade's item closes everything; the next click opens the row it lands on.
    if (menu->m_bMenuMode) {
        menu->m_bMenuMode = FALSE;
        menu->HideAll();
    } else {
        menu->m_bMenuMode = TRUE;
        menu->BuildIfNeeded(row);
        menu->ShowMenu(row);
    }
    return 0;
}

// Sliding onto another title while a drop-down is open switches to its
// drop-down; while the menu is closed it only builds it, hidden.
int CMenu_CADMain::BarHover(int row) {
    CMenu_CADMain* menu = CurrentMenu();
    if (!menu) return 0;
    // Hiding comes first, or the drop-down about to be shown would be hidden with the rest.
    menu->HidePullDowns();
    menu->BuildIfNeeded(row);
    if (menu->m_bMenuMode) menu->ShowMenu(row);
    return 0;
}

int CMenu_CADMain::CascadeHover(int row) {
    CMenu_CADMain* menu = CurrentMenu();
    if (!menu) return 0;
    menu->HideSubSubMenus();
    // A level-2 cascade replaces its open siblings. For a level-3 one the level-2 windows must
    // stay, because one of them holds the item under the mouse.
    if (simkit::MenuLevel(kMenuTree[row].path) == 2) menu->HideSubMenus();
    menu->BuildIfNeeded(row);
    menu->ShowMenu(row);
    return 0;
}

// The callback type carries no row, so each menu gets its own pair of functions with the row
// written in.
#define SIMKIT_X(p)                            \
    int CMenu_CADMain::OnBarClick##p(CWnd*) {  \
        return ToggleOpen(SIMKIT_MENU_ROW(p)); \
    }                                          \
    int CMenu_CADMain::OnBarHover##p(CWnd*) {  \
        return BarHover(SIMKIT_MENU_ROW(p));   \
    }
SIMKIT_DROPDOWN_MENUS(SIMKIT_X)
#undef SIMKIT_X
#define SIMKIT_X(p)                               \
    int CMenu_CADMain::OnSubItemClick##p(CWnd*) { \
        return ToggleOpen(SIMKIT_MENU_ROW(p));    \
    }                                             \
    int CMenu_CADMain::OnSubItemHover##p(CWnd*) { \
        return CascadeHover(SIMKIT_MENU_ROW(p));  \
    }
SIMKIT_CASCADE_MENUS(SIMKIT_X)
#undef SIMKIT_X

// An item no script hooked is a wrong answer: it only closes the menu.
int CMenu_CADMain::OnItemClickDefault(CWnd*) {
    CMenu_CADMain* menu = CurrentMenu();
    if (!menu) return 0;
    menu->HideAll();
    // Without this, the next slide over a title would open its drop-down as if the menu were still
    // open.
    menu->m_bMenuMode = FALSE;
    return 0;
}

// Moving onto a plain drop-down item closes the cascade a neighbouring item had opened; the
// drop-down itself stays.
int CMenu_CADMain::OnItemHoverLevel1(CWnd*) {
    CMenu_CADMain* menu = CurrentMenu();
    if (!menu) return 0;
    menu->HideSubSubMenus();
    menu->HideSubMenus();
    return 0;
}

// The mouse is inside a level-2 window here, so just the level below it may be hidden.
int CMenu_CADMain::OnItemHoverLevel2(CWnd*) {
    if (CMenu_CADMain* menu = CurrentMenu()) menu->HideSubSubMenus();
    return 0;
}

int CMenu_CADMain::OnItemHoverLevel3(CWnd*) {
    return 0;
}
