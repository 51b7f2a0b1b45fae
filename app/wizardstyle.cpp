#include "app/wizardstyle.h"

QString wizardStyleSheet()
{
    // A rule "#name, #name * { ... }" stands for a sheet set on that widget
    // alone: such a sheet applies to the widget and everything inside it.
    return QStringLiteral(
        "QGroupBox { color: darkBlue }"
        // The page frame: banner with the logo, separator under it, step panel.
        // The banner and logo are drawn by HeaderLabel inside this border.
        "#page_header { text-align: center left; min-height: 52px; max-height: 52px; "
        "border-top: 4px transparent; border-bottom: 4px transparent; border-right: 10px transparent; "
        "border-left: 10px transparent; border-style: solid; }"
        "#page_separator { margin: 0px; border-width: 0px; padding: 0px; min-height: 10px; max-height: 10px; }"
        "#block_navpanel, #block_navpanel * { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
        "stop: 0 #fafafe, stop: 1 #809FFE); }"
        // The summary page.
        "QLineEdit#summary_field { padding-left: 5px; border: 1px solid #E7EAF4; border-radius: 2px;}"
        "QLineEdit#summary_plain_field { padding-left: 5px; border: 0px; border-radius: 0px;}"
        "QTextEdit#sp_fld_cmd { padding-left: 5px; border: 1px solid #E7EAF4; border-radius: 2px;}"
        "#summary_separator { background-color: #E7EAF4; }"
        "QPushButton#summary_copy { background:url(:/images/BTN_COPY_normal.svg); background-repeat: no-repeat; "
        "border:0px; min-width: 44; min-height: 24; }"
        "QPushButton#summary_copy:hover { background:url(:/images/BTN_COPY_hover.svg); background-repeat: no-repeat; "
        "border:0px; }"
        "QPushButton#summary_copy:pressed { background:url(:/images/BTN_COPY_pressed.svg); "
        "background-repeat: no-repeat; position: relative; top: 1px; left: 1px; }"
        "QPushButton#summary_save { background: url(:/images/BTN_SAVE_normal.svg); background-repeat: no-repeat; "
        "border:0px; min-width: 44; min-height: 24; }"
        "QPushButton#summary_save:hover { background: url(:/images/BTN_SAVE_hover.svg); "
        "background-repeat: no-repeat; border:0px; }"
        "QPushButton#summary_save:pressed { background: url(:/images/BTN_SAVE_pressed.svg); "
        "background-repeat: no-repeat; position: relative; top: 1px; left: 1px; }");
}
