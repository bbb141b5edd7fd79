// Splitting a Windows command line into a program and its arguments.

#include "platform/linux/process/CommandLine.h"

#include "CommandLineProgram.h"

namespace {

// Appends the arguments of `text`, split by the Microsoft C runtime's rules
// (CommandLine.h), to `arguments`.
void AppendArguments(std::string_view text, std::vector<std::string>* arguments_out) {
  std::vector<std::string>& arguments = *arguments_out;
  size_t i = 0;
  while (true) {
    while (i < text.size() && IsCommandLineBlank(text[i])) ++i;
    if (i == text.size()) return;

    std::string argument;
    bool quoted = false;
    while (i < text.size() && (quoted || !IsCommandLineBlank(text[i]))) {
      size_t backslashes = 0;
      while (i < text.size() && text[i] == '\\') {
        ++backslashes;
        ++i;
      }
      if (i < text.size() && text[i] == '"') {
        argument.append(backslashes / 2, '\\');
        if (backslashes % 2 == 1) {
          argument += '"';
        } else if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
          argument += '"';  // "" inside quotes; the quoted part goes on
          ++i;
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        argument.append(backslashes, '\\');
        if (i < text.size() && (quoted || !IsCommandLineBlank(text[i]))) argument += text[i++];
      }
    }
    arguments.push_back(std::move(argument));
  }
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view command_line) {
  size_t rest = 0;
  // The program first, so that nothing is moved to make room for it.
  std::vector<std::string> result(1, std::string(CommandLineProgram(command_line, &rest)));
  AppendArguments(command_line.substr(rest), &result);
  return result;
}
