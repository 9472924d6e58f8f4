/*
 * Fetches the server's text by a dispatch call without arguments.
 */
#include "src/CFloorPlanDocDriver.h"

CString CFloorPlanDocDriver::InvokeMethod1() {
  CString text;
  InvokeHelper(/*member=*/1, DISPATCH_METHOD, VT_BSTR, &text, /*parameters=*/nullptr);
  return text;
}
