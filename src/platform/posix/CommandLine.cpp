/*
 * Splits and joins command lines by Windows-style quoting. SplitCommandLine reads the program
 * name, where quotes delimit but backslashes never escape, and passes the rest to SplitArguments.
 * QuoteArgument writes an argument that SplitArguments reads back unchanged.
 */
#include "platform/posix/CommandLine.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view command_line) {
  size_t i = 0;
  while (i < command_line.size() && IsBlank(command_line[i])) ++i;
  size_t start = i;
  size_t end;
  // With no closing quote, the name runs to the end of the line.
  if (i < command_line.size() && command_line[i] == '"') {
    start = ++i;
    while (i < command_line.size() && command_line[i] != '"') ++i;
    end = i;
    // Text right after the closing quote, as in "a"b, starts the arguments.
    if (i < command_line.size()) ++i;  // the closing quote
  } else {
    while (i < command_line.size() && !IsBlank(command_line[i])) ++i;
    end = i;
  }
  std::vector<std::string> result = SplitArguments(command_line.substr(i));
  result.insert(result.begin(), std::string(command_line.substr(start, end - start)));
  return result;
}

std::vector<std::string> SplitArguments(std::string_view text) {
  std::vector<std::string> arguments;
  size_t i = 0;
  while (true) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    // Trailing blanks add no argument, but "" still yields an empty one.
    if (i == text.size()) return arguments;

    std::string argument;
    bool quoted = false;
    while (i < text.size() && (quoted || !IsBlank(text[i]))) {
      size_t backslashes = 0;
      while (i < text.size() && text[i] == '\\') {
        ++backslashes;
        ++i;
      }
      // Before a quote, 2n backslashes give n and the quote toggles quoting; 2n+1 give n and a
      // literal quote. So \\\" gives \".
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
        // Backslashes not before a quote are kept as they are. A blank outside quotes is not
        // consumed here; it ends the argument.
        if (i < text.size() && (quoted || !IsBlank(text[i]))) argument += text[i++];
      }
    }
    arguments.push_back(std::move(argument));
  }
}

std::string QuoteArgument(std::string_view argument) {
  // An empty argument is quoted, so that it survives as "".
  if (!argument.empty() && argument.find_first_of(" \t\"") == std::string_view::npos)
    return std::string(argument);
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count as escapes only before a quote: double those.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');  // they precede the closing quote
  quoted += '"';
  return quoted;
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    line += QuoteArgument(argument);
  }
  return line;
}
