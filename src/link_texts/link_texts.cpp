#include "link_texts/link_texts.h"

#include "core/records/band_limits.h"
#include "core/records/band_list.h"
#include "core/i18n/ui_language.h"

namespace mzc::LinkTexts {

QString portNotOpen() {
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

QString writeCancelledPartially() {
    return localText(QStringLiteral("已取消写频：对讲机中只有部分新数据，请重新写频！"),
                     QStringLiteral("The transfer was cancelled during the write: the radio now holds a "
                                    "partial image and should be written again."));
}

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

QString verifyMismatch(int count) {
    return localText(
        QStringLiteral("校验失败：对讲机中有%1处与写入的数据不同，请重新写频。").arg(count),
        QStringLiteral(
            "Verify failed: the radio differs from what was written in %1 place(s); write it again.")
            .arg(count));
}

QString verifyFieldLine(const QString& field, const QString& sent, const QString& held) {
    return localText(QStringLiteral("%1：写入 %2，对讲机中为 %3").arg(field, sent, held),
                     QStringLiteral("%1: sent %2, the radio holds %3").arg(field, sent, held));
}

QString verifyByteLine(int address, int sent, int held) {
    const QString where = QStringLiteral("0x%1")
                              .arg(address, 4, 16, QLatin1Char('0'))
                              .toUpper()
                              .replace(QStringLiteral("0X"), QStringLiteral("0x"));
    const QString was = QStringLiteral("%1").arg(sent, 2, 16, QLatin1Char('0')).toUpper();
    const QString is = QStringLiteral("%1").arg(held, 2, 16, QLatin1Char('0')).toUpper();
    return localText(QStringLiteral("地址 %1：写入 %2，对讲机中为 %3").arg(where, was, is),
                     QStringLiteral("address %1: sent %2, the radio holds %3").arg(where, was, is));
}

QString samePortDevice(const QString& first, const QString& second) {
    return localText(
        QStringLiteral("未写频：端口%1和%2是同一个设备，同一台对讲机不能同时写两次。请只选其中一个端口。")
            .arg(first, second),
        QStringLiteral("Nothing was written: the ports %1 and %2 are the same device, and one radio "
                       "cannot be written twice at once. Give only one of them.")
            .arg(first, second));
}

QString outOfBandWrite(const QString& radioBand, const QStringList& entries) {
    const QStringList shown = entries.mid(0, outOfBandListedLimit);
    const qsizetype more = entries.size() - shown.size();
    QString zhList = shown.join(QLatin1Char('\n'));
    QString enList = zhList;
    if (more > 0) {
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

namespace {

// Longest frequency text quoted in a refusal; a longer one is cut with "…".
constexpr qsizetype quotedLength = 12;

QString quoted(const QString& text) {
    return text.size() <= quotedLength ? text : text.left(quotedLength) + QStringLiteral("…");
}

} // namespace

QString outOfBandEntry(const OutOfBandFrequency& frequency) {
    const bool channel = frequency.source == OutOfBandFrequency::Source::Channel;
    const auto entry = channel ? (frequency.receive ? &channelReceiveEntry : &channelTransmitEntry)
                               : (frequency.receive ? &testReceiveEntry : &testTransmitEntry);
    return entry(frequency.number, quoted(frequency.frequency));
}

QString outOfBandWrite(int band, const QList<OutOfBandFrequency>& outside) {
    QStringList entries;
    for (const OutOfBandFrequency& frequency : outside) {
        entries.append(outOfBandEntry(frequency));
    }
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
        return failure.blocksSent ? writeCancelledPartially() : transferCancelled();
    case SessionFailure::Kind::DeviceLost:
        return deviceLost(failure.port);
    }
    return {};
}

QStringList verifyDifferenceLines(const QList<VerifyDifference>& differences) {
    QStringList lines;
    for (const VerifyDifference& d : differences) {
        lines << (d.kind == VerifyDifference::Kind::Field ? verifyFieldLine(d.field, d.sent, d.held)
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
        return verifyMismatch(static_cast<int>(result.differences.size()));
    case Outcome::NoAnswer:
        return result.lostPort ? verifyDeviceLost(*result.lostPort) : verifyNoAnswer();
    case Outcome::Cancelled:
        // Cancelled during the write: what the write's own cancel says.
        return result.sessionFailure ? sessionFailureMessage(*result.sessionFailure) : verifyCancelled();
    case Outcome::WriteFailed:
        return result.sessionFailure ? sessionFailureMessage(*result.sessionFailure) : QString();
    case Outcome::ReadFailed:
        if (!result.sessionFailure) {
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
        return verifyRequested ? writeVerified() : writeSuccess();
    case Kind::NotStarted:
        return portNotOpen();
    case Kind::Failed:
        return result.sessionFailure ? sessionFailureMessage(*result.sessionFailure) : QString();
    case Kind::VerifyFailed:
        return result.verify ? writeVerifyMessage(*result.verify) : QString();
    }
    return {};
}

} // namespace mzc::LinkTexts
