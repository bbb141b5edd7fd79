// Build tool: writes the STRINGTABLE of a resource script as a C++ source
// that defines the program's module (kOwnModule).
//
//   EmbedStringTable launcher.rc out.cpp

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/posix/ResourceScript.h"

namespace {

// A C++ literal for `text`; octal escapes keep every byte, NULs included.
std::string Literal(const std::string& text) {
  std::string literal = "\"";
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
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

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: EmbedStringTable SCRIPT.rc OUTPUT.cpp\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot read\n";
    return 1;
  }
  std::stringstream script;
  script << in.rdbuf();

  std::map<uint32_t, std::string> entries;
  std::string error;
  if (!ParseStringTables(script.str(), &entries, &error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }

  std::ostringstream out;
  out << "// Generated from " << argv[1] << " by EmbedStringTable. Do not edit.\n"
      << "#include \"platform/posix/Module.h\"\n\n"
      << "namespace {\nconst StringEntry kEntries[] = {\n";
  for (const auto& [id, text] : entries)
    out << "    {" << id << ", " << Literal(text) << ", " << text.size() << "},\n";
  out << "    {0, nullptr, 0},\n};\n}  // namespace\n\n"
      << "const Module kOwnModule = {kEntries, " << entries.size() << "};\n";

  std::ofstream file(argv[2], std::ios::binary);
  file << out.str();
  if (!file) {
    std::cerr << argv[2] << ": cannot write\n";
    return 1;
  }
  return 0;
}
