/*
 * Declares the custom-days dialog, returned by customDaysDialogLayout(): a prompt label, check
 * boxes z1 to z7 in one column and a confirm button, with no menus.
 */
#include "resources/layouts.h"

namespace vesmo {
namespace {

using K = ControlKind;

// Ids follow list order from kFirstControlId: z1 is 1001, z7 is 1007 and 按钮1 is 1008.
constexpr ControlSpec kControls[] = {
    {.kind = K::Label,
     .name = "标签1",
     .caption = "请勾选你要自定义闹钟的日期：",
     .rect = {8, 8, 176, 24}},
    {.kind = K::CheckBox, .name = "z1", .caption = "周一", .rect = {56, 40, 80, 24}},
    {.kind = K::CheckBox, .name = "z2", .caption = "周二", .rect = {56, 60, 80, 24}},
    {.kind = K::CheckBox, .name = "z3", .caption = "周三", .rect = {56, 83, 80, 24}},
    {.kind = K::CheckBox, .name = "z4", .caption = "周四", .rect = {56, 105, 80, 24}},
    {.kind = K::CheckBox, .name = "z5", .caption = "周五", .rect = {56, 128, 80, 24}},
    {.kind = K::CheckBox, .name = "z6", .caption = "周六", .rect = {56, 152, 80, 24}},
    {.kind = K::CheckBox, .name = "z7", .caption = "周日", .rect = {56, 173, 80, 24}},
    {.kind = K::Button, .name = "按钮1", .caption = "选好了", .rect = {94, 200, 80, 32}},
};

// Placed at 50,50, 193 wide and 276 high.
constexpr WindowLayout kLayout = {
    .name = "CustomDaysDialog",
    .title = "自定义日期",
    .rect = {50, 50, 193, 276},
    .controls = kControls,
};

}  // namespace

const WindowLayout& customDaysDialogLayout() { return kLayout; }

}  // namespace vesmo
