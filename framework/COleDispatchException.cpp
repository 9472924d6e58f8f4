#include "framework/COleDispatchException.h"

#include "framework/AfxMessageBox.h"
#include "framework/AutomationValues.h"

namespace {

CString TextUpToNul(BSTR string) {
  const std::wstring_view text = WholeText(string);
  return {text.substr(0, text.find(L'\0')), CP_THREAD_ACP};
}

}  // namespace

COleDispatchException::COleDispatchException(const EXCEPINFO& info)
    : m_wCode(info.wCode),
      m_strDescription(TextUpToNul(info.bstrDescription)),
      m_dwHelpContext(info.dwHelpContext),
      m_strHelpFile(TextUpToNul(info.bstrHelpFile)),
      m_strSource(TextUpToNul(info.bstrSource)),
      m_scError(info.scode) {}

void COleDispatchException::ReportError(UINT type) const noexcept {
  AfxMessageBox(m_strDescription, type);
}
