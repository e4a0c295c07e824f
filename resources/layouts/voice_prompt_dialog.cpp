/*
 * Declares the voice-prompt dialog, returned by voicePromptDialogLayout(): a prompt label, two
 * group boxes each holding seven radio buttons, a hidden label with a face and size of its own, a
 * check box and a confirm button. The radio buttons are named d1 to d14 in one run across both
 * groups.
 */
#include "resources/layouts.h"

namespace vesmo {
namespace {

using K = ControlKind;

// Each radio button's .group repeats the .name of one group box, 分组框1 for d1 to d7 and 分组框2 for d8
// to d14. Ids follow list order from kFirstControlId: d1 is 1003, d14 is 1016 and 按钮1, last, is
// 1019.
constexpr ControlSpec kControls[] = {
    {.kind = K::Label, .name = "标签1", .caption = "请选择你想要的语音提示组合：", .rect = {7, 8, 225, 24}},
    {.kind = K::GroupBox, .name = "分组框1", .rect = {8, 32, 64, 152}},
    {.kind = K::GroupBox, .name = "分组框2", .rect = {88, 32, 101, 152}},
    {.kind = K::RadioButton, .name = "d1", .caption = "少爷", .rect = {8, 18, 48, 14}, .group = "分组框1"},
    {.kind = K::RadioButton, .name = "d2", .caption = "大爷", .rect = {8, 36, 48, 14}, .group = "分组框1"},
    {.kind = K::RadioButton, .name = "d3", .caption = "老爷", .rect = {8, 54, 48, 14}, .group = "分组框1"},
    {.kind = K::RadioButton, .name = "d4", .caption = "姐姐", .rect = {8, 72, 48, 14}, .group = "分组框1"},
    {.kind = K::RadioButton, .name = "d5", .caption = "娘娘", .rect = {8, 90, 48, 14}, .group = "分组框1"},
    {.kind = K::RadioButton, .name = "d6", .caption = "公主", .rect = {8, 108, 48, 14}, .group = "分组框1"},
    {.kind = K::RadioButton, .name = "d7", .caption = "皇上", .rect = {8, 128, 48, 14}, .group = "分组框1"},
    {.kind = K::RadioButton, .name = "d8", .caption = "您该吃药了", .rect = {8, 17, 80, 14}, .group = "分组框2"},
    {.kind = K::RadioButton, .name = "d9", .caption = "您该起床了", .rect = {8, 35, 80, 14}, .group = "分组框2"},
    {.kind = K::RadioButton, .name = "d10", .caption = "你快醒醒", .rect = {8, 53, 80, 14}, .group = "分组框2"},
    {.kind = K::RadioButton, .name = "d11", .caption = "时间到了哦", .rect = {8, 71, 80, 14}, .group = "分组框2"},
    {.kind = K::RadioButton, .name = "d12", .caption = "您该早朝了", .rect = {8, 89, 80, 14}, .group = "分组框2"},
    {.kind = K::RadioButton, .name = "d13", .caption = "你别玩了", .rect = {8, 107, 80, 14}, .group = "分组框2"},
    {.kind = K::RadioButton, .name = "d14", .caption = "你要快点哦", .rect = {8, 126, 80, 14}, .group = "分组框2"},
    {.kind = K::Label,
     .name = "标签2",
     .caption = "世界依然清静...",
     .rect = {20, 96, 168, 24},
     .visible = false,
     .font = {.face = "楷体", .height = -21, .weight = 400, .charset = 134}},
    {.kind = K::CheckBox, .name = "选择框1", .caption = "闭嘴", .rect = {13, 211, 51, 24}},
    {.kind = K::Button, .name = "按钮1", .caption = "选好了", .rect = {107, 204, 80, 32}},
};

// Placed at 50,50, 201 wide and 276 high, with no menus or icon.
constexpr WindowLayout kLayout = {
    .name = "VoicePromptDialog",
    .title = "自定义语音提示",
    .rect = {50, 50, 201, 276},
    .controls = kControls,
};

}  // namespace

const WindowLayout& voicePromptDialogLayout() { return kLayout; }

}  // namespace vesmo
