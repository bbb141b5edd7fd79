// The C++ runtime's default terminate handler names the uncaught exception's
// type, and for that links in a demangler: a quarter of this program's size.
// A GUI program has no console to print that name to, so the handler here
// only ends the process abnormally, as the default one does after printing.

#include <cstdlib>

namespace __gnu_cxx {
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx
