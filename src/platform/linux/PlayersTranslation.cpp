/*
 * Looks up the translation of BoxLanguage's pick again on every call.
 */
#include "platform/linux/PlayersTranslation.h"

#include "platform/linux/box/DialogTools.h"

const Translation& PlayersTranslation() { return TranslationOf(BoxLanguage()); }
