/*
 * Pairs every main-window event the program acts on with its handler, and hands the window's close
 * request to onMainWindowClosing. The dispatcher runs only the first row whose source and kind
 * both match, so a repeated pair would never reach its second handler.
 */
#include "app/main_window_bindings.h"

#include "alarms/alarm_file.h"
#include "alarms/checker.h"
#include "alarms/chime.h"
#include "alarms/editor.h"
#include "alarms/list_commands.h"
#include "app/autostart_and_about.h"
#include "app/confirm_exit.h"
#include "app/startup.h"
#include "app/tray.h"
#include "netsync/sync_clock.h"
#include "voice/hot_keys.h"
#include "voice/speak_time.h"

namespace vesmo {
namespace {

using E = EventKind;

// A source must equal the event's source text exactly; a row that no event matches is never
// called. The same control may appear again with another kind, as 列表框1 does.
constexpr Binding kBindings[] = {
    {"", E::Created, bind<onMainWindowCreated>},
    {"", E::Moved, bind<onMainWindowMoved>},
    {"", E::TrayNotification, bind<onTrayEvent>},
    {"标签3", E::HotKey, bind<onHotKey>},
    {"编辑框1", E::ContentChanged, bind<onNewHourChanged>},
    {"编辑框2", E::ContentChanged, bind<onNewMinuteChanged>},
    {"重复方式", E::ItemSelected, bind<onRepeatSelected>},
    {"闹钟方式组合框", E::ItemSelected, bind<onActionSelected>},
    {"选择MP3", E::Clicked, bind<onChooseMp3Clicked>},
    {"整点", E::Clicked, bind<onHourChimeClicked>},
    {"半点", E::Clicked, bind<onHalfHourChimeClicked>},
    {"时", E::ContentChanged, bind<onIntervalHoursChanged>},
    {"分", E::ContentChanged, bind<onIntervalMinutesChanged>},
    {"选时", E::Clicked, bind<onIntervalClicked>},
    {"选择框1", E::Clicked, bind<onAutostartClicked>},
    {"添加闹钟", E::Clicked, bind<onAddAlarmClicked>},
    {"列表框1", E::RightButtonDown, bind<onAlarmListRightButton>},
    {"列表框1", E::DoubleClicked, bind<onAlarmDoubleClicked>},
    {"删除当前项", E::MenuSelected, bind<onDeleteCurrentMenu>},
    {"删除所有项", E::MenuSelected, bind<onDeleteAllMenu>},
    {"启用此闹钟", E::MenuSelected, bind<onEnableAlarmMenu>},
    {"暂停此闹钟", E::MenuSelected, bind<onPauseAlarmMenu>},
    {"最小化到托盘", E::MenuSelected, bind<onMinimizeToTrayMenu>},
    {"显示主界面", E::MenuSelected, bind<onShowMainWindowMenu>},
    {"语音实时播报（热键F9）", E::MenuSelected, bind<speakCurrentTime>},
    {"网络对时", E::MenuSelected, bind<syncClockFromNetwork>},
    {"关于", E::MenuSelected, bind<onAboutMenu>},
    {"退出", E::MenuSelected, bind<onExitMenu>},
    {"定时时钟", E::TimerPeriod, bind<checkAlarms>},
    {"整点半点", E::TimerPeriod, bind<checkChime>},
    {"选时时钟", E::TimerPeriod, bind<onIntervalTick>},
};

// The close handler always answers false, so the close box alone never ends the program.
constexpr WindowBindings kTable{kBindings, onMainWindowClosing};

}  // namespace

// The table is static, so a Dispatcher can keep a reference to it for as long as it lives.
const WindowBindings& mainWindowBindings() { return kTable; }

}  // namespace vesmo
