// The texts that the tests expect, written once for all of them: the C++
// tests include this file, and the Python tests read the same literals from
// it (tests/harness/launcher.py), so keep each one a single
// `constexpr char kName[] = "...";` with C escapes only.
#pragma once

// A text missing from the build.
constexpr char kTitleMissing[] =
    "Debug : The \"Error Message Title\" string was not found. The program must be re-compiled "
    "with this string supplied";
constexpr char kCommandMissing[] =
    "Debug : The \"Path to Executable\" string was not found. The program must be re-compiled with "
    "this string supplied";

// A game that cannot be started, with the folder named or not.
constexpr char kStartFailureInFolder[] =
    "Could not start \"%COMMAND%\" from the folder \"%FOLDER%\": %REASON% (error %CODE%)";
// A game command that names the launcher's own file (%LAUNCHER%).
constexpr char kStartsItself[] =
    "Could not start \"%COMMAND%\" from the folder \"%FOLDER%\": the command names the launcher "
    "itself (\"%LAUNCHER%\"), which would only start itself again and again.";
constexpr char kStartFailureUnknownFolder[] =
    "Could not start \"%COMMAND%\" from an unknown folder: %REASON% (error %CODE%)";
// What the Windows program adds after the code, for the codes whose
// system's text does not say what to do.
constexpr char kAdviceElevation[] =
    "The game asks to be run as administrator: start it again and allow it when Windows asks.";
constexpr char kAdviceQuarantine[] =
    "Your security program stopped the game's file: restore it from quarantine or add an "
    "exclusion, then verify the game's files in your store.";
constexpr char kAdviceAppControl[] =
    "Windows app control (such as Smart App Control) blocked the game: the studio's signature "
    "is missing or not yet trusted.";
constexpr char kAdviceAdminPolicy[] =
    "A policy set by this computer's administrator blocks the game; ask the administrator to "
    "allow it.";
constexpr char kAdviceAccessDenied[] =
    "Your security program may be blocking the game's file, or your account may lack the "
    "permission to run it.";
constexpr char kAdvicePathTooLong[] =
    "The game's path is too long for Windows: move the game to a folder with a shorter path (such "
    "as C:\\Games), then start it again.";

// The descriptions of error codes under Wine, which has texts of its own.
constexpr char kWineError2[] = "File not found.";
constexpr char kWineError193[] = "Bad EXE format for %1.";

// A game that ended within the watcher's window: %HOW% is "exit status N" or
// the signal's name ("SIGILL"), %REASON% one of the reasons below.
constexpr char kEarlyEnd[] = "\"%COMMAND%\" stopped as soon as it started (%HOW%): %REASON%";
constexpr char kEarlyEndLibrary[] = "the library \"%LIBRARY%\" that it needs is not installed.";
constexpr char kEarlyEndCommandMissing[] =
    "a command or library that it needs is missing. The details are on standard error.";
constexpr char kEarlyEndVersion[] =
    "it needs a newer system. The library \"%LIBRARY%\" here lacks the version %VERSION% that it "
    "was built for.";
constexpr char kEarlyEndMayNotRun[] = "a program that it starts may not be run.";
constexpr char kEarlyEndWindowsLineEndings[] =
    "it is a script saved with Windows line endings, which the system cannot run as it is. It "
    "must be saved with Unix line endings.";
constexpr char kEarlyEndProcessor[] = "it needs processor instructions that this computer lacks.";
constexpr char kEarlyEndCrash[] = "it crashed. Its files may be damaged or incomplete.";
// On Windows, what the watcher adds of a game's DLLs: the runtime to
// install, and a DLL built for another machine than the game.
constexpr char kEarlyEndInstallRuntime[] = " Install %RUNTIME%, then start the game again.";
// What the watcher names for a DLL of Windows' media features.
constexpr char kMediaFeaturePack[] =
    "the Media Feature Pack, which Windows N editions leave out (Settings, Apps, Optional "
    "features)";
constexpr char kEarlyEndWrongMachine[] =
    "the DLL \"%LIBRARY%\" is built for %MACHINE%, but the game is built for %GAME_MACHINE%.";
// Any other end gets no box, only this line on standard error, which names
// the watcher's window: the launcher's, or a test launcher's of one second.
constexpr char kEarlyEndNoBox[] = "\"%COMMAND%\" ended within 10 seconds of its start (%HOW%).";
constexpr char kEarlyEndNoBoxOneSecond[] =
    "\"%COMMAND%\" ended within one second of its start (%HOW%).";
