#include "core/link/link_texts.h"

#include "core/i18n/ui_language.h"

namespace mzc::LinkTexts {

QString portNotOpen() {
    return localText(
        QStringLiteral("通信端口未打开，请先选择菜单“通信端口”打开其串口！"),
        QStringLiteral("Communication port not open, please first selection menu 'communication port' to "
                       "open its serial ports!"));
}

QString communicating() {
    return localText(QStringLiteral("正在通信,请稍后……"), QStringLiteral("Is communication, please later……"));
}

QString readSuccess() {
    return localText(QStringLiteral("读频成功！"), QStringLiteral("Read frequency success!"));
}

QString writeSuccess() {
    return localText(QStringLiteral("写频成功！"), QStringLiteral("Write frequency success!"));
}

QString bandQuestion() {
    return localText(QStringLiteral("频段不符，是否继续？"),
                     QStringLiteral("Frequency band with discrepancies, do you wish to continue?"));
}

QString communicationError() {
    return localText(
        QStringLiteral("通信出错，请检查对讲机型号、故障、连线及计算机串口的选择！"),
        QStringLiteral("Communication error, please check the intercom model, fault, attachment and "
                       "computer serial choice!"));
}

QString portInUse(const QString& portLabel) {
    return localText(
        QStringLiteral("串行端口%1已被其它程序使用，请选择其它串口或关掉其程序。").arg(portLabel),
        QStringLiteral("Serial port %1 has been other programs use, please choose other serial or turn "
                       "off its program.")
            .arg(portLabel));
}

QString portPermissionDenied(const QString& portLabel, const QString& device, const QString& group) {
    if (group.isEmpty()) {
        return localText(
            QStringLiteral("没有权限打开串行端口%1（%2），请向系统管理员申请该设备的读写权限。")
                .arg(portLabel, device),
            QStringLiteral(
                "No permission to open serial port %1 (%2); ask the administrator for read and write "
                "access to the device.")
                .arg(portLabel, device));
    }
    return localText(
        QStringLiteral("没有权限打开串行端口%1（%2）。该设备属于用户组“%3”，请把您的用户加入该组"
                       "（例如：sudo usermod -aG %3 $USER），然后重新登录。")
            .arg(portLabel, device, group),
        QStringLiteral(
            "No permission to open serial port %1 (%2). The device belongs to the group '%3': add your "
            "user to that group (for example: sudo usermod -aG %3 $USER), then log in again.")
            .arg(portLabel, device, group));
}

} // namespace mzc::LinkTexts
