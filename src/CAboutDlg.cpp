/*
 * Adds no handlers: its table holds just the end row, so messages go to CDialog's map.
 */
#include "src/CAboutDlg.h"

#include "res/resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX, nullptr) {}

const AFX_MSGMAP* CAboutDlg::GetMessageMap() const {
  static constexpr AFX_MSGMAP_ENTRY entries[] = {{}};
  static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
  return &map;
}
