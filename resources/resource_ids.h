#pragma once

// Shared by the resource script and the program: plain macros, so windres
// reads this file too.
#define VESMO_ICON_ID 1
#define VESMO_ADD_BUTTON_PICTURE_ID 2
#define VESMO_MANIFEST_ID 1

#define VESMO_RING_CLIP_ID 100
#define VESMO_INTRO_CLIP_ID 200
#define VESMO_HOUR_CLIP_BASE 300    /* + hour 0..23 */
#define VESMO_MINUTE_CLIP_BASE 400  /* + minute 1..59 */
#define VESMO_ADDRESS_CLIP_BASE 500 /* + address 1..7 */
#define VESMO_PHRASE_CLIP_BASE 600  /* + phrase 1..7 */
