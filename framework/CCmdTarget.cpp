#include "framework/CCmdTarget.h"

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code) {
  const AFX_MSGMAP_ENTRY* entry = FindEntry(WM_COMMAND, code, id);
  if (entry == nullptr) {
    return FALSE;
  }
  entry->handler(*this, 0, 0);
  return TRUE;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
  static constexpr AFX_MSGMAP_ENTRY entries[] = {{}};
  static constexpr AFX_MSGMAP map{nullptr, entries};
  return &map;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
  for (const AFX_MSGMAP* map = GetMessageMap(); map != nullptr; map = map->base) {
    for (const AFX_MSGMAP_ENTRY* row = map->entries; row->handler != nullptr; ++row) {
      if (row->message == message && row->code == code && row->firstId <= id && id <= row->lastId) {
        return row;
      }
    }
  }
  return nullptr;
}
