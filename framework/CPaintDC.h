#pragma once

#include <windows.h>

#include "framework/CException.h"
#include "framework/CWnd.h"

// The device context for one WM_PAINT: it begins the painting, and ends it when it goes.
class CPaintDC {
 public:
  // Throws a CResourceException when the system has no device context to give.
  explicit CPaintDC(const CWnd* window) : m_hWnd(window->m_hWnd) {
    m_hDC = ::BeginPaint(m_hWnd, &m_paint);
    if (m_hDC == nullptr) {
      throw new CResourceException;
    }
  }
  CPaintDC(const CPaintDC&) = delete;
  CPaintDC& operator=(const CPaintDC&) = delete;
  ~CPaintDC() { ::EndPaint(m_hWnd, &m_paint); }

  HDC m_hDC;

 private:
  HWND m_hWnd;
  PAINTSTRUCT m_paint{};
};
