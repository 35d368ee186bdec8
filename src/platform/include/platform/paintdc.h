#pragma once
// Drawing contexts bound to a window's surface.

#include "platform/gdi.h"
#include "platform/window.h"

// The context of one paint, clipped to the region being repainted; use it in
// OnPaint. Ends with its scope.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();
};

// Draws onto the window's surface outside a paint; what it draws stays until
// the window is repainted.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC();

private:
    CWnd* m_pWnd;
};
