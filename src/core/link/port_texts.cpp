/*
 * Builds the user-facing messages for opening a port. Each goes through
 * QCoreApplication::translate in the "mzc::PortTexts" context, so the catalogues can replace the
 * source text. Every message names the port through portTitle, which adds the device only when it
 * differs from the label. Each function picks its wording by which optional parts are empty:
 * holder, group, owner or detail.
 */
#include "core/link/port_texts.h"

#include <QCoreApplication>

namespace mzc::LinkTexts {

namespace {

// The port as messages name it: the label, with the device beside it when the
// two differ ("3（/dev/ttyS2）", "3 (/dev/ttyS2)").
QString portTitle(const QString& portLabel, const QString& device) {
    // An empty device, as from a name that did not parse, leaves just the label. So does a label
    // that is already the device path.
    if (device.isEmpty() || device == portLabel) {
        return portLabel;
    }
    // The bracket pattern is itself translated, so a language can use its own brackets. Filling
    // both placeholders in one arg call means a device text that contains "%2" is not filled in
    // again.
    return QCoreApplication::translate("mzc::PortTexts", "%1（%2）").arg(portLabel, device);
}

} // namespace

QString portNotFound(const QString& portLabel, const QString& device) {
    // The adjacent literals join into one source string, so the "%" and "1" pieces form the
    // placeholder %1.
    return QCoreApplication::translate("mzc::PortTexts", "找不到串行端口%"
                                                         "1：该设备不存在（串口线已拔出或设备已关闭）。请检查"
                                                         "连线后重新选择，或在菜单“通信端口”中选择其它串口。")
        .arg(portTitle(portLabel, device));
}

QString portInUse(const QString& portLabel, const QString& device, const QString& holder) {
    // Two wordings, depending on whether the holder of the port is known.
    if (holder.isEmpty()) {
        return QCoreApplication::translate("mzc::PortTexts",
                                           "串行端口%1已被其它程序使用，请选择其它串口或关掉其程序。")
            .arg(portTitle(portLabel, device));
    }
    return QCoreApplication::translate("mzc::PortTexts",
                                       "串行端口%1已被其它程序（%2）使用，请选择其它串口或关掉其程序。")
        .arg(portTitle(portLabel, device), holder);
}

QString portPermissionDenied(const QString& portLabel, const QString& device, const QString& group,
                             const QString& owner) {
    const QString port = portTitle(portLabel, device);
    // The join-the-group advice needs a known group other than root. Its text uses %2 twice, and
    // arg fills both places.
    if (!group.isEmpty() && group != QLatin1String("root")) {
        return QCoreApplication::translate(
                   "mzc::PortTexts",
                   "没有权限打开串行端口%1。该设备属于用户组“%2”，请把您的用户加入该组（例如：sudo usermod "
                   "-aG %2 $USER），然后重新登录。")
            .arg(port, group);
    }
    // Reached when the group is root or unknown; the message names the owner, adding the group
    // when it is known.
    if (!owner.isEmpty()) {
        // Joining root's group is no advice to give: say whose device it is.
        const QString ownerText =
            group.isEmpty()
                ? QCoreApplication::translate("mzc::PortTexts", "用户“%1”").arg(owner)
                : QCoreApplication::translate("mzc::PortTexts", "用户“%1”（用户组“%2”）").arg(owner, group);
        return QCoreApplication::translate("mzc::PortTexts",
                                           "没有权限打开串行端口%1。该设备属于%"
                                           "2，您的用户不能读写它。请向系统管理员申请该设备的读写权限。")
            .arg(port, ownerText);
    }
    // With neither group nor owner known, only generic advice is left.
    return QCoreApplication::translate("mzc::PortTexts",
                                       "没有权限打开串行端口%1，请向系统管理员申请该设备的读写权限。")
        .arg(port);
}

QString portOpenFailed(const QString& portLabel, const QString& device, const QString& detail) {
    // Without the system's detail, the sentence leaves out the colon and the cause.
    if (detail.isEmpty()) {
        return QCoreApplication::translate("mzc::PortTexts",
                                           "无法打开串行端口%1。请检查连线，或选择其它串口。")
            .arg(portTitle(portLabel, device));
    }
    return QCoreApplication::translate("mzc::PortTexts",
                                       "无法打开串行端口%1：%2。请检查连线，或选择其它串口。")
        .arg(portTitle(portLabel, device), detail);
}

// openSavedPort passes no device for a saved name that did not parse, so only the saved text
// appears.
QString savedPortMissing(const QString& portLabel, const QString& device) {
    return QCoreApplication::translate("mzc::PortTexts",
                                       "上次使用的串行端口%1不存在，请在菜单“通信端口”中选择串口。")
        .arg(portTitle(portLabel, device));
}

} // namespace mzc::LinkTexts
