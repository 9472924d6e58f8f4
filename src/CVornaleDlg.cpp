#include "src/CVornaleDlg.h"

#include <windows.h>

#include <oleauto.h>
#include <wrl/client.h>

#include "framework/AfxMessageBox.h"
#include "framework/COleException.h"
#include "framework/ModuleState.h"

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
      OnCommand<&CVornaleDlg::OnBnClickedHello>(IDC_HELLO, BN_CLICKED),
      {},
  };
  static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
  return &map;
}

// A failed creation or call leaves as an exception, which the framework shows with the stop icon.
void CVornaleDlg::OnBnClickedHello() {
  if (m_pFloorPlanDoc == nullptr) {
    m_pFloorPlanDoc = new CFloorPlanDocDriver;
  }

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
    running->QueryInterface(IID_IDispatch, &dispatch);
  }

  if (dispatch) {
    AfxMessageBox(kFound);
    m_pFloorPlanDoc->AttachDispatch(dispatch.Detach(), /*autoRelease=*/TRUE);
    return;
  }

  AfxMessageBox(kNotFound);
  ExceptionPtr<COleException> error(new COleException);
  if (!m_pFloorPlanDoc->CreateDispatch(classId, error.get())) {
    throw error.release();
  }
}
