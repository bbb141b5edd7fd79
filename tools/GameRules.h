#pragma once

// The rules of the game file, one row for each key: the reader checks every
// file against them, and the schema that studios' editors read is written
// from them (GameSchema), so that the two accept the same files.

#include <cstddef>
#include <string>
#include <vector>

enum class ValueType { kString, kInteger, kBoolean, kObject, kArray };

// Which characters a string may hold. Every kind refuses bytes that are
// not UTF-8 and control characters; a text shown to players refuses the
// characters that break lines or turn text around too.
enum class TextKind {
  kNone,        // not a string
  kLine,        // one line, no tab, no blank at either end
  kParagraphs,  // lines and tabs allowed
  kCommand,     // one line, tabs allowed (they separate), no blank at either end
  kPath,        // a path: no control character
};

struct GameRule {
  std::string key;  // "name", "command.windows", "categories[]" for an array's items
  ValueType type = ValueType::kString;
  bool required = false;  // within its object
  TextKind text = TextKind::kNone;
  size_t min_length = 0;               // characters
  size_t max_length = 0;               // characters; 0: no bound
  size_t max_bytes = 0;                // UTF-8 bytes; 0: no bound
  std::string pattern;                 // ECMAScript, for the reader and the schema alike
  std::vector<std::string> words;      // values taken even when the pattern refuses them
  long long minimum = 0, maximum = 0;  // kInteger
  size_t min_members = 0;              // kObject
  std::vector<std::string> one_of;     // kObject: exactly one of these members
  std::string contains;                // kArray: a value it must hold
  std::string rule;                    // the rule, as the message of a value that breaks it
  std::string description;             // what the value goes into
  std::vector<std::string> also;       // keys that studios write meaning this one
};

// Every rule, objects before their members.
const std::vector<GameRule>& GameRules();

// The rule of `key`, or nullptr.
const GameRule* FindRule(const std::string& key);

// The keys of the members of the object at `object` ("" for the file
// itself), without the object's prefix.
std::vector<std::string> MembersOf(const std::string& object);

// The key among MembersOf(`object`) that `word` most likely meant: one
// whose `also` holds it, or the one closest in spelling when close enough;
// "" when none is.
std::string NearestKey(const std::string& object, const std::string& word);

// The name among `names` closest in spelling to `word` (case aside), when
// close enough to be what was meant; else "".
std::string NearestName(const std::string& word, const std::vector<std::string>& names);

// Why `text`, the value of `rule`, breaks a rule of its text kind, its
// length or its pattern (the rule's own message, or what the text holds);
// "" when it breaks none.
std::string TextFault(const GameRule& rule, const std::string& text);

// The JSON schema (draft 2020-12) of the game file, made from the rules.
std::string GameSchema();
