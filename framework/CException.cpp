#include "framework/CException.h"

#include "framework/AfxMessageBox.h"
#include "framework/StandardResources.h"

void CException::ReportError(UINT type) const noexcept { AfxMessageBox(IDS_INTERNAL_ERROR, type); }

void CException::Delete() {
  if (m_bAutoDelete) {
    delete this;
  }
}

CMemoryException CMemoryException::s_shared;

void CMemoryException::Throw() { throw &s_shared; }

void CMemoryException::ReportError(UINT type) const noexcept {
  AfxMessageBox(IDS_OUT_OF_MEMORY, type);
}
