#include "src/CVornaleDlg.h"

#include "framework/ModuleState.h"

CVornaleDlg::CVornaleDlg()
    : CDialog(kTemplateId, nullptr),
      m_hIcon(::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME))) {}
