#pragma once

// Showing a box on a Linux desktop through whichever dialog tool it has.

#include <string>
#include <string_view>

// Shows an error box with `text` under `caption` through the first dialog
// tool that can: the program that STEAM_ZENITY names (Steam's runtime
// containers have no zenity of their own and point it at the host's), then
// zenity, kdialog and xmessage from PATH. Each tool gets the text in the form
// that makes it show the whole text as written, inside the screen. Waits
// until the box is dismissed. Returns whether a box was shown: a tool that
// ends with 0 (OK) or 1 (closed) has shown it, and no other runs after it.
bool ShowDialog(const std::string& text, const std::string& caption);

// The language of the launcher's own sentences in a box: the player's
// (PlayerLanguage), or English where only xmessage could show the box and
// the language is written in a script that its fonts lack (Chinese, Japanese
// and Korean): a text the player cannot read as squares helps nobody.
std::string_view BoxLanguage();
