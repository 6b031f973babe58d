/*
 * Builds each message of the radio link as a Chinese and an English text and returns what
 * localText makes of the pair. Port names, counts, byte values and frequency entries are filled in
 * with QString::arg. The port-opening messages share portTitle, which names a port by its label
 * and adds the device when that differs. The verify texts cover each way a write can end after its
 * last block.
 */
#include "core/link/link_texts.h"

#include "core/editor/band_limits.h"
#include "core/i18n/ui_language.h"

namespace mzc::LinkTexts {

QString portNotOpen() {
    // Both texts are built in full before localText is called, with the Chinese text passed first
    // and the English second; every function below keeps that order.
    return localText(
        QStringLiteral("通信端口未打开，请先选择菜单“通信端口”打开其串口！"),
        QStringLiteral("No communication port is open. Choose the radio's port in the menu 'Communication "
                       "port'."));
}

QString communicating() {
    return localText(QStringLiteral("正在通信,请稍后……"), QStringLiteral("Communicating with the radio, please wait…"));
}

QString readSuccess() {
    return localText(QStringLiteral("读频成功！"), QStringLiteral("The radio was read successfully."));
}

QString writeSuccess() {
    return localText(QStringLiteral("写频成功！"), QStringLiteral("The radio was written successfully."));
}

QString bandQuestion() {
    return localText(QStringLiteral("频段不符，是否继续？"),
                     QStringLiteral("The radio's band differs from the band of these channels. Continue anyway?"));
}

// The two texts give different advice: the English one names the MZ-C216 model and asks that it be
// switched on, while the Chinese one lists the model, a fault, the cable and the chosen port.
QString communicationError() {
    return localText(
        QStringLiteral("通信出错，请检查对讲机型号、故障、连线及计算机串口的选择！"),
        QStringLiteral("The radio did not answer. Check the cable, the port and that the radio is an MZ-C216 "
                       "switched on."));
}

QString transferCancelled() {
    return localText(QStringLiteral("已取消传输，对讲机中的数据未改变。"),
                     QStringLiteral("The transfer was cancelled; nothing in the radio was changed."));
}

// Unlike transferCancelled, this text asks for a new write, because the radio is left with only
// part of the new data.
QString writeCancelledPartially() {
    return localText(QStringLiteral("已取消写频：对讲机中只有部分新数据，请重新写频！"),
                     QStringLiteral("The transfer was cancelled during the write: the radio now holds a "
                                    "partial image and should be written again."));
}

// port is inserted as given, not through portTitle, so the caller decides how the port is named.
QString deviceLost(const QString& port) {
    return localText(
        QStringLiteral("通信中断：串口%1的设备已断开（串口线已拔出？）。请检查连线，重新选择串口后再试。")
            .arg(port),
        QStringLiteral("The connection was lost: the device of port %1 went away (was the cable unplugged?). "
                       "Check the cable, choose the port again and retry.")
            .arg(port));
}

QString writeVerified() {
    return localText(QStringLiteral("写频成功，校验无误！"),
                     QStringLiteral("The radio was written and verified: it holds what was written."));
}

// This text and the verify failures below all say the write itself finished but was not checked,
// so each ends by asking for a read to compare.
QString verifyCancelled() {
    return localText(QStringLiteral("已在写频后取消传输：对讲机中已是完整的新数据，但未经校验。请读频核对。"),
                     QStringLiteral("The transfer was cancelled after the write: the radio holds the whole new "
                                    "image, but it was not verified. Read it to compare."));
}

QString verifyNoAnswer() {
    return localText(QStringLiteral("写频后对讲机无应答，无法校验。请检查对讲机后重新读频核对。"),
                     QStringLiteral("The radio did not answer after the write, so it could not be verified. "
                                    "Check the radio, then read it to compare."));
}

QString verifyDeviceLost(const QString& port) {
    return localText(
        QStringLiteral(
            "写频已完成，对讲机中已是完整的新数据；但校验时通信中断：串口%1的设备已断开（串口线已拔出？），"
            "未能校验。请检查连线，重新选择串口后读频核对。")
            .arg(port),
        QStringLiteral(
            "The write finished: the radio holds the whole new image. Then the connection was lost "
            "while it was read back: the device of port %1 went away (was the cable unplugged?), so "
            "the radio was not verified. Check the cable, choose the port again and read the radio "
            "to compare.")
            .arg(port));
}

QString verifyReadTimedOut() {
    return localText(
        QStringLiteral("写频已完成，对讲机中已是完整的新数据；但校验读频时对讲机无应答，未能校验。"
                       "请检查对讲机及连线后重新读频核对。"),
        QStringLiteral("The write finished: the radio holds the whole new image. Then the radio did "
                       "not answer while it was read back, so it was not verified. Check the radio "
                       "and the cable, then read it to compare."));
}

// count is inserted in decimal; the English "place(s)" lets one sentence serve any count, so 3
// gives "in 3 place(s)".
QString verifyMismatch(int count) {
    return localText(
        QStringLiteral("校验失败：对讲机中有%1处与写入的数据不同，请重新写频。").arg(count),
        QStringLiteral(
            "Verify failed: the radio differs from what was written in %1 place(s); write it again.")
            .arg(count));
}

// The three-argument arg fills %1, %2 and %3 in one pass, so a value that itself contains a marker
// such as "%1" is not substituted again, as chained single arg calls would do.
QString verifyFieldLine(const QString& field, const QString& sent, const QString& held) {
    return localText(QStringLiteral("%1：写入 %2，对讲机中为 %3").arg(field, sent, held),
                     QStringLiteral("%1: sent %2, the radio holds %3").arg(field, sent, held));
}

QString verifyByteLine(int address, int sent, int held) {
    // arg pads to at least four hex digits, toUpper capitalises both the digits and the prefix,
    // and replace lowers the prefix again: address 26 gives 0x001a, then 0X001A, then 0x001A. The
    // width is a minimum, so addresses above 0xFFFF get more digits.
    const QString where = QStringLiteral("0x%1")
                              .arg(address, 4, 16, QLatin1Char('0'))
                              .toUpper()
                              .replace(QStringLiteral("0X"), QStringLiteral("0x"));
    // Byte values are padded to two upper-case hex digits: sent 10 gives 0A, and held 255 gives
    // FF.
    const QString was = QStringLiteral("%1").arg(sent, 2, 16, QLatin1Char('0')).toUpper();
    const QString is = QStringLiteral("%1").arg(held, 2, 16, QLatin1Char('0')).toUpper();
    return localText(QStringLiteral("地址 %1：写入 %2，对讲机中为 %3").arg(where, was, is),
                     QStringLiteral("address %1: sent %2, the radio holds %3").arg(where, was, is));
}

namespace {

// The port as messages name it: the label, with the device beside it when the
// two differ ("3（/dev/ttyS2）", "3 (/dev/ttyS2)").
QString portTitle(const QString& portLabel, const QString& device, bool chinese) {
    // A device that is empty or equal to the label adds nothing: label /dev/ttyUSB0 with device
    // /dev/ttyUSB0 gives just /dev/ttyUSB0.
    if (device.isEmpty() || device == portLabel) {
        return portLabel;
    }
    // The Chinese form uses full-width parentheses with no space before them, which matches the
    // punctuation of the Chinese texts.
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
    // With no holder known, the parenthesis that would name the program is left out; otherwise
    // holder is inserted verbatim after the port title.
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
    // Advice to join the group is given only for a known group that is not exactly "root". Each
    // template holds %2 twice, and arg fills both, so the usermod example names the same group.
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
    // Here group is either empty or "root". The owner is named, with the group added only when it
    // is root: owner root and group root give "user 'root' (group 'root')".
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
    // An empty detail drops the colon and the system text, so the sentence never ends in an empty
    // ": .".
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

// first and second are inserted as given, not through portTitle, so the caller decides how the two
// ports are named.
QString samePortDevice(const QString& first, const QString& second) {
    return localText(
        QStringLiteral("未写频：端口%1和%2是同一个设备，同一台对讲机不能同时写两次。请只选其中一个端口。")
            .arg(first, second),
        QStringLiteral("Nothing was written: the ports %1 and %2 are the same device, and one radio "
                       "cannot be written twice at once. Give only one of them.")
            .arg(first, second));
}

QString outOfBandWrite(const QString& radioBand, const QStringList& entries) {
    // mid keeps at most outOfBandListedLimit entries, or all of them when there are fewer. more
    // counts the entries cut off and is 0 when the list fits, so the count line is added only
    // then.
    const QStringList shown = entries.mid(0, outOfBandListedLimit);
    const qsizetype more = entries.size() - shown.size();
    QString zhList = shown.join(QLatin1Char('\n'));
    // The entry lines are shared by both texts; only the count line added below is written
    // separately for each language.
    QString enList = zhList;
    if (more > 0) {
        // If entries holds three more than the limit, more is 3 and the English line reads "and 3
        // more".
        zhList += QStringLiteral("\n另有%1个频率").arg(more);
        enList += QStringLiteral("\nand %1 more").arg(more);
    }
    return localText(
        QStringLiteral("未写频：对讲机的频段为%1，以下频率超出该频段：\n%2\n请改正这些频率（或换用该频段的"
                       "对讲机）后再写频。")
            .arg(radioBand, zhList),
        QStringLiteral("Nothing was written: the radio works in %1, and these frequencies lie outside "
                       "it:\n%2\nCorrect them (or use a radio of their band), then write again.")
            .arg(radioBand, enList));
}

QString outOfBandWriteStatus() {
    return localText(QStringLiteral("未写频：频率超出对讲机的频段"),
                     QStringLiteral("Nothing written: frequencies outside the radio's band"));
}

// number goes through QString::number because the multi-argument arg takes only strings. Channel 3
// at 520.00000 gives "channel 3: RX 520.00000" in English.
QString channelReceiveEntry(int number, const QString& frequency) {
    return localText(QStringLiteral("信道%1：接收 %2").arg(QString::number(number), frequency),
                     QStringLiteral("channel %1: RX %2").arg(QString::number(number), frequency));
}

QString channelTransmitEntry(int number, const QString& frequency) {
    return localText(QStringLiteral("信道%1：发射 %2").arg(QString::number(number), frequency),
                     QStringLiteral("channel %1: TX %2").arg(QString::number(number), frequency));
}

QString testReceiveEntry(int number, const QString& frequency) {
    return localText(QStringLiteral("测试频率%1：接收 %2").arg(QString::number(number), frequency),
                     QStringLiteral("test frequency %1: RX %2").arg(QString::number(number), frequency));
}

QString testTransmitEntry(int number, const QString& frequency) {
    return localText(QStringLiteral("测试频率%1：发射 %2").arg(QString::number(number), frequency),
                     QStringLiteral("test frequency %1: TX %2").arg(QString::number(number), frequency));
}

} // namespace mzc::LinkTexts
