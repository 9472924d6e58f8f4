#pragma once

#include <windows.h>

// A message map binds window messages and commands to the members that handle them:
//
//   const AFX_MSGMAP* CMyDlg::GetMessageMap() const {
//     static constexpr AFX_MSGMAP_ENTRY entries[] = {
//         OnMessage<&CMyDlg::OnPaint>(WM_PAINT),
//         OnCommand<&CMyDlg::OnBnClickedGo>(IDC_GO, BN_CLICKED),
//         {},
//     };
//     static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
//     return &map;
//   }

class CCmdTarget;

struct AFX_MSGMAP_ENTRY {
  UINT message;
  UINT code;  // The notification code and the identifiers are 0 but in a row for WM_COMMAND.
  UINT firstId;
  UINT lastId;
  LRESULT (*handler)(CCmdTarget& target, WPARAM wParam, LPARAM lParam);
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* base;           // Searched when no entry matches.
  const AFX_MSGMAP_ENTRY* entries;  // Ends with an all-zero row.
};

// The signatures that a handler can have, and how each gets its arguments and answers the message.
namespace signature {

template <class Target>
LRESULT Call(void (Target::*handler)(), CCmdTarget& target, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  (static_cast<Target&>(target).*handler)();
  return 0;
}

template <class Target>
LRESULT Call(void (Target::*handler)(UINT, LPARAM), CCmdTarget& target, WPARAM wParam,
             LPARAM lParam) {
  (static_cast<Target&>(target).*handler)(static_cast<UINT>(wParam), lParam);
  return 0;
}

template <class Target, class Result>
LRESULT Call(Result (Target::*handler)(), CCmdTarget& target, WPARAM /*wParam*/,
             LPARAM /*lParam*/) {
  return (LRESULT)(static_cast<Target&>(target).*handler)();  // A number or a handle.
}

template <auto Handler>
LRESULT Bound(CCmdTarget& target, WPARAM wParam, LPARAM lParam) {
  return Call(Handler, target, wParam, lParam);
}

}  // namespace signature

template <auto Handler>
constexpr AFX_MSGMAP_ENTRY OnMessage(UINT message) {
  return {message, 0, 0, 0, signature::Bound<Handler>};
}

template <auto Handler>
constexpr AFX_MSGMAP_ENTRY OnCommand(UINT id, UINT code = 0) {
  return {WM_COMMAND, code, id, id, signature::Bound<Handler>};
}
