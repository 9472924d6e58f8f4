#include "framework/CException.h"

#include <cstdlib>
#include <new>
#include <utility>

#include "framework/AfxMessageBox.h"
#include "framework/StandardResources.h"

void CException::ReportError(UINT type) const noexcept { AfxMessageBox(IDS_INTERNAL_ERROR, type); }

void CException::Delete() {
  if (m_bAutoDelete) {
    delete this;
  }
}

CMemoryException CMemoryException::s_shared;

void CMemoryException::InstallNewHandler() {
  // The run time needs a little memory in order to throw, and aborts if there is none at all.
  static void* reserve = std::malloc(4096);
  std::set_new_handler([] {
    std::free(std::exchange(reserve, nullptr));
    throw &s_shared;
  });
}

void CMemoryException::ReportError(UINT type) const noexcept {
  AfxMessageBox(IDS_OUT_OF_MEMORY, type);
}
