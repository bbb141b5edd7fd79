#pragma once

// One escaper for each text format that the packages are written in. Each
// takes a studio's text exactly as the game file gives it (UTF-8) and
// returns it written so that the format's own reader gives back that text,
// whatever characters it holds, but for those that a format cannot hold at
// all, which each says. Nothing else in the tool escapes by hand.

#include <string>
#include <string_view>
#include <vector>

// The paragraphs of a free text (a description) as every format shows
// them: the text between lines that hold nothing but white space, each
// paragraph's words joined by one blank.
std::vector<std::string> Paragraphs(std::string_view text);

// A string literal, quotes included, that both the C++ compiler and the
// resource compiler (windres) read as `text`: \\ for a backslash, \042 for
// a double quote, \t \n \r as such, other control bytes in octal; UTF-8 as
// it is.
std::string RcLiteral(std::string_view text);

// A string for makensis, double quotes included: $$ for $, $\" for ", $\n
// $\r $\t for line breaks and tabs. makensis reads a define (${NAME}), an
// environment variable ($%NAME%) and the escapes even right after $$ ("$${X}"
// gives the define's value), so a { % or \ after a $ is written by its code:
// ${U+7B} ${U+25} ${U+5C}. Other control characters go as they are: NSIS has
// no way to write them.
// Exact where makensis reads it once: as a command's argument. A !define's
// value is read again wherever the define is used, and no writing survives
// both readings of a $ followed by a define's name in braces, by the name
// of a set environment variable between % signs, or by \r \n \t: through a
// define, only a text without those comes back whole.
std::string NsisString(std::string_view text);

// A string that makensis writes into the installer's version block as it
// compiles (VIAddVersionKey), double quotes included: there it reads the
// defines, ${U+24} among them, and $\" but no other escape of run time, and
// would keep a doubled $ doubled; so each $ is written ${U+24}, which it does
// not read again, and each " as $\".
std::string NsisVersionString(std::string_view text);

// A desktop entry's string value (the text after "Key="): \\ \n \t \r as
// such, and \s for a blank at the start, which a reader would drop, and for
// one at the end, which some readers drop. Other control characters, which
// the format does not allow, go as they are.
std::string DesktopValue(std::string_view text);

// One argument of a desktop entry's Exec= value: in double quotes, with
// " ` $ \ escaped inside them, when it holds a character that the rules
// reserve, or a carriage return, or is empty; then written as a value
// (DesktopValue). A "%" is written "%%".
std::string DesktopExecArgument(std::string_view text);

// Text for XML content or an attribute's value in double or single quotes:
// & < > " ' written as entities, and tab, LF and CR as character references
// (a reader makes blanks of them in an attribute, and LF of a CR anywhere).
// Other control characters, which XML cannot hold, go as they are.
std::string XmlText(std::string_view text);

// One word for a POSIX shell: in single quotes, each ' written '\''.
std::string ShellWord(std::string_view text);

// A deb822 field's value on one line (after "Field: "): line breaks, tabs
// and other ASCII white space become blanks, and blanks at either end go (a
// reader drops them).
std::string Deb822Line(std::string_view text);

// How Deb822Text treats the body's lines.
enum class Deb822Body {
  kWrap,  // paragraphs between blank lines, reflowed and wrapped
  kKeep,  // each line kept as it is (a licence's text)
};

// A multi-line deb822 field's value (after "Field: "): `first` on the first
// line (Deb822Line; an empty one leaves that line empty), then the body's
// lines (ended by LF, CR LF or CR), each after one blank, an empty line
// written " .". With kWrap the paragraphs are those between lines of white
// space alone: each is joined into one line, its white space runs made one
// blank, and wrapped at blanks so that no line is longer than 80 columns
// (characters, its blanks in front included), each as full as that allows;
// a word longer than that stands alone on its line. With kKeep each line
// loses its white space at the end, and empty lines at either end of the
// body go. A line that would begin with "." (" ." followed by text is
// reserved) is shown verbatim, after two blanks. An empty body gives `first`
// alone.
std::string Deb822Text(std::string_view first, std::string_view body, Deb822Body how);

// One item of a Debian changelog entry: "  * " and `text`'s words, wrapped
// at blanks so that no line is longer than 80 columns, the lines after the
// first after four blanks.
std::string DebChangelogItem(std::string_view text);

// A CMake bracket argument ([=[...]=]) that holds `text` exactly: as many
// "=" as make a closing bracket that `text` does not hold (nor end with a
// start of), and a line break added after the opening bracket when `text`
// begins with one (CMake drops the first). CMake reads CR LF in a file as
// LF, in a bracket too: such a CR does not come back.
std::string CMakeBracket(std::string_view text);
