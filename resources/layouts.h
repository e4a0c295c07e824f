/*
 * Accessors for the three built-in window layouts, defined as constants.
 */
#pragma once

#include "platform/layout.h"

namespace vesmo {

const WindowLayout& mainWindowLayout();
const WindowLayout& customDaysDialogLayout();
const WindowLayout& voicePromptDialogLayout();

}  // namespace vesmo
