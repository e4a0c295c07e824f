/*
 * Declares the main alarm window as constant data, returned by mainWindowLayout(): its controls,
 * the item lists of its two combo boxes, two pop-up menus, and the window's rect, title and icon
 * flag. The end-to-end driver finds controls by the names given here and the ids that follow from
 * their order, so both names and order act as an interface. Timers and open-file dialogs sit in
 * the control list like the rest, though they get no window handle.
 */
#include "resource_ids.h"
#include "resources/layouts.h"

namespace vesmo {
namespace {

using K = ControlKind;

// selectedItem indexes into these arrays; 0 names each list's first entry.
constexpr std::string_view kRepeatItems[] = {"只响一次", "每天", "周一至周五", "自定义"};
constexpr std::string_view kActionItems[] = {"只是响铃",       "关闭计算机",
                                             "重启计算机",     "关闭某应用程序",
                                             "打开某应用程序", "打开文档——系统默认方式）"};

// Each control's id is kFirstControlId plus its index here, so inserting or reordering entries
// changes ids that other processes rely on: 编辑框1 is 1001 and its arrows get 3001. The first timer,
// 定时时钟, is index 23, so a WM_TIMER for id 1023 raises TimerPeriod with its name.
constexpr ControlSpec kControls[] = {
    {.kind = K::Label, .name = "标签3", .caption = "我想定时闹钟：", .rect = {11, 9, 80, 20}},
    {.kind = K::SpinEditBox,
     .name = "编辑框1",
     .rect = {102, 12, 30, 16},
     .centred = true,
     .spinMin = 0,
     .spinMax = 24},
    {.kind = K::Label, .name = "标签1", .caption = "时", .rect = {155, 11, 12, 16}},
    {.kind = K::SpinEditBox,
     .name = "编辑框2",
     .rect = {176, 12, 30, 16},
     .centred = true,
     .spinMin = 0,
     .spinMax = 60},
    {.kind = K::Label, .name = "标签2", .caption = "分", .rect = {228, 10, 16, 16}},
    {.kind = K::Label, .name = "标签4", .caption = "选择重复方式：", .rect = {11, 37, 80, 24}},
    {.kind = K::ComboBox,
     .name = "重复方式",
     .rect = {102, 40, 138, 20},
     .items = kRepeatItems,
     .selectedItem = 0},
    {.kind = K::CheckBox, .name = "选时", .rect = {13, 72, 16, 16}, .enabled = false},
    {.kind = K::Label, .name = "标签5", .caption = "我想每隔", .rect = {29, 69, 50, 20}},
    {.kind = K::SpinEditBox,
     .name = "时",
     .caption = "0",
     .rect = {80, 72, 30, 16},
     .centred = true,
     .spinMin = 0,
     .spinMax = 24},
    {.kind = K::Label, .name = "标签6", .caption = "时", .rect = {129, 72, 12, 16}},
    {.kind = K::SpinEditBox,
     .name = "分",
     .caption = "0",
     .rect = {143, 72, 30, 16},
     .centred = true,
     .spinMin = 0,
     .spinMax = 60},
    {.kind = K::Label, .name = "标签7", .caption = "分响一次", .rect = {191, 72, 58, 16}},
    {.kind = K::Button, .name = "选择MP3", .caption = "选择MP3", .rect = {11, 99, 52, 20}},
    {.kind = K::EditBox, .name = "音乐文件", .rect = {56, 99, 182, 20}},
    {.kind = K::Label, .name = "标签8", .caption = "选择闹钟方式：", .rect = {11, 127, 83, 24}},
    {.kind = K::ComboBox,
     .name = "闹钟方式组合框",
     .rect = {90, 130, 149, 20},
     .items = kActionItems,
     .selectedItem = 0},
    {.kind = K::CheckBox, .name = "半点", .caption = "半点闹钟", .rect = {11, 156, 68, 24}},
    {.kind = K::CheckBox, .name = "整点", .caption = "整点闹钟", .rect = {94, 156, 68, 24}},
    {.kind = K::Button,
     .name = "添加闹钟",
     .caption = "添加闹钟",
     .rect = {167, 162, 72, 40},
     .font = {.height = -10, .weight = 700, .charset = 134},
     .pictureId = VESMO_ADD_BUTTON_PICTURE_ID},
    {.kind = K::CheckBox, .name = "选择框1", .caption = "开机自启", .rect = {11, 183, 68, 24}},
    {.kind = K::CheckBox, .name = "语音", .caption = "语音提醒", .rect = {94, 183, 68, 24}},
    {.kind = K::ListBox, .name = "列表框1", .rect = {10, 216, 228, 146}},
    {.kind = K::Timer, .name = "定时时钟", .timerPeriod = 31000},
    {.kind = K::Timer, .name = "整点半点"},
    {.kind = K::Timer, .name = "选时时钟"},
    {.kind = K::OpenFileDialog,
     .name = "通用对话框1",
     .caption = "e:\\音乐",
     .filter = "MP3文件|*.mp3"},
    {.kind = K::OpenFileDialog,
     .name = "打开关闭app",
     .caption = "*.exe",
     .filter =
         "exe程序|*.exe|cmd批处理程序|*.cmd|bat批处理程序|*.bat|vbs脚本程序|*.vbs|快捷方式|*.lnk"},
    {.kind = K::OpenFileDialog, .name = "打开文档"},
};

// Menu 0: its items get ids 2000 to 2003, and choosing one raises MenuSelected with the item's
// caption.
constexpr MenuItemSpec kListMenu[] = {
    {"删除当前项"},
    {"删除所有项"},
    {"启用此闹钟"},
    {"暂停此闹钟"},
};

constexpr MenuItemSpec kTrayMenu[] = {
    {"最小化到托盘", false},
    {"显示主界面"},
    {"语音实时播报（热键F9）"},
    {"网络对时"},
    {"关于"},
    {"退出"},
};

// Order gives the menu indexes: the last tray item, 退出, is menu 1 item 5, id 2105; each menu has
// room for kMenuIdStride items.
constexpr MenuSpec kMenus[] = {{"菜单", kListMenu}, {"菜单2", kTrayMenu}};

constexpr WindowLayout kLayout = {
    .name = "MainWindow",
    .title = "Vesmo闹钟",
    .rect = {50, 50, 255, 401},
    .hasIcon = true,
    .controls = kControls,
    .menus = kMenus,
};

}  // namespace

const WindowLayout& mainWindowLayout() { return kLayout; }

}  // namespace vesmo
