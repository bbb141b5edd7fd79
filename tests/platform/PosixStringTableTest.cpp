/*
 * Tests LoadStringA against a hand-built Module whose StringEntry items carry an id, a byte
 * pointer and an explicit length. It also tests ParseStringTables, which reads the STRINGTABLE
 * blocks of a resource script into an id-to-text map. On failure, ParseStringTables returns false
 * with an error that begins with the line number.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/posix/Module.h"
#include "platform/posix/ResourceScript.h"

namespace {

const std::string kLong(300, 'a');
// Id 3 is longer than any buffer used below, id 4 has an inner NUL, and id 9 is present but empty.
const StringEntry kEntries[] = {
    {3, kLong.c_str(), kLong.size()},
    {4, "x\0y", 3},
    {9, "", 0},
};
const Module kModule = {kEntries, 3};

TEST(LoadStringTest, WritesAtMostSizeMinusOneBytesAndANul) {
  char buffer[255];
  // The 300-byte entry is cut to 254 bytes, one fewer than the buffer size, so the terminating NUL
  // still fits. With a size of 1, only the NUL is written.
  EXPECT_EQ(LoadStringA(&kModule, 3, buffer, sizeof buffer), 254);
  EXPECT_EQ(std::string(buffer), std::string(254, 'a'));
  EXPECT_EQ(LoadStringA(&kModule, 3, buffer, 1), 0);
  EXPECT_EQ(buffer[0], '\0');
}

TEST(LoadStringTest, AbsentAndEmptyIdsGiveAnEmptyTextOverStaleBytes) {
  // Id 9 exists but is empty, while ids 5 and 65535 are absent. All three return 0 and overwrite
  // the 'z' fill with a NUL.
  for (UINT id : {9u, 5u, 65535u}) {
    char buffer[16];
    memset(buffer, 'z', sizeof buffer);
    EXPECT_EQ(LoadStringA(&kModule, id, buffer, sizeof buffer), 0);
    EXPECT_EQ(buffer[0], '\0');
  }
}

TEST(LoadStringTest, AnInnerNulIsCopiedWithTheRest) {
  char buffer[16];
  EXPECT_EQ(LoadStringA(&kModule, 4, buffer, sizeof buffer), 3);
  // The copy follows the entry's length rather than strlen, so y after the NUL arrives, followed
  // by the terminator at index 3.
  EXPECT_EQ(std::string(buffer, 4), std::string("x\0y\0", 4));
}

TEST(ResourceScriptTest, ReadsStringTablesWithTheResourceCompilersEscapes) {
  const char script[] =
      "#include <windows.h>\n"
      "// STRINGTABLE in a comment\n"
      "/* and in a\n block comment: STRINGTABLE BEGIN 1 \"no\" END */\n"
      "102 ICON \"quorvane.ico\"\n"
      "1 VERSIONINFO\nBEGIN\n BLOCK \"StringFileInfo\"\n BEGIN\n VALUE \"A\", \"STRINGTABLE\"\n"
      " END\nEND\n"
      "STRINGTABLE\nLANGUAGE 9, 1\nBEGIN\n"
      "    3 \".\\\\Quorvane\"\n"
      "    4, \"say \"\"hi\"\" \\\"there\\\"\"\n"
      "    5 \"tab\\there\\nline\"\n"
      "    0x10 \"inner\\0nul\" \" joined\"\n"
      "    7 L\"wide \\x41\\101\\q\"\n"
      "END\n"
      "stringtable { 65535 \"last\" }\n";
  std::map<uint32_t, std::string> entries;
  std::string error;
  // Comments and STRINGTABLE inside other strings are skipped, and the comma after an id is
  // optional. A doubled quote and \" both give a quote, and 0x10 becomes id 16. Adjacent literals
  // join, \x41 and \101 both give A, and the unknown \q stays as written.
  ASSERT_TRUE(ParseStringTables(script, &entries, &error)) << error;
  std::map<uint32_t, std::string> expected = {
      {3, ".\\Quorvane"},     {4, "say \"hi\" \"there\""},
      {5, "tab\there\nline"}, {16, std::string("inner\0nul joined", 16)},
      {7, "wide AA\\q"},      {65535, "last"},
  };
  EXPECT_EQ(entries, expected);
}

TEST(ResourceScriptTest, RejectsWhatItCannotReadWithTheLine) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"STRINGTABLE\nBEGIN\n 3 \"open\nEND\n", "line 3: unterminated string"},
      {"STRINGTABLE BEGIN\n\n IDS_GAME \"x\" END", "line 3: expected a string id"},
      {"STRINGTABLE BEGIN 65536 \"x\" END", "line 1: expected a string id"},
      {"STRINGTABLE BEGIN 3 \"a\"\n 3 \"b\" END", "line 2: string id 3 is defined twice"},
      {"STRINGTABLE BEGIN 3 END", "line 1: expected a string after id 3"},
      {"STRINGTABLE BEGIN 3 \"a\"", "STRINGTABLE without END"},
      {"STRINGTABLE", "STRINGTABLE without BEGIN"},
      {"/* open", "line 1: unterminated comment"},
  };
  for (const Case& c : cases) {
    std::map<uint32_t, std::string> entries;
    std::string error;
    EXPECT_FALSE(ParseStringTables(c.script, &entries, &error)) << c.script;
    // The rfind at position 0 only checks that the error starts with the expected text, so more
    // may follow it.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

}  // namespace
