#pragma once

// The launcher's own texts in every language that it speaks, compiled in
// from res/translations/ as the Windows string tables are: the core's
// sentences (its string ids from IDS_START_FAILURE) and the layer's own
// reasons, explanations and reports.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The texts, in the order of every language's header. The first three are
// the core's sentences, in the order of their string ids.
enum class Text {
  kStartFailure,
  kStartFailureUnknownFolder,
  kStartsItself,
  kError2,
  kError3,
  kError5,
  kError8,
  kError32,
  kError87,
  kError193,
  kError206,
  kErrorLauncherItself,
  kTheFileNamed,
  kTheFile,
  kTheInterpreter,
  kScriptWindowsLineEndings,
  kInterpreterNotInstalled,
  kScriptForInterpreter,
  kLoaderNotInstalled,
  kIsAFolder,
  kIsANamedPipe,
  kIsADevice,
  kIsASocket,
  kOnNoexec,
  kNotExecutable,
  kEmptyFile,
  kWindowsProgram,
  kByteOrderMark,
  kOtherMachine,
  kCannotLoad,
  kNameIsAFolderNamed,
  kNameIsAFolder,
  kBeingWritten,
  kUnknownMachine,
  kStoppedAtStart,
  kReasonWindowsLineEndings,
  kReasonLibraryMissing,
  kReasonLibrariesMissing,
  kReasonCommandOrLibraryMissing,
  kReasonMayNotRun,
  kReasonProcessor,
  kReasonCrashed,
  kEndedEarly,
  kLibraryName,
  kNameSeparator,
  kReasonDllNotFound,
  kInstallRuntime,
  kReasonDllWrongMachine,
  kReasonBadImage,
  kReasonDllTooOld,
  kReasonEntryPoint,
  kReasonVersionMissing,
  kMoreNames,
  kLogDetails,
  kLoaderNotExecutable,
  kLastNameSeparator,
  kAdviceElevation,
  kAdviceQuarantine,
  kAdviceAppControl,
  kAdviceAdminPolicy,
  kAdviceAccessDenied,
  kCount
};

// One language's texts.
struct Translation {
  const char* language;  // as a locale names it: "de", "pt_BR", "zh_CN"
  // Every text, each ended by a NUL, in the order of Text: one block of
  // constant bytes, which a program that starts its game never touches.
  const char* texts;
};

// Every language; English, the fallback, first.
extern const Translation kTranslations[];
extern const size_t kTranslationCount;

// The translation of `language` (one of kTranslations' names), or English.
const Translation& TranslationOf(std::string_view language);

// English, the log's language.
const Translation& English();

// Text `text` of `translation`.
const char* TextOf(const Translation& translation, Text text);

// The sentence with string id `id` in `translation`, or nullptr for an id
// that is no sentence's.
const char* SentenceText(const Translation& translation, uint32_t id);

// Text `text` of `translation` with its inserts filled as WithInserts
// (TextInserts.h) fills them.
std::string Words(const Translation& translation, Text text,
                  std::initializer_list<std::string> inserts = {});
