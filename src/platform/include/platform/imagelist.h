#pragma once
// Image lists and image-list drags. An image list holds equal-sized pictures
// (and, with ILC_MASK, which of their pixels are transparent). During a drag
// one picture follows the cursor: it is shown in a small window of its own on
// top of everything, which takes no mouse input, so the windows below keep
// getting the mouse. Its transparent pixels show the lock window beneath it,
// and it is clipped to the lock window, as drawing through that window would be.

#include <memory>
#include <vector>

#include "platform/gdi.h"
#include "platform/window.h"

// Create flags.
inline constexpr UINT ILC_MASK = 0x0001;
inline constexpr UINT ILC_COLOR = 0x0000;
inline constexpr UINT ILC_COLOR4 = 0x0004;
inline constexpr UINT ILC_COLOR8 = 0x0008;
inline constexpr UINT ILC_COLOR16 = 0x0010;
inline constexpr UINT ILC_COLOR24 = 0x0018;
inline constexpr UINT ILC_COLOR32 = 0x0020;

class CImageList : public CObject {
public:
    CImageList();
    ~CImageList() override;

    // Images of cx by cy pixels. The initial size and growth are room hints
    // only. FALSE when the size is not positive or the list already exists.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    BOOL IsCreated() const { return m_created; }

    // Adds the bitmap cut into images of the list's width, left to right (a
    // bitmap narrower than one image adds nothing); a taller bitmap is cut to
    // the list's height, a lower one leaves the rest empty (transparent). With
    // ILC_MASK the pixels of colour crMask are transparent too. The bitmap is
    // copied; the caller keeps it. Returns the index of the first image added,
    // -1 when nothing was added.
    int Add(HBITMAP hBitmap, COLORREF crMask);
    int Add(CBitmap* pbmImage, COLORREF crMask) {
        return Add(pbmImage ? pbmImage->GetSafeHandle() : nullptr, crMask);
    }
    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    CSize GetImageSize() const { return m_size; }

    // Drags: one at a time in the whole program. BeginDrag takes a copy of
    // image nImage; the hot spot is the picture's point that sits at the drag
    // position. FALSE for an index outside the list.
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    // Shows the drag picture at point, relative to the top-left corner of the
    // lock window (of the screen when pWndLock is nullptr). FALSE without a
    // drag begun.
    static BOOL DragEnter(CWnd* pWndLock, CPoint point);
    // Moves the drag picture; the point is relative to the lock window.
    static BOOL DragMove(CPoint pt);
    // Hides the drag picture.
    static BOOL DragLeave(CWnd* pWndLock);
    static void EndDrag();
    // Shows or hides the drag picture without ending anything.
    static BOOL DragShowNolock(BOOL bShow);

    // The window showing the drag picture, nullptr while none is shown. Its
    // window rectangle is where the picture is on the screen (clipped to the
    // lock window); PrintWindow gives what it shows.
    static CWnd* GetDragImageWindow();

private:
    bool m_created = false;
    CSize m_size;
    UINT m_flags = 0;
    // Owned pictures of m_size; transparent pixels carry no colour (alpha 0).
    std::vector<HBITMAP> m_images;
};
