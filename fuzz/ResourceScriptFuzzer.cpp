// Fuzzes the resource script's string-table reader. Any input must be read
// or rejected without fault, and what it reads, written back as a script,
// must read back the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/posix/ResourceScript.h"

namespace {

// A resource-compiler literal for `text`: octal escapes for anything that is
// not plain printable ASCII, "" for a double quote.
std::string Quote(const std::string& text) {
  std::string literal = "\"";
  for (unsigned char c : text) {
    if (c == '"') {
      literal += "\"\"";
    } else if (c == '\\') {
      literal += "\\\\";
    } else if (c >= 0x20 && c < 0x7f) {
      literal += static_cast<char>(c);
    } else {
      char escape[5];
      snprintf(escape, sizeof escape, "\\%03o", c);
      literal += escape;
    }
  }
  return literal + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string script(reinterpret_cast<const char*>(data), size);
  std::map<uint32_t, std::string> entries;
  std::string error;
  if (!ParseStringTables(script, &entries, &error)) {
    if (error.empty()) abort();
    return 0;
  }

  std::string written = "STRINGTABLE\nBEGIN\n";
  for (const auto& [id, text] : entries) {
    if (id > 65535) abort();
    written += "  " + std::to_string(id) + " " + Quote(text) + "\n";
  }
  written += "END\n";
  std::map<uint32_t, std::string> reread;
  if (!ParseStringTables(written, &reread, &error) || reread != entries) abort();
  return 0;
}
