/*
 * Runs the main dialog: start-up extends the system menu and sets the icons, and the message map
 * then routes system commands, painting and the Hello button. A press makes the proxy if there is
 * none, connects it if it holds no interface, and shows the text that the server's method returns.
 * Connecting prefers a running server and otherwise creates one. The proxy keeps the connection
 * between presses, so later ones go straight to the call.
 */
#include "src/CVornaleDlg.h"

#include <windows.h>

#include <oleauto.h>
#include <wrl/client.h>

#include "framework/AfxMessageBox.h"
#include "framework/CMenu.h"
#include "framework/COleException.h"
#include "framework/CPaintDC.h"
#include "framework/ModuleState.h"
#include "src/CAboutDlg.h"

using Microsoft::WRL::ComPtr;

namespace {

constexpr wchar_t kProgId[] = L"DwelvaneTunbel.TunbelDoc";

constexpr char kNotRegistered[] =
    "TunbelDoc が未登録です。\n"
    "[プログラムインストール先]\\Wizard\\tunbel\\Program\\tunbel.exe を、"
    "管理者権限で実行してください。";
constexpr char kFound[] = "起動中の TunbelDoc を見つけました。";
constexpr char kNotFound[] =
    "TunbelDoc は見つかりませんでした。新規作成します。\n"
    "メインメニューに戻ったり、立体化など3Dと連携する機能は使えません。";

}  // namespace

CVornaleDlg::CVornaleDlg()
    : CDialog(kTemplateId, nullptr),
      m_hIcon(::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME))) {}

const AFX_MSGMAP* CVornaleDlg::GetMessageMap() const {
  static constexpr AFX_MSGMAP_ENTRY entries[] = {
      OnMessage<&CVornaleDlg::OnSysCommand>(WM_SYSCOMMAND),
      OnMessage<&CVornaleDlg::OnPaint>(WM_PAINT),
      OnMessage<&CVornaleDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
      OnCommand<&CVornaleDlg::OnBnClickedHello>(IDC_HELLO, BN_CLICKED),
      {},
  };
  static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
  return &map;
}

BOOL CVornaleDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  if (const auto menu = CMenu::FromHandle(::GetSystemMenu(m_hWnd, /*bRevert=*/FALSE))) {
    CString aboutText;
    if (HINSTANCE module = AfxFindStringResourceHandle(IDS_ABOUTBOX)) {
      aboutText.LoadString(module, IDS_ABOUTBOX);
    }
    // A missing text leaves out the separator too, so the menu never ends in a bare line.
    if (!aboutText.IsEmpty()) {
      ::AppendMenuA(menu->m_hMenu, MF_SEPARATOR, 0, nullptr);
      ::AppendMenuA(menu->m_hMenu, MF_STRING, IDM_ABOUTBOX, aboutText);
    }
  }

  ::SendMessageA(m_hWnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
  ::SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
  return TRUE;
}

void CVornaleDlg::OnSysCommand(UINT nID, LPARAM /*lParam*/) {
  // The system keeps the four low bits of a system command for itself.
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg about;
    about.DoModal();
  } else {
    // Passes the command on as it arrived, with the low bits that the comparison above masks off.
    Default();
  }
}

// A minimized window shows the application icon in its middle.
void CVornaleDlg::OnPaint() {
  if (!::IsIconic(m_hWnd)) {
    CDialog::OnPaint();
    return;
  }

  const CPaintDC dc(this);
  ::SendMessageA(m_hWnd, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.m_hDC), 0);

  const int cxIcon = ::GetSystemMetrics(SM_CXICON);
  const int cyIcon = ::GetSystemMetrics(SM_CYICON);
  RECT client{};
  ::GetClientRect(m_hWnd, &client);
  // The added 1 rounds an odd remainder up: a client width of 35 and an icon of 32 give (35 - 32 +
  // 1) / 2 = 2.
  const int x = (client.right - client.left - cxIcon + 1) / 2;
  const int y = (client.bottom - client.top - cyIcon + 1) / 2;
  ::DrawIcon(dc.m_hDC, x, y, m_hIcon);
}

HCURSOR CVornaleDlg::OnQueryDragIcon() { return m_hIcon; }

// A failed creation or call leaves as an exception, which the framework shows with the stop icon.
void CVornaleDlg::OnBnClickedHello() {
  if (m_pFloorPlanDoc == nullptr) {
    m_pFloorPlanDoc = new CFloorPlanDocDriver;
  }

  // A proxy can be left unconnected by an earlier failed press, which is why this is tested apart
  // from its existence.
  if (m_pFloorPlanDoc->m_lpDispatch == nullptr) {
    CLSID classId;
    if (::CLSIDFromProgID(kProgId, &classId) != S_OK) {
      AfxMessageBox(kNotRegistered);
      return;
    }
    AttachOrCreate(classId);
  }

  AfxMessageBox(m_pFloorPlanDoc->InvokeMethod1());
}

// Connects the proxy to the server in the running-object table, or else to a new one.
void CVornaleDlg::AttachOrCreate(REFCLSID classId) {
  ComPtr<IUnknown> running;
  ComPtr<IDispatch> dispatch;
  if (::GetActiveObject(classId, nullptr, &running) == S_OK) {
    // If the object refuses IDispatch, the pointer stays null and the server counts as not
    // running.
    running->QueryInterface(IID_IDispatch, &dispatch);
  }

  if (dispatch) {
    AfxMessageBox(kFound);
    // Detach hands this reference to the proxy; otherwise the ComPtr would release it on return.
    m_pFloorPlanDoc->AttachDispatch(dispatch.Detach(), /*autoRelease=*/TRUE);
    return;
  }

  AfxMessageBox(kNotFound);
  ExceptionPtr<COleException> error(new COleException);
  if (!m_pFloorPlanDoc->CreateDispatch(classId, error.get())) {
    // The exception is thrown as a pointer, so ownership must leave the smart pointer here. After
    // a successful creation the smart pointer frees the unused object instead.
    throw error.release();
  }
}
