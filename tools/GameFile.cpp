#include "GameFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "CommandLineProgram.h"
#include "GameRules.h"
#include "SafeFolderName.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A game file is a flat object with a few objects and one array in it; one
// nested deeper than this is no game file, and is refused before a reader
// spends itself on it.
constexpr int kDeepest = 8;

struct Fault {
  std::string key;
  std::string rule;
};

// Looks through the file as it is parsed, before any value is kept: a key
// given twice in one object (JSON's readers differ on which one counts),
// nesting too deep, and the parser's own faults with their line and column.
class FirstLook : public json::json_sax_t {
 public:
  std::string fault;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return Enter(true); }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(false); }
  bool end_array() override { return Leave(); }
  bool key(string_t& key) override {
    if (!keys_.back().insert(key).second) {
      fault = "\"" + Path(key) + "\": is given twice; give each key once";
      return false;
    }
    last_key_.back() = key;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    std::string what = e.what();
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
    size_t at = what.find("] ");
    fault = "is not valid JSON: " + (at == std::string::npos ? what : what.substr(at + 2));
    return false;
  }

 private:
  bool Enter(bool object) {
    if (static_cast<int>(keys_.size()) >= kDeepest) {
      fault = "is nested deeper than a game file is (" + std::to_string(kDeepest) + " levels)";
      return false;
    }
    keys_.emplace_back();
    last_key_.emplace_back(object ? "" : "[]");
    return true;
  }
  bool Leave() {
    keys_.pop_back();
    last_key_.pop_back();
    return true;
  }
  std::string Path(const std::string& key) const {
    std::string path;
    for (size_t i = 0; i + 1 < last_key_.size(); ++i)
      if (!last_key_[i].empty() && last_key_[i] != "[]") path += last_key_[i] + ".";
    return path + key;
  }

  std::vector<std::set<std::string>> keys_;
  std::vector<std::string> last_key_;
};

const char* TypeName(const json& value) {
  switch (value.type()) {
    case json::value_t::string:
      return "string";
    case json::value_t::boolean:
      return "boolean";
    case json::value_t::object:
      return "object";
    case json::value_t::array:
      return "array";
    case json::value_t::null:
      return "null";
    default:
      return "number";
  }
}

bool IsWholeNumber(const json& value) {
  if (value.is_number_integer()) return true;
  if (!value.is_number_float()) return false;
  double number = value.get<double>();
  return number == static_cast<double>(static_cast<long long>(number));
}

const char* WantedName(ValueType type) {
  switch (type) {
    case ValueType::kString:
      return "a string";
    case ValueType::kInteger:
      return "a whole number";
    case ValueType::kBoolean:
      return "true or false";
    case ValueType::kObject:
      return "an object";
    case ValueType::kArray:
      return "an array";
  }
  return "";
}

bool HasType(const json& value, ValueType type) {
  switch (type) {
    case ValueType::kString:
      return value.is_string();
    case ValueType::kInteger:
      return IsWholeNumber(value);
    case ValueType::kBoolean:
      return value.is_boolean();
    case ValueType::kObject:
      return value.is_object();
    case ValueType::kArray:
      return value.is_array();
  }
  return false;
}

std::string Joined(const std::vector<std::string>& words, const char* between) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : between) + word;
  return text;
}

// Checks `value`, the value at `key`, against its rule and, for an object
// or array, its members against theirs.
bool CheckValue(const GameRule& rule, const std::string& key, const json& value, Fault* fault) {
  if (!HasType(value, rule.type)) {
    *fault = {key, std::string("must be ") + WantedName(rule.type) + ", not a" +
                       (value.is_array() || value.is_object() ? "n " : " ") + TypeName(value)};
    return false;
  }
  if (rule.type == ValueType::kString) {
    std::string why = TextFault(rule, value.get<std::string>());
    if (!why.empty()) *fault = {key, why};
    return why.empty();
  }
  if (rule.type == ValueType::kInteger) {
    long long number = value.get<long long>();
    if (number < rule.minimum || number > rule.maximum) {
      *fault = {key, rule.rule + "; it is " + value.dump()};
      return false;
    }
    return true;
  }
  if (rule.type == ValueType::kArray) {
    const GameRule& item = *FindRule(rule.key + "[]");
    for (size_t i = 0; i < value.size(); ++i)
      if (!CheckValue(item, key + "[" + std::to_string(i) + "]", value[i], fault)) return false;
    if (!rule.contains.empty() &&
        std::find(value.begin(), value.end(), json(rule.contains)) == value.end()) {
      *fault = {key, rule.rule};
      return false;
    }
    return true;
  }
  if (rule.type != ValueType::kObject) return true;
  std::string prefix = rule.key.empty() ? "" : rule.key + ".";
  std::vector<std::string> members = MembersOf(rule.key);
  for (auto& [member, inner] : value.items()) {
    const GameRule* inner_rule = FindRule(prefix + member);
    if (inner_rule == nullptr || member.find_first_of(".[") != std::string::npos) {
      std::string nearest = NearestKey(rule.key, member);
      std::string hint = nearest.empty() ? "" : " Did you mean \"" + nearest + "\"?";
      *fault = {prefix + member, "is not a key of the game file." + hint +
                                     " The keys are: " + Joined(members, ", ") + "."};
      return false;
    }
  }
  for (const std::string& member : members) {
    const GameRule& inner_rule = *FindRule(prefix + member);
    if (!value.contains(member)) {
      if (inner_rule.required) {
        *fault = {prefix + member, "is required and missing"};
        return false;
      }
      continue;
    }
    if (!CheckValue(inner_rule, prefix + member, value.at(member), fault)) return false;
  }
  if (value.size() < rule.min_members) {
    *fault = {key, rule.rule};
    return false;
  }
  if (!rule.one_of.empty()) {
    size_t given = std::count_if(rule.one_of.begin(), rule.one_of.end(),
                                 [&](const std::string& m) { return value.contains(m); });
    if (given != 1) {
      *fault = {key, rule.rule};
      return false;
    }
  }
  return true;
}

std::string Text(const json& object, const char* key, const std::string& otherwise = "") {
  auto found = object.find(key);
  return found == object.end() ? otherwise : found->get<std::string>();
}

bool DateExists(const std::string& date) {
  int year = std::stoi(date.substr(0, 4));
  int month = std::stoi(date.substr(5, 2));
  int day = std::stoi(date.substr(8, 2));
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// The width and height of the PNG file `path`, from its header; false for
// another file.
bool PngSize(const std::string& path, unsigned* width, unsigned* height) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  if (!std::equal(std::begin(kSignature), std::end(kSignature), head)) return false;
  auto number = [&](int at) {
    return unsigned(head[at]) << 24 | unsigned(head[at + 1]) << 16 | unsigned(head[at + 2]) << 8 |
           unsigned(head[at + 3]);
  };
  *width = number(16);
  *height = number(20);
  return true;
}

class Reader {
 public:
  explicit Reader(const fs::path& folder) : folder_(folder) {}

  // A path of the file's, from the file's folder; it must exist, as a
  // folder when `folder` is set, else as a file.
  bool Path(const json& object, const char* key, const std::string& where, bool folder,
            std::string* out) {
    auto found = object.find(key);
    if (found == object.end()) return true;
    fs::path path = found->get<std::string>();
    if (path.is_relative()) path = folder_ / path;
    path = path.lexically_normal();
    std::error_code error;
    bool there = folder ? fs::is_directory(path, error)
                        : fs::exists(path, error) && !fs::is_directory(path, error);
    if (!there) {
      fault = {where, std::string("the ") + (folder ? "folder" : "file") + " \"" + path.string() +
                          "\" does not exist"};
      return false;
    }
    *out = path.string();
    return true;
  }

  Fault fault;

 private:
  fs::path folder_;
};

bool Fill(const json& file, const fs::path& folder, Game* game, Fault* fault) {
  Reader reader(folder);
  game->name = Text(file, "name");
  game->id = Text(file, "id");
  game->package = Text(file, "package");
  game->launcher = Text(file, "launcher");

  // The version: the three numbers, the build's as a fourth, the pre-release.
  std::string version = Text(file, "version");
  size_t dash = version.find('-');
  std::string numbers = version.substr(0, dash);
  std::string prerelease = dash == std::string::npos ? "" : version.substr(dash);
  std::string four = numbers + ".0";
  if (file.contains("build")) {
    numbers += "." + std::to_string(file.at("build").get<long long>());
    four = numbers;
  }
  game->version = numbers + prerelease;
  std::string debian = prerelease;
  std::replace(debian.begin(), debian.end(), '-', '~');
  game->deb_version = numbers + debian;
  game->version_dotted = four;
  game->version_commas = four;
  std::replace(game->version_commas.begin(), game->version_commas.end(), '.', ',');

  game->released = Text(file, "released");
  if (!game->released.empty() && !DateExists(game->released)) {
    *fault = {"released", "the date " + game->released + " does not exist"};
    return false;
  }
  auto or_default = [&](const char* key, const std::string& otherwise) {
    if (!file.contains(key)) game->defaults.push_back(key);
    return Text(file, key, otherwise);
  };
  game->publisher = or_default("publisher", game->name);
  game->maintainer = Text(file, "maintainer");
  game->homepage = Text(file, "homepage");
  game->support = Text(file, "support");
  game->summary = Text(file, "summary");
  game->description = Text(file, "description");
  game->license = or_default("license", "LicenseRef-proprietary");
  game->copyright = or_default("copyright", "");
  game->install_folder = or_default("installFolder", SafeFolderName(game->name, game->launcher));
  if (file.contains("categories")) {
    for (const json& category : file.at("categories")) game->categories.push_back(category);
  } else {
    game->defaults.push_back("categories");
    game->categories = {"Game"};
  }

  if (!reader.Path(file, "licenseFile", "licenseFile", false, &game->license_file) ||
      !reader.Path(file, "icon", "icon", false, &game->icon)) {
    *fault = reader.fault;
    return false;
  }
  if (!game->icon.empty()) {
    unsigned width = 0, height = 0;
    if (!PngSize(game->icon, &width, &height)) {
      *fault = {"icon", "\"" + game->icon + "\" is not a PNG image"};
      return false;
    }
    if (width != height || width < 256) {
      *fault = {"icon", "the icon must be a square PNG of at least 256 pixels; \"" + game->icon +
                            "\" is " + std::to_string(width) + " by " + std::to_string(height)};
      return false;
    }
    game->icon_size = width;
  }

  const json& command = file.at("command");
  for (auto [key, system] : {std::pair{"windows", &game->windows}, {"linux", &game->linux}}) {
    system->command = Text(command, key);
    system->program = std::string(CommandLineProgram(system->command));
  }
  if (file.contains("folders")) {
    const json& folders = file.at("folders");
    // Whether they exist is asked once the command line's folders, which
    // stand in for them, are known.
    for (auto [key, system] : {std::pair{"windows", &game->windows}, {"linux", &game->linux}}) {
      if (!folders.contains(key)) continue;
      fs::path path = folders.at(key).get<std::string>();
      if (path.is_relative()) path = folder / path;
      system->folder = path.lexically_normal().string();
    }
  }

  if (file.contains("signing")) {
    const json& signing = file.at("signing");
    if (!reader.Path(signing, "pkcs12", "signing.pkcs12", false, &game->sign_pkcs12) ||
        !reader.Path(signing, "passwordFile", "signing.passwordFile", false,
                     &game->sign_password_file)) {
      *fault = reader.fault;
      return false;
    }
    game->sign_password_variable = Text(signing, "passwordVariable");
    game->sign_required = signing.value("required", false);
  }
  return true;
}

}  // namespace

bool GameFile::Read(const std::string& path, Game* game, std::string* error) {
  std::error_code failed;
  fs::path file = fs::absolute(path, failed).lexically_normal();
  std::string reading = "The game file " + file.string();
  if (!fs::is_regular_file(file, failed)) {
    *error = "The game file \"" + file.string() + "\" does not exist.";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return FromText(text, file.string(), game, error);
}

bool GameFile::FromText(const std::string& text, const std::string& path, Game* game,
                        std::string* error) {
  fs::path file = path;
  std::string reading = "The game file " + file.string();
  FirstLook look;
  if (!json::sax_parse(text, &look)) {
    *error = reading + (look.fault.rfind("\"", 0) == 0 ? ": " : " ") + look.fault;
    return false;
  }
  json value = json::parse(text);
  if (!value.is_object()) {
    *error = reading + " must hold one JSON object, not a" + (value.is_array() ? "n " : " ") +
             TypeName(value) + ".";
    return false;
  }
  *game = Game();
  game->file = file.string();
  GameRule top;
  top.type = ValueType::kObject;
  Fault fault;
  if (!CheckValue(top, "", value, &fault) || !Fill(value, file.parent_path(), game, &fault)) {
    *error = reading + ": \"" + fault.key + "\": " + fault.rule;
    return false;
  }
  return true;
}
