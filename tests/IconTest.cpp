// The window's icons, and what it paints while minimized.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

#include "framework/CPaintDC.h"
#include "src/CVornaleDlg.h"
#include "tests/support/Dialogs.h"

namespace {

using Pixels = std::vector<COLORREF>;

constexpr COLORREF kBackground = RGB(255, 0, 255);

// LoadIcon gives the same shared handle for each load of one icon, so the tests can compare
// handles, and nobody has to destroy it.
HICON ApplicationIcon() { return ::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(128)); }

HICON Ask(HWND window, UINT message, WPARAM wParam = 0) {
  return reinterpret_cast<HICON>(::SendMessageW(window, message, wParam, 0));
}

// Makes a dialog a bare canvas of any size, whose icon background has a colour that the icon lacks.
// Wine gives a window that it has really minimized no client area, so only the style is set.
class Canvas {
 public:
  explicit Canvas(HWND dialog) : m_dialog(dialog) {
    ::SetWindowSubclass(dialog, OnMessage, 0, reinterpret_cast<DWORD_PTR>(this));
    ::SetWindowLongW(dialog, GWL_EXSTYLE, 0);
    ::SetWindowLongW(dialog, GWL_STYLE, WS_POPUP | WS_VISIBLE);
  }
  // The subclass holds a pointer to this object, so it must be removed before the object goes. A
  // Canvas therefore has to live inside the life of its dialog.
  ~Canvas() { ::RemoveWindowSubclass(m_dialog, OnMessage, 0); }

  // The styles set in the constructor have no frame, and SWP_FRAMECHANGED puts them into effect,
  // so the window's size is also the size of its client area.
  void Resize(SIZE size) {
    m_size = size;
    ::SetWindowPos(m_dialog, nullptr, 10, 10, size.cx, size.cy, SWP_FRAMECHANGED | SWP_NOZORDER);
  }

  // Only the style bit changes, so the client area keeps the size that Resize gave it.
  void Minimize() { ::SetWindowLongW(m_dialog, GWL_STYLE, WS_POPUP | WS_VISIBLE | WS_MINIMIZE); }

  // What the dialog paints.
  Pixels Painted() {
    ::InvalidateRect(m_dialog, nullptr, TRUE);
    // Sending the message, rather than waiting for it, means that the painting is over when Read
    // looks at the pixels.
    EXPECT_EQ(::SendMessageW(m_dialog, WM_PAINT, 0, 0), 0);
    // An empty update region shows that the handler validated the window; otherwise WM_PAINT would
    // keep coming.
    EXPECT_FALSE(::GetUpdateRect(m_dialog, nullptr, FALSE));
    return Read();
  }

  // What it should look like with an icon at this position.
  Pixels WithIcon(HICON icon, POINT position) {
    HDC dc = ::GetDC(m_dialog);
    // This draws over what the dialog painted, as both pictures are read from the same window.
    // Callers must take the result of Painted first.
    Erase(dc);
    ::DrawIcon(dc, position.x, position.y, icon);
    ::ReleaseDC(m_dialog, dc);
    return Read();
  }

  // Counts the WM_ICONERASEBKGND messages, by which a test tells whether the dialog took its path
  // for a minimized window.
  int erasures = 0;

 private:
  static LRESULT CALLBACK OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR /*id*/, DWORD_PTR data) noexcept {
    if (message != WM_ICONERASEBKGND) {
      return ::DefSubclassProc(window, message, wParam, lParam);
    }
    auto& self = *reinterpret_cast<Canvas*>(data);
    ++self.erasures;
    self.Erase(reinterpret_cast<HDC>(wParam));
    // TRUE says that the background is done. The message is not passed on, so nothing else paints
    // over the test colour.
    return TRUE;
  }

  void Erase(HDC dc) const {
    const RECT all{0, 0, m_size.cx, m_size.cy};
    ::SetDCBrushColor(dc, kBackground);
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
  }

  // Gives the pixels row by row, cx times cy of them: a canvas of 40 x 40 gives 1600. Before
  // Resize the size is zero and the result is empty.
  Pixels Read() const {
    Pixels pixels;
    HDC dc = ::GetDC(m_dialog);
    for (int y = 0; y < m_size.cy; ++y) {
      for (int x = 0; x < m_size.cx; ++x) {
        pixels.push_back(::GetPixel(dc, x, y));
      }
    }
    ::ReleaseDC(m_dialog, dc);
    return pixels;
  }

  HWND m_dialog;
  SIZE m_size{};
};

TEST(Icon, OneHandleIsTheLargeTheSmallAndTheDragIcon) {
  // Without this check, three null handles would compare equal to a null icon and the test would
  // pass.
  ASSERT_NE(ApplicationIcon(), nullptr);
  WithMainDialog([](HWND dialog) {
    EXPECT_EQ(Ask(dialog, WM_GETICON, ICON_BIG), ApplicationIcon());
    EXPECT_EQ(Ask(dialog, WM_GETICON, ICON_SMALL), ApplicationIcon());
    EXPECT_EQ(Ask(dialog, WM_QUERYDRAGICON), ApplicationIcon());
  });
}

// The positions follow (client - 32 + 1) / 2 in integer arithmetic. 100 gives 69 / 2 = 34 and 101
// gives 70 / 2 = 35. Below the icon's size, 30 gives -1 / 2 = 0 and 28 gives -3 / 2 = -1, where
// rounding down would give -1 and -2.
TEST(Icon, AMinimizedWindowShowsItCentredWithHalvesTruncatedTowardZero) {
  // The positions in the table hold only for an icon 32 pixels wide.
  ASSERT_EQ(::GetSystemMetrics(SM_CXICON), 32);
  const struct {
    SIZE client;
    POINT icon;
  } cases[] = {
      {{100, 50}, {34, 9}}, {{101, 33}, {35, 1}}, {{33, 101}, {1, 35}},
      {{30, 28}, {0, -1}},  {{28, 30}, {-1, 0}},  {{10, 10}, {-10, -10}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.client.cx << " x " << each.client.cy);
    WithMainDialog([&](HWND dialog) {
      Canvas canvas(dialog);
      canvas.Resize(each.client);
      canvas.Minimize();
      const Pixels painted = canvas.Painted();
      EXPECT_TRUE(painted == canvas.WithIcon(ApplicationIcon(), each.icon));
      // Drawing a null icon leaves the bare background, so this shows that some part of the icon
      // was visible, even on the canvas of 10 x 10.
      EXPECT_FALSE(painted == canvas.WithIcon(nullptr, {}));
    });
  }
}

TEST(Icon, IsPaintedOnlyWhileTheWindowIsMinimized) {
  WithMainDialog([](HWND dialog) {
    Canvas canvas(dialog);
    canvas.Resize({40, 40});
    ::ShowWindow(dialog, SW_MINIMIZE);
    ::SendMessageW(dialog, WM_PAINT, 0, 0);
    // The window is really minimized here and may have no pixels to read, so the count stands in
    // for the picture.
    EXPECT_GT(canvas.erasures, 0);

    ::ShowWindow(dialog, SW_RESTORE);
    // Drops what was counted while the window was minimized, so that the check below concerns the
    // restored window alone.
    canvas.erasures = 0;
    EXPECT_TRUE(canvas.Painted() == Pixels(size_t{40} * 40, ::GetSysColor(COLOR_3DFACE)));
    EXPECT_EQ(canvas.erasures, 0);
  });
}

TEST(Icon, WhenItIsMissingOnlyTheBackgroundIsPainted) {
  // Lives to the end of the test, and so through the whole life of the dialog made below.
  const ResourcesFrom library(L"DialogOnly.dll");
  WithMainDialog([](HWND dialog) {
    EXPECT_EQ(Ask(dialog, WM_QUERYDRAGICON), nullptr);
    Canvas canvas(dialog);
    canvas.Resize({40, 40});
    canvas.Minimize();
    EXPECT_TRUE(canvas.Painted() == Pixels(size_t{40} * 40, kBackground));
  });
}

TEST(Painting, WithoutADeviceContextThrowsAResourceException) {
  // The object is never given a window, so there is no handle on which painting could begin.
  const CVornaleDlg withoutWindow;
  try {
    const CPaintDC dc(&withoutWindow);
    ADD_FAILURE() << "Nothing was thrown.";
  } catch (CResourceException* exception) {
    // The exception is thrown as a pointer, so whoever catches it has to dispose of it.
    exception->Delete();
  }
}

}  // namespace
