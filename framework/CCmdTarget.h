#pragma once

#include <windows.h>

#include "framework/CObject.h"
#include "framework/MessageMap.h"

// An object with a message map, to which commands can be routed.
class CCmdTarget : public CObject {
 public:
  static constexpr CRuntimeClass kClass{"CCmdTarget", &CObject::kClass};
  const CRuntimeClass* GetRuntimeClass() const override { return &kClass; }

  // Runs the handler of a command, and tells whether there was one.
  virtual BOOL OnCmdMsg(UINT id, UINT code);

 protected:
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // The first matching row in the map of the class or of one of its bases; null if there is none.
  const AFX_MSGMAP_ENTRY* FindEntry(UINT message, UINT code = 0, UINT id = 0) const;
};
