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

// The descriptions of error codes under Wine, which has texts of its own.
constexpr char kWineError2[] = "File not found.";
constexpr char kWineError193[] = "Bad EXE format for %1.";
