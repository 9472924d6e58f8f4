#pragma once

#include "framework/COleDispatchDriver.h"
#include "framework/CString.h"

// The proxy of the suite's floor-plan document server.
class CFloorPlanDocDriver : public COleDispatchDriver {
 public:
  // Calls the server's method with dispatch identifier 1, and gives its text. Gives an empty text
  // while unconnected. A failed call throws, and leaves the proxy connected.
  CString InvokeMethod1();
};
