/*
 * Returns the translation of BoxLanguage's pick, worked out afresh on every call.
 */
#include "platform/linux/PlayerWords.h"

#include "platform/linux/box/DialogTools.h"

const Translation& PlayerWords() { return TranslationOf(BoxLanguage()); }
