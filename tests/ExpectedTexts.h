// The texts that the tests expect, written once for all of them: the C++
// tests include this file, and the Python tests read the same literals from
// it (tests/e2e/launcher_harness.py), so keep each one a single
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
constexpr char kStartFailureUnknownFolder[] =
    "Could not start \"%COMMAND%\" from an unknown folder: %REASON% (error %CODE%)";

// The descriptions of error codes on Linux, in Windows' words.
// %1 is the program that could not be started.
constexpr char kLinuxError2[] = "The system cannot find the file specified.";
constexpr char kLinuxError3[] = "The system cannot find the path specified.";
constexpr char kLinuxError5[] = "Access is denied.";
constexpr char kLinuxError8[] =
    "Not enough memory resources are available to process this command.";
constexpr char kLinuxError87[] = "The parameter is incorrect.";
constexpr char kLinuxError193[] = "%1 is not a program that this system can run.";
constexpr char kLinuxError206[] = "The filename or extension is too long.";

// The same under Wine, which has descriptions of its own.
constexpr char kWineError2[] = "File not found.";
constexpr char kWineError193[] = "Bad EXE format for %1.";
