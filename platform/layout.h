#pragma once

#include <span>
#include <string_view>

namespace vesmo {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class ControlKind {
  Label,
  Button,
  CheckBox,
  RadioButton,
  GroupBox,
  ComboBox,  // drop-down list: the user picks an item, no free text
  ListBox,
  EditBox,
  SpinEditBox,  // edit box with up-down arrows and bounds
  Timer,
  OpenFileDialog,
};

struct FontSpec {
  std::string_view face;  // empty: the default face
  int height = 0;         // 0: no font of its own
  int weight = 400;
  int charset = 134;  // GB2312
};

struct ControlSpec {
  ControlKind kind = ControlKind::Label;
  std::string_view name;
  std::string_view caption;  // caption, initial text, or the dialog's stored start text
  Rect rect;                 // client-area pixels; radios: relative to their group box
  std::string_view group;    // radio buttons: the name of their group box
  bool visible = true;
  bool enabled = true;
  bool centred = false;
  int spinMin = 0;
  int spinMax = 0;
  std::span<const std::string_view> items;  // combo box items
  int selectedItem = -1;                    // combo box: selected at creation, no event raised
  int timerPeriod = 0;                      // ms; 0: stopped
  std::string_view filter;                  // open-file dialogs: "description|pattern|..."
  FontSpec font;
  int pictureId = 0;  // button picture resource; 0: none
};

struct MenuItemSpec {
  std::string_view caption;
  bool visible = true;
};

// A hidden top-level menu entry that serves only as a popup menu.
struct MenuSpec {
  std::string_view name;
  std::span<const MenuItemSpec> items;
};

struct WindowLayout {
  std::string_view name;  // MainWindow, CustomDaysDialog, VoicePromptDialog
  std::string_view title;
  Rect rect;  // outer size and place
  bool hasIcon = false;
  std::span<const ControlSpec> controls;
  std::span<const MenuSpec> menus;
};

}  // namespace vesmo
