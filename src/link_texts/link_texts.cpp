/*
 * Words the radio link's messages and typed results through QCoreApplication::translate under the
 * "mzc::LinkTexts" context, with the Simplified Chinese text as the source string of each
 * catalogue entry. The plain functions return one fixed message, some with a port, count, address
 * or frequency filled in. The typed-result functions are layered: portWriteMessage defers to
 * writeVerifyMessage for a failed verify and to sessionFailureMessage for a failed session, and
 * writeVerifyMessage also falls back to sessionFailureMessage. The integer outOfBandWrite turns
 * each refused frequency into an entry and hands the list to the string overload.
 */
#include "link_texts/link_texts.h"

#include "core/records/band_limits.h"
#include "core/records/band_list.h"

#include <QCoreApplication>

namespace mzc::LinkTexts {

QString portNotOpen() {
    return QCoreApplication::translate("mzc::LinkTexts",
                                       "通信端口未打开，请先选择菜单“通信端口”打开其串口！");
}

QString communicating() {
    return QCoreApplication::translate("mzc::LinkTexts", "正在通信,请稍后……");
}

QString readSuccess() {
    return QCoreApplication::translate("mzc::LinkTexts", "读频成功！");
}

QString writeSuccess() {
    return QCoreApplication::translate("mzc::LinkTexts", "写频成功！");
}

QString bandQuestion() {
    return QCoreApplication::translate("mzc::LinkTexts", "频段不符，是否继续？");
}

QString communicationError() {
    return QCoreApplication::translate("mzc::LinkTexts",
                                       "通信出错，请检查对讲机型号、故障、连线及计算机串口的选择！");
}

QString transferCancelled() {
    return QCoreApplication::translate("mzc::LinkTexts", "已取消传输，对讲机中的数据未改变。");
}

QString writeCancelledPartially() {
    return QCoreApplication::translate("mzc::LinkTexts", "已取消写频：对讲机中只有部分新数据，请重新写频！");
}

QString deviceLost(const QString& port) {
    return QCoreApplication::translate(
               "mzc::LinkTexts",
               "通信中断：串口%1的设备已断开（串口线已拔出？）。请检查连线，重新选择串口后再试。")
        .arg(port);
}

QString writeVerified() {
    return QCoreApplication::translate("mzc::LinkTexts", "写频成功，校验无误！");
}

QString verifyCancelled() {
    return QCoreApplication::translate(
        "mzc::LinkTexts", "已在写频后取消传输：对讲机中已是完整的新数据，但未经校验。请读频核对。");
}

QString verifyNoAnswer() {
    return QCoreApplication::translate("mzc::LinkTexts",
                                       "写频后对讲机无应答，无法校验。请检查对讲机后重新读频核对。");
}

QString verifyDeviceLost(const QString& port) {
    // The adjacent literals are joined at compile time, so the catalogue still sees a whole "%1"
    // placeholder.
    return QCoreApplication::translate(
               "mzc::LinkTexts",
               "写频已完成，对讲机中已是完整的新数据；但校验时通信中断：串口%"
               "1的设备已断开（串口线已拔出？），未能校验。请检查连线，重新选择串口后读频核对。")
        .arg(port);
}

QString verifyReadTimedOut() {
    return QCoreApplication::translate("mzc::LinkTexts",
                                       "写频已完成，对讲机中已是完整的新数据；但校验读频时对讲机无应答，未能"
                                       "校验。请检查对讲机及连线后重新读频核对。");
}

QString verifyMismatch(int count) {
    return QCoreApplication::translate("mzc::LinkTexts",
                                       "校验失败：对讲机中有%1处与写入的数据不同，请重新写频。")
        .arg(count);
}

QString verifyFieldLine(const QString& field, const QString& sent, const QString& held) {
    // One multi-argument arg call fills all three places in a single pass, so a value that itself
    // contains "%2" is not substituted again.
    return QCoreApplication::translate("mzc::LinkTexts", "%1：写入 %2，对讲机中为 %3").arg(field, sent, held);
}

QString verifyByteLine(int address, int sent, int held) {
    // The address is padded to four hex digits and upper-cased, then the prefix is lowered again.
    // For example, 26 gives "001a", then "0X001A", then "0x001A". A wider address is not cut:
    // 0x12345 stays five digits.
    const QString where = QStringLiteral("0x%1")
                              .arg(address, 4, 16, QLatin1Char('0'))
                              .toUpper()
                              .replace(QStringLiteral("0X"), QStringLiteral("0x"));
    // Each byte becomes at least two upper-case hex digits, e.g. 10 gives "0A".
    const QString was = QStringLiteral("%1").arg(sent, 2, 16, QLatin1Char('0')).toUpper();
    const QString is = QStringLiteral("%1").arg(held, 2, 16, QLatin1Char('0')).toUpper();
    return QCoreApplication::translate("mzc::LinkTexts", "地址 %1：写入 %2，对讲机中为 %3")
        .arg(where, was, is);
}

QString samePortDevice(const QString& first, const QString& second) {
    return QCoreApplication::translate(
               "mzc::LinkTexts",
               "未写频：端口%1和%2是同一个设备，同一台对讲机不能同时写两次。请只选其中一个端口。")
        .arg(first, second);
}

QString outOfBandWrite(const QString& radioBand, const QStringList& entries) {
    // mid keeps every entry when there are no more than outOfBandListedLimit of them. Otherwise
    // "more" counts those left out, which is the entry count minus the limit.
    const QStringList shown = entries.mid(0, outOfBandListedLimit);
    const qsizetype more = entries.size() - shown.size();
    QString list = shown.join(QLatin1Char('\n'));
    if (more > 0) {
        // The count line is added only when some entries were left out, on a line of its own after
        // the listed ones.
        list += QCoreApplication::translate("mzc::LinkTexts", "\n另有%1个频率").arg(more);
    }
    // The "%" and "2" literals join at compile time into the %2 placeholder. Filling both places
    // in one arg call keeps a "%" inside the band text or the list from being read as a
    // placeholder.
    return QCoreApplication::translate("mzc::LinkTexts",
                                       "未写频：对讲机的频段为%1，以下频率超出该频段：\n%"
                                       "2\n请改正这些频率（或换用该频段的对讲机）后再写频。")
        .arg(radioBand, list);
}

QString outOfBandWriteStatus() {
    return QCoreApplication::translate("mzc::LinkTexts", "未写频：频率超出对讲机的频段");
}

QString channelReceiveEntry(int number, const QString& frequency) {
    // The number is passed as text so both values go through the single-pass two-string arg, and a
    // frequency text is never itself substituted into.
    return QCoreApplication::translate("mzc::LinkTexts", "信道%1：接收 %2")
        .arg(QString::number(number), frequency);
}

QString channelTransmitEntry(int number, const QString& frequency) {
    return QCoreApplication::translate("mzc::LinkTexts", "信道%1：发射 %2")
        .arg(QString::number(number), frequency);
}

QString testReceiveEntry(int number, const QString& frequency) {
    return QCoreApplication::translate("mzc::LinkTexts", "测试频率%1：接收 %2")
        .arg(QString::number(number), frequency);
}

QString testTransmitEntry(int number, const QString& frequency) {
    return QCoreApplication::translate("mzc::LinkTexts", "测试频率%1：发射 %2")
        .arg(QString::number(number), frequency);
}

namespace {

// Longest frequency text quoted in a refusal; a longer one is cut with "…".
constexpr qsizetype quotedLength = 12;

QString quoted(const QString& text) {
    // A text of exactly twelve characters is kept whole. A thirteen-character one becomes its
    // first twelve characters plus "…".
    return text.size() <= quotedLength ? text : text.left(quotedLength) + QStringLiteral("…");
}

} // namespace

QString outOfBandEntry(const OutOfBandFrequency& frequency) {
    const bool channel = frequency.source == OutOfBandFrequency::Source::Channel;
    // The source picks channel or test wording, and receive picks the direction. Any source other
    // than Channel is worded as a test frequency.
    const auto entry = channel ? (frequency.receive ? &channelReceiveEntry : &channelTransmitEntry)
                               : (frequency.receive ? &testReceiveEntry : &testTransmitEntry);
    return entry(frequency.number, quoted(frequency.frequency));
}

QString outOfBandWrite(int band, const QList<OutOfBandFrequency>& outside) {
    QStringList entries;
    for (const OutOfBandFrequency& frequency : outside) {
        entries.append(outOfBandEntry(frequency));
    }
    // The band arrives as a position in the band list and is shown as that position's list text.
    return outOfBandWrite(bandText(band), entries);
}

QString sessionFailureMessage(const SessionFailure& failure) {
    switch (failure.kind) {
    case SessionFailure::Kind::TimedOut:
        return communicationError();
    case SessionFailure::Kind::BandRefused:
        return bandQuestion();
    case SessionFailure::Kind::OutOfBand:
        return outOfBandWrite(failure.radioBand, failure.outside);
    case SessionFailure::Kind::Cancelled:
        // blocksSent separates a cancel that left the radio unchanged from one that left part of
        // the new image in it.
        return failure.blocksSent ? writeCancelledPartially() : transferCancelled();
    case SessionFailure::Kind::DeviceLost:
        return deviceLost(failure.port);
    }
    // Reached only for a kind outside the listed enumerators, which gives an empty message.
    return {};
}

QStringList verifyDifferenceLines(const QList<VerifyDifference>& differences) {
    QStringList lines;
    for (const VerifyDifference& d : differences) {
        // Every kind other than Field is worded as a raw byte with its address.
        lines << (d.kind == VerifyDifference::Kind::Field
                      ? verifyFieldLine(d.field, d.sent, d.held)
                      : verifyByteLine(d.address, d.sentByte, d.heldByte));
    }
    return lines;
}

QString writeVerifyMessage(const WriteVerifyResult& result) {
    using Outcome = WriteVerifyResult::Outcome;
    switch (result.outcome) {
    case Outcome::Verified:
        return writeVerified();
    case Outcome::Mismatch:
        // The count given is the number of differences the result carries, which is also the
        // number of lines verifyDifferenceLines makes from them.
        return verifyMismatch(static_cast<int>(result.differences.size()));
    case Outcome::NoAnswer:
        // A lost port means the device went away after the write, so the device-lost wording names
        // that port. Without one, the radio simply did not answer.
        return result.lostPort ? verifyDeviceLost(*result.lostPort) : verifyNoAnswer();
    case Outcome::Cancelled:
        // Cancelled during the write: what the write's own cancel says.
        return result.sessionFailure ? sessionFailureMessage(*result.sessionFailure) : verifyCancelled();
    case Outcome::WriteFailed:
        // A failed write that carries no session failure gives an empty message.
        return result.sessionFailure ? sessionFailureMessage(*result.sessionFailure) : QString();
    case Outcome::ReadFailed:
        if (!result.sessionFailure) {
            // With no session failure behind a failed read, the session never ran, which is worded
            // as the port not being open.
            return portNotOpen();
        }
        // The write had ended: the radio holds the whole new image.
        switch (result.sessionFailure->kind) {
        case SessionFailure::Kind::TimedOut:
            return verifyReadTimedOut();
        case SessionFailure::Kind::DeviceLost:
            return verifyDeviceLost(result.sessionFailure->port);
        default:
            return sessionFailureMessage(*result.sessionFailure);
        }
    }
    return {};
}

QString portWriteMessage(const PortWrite::Result& result, bool verifyRequested) {
    using Kind = PortWrite::Result::Kind;
    switch (result.kind) {
    case Kind::Written:
        // The same successful write reads as verified when a verify was asked for, and as a plain
        // write success otherwise.
        return verifyRequested ? writeVerified() : writeSuccess();
    case Kind::NotStarted:
        return portNotOpen();
    case Kind::Failed:
        return result.sessionFailure ? sessionFailureMessage(*result.sessionFailure) : QString();
    case Kind::VerifyFailed:
        // A verify failure without its verify result gives an empty message.
        return result.verify ? writeVerifyMessage(*result.verify) : QString();
    }
    return {};
}

} // namespace mzc::LinkTexts
