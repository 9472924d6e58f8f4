#include "framework/CWinThread.h"

bool CWinThread::PumpMessage(HWND dialog) {
  MSG message{};
  const bool quit = ::GetMessageA(&message, nullptr, 0, 0) <= 0;
  m_lastWParam = message.wParam;
  if (quit) {
    ::PostQuitMessage(static_cast<int>(message.wParam));
    return false;
  }
  if (dialog == nullptr || !::IsDialogMessageA(dialog, &message)) {
    ::TranslateMessage(&message);
    ::DispatchMessageA(&message);
  }
  return true;
}
