// The program's start on Linux: hands WinMain the compiled-in string table as
// the module. The launcher takes no arguments, so its command line is empty.

#include "platform/linux/Module.h"

int main() {
  program_module = &kOwnModule;
  char no_arguments[] = "";
  return WinMain(&kOwnModule, nullptr, no_arguments, SW_SHOWDEFAULT);
}
