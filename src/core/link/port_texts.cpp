#include "core/link/port_texts.h"

#include "core/i18n/ui_language.h"

namespace mzc::LinkTexts {

namespace {

// The port as messages name it: the label, with the device beside it when the
// two differ ("3（/dev/ttyS2）", "3 (/dev/ttyS2)").
QString portTitle(const QString& portLabel, const QString& device, bool chinese) {
    if (device.isEmpty() || device == portLabel) {
        return portLabel;
    }
    return chinese ? QStringLiteral("%1（%2）").arg(portLabel, device) : QStringLiteral("%1 (%2)").arg(portLabel, device);
}

QString zhPort(const QString& portLabel, const QString& device) { return portTitle(portLabel, device, true); }
QString enPort(const QString& portLabel, const QString& device) { return portTitle(portLabel, device, false); }

} // namespace

QString portNotFound(const QString& portLabel, const QString& device) {
    return localText(
        QStringLiteral("找不到串行端口%1：该设备不存在（串口线已拔出或设备已关闭）。请检查连线后重新选择，"
                       "或在菜单“通信端口”中选择其它串口。")
            .arg(zhPort(portLabel, device)),
        QStringLiteral("Serial port %1 was not found: the device is not there (the cable is unplugged or the "
                       "device was closed). Check the cable and choose the port again, or choose another port "
                       "in the menu 'Communication port'.")
            .arg(enPort(portLabel, device)));
}

QString portInUse(const QString& portLabel, const QString& device, const QString& holder) {
    if (holder.isEmpty()) {
        return localText(
            QStringLiteral("串行端口%1已被其它程序使用，请选择其它串口或关掉其程序。").arg(zhPort(portLabel, device)),
            QStringLiteral("Serial port %1 is in use by another program. Close that program, or choose another "
                           "port.")
                .arg(enPort(portLabel, device)));
    }
    return localText(QStringLiteral("串行端口%1已被其它程序（%2）使用，请选择其它串口或关掉其程序。")
                         .arg(zhPort(portLabel, device), holder),
                     QStringLiteral("Serial port %1 is in use by another program (%2). Close that program, or "
                                    "choose another port.")
                         .arg(enPort(portLabel, device), holder));
}

QString portPermissionDenied(const QString& portLabel, const QString& device, const QString& group,
                             const QString& owner) {
    const QString zh = zhPort(portLabel, device);
    const QString en = enPort(portLabel, device);
    if (!group.isEmpty() && group != QLatin1String("root")) {
        return localText(
            QStringLiteral("没有权限打开串行端口%1。该设备属于用户组“%2”，请把您的用户加入该组"
                           "（例如：sudo usermod -aG %2 $USER），然后重新登录。")
                .arg(zh, group),
            QStringLiteral("No permission to open serial port %1. The device belongs to the group '%2': add "
                           "your user to that group (for example: sudo usermod -aG %2 $USER), then log in "
                           "again.")
                .arg(en, group));
    }
    if (!owner.isEmpty()) {
        // Joining root's group is no advice to give: say whose device it is.
        const QString zhOwner = group.isEmpty() ? QStringLiteral("用户“%1”").arg(owner)
                                                : QStringLiteral("用户“%1”（用户组“%2”）").arg(owner, group);
        const QString enOwner = group.isEmpty() ? QStringLiteral("user '%1'").arg(owner)
                                                : QStringLiteral("user '%1' (group '%2')").arg(owner, group);
        return localText(
            QStringLiteral("没有权限打开串行端口%1。该设备属于%2，您的用户不能读写它。请向系统管理员"
                           "申请该设备的读写权限。")
                .arg(zh, zhOwner),
            QStringLiteral("No permission to open serial port %1. The device belongs to %2 and your user may "
                           "not read and write it; ask the administrator for read and write access to the "
                           "device.")
                .arg(en, enOwner));
    }
    return localText(
        QStringLiteral("没有权限打开串行端口%1，请向系统管理员申请该设备的读写权限。").arg(zh),
        QStringLiteral("No permission to open serial port %1; ask the administrator for read and write "
                       "access to the device.")
            .arg(en));
}

QString portOpenFailed(const QString& portLabel, const QString& device, const QString& detail) {
    if (detail.isEmpty()) {
        return localText(QStringLiteral("无法打开串行端口%1。请检查连线，或选择其它串口。").arg(zhPort(portLabel, device)),
                         QStringLiteral("Serial port %1 cannot be opened. Check the cable, or choose another port.")
                             .arg(enPort(portLabel, device)));
    }
    return localText(QStringLiteral("无法打开串行端口%1：%2。请检查连线，或选择其它串口。")
                         .arg(zhPort(portLabel, device), detail),
                     QStringLiteral("Serial port %1 cannot be opened: %2. Check the cable, or choose another "
                                    "port.")
                         .arg(enPort(portLabel, device), detail));
}

QString savedPortMissing(const QString& portLabel, const QString& device) {
    return localText(
        QStringLiteral("上次使用的串行端口%1不存在，请在菜单“通信端口”中选择串口。").arg(zhPort(portLabel, device)),
        QStringLiteral("The port used last time, %1, is not there; choose a port in the menu 'Communication "
                       "port'.")
            .arg(enPort(portLabel, device)));
}

} // namespace mzc::LinkTexts
