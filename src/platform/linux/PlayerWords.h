#pragma once

// The words of the box: the launcher's texts in the language that its box
// speaks, the one place that the top files ask for it. Worked out from the
// environment and the dialog tools when a failure needs it, never on a
// start that succeeds.

#include "platform/linux/text/Translations.h"

const Translation& PlayerWords();
