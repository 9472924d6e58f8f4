#include "framework/COleException.h"

#include <memory>

#include "framework/AfxMessageBox.h"

namespace {

using LocalText = std::unique_ptr<char, decltype(&::LocalFree)>;

// Null where the system has no text for the code.
LocalText SystemText(SCODE code) {
  char* text = nullptr;
  ::FormatMessageA(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
      nullptr, code, LANG_SYSTEM_DEFAULT, reinterpret_cast<char*>(&text), 0, nullptr);
  return {text, ::LocalFree};
}

}  // namespace

void COleException::ReportError(UINT type) const noexcept {
  if (const LocalText text = SystemText(m_sc)) {
    AfxMessageBox(text.get(), type);
  } else {
    CException::ReportError(type);
  }
}

void ThrowIfFailed(HRESULT code) {
  if (FAILED(code)) {
    throw new COleException(code);
  }
}
