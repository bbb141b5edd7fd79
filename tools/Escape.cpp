// The escapers of the package formats.

#include "Escape.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/linux/text/Utf8.h"

namespace {

// The widest a line of a wrapped deb822 value may be, its leading blank
// included, in characters.
constexpr size_t kDeb822Width = 80;

bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

bool IsAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// `byte` as a three-digit octal escape: a digit after it cannot lengthen it.
std::string Octal(unsigned char byte) {
  return {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
          static_cast<char>('0' + (byte & 7))};
}

bool IsExecReserved(char c) {
  // The Exec rules' reserved characters, and a carriage return, which
  // command-line splitters may take for a separator.
  static constexpr std::string_view kReserved = " \t\n\r\"'\\><~|&;$*?#()`";
  return kReserved.find(c) != std::string_view::npos;
}

// What stands for `c` right after a $ in a string for makensis, which reads
// a define, an environment variable or an escape there even after "$$";
// empty for a character that needs nothing.
std::string_view NsisAfterDollar(char c) {
  switch (c) {
    case '{':
      return "${U+7B}";
    case '%':
      return "${U+25}";
    case '\\':
      return "${U+5C}";
    default:
      return "";
  }
}

size_t Columns(std::string_view text) { return Utf8Characters(text).size(); }

// The lines of `text`, each ended by LF, CR LF or a lone CR.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsAsciiSpace(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !IsAsciiSpace(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// The paragraphs of `text`, each as its words: lines that hold nothing but
// white space separate them.
std::vector<std::vector<std::string_view>> ParagraphWords(std::string_view text) {
  std::vector<std::vector<std::string_view>> paragraphs;
  bool in_paragraph = false;
  for (std::string_view line : Lines(text)) {
    std::vector<std::string_view> words = Words(line);
    if (words.empty()) {
      in_paragraph = false;
      continue;
    }
    if (!in_paragraph) paragraphs.emplace_back();
    paragraphs.back().insert(paragraphs.back().end(), words.begin(), words.end());
    in_paragraph = true;
  }
  return paragraphs;
}

// The blanks that begin a continuation line holding `line`: one, or two
// before a "." (" ." followed by text is reserved, two blanks show the line
// verbatim).
std::string_view Indent(std::string_view line) { return line.front() == '.' ? "  " : " "; }

// `words` on lines no wider than kDeb822Width, a word too long for any line
// alone on its own.
std::vector<std::string> Wrap(const std::vector<std::string_view>& words) {
  std::vector<std::string> lines;
  size_t width = 0;
  for (std::string_view word : words) {
    size_t columns = Columns(word);
    if (!lines.empty() && width + 1 + columns <= kDeb822Width) {
      lines.back().append(" ").append(word);
      width += 1 + columns;
    } else {
      lines.emplace_back(Indent(word)).append(word);
      width = Indent(word).size() + columns;
    }
  }
  return lines;
}

// The body's continuation lines as they are, trailing white space gone and
// the empty lines at either end left out.
std::vector<std::string> Keep(std::string_view body) {
  std::vector<std::string> lines;
  for (std::string_view line : Lines(body)) {
    line = TrimEnd(line);
    lines.push_back(line.empty() ? " ." : std::string(Indent(line)).append(line));
  }
  while (!lines.empty() && lines.back() == " .") lines.pop_back();
  size_t first = 0;
  while (first < lines.size() && lines[first] == " .") ++first;
  return {lines.begin() + first, lines.end()};
}

}  // namespace

std::vector<std::string> Paragraphs(std::string_view text) {
  std::vector<std::string> paragraphs;
  for (const std::vector<std::string_view>& words : ParagraphWords(text)) {
    std::string paragraph;
    for (std::string_view word : words) paragraph.append(paragraph.empty() ? "" : " ").append(word);
    paragraphs.push_back(std::move(paragraph));
  }
  return paragraphs;
}

std::string RcLiteral(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '"') {
      // windres warns at \" and the compiler reads "" as two strings; both
      // read the octal escape.
      out += "\\042";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (IsControl(byte)) {
      out += Octal(byte);
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string NsisString(std::string_view text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '$') {
      out += "$$";
      std::string_view code = i + 1 < text.size() ? NsisAfterDollar(text[i + 1]) : "";
      if (!code.empty()) {
        out += code;
        ++i;
      }
    } else if (c == '"') {
      out += "$\\\"";
    } else if (c == '\n') {
      out += "$\\n";
    } else if (c == '\r') {
      out += "$\\r";
    } else if (c == '\t') {
      out += "$\\t";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string NsisVersionString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '$') {
      out += "${U+24}";
    } else if (c == '"') {
      out += "$\\\"";
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string DesktopValue(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == ' ' && (i == 0 || i + 1 == text.size())) {
      out += "\\s";
    } else {
      out += c;
    }
  }
  return out;
}

std::string DesktopExecArgument(std::string_view text) {
  bool quoted = text.empty() || std::any_of(text.begin(), text.end(), IsExecReserved);
  std::string argument = quoted ? "\"" : "";
  for (char c : text) {
    if (c == '%') {
      argument += "%%";
      continue;
    }
    if (quoted && (c == '"' || c == '`' || c == '$' || c == '\\')) argument += '\\';
    argument += c;
  }
  if (quoted) argument += '"';
  return DesktopValue(argument);
}

std::string XmlText(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      case '\t':
        out += "&#9;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string ShellWord(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

std::string Deb822Line(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (IsAsciiSpace(c)) c = ' ';
  }
  size_t start = out.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  return out.substr(start, out.find_last_not_of(' ') + 1 - start);
}

std::string Deb822Text(std::string_view first, std::string_view body, Deb822Body how) {
  std::vector<std::string> lines;
  if (how == Deb822Body::kKeep) {
    lines = Keep(body);
  } else {
    for (const std::vector<std::string_view>& paragraph : ParagraphWords(body)) {
      if (!lines.empty()) lines.push_back(" .");
      for (std::string& line : Wrap(paragraph)) lines.push_back(std::move(line));
    }
  }
  std::string out = Deb822Line(first);
  for (const std::string& line : lines) out.append("\n").append(line);
  return out;
}

std::string DebChangelogItem(std::string_view text) {
  std::string out = "  *";
  size_t width = out.size();
  for (std::string_view word : Words(text)) {
    size_t columns = Columns(word);
    if (width > 4 && width + 1 + columns > kDeb822Width) {
      out += "\n   ";
      width = 3;
    }
    out.append(" ").append(word);
    width += 1 + columns;
  }
  return out;
}

std::string CMakeBracket(std::string_view text) {
  std::string equals;
  // The closing bracket must first be found at the end: not in `text`, nor
  // begun by its last characters.
  while ((std::string(text) + "]" + equals + "]").find("]" + equals + "]") != text.size()) {
    equals += '=';
  }
  // CMake drops a line break (LF or CR LF) right after the opening bracket.
  bool breaks = !text.empty() && (text[0] == '\n' || text[0] == '\r');
  return "[" + equals + "[" + (breaks ? "\n" : "") + std::string(text) + "]" + equals + "]";
}
