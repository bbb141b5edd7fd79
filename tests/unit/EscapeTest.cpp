// The escapers, each against what it must write. That the formats' own
// readers give the texts back is checked by tests/build/test_escapes.py.

#include "Escape.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Case {
  std::string text;
  std::string escaped;
};

void ExpectEscapes(std::string (*escape)(std::string_view), const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(escape(c.text), c.escaped) << "for: " << c.text;
  }
}

TEST(EscapeTest, RcLiteral) {
  const std::vector<Case> cases = {
      {"", R"("")"},
      {"plain é 星 ${X} @X@ %s ' ?", R"("plain é 星 ${X} @X@ %s ' ?")"},
      {R"(C:\Games\ "quoted")", R"("C:\\Games\\ \042quoted\042")"},
      {"\t\n\r", R"("\t\n\r")"},
      // Three digits always, so that a digit after one is not taken into it.
      {"\x01"
       "7\x1b\x7f",
       R"("\0017\033\177")"},
  };
  ExpectEscapes(RcLiteral, cases);
}

TEST(EscapeTest, NsisString) {
  const std::vector<Case> cases = {
      {"", R"("")"},
      {R"(C:\Games\ 'x' `y` é 星)", R"("C:\Games\ 'x' `y` é 星")"},
      {"$HOME $$ $(^Name) end$", R"("$$HOME $$$$ $$(^Name) end$$")"},
      {"${X}", R"("$$${U+7B}X}")"},
      {"$%PATH%", R"("$$${U+25}PATH%")"},
      {R"($\n)", R"("$$${U+5C}n")"},
      {R"(say "hi"$")", R"("say $\"hi$\"$$$\"")"},
      {"\n\r\t", R"("$\n$\r$\t")"},
  };
  ExpectEscapes(NsisString, cases);
}

TEST(EscapeTest, DesktopValue) {
  const std::vector<Case> cases = {
      {"", ""},
      {"é 星 ;[x] %f $X \"q\" 'a'", "é 星 ;[x] %f $X \"q\" 'a'"},
      {R"(a\b\)", R"(a\\b\\)"},
      {"\n\t\r", R"(\n\t\r)"},
      {" ", R"(\s)"},
      {"  two blanks  ", R"(\s two blanks \s)"},
      {"\tlead", R"(\tlead)"},
  };
  ExpectEscapes(DesktopValue, cases);
}

TEST(EscapeTest, DesktopExecArgument) {
  const std::vector<Case> cases = {
      {"plain-é星=,.:/", "plain-é星=,.:/"},
      {"", R"("")"},
      {"100%", "100%%"},
      {"50% off", R"("50%% off")"},
      {"~#*?()<>|&;'", R"("~#*?()<>|&;'")"},
      // Escaped for the quotes, then each backslash again for the value.
      {"$HOME", R"("\\$HOME")"},
      {R"(a\b)", R"("a\\\\b")"},
      {R"(say "hi" `x`)", R"("say \\"hi\\" \\`x\\`")"},
      {" lead\ttab", R"(" lead\ttab")"},
      {"line\nbreak", R"("line\nbreak")"},
      {"carriage\rreturn", R"("carriage\rreturn")"},
  };
  ExpectEscapes(DesktopExecArgument, cases);
}

TEST(EscapeTest, XmlText) {
  const std::vector<Case> cases = {
      {"", ""},
      {"& < > \" '", "&amp; &lt; &gt; &quot; &apos;"},
      {"&amp; ]]> é 星 $ %", "&amp;amp; ]]&gt; é 星 $ %"},
      {"\t\n\r", "&#9;&#10;&#13;"},
  };
  ExpectEscapes(XmlText, cases);
}

TEST(EscapeTest, ShellWord) {
  const std::vector<Case> cases = {
      {"", "''"},
      {"it's", R"('it'\''s')"},
      {"$HOME `x` \"q\" \\ \n é", "'$HOME `x` \"q\" \\ \n é'"},
  };
  ExpectEscapes(ShellWord, cases);
}

TEST(EscapeTest, Deb822Line) {
  const std::vector<Case> cases = {
      {"", ""},
      {" \t\r\n\v\f", ""},
      {".dot é 星", ".dot é 星"},
      {"  a\tb\nc\r\nd  ", "a b c  d"},
  };
  ExpectEscapes(Deb822Line, cases);
}

TEST(EscapeTest, Deb822Text) {
  const std::string nine = "ééééééééé";  // nine columns, eighteen bytes
  std::string eighty;                    // eight of them after the blank: 80 columns
  for (int i = 0; i < 8; ++i) eighty += " " + nine;
  const std::string dot_word = "." + std::string(76, 'x');  // 79 columns after two blanks
  const std::string long_word(100, 'x');

  struct TextCase {
    std::string first;
    std::string body;
    Deb822Body how;
    std::string escaped;
  };
  const std::vector<TextCase> cases = {
      // Either body alone gives `first`, made one line.
      {"two\nlines", "", Deb822Body::kWrap, "two lines"},
      {"Title", "\n \t\n", Deb822Body::kKeep, "Title"},
      {"", "body", Deb822Body::kWrap, "\n body"},
      // Paragraphs: white space made one blank, one " ." between them,
      // nothing for the empty lines at either end; CR as a line break.
      {"T", "\n\n  a \t b\n c  \n\n \n\nd\n\n", Deb822Body::kWrap, "T\n a b c\n .\n d"},
      {"T", "a\r\r\nb", Deb822Body::kWrap, "T\n a\n .\n b"},
      // Wrapped at 80 columns, characters counted, not bytes.
      {"T", eighty.substr(1) + " " + nine, Deb822Body::kWrap, "T\n" + eighty + "\n " + nine},
      {"T", "short " + long_word + " tail", Deb822Body::kWrap,
       "T\n short\n " + long_word + "\n tail"},
      // A line that begins with "." is shown verbatim, and its two blanks
      // count.
      {"T", ".hidden file\n\n. alone", Deb822Body::kWrap, "T\n  .hidden file\n .\n  . alone"},
      {"T", dot_word + " y", Deb822Body::kWrap, "T\n  " + dot_word + "\n y"},
      // Lines kept: white space at their ends gone, tabs and blanks before
      // them kept, empty lines inside the body kept.
      {"T", "\n\n  indented\t \n.dot\n\n\n\tlast\t\n\n", Deb822Body::kKeep,
       "T\n   indented\n  .dot\n .\n .\n \tlast"},
      {"T", "a\r\nb\rc", Deb822Body::kKeep, "T\n a\n b\n c"},
      {"T", eighty + eighty, Deb822Body::kKeep, "T\n " + eighty + eighty},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(Deb822Text(c.first, c.body, c.how), c.escaped)
        << "for: " << c.first << " / " << c.body;
  }
}

TEST(EscapeTest, CMakeBracket) {
  const std::vector<Case> cases = {
      {"", "[[]]"},
      {"${X} @X@ ; \\ \" é", "[[${X} @X@ ; \\ \" é]]"},
      {"a]]b", "[=[a]]b]=]"},
      {"]=]]]", "[==[]=]]]]==]"},
      // The text's end and the closing bracket must not make an earlier one.
      {"x]", "[=[x]]=]"},
      {"x]=", "[[x]=]]"},
      // CMake drops the line break after the opening bracket.
      {"\nx", "[[\n\nx]]"},
      {"\r\nx", "[[\n\r\nx]]"},
      {"\rx", "[[\n\rx]]"},
      {"x\n", "[[x\n]]"},
  };
  ExpectEscapes(CMakeBracket, cases);
}

// The description's paragraphs, which AppStream and the .deb both show.
TEST(EscapeTest, Paragraphs) {
  EXPECT_EQ(Paragraphs(""), std::vector<std::string>{});
  EXPECT_EQ(Paragraphs("  one\n two  \t lines\n \t \n\n[A\r\n\r\nB]\n"),
            (std::vector<std::string>{"one two lines", "[A", "B]"}));
}

// A changelog's item, wrapped at 80 columns.
TEST(EscapeTest, DebChangelogItem) {
  const std::string long_name = "un.Knight's \"Quest\" $X ${X} @X@ & <A> 100% ; [A B] ]==] é 星";
  const std::vector<Case> cases = {
      {"Release 1.0 of the Quorvane launcher.", "  * Release 1.0 of the Quorvane launcher."},
      {"Release 3.1.4 of the " + long_name + " launcher.",
       // 80 columns, then the rest.
       "  * Release 3.1.4 of the un.Knight's \"Quest\" $X ${X} @X@ & <A> 100% ; [A B] ]==]\n"
       "    é 星 launcher."},
  };
  ExpectEscapes(DebChangelogItem, cases);
}

// The installer's version block, which makensis writes as it compiles.
TEST(EscapeTest, NsisVersionString) {
  const std::vector<Case> cases = {
      {"plain é 星", "\"plain é 星\""},
      {"$X ${X} $$ $%TEMP% $\\n \"q\" ' ` \\",
       "\"${U+24}X ${U+24}{X} ${U+24}${U+24} ${U+24}%TEMP% "
       "${U+24}\\n $\\\"q$\\\" ' ` \\\""},
  };
  ExpectEscapes(NsisVersionString, cases);
}

}  // namespace
