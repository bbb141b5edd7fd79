#include "platform/posix/ResourceScript.h"

#include <cctype>
#include <vector>

namespace {

struct Token {
  enum Kind { kWord, kNumber, kString, kPunctuation } kind;
  std::string text;  // a string literal's value, escapes resolved
  int line;
};

bool IsWordChar(char c) { return isalnum(static_cast<unsigned char>(c)) || c == '_'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

class Lexer {
 public:
  explicit Lexer(std::string_view script) : script_(script) {}

  bool Run(std::vector<Token>* tokens, std::string* error) {
    bool line_start = true;
    while (pos_ < script_.size()) {
      char c = script_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
        line_start = true;
        continue;
      }
      if (isspace(static_cast<unsigned char>(c))) {
        ++pos_;
        continue;
      }
      if (c == '#' && line_start) {
        SkipLine();
        continue;
      }
      line_start = false;
      if (Next("//")) {
        SkipLine();
      } else if (Next("/*")) {
        size_t end = script_.find("*/", pos_ + 2);
        if (end == std::string_view::npos) return Fail("unterminated comment", error);
        for (size_t i = pos_; i < end; ++i) line_ += script_[i] == '\n';
        pos_ = end + 2;
      } else if (c == '"' || ((c == 'L' || c == 'l') && Peek(1) == '"')) {
        if (c != '"') ++pos_;
        std::string value;
        if (!ReadString(&value, error)) return false;
        tokens->push_back({Token::kString, value, line_});
      } else if (isdigit(static_cast<unsigned char>(c))) {
        size_t start = pos_;
        while (pos_ < script_.size() && IsWordChar(script_[pos_])) ++pos_;
        tokens->push_back(
            {Token::kNumber, std::string(script_.substr(start, pos_ - start)), line_});
      } else if (IsWordChar(c)) {
        size_t start = pos_;
        while (pos_ < script_.size() && IsWordChar(script_[pos_])) ++pos_;
        tokens->push_back({Token::kWord, std::string(script_.substr(start, pos_ - start)), line_});
      } else {
        tokens->push_back({Token::kPunctuation, std::string(1, c), line_});
        ++pos_;
      }
    }
    return true;
  }

 private:
  char Peek(size_t ahead) const {
    return pos_ + ahead < script_.size() ? script_[pos_ + ahead] : '\0';
  }
  bool Next(std::string_view text) const { return script_.substr(pos_, text.size()) == text; }
  void SkipLine() {
    while (pos_ < script_.size() && script_[pos_] != '\n') ++pos_;
  }
  bool Fail(const std::string& what, std::string* error) const {
    *error = "line " + std::to_string(line_) + ": " + what;
    return false;
  }

  // Reads a literal that starts at the opening quote under pos_.
  bool ReadString(std::string* value, std::string* error) {
    ++pos_;
    while (true) {
      if (pos_ >= script_.size() || script_[pos_] == '\n')
        return Fail("unterminated string", error);
      char c = script_[pos_++];
      if (c == '"') {
        if (pos_ < script_.size() && script_[pos_] == '"') {
          *value += '"';
          ++pos_;
          continue;
        }
        return true;
      }
      if (c != '\\' || pos_ >= script_.size()) {
        *value += c;
        continue;
      }
      char e = script_[pos_++];
      switch (e) {
        case '\\':
          *value += '\\';
          break;
        case '"':
          *value += '"';
          break;
        case 'n':
          *value += '\n';
          break;
        case 't':
          *value += '\t';
          break;
        case 'r':
          *value += '\r';
          break;
        case 'a':
          *value += '\a';
          break;
        case 'b':
          *value += '\b';
          break;
        case 'f':
          *value += '\f';
          break;
        case 'v':
          *value += '\v';
          break;
        case 'x': {
          int code = 0, digits = 0;
          while (digits < 2 && HexValue(Peek(0)) >= 0)
            code = code * 16 + HexValue(script_[pos_++]), ++digits;
          if (digits == 0) return Fail("\\x without hex digits", error);
          *value += static_cast<char>(code);
          break;
        }
        default:
          if (e >= '0' && e <= '7') {
            int code = e - '0', digits = 1;
            while (digits < 3 && Peek(0) >= '0' && Peek(0) <= '7')
              code = code * 8 + (script_[pos_++] - '0'), ++digits;
            *value += static_cast<char>(code);
          } else {
            // An unknown escape stands for itself, backslash included.
            *value += '\\';
            --pos_;
          }
      }
    }
  }

  std::string_view script_;
  size_t pos_ = 0;
  int line_ = 1;
};

bool IsKeyword(const Token& token, const char* keyword) {
  if (token.kind != Token::kWord) return false;
  std::string upper;
  for (char c : token.text) upper += static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return upper == keyword;
}

bool IsBlockStart(const Token& t) {
  return IsKeyword(t, "BEGIN") || (t.kind == Token::kPunctuation && t.text == "{");
}
bool IsBlockEnd(const Token& t) {
  return IsKeyword(t, "END") || (t.kind == Token::kPunctuation && t.text == "}");
}

bool ParseId(const std::string& text, uint32_t* id) {
  std::string digits = text;
  if (!digits.empty() && (digits.back() == 'L' || digits.back() == 'l')) digits.pop_back();
  int base = 10;
  size_t start = 0;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    start = 2;
  }
  if (start == digits.size()) return false;
  uint32_t value = 0;
  for (size_t i = start; i < digits.size(); ++i) {
    int digit = base == 16
                    ? HexValue(digits[i])
                    : (isdigit(static_cast<unsigned char>(digits[i])) ? digits[i] - '0' : -1);
    if (digit < 0) return false;
    value = value * base + digit;
    if (value > 65535) return false;
  }
  *id = value;
  return true;
}

std::string At(const Token& token) { return "line " + std::to_string(token.line) + ": "; }

}  // namespace

bool ParseStringTables(std::string_view script, std::map<uint32_t, std::string>* entries,
                       std::string* error) {
  std::vector<Token> tokens;
  if (!Lexer(script).Run(&tokens, error)) return false;

  size_t i = 0;
  while (i < tokens.size()) {
    if (!IsKeyword(tokens[i++], "STRINGTABLE")) continue;
    // Options such as LANGUAGE stand between the keyword and the block.
    while (i < tokens.size() && !IsBlockStart(tokens[i])) ++i;
    if (i == tokens.size()) {
      *error = "STRINGTABLE without BEGIN";
      return false;
    }
    ++i;
    while (true) {
      if (i == tokens.size()) {
        *error = "STRINGTABLE without END";
        return false;
      }
      const Token& id_token = tokens[i++];
      if (IsBlockEnd(id_token)) break;
      uint32_t id = 0;
      if (id_token.kind != Token::kNumber || !ParseId(id_token.text, &id)) {
        *error =
            At(id_token) + "expected a string id from 0 to 65535, found '" + id_token.text + "'";
        return false;
      }
      if (i < tokens.size() && tokens[i].kind == Token::kPunctuation && tokens[i].text == ",") ++i;
      if (i == tokens.size() || tokens[i].kind != Token::kString) {
        *error = At(id_token) + "expected a string after id " + id_token.text;
        return false;
      }
      std::string text;
      while (i < tokens.size() && tokens[i].kind == Token::kString) text += tokens[i++].text;
      if (!entries->emplace(id, text).second) {
        *error = At(id_token) + "string id " + std::to_string(id) + " is defined twice";
        return false;
      }
    }
  }
  return true;
}
