#pragma once

// The translation that the box speaks: the launcher's texts in the
// player's language where a dialog tool can show it, the one place that the
// top files ask for it. Worked out from the environment and the dialog
// tools when a failure needs it, never on a start that succeeds.

#include "platform/linux/text/Translations.h"

const Translation& PlayersTranslation();
