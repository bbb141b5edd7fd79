/* For tests under Wine: presses the OK button of every message box on the
 * desktop, as a click on it would. Exits 0 when it pressed one, 1 when there
 * was none.
 *
 * Keys sent through the X server reach a box only when Wine has made it the
 * foreground window, which a display without a window manager does not
 * always bring about; a button press sent to the box itself always arrives. */

#include <windows.h>

static BOOL CALLBACK PressOkOf(HWND window, LPARAM pressed) {
  wchar_t class_name[16];
  if (!IsWindowVisible(window) || GetClassNameW(window, class_name, 16) == 0 ||
      lstrcmpW(class_name, L"#32770") != 0)
    return TRUE;
  HWND ok = GetDlgItem(window, IDOK);
  if (ok != NULL) {
    SendMessageW(ok, BM_CLICK, 0, 0);
    *(int*)pressed = 1;
  }
  return TRUE;
}

int main(void) {
  int pressed = 0;
  EnumWindows(PressOkOf, (LPARAM)&pressed);
  return pressed ? 0 : 1;
}
