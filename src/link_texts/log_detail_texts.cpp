/*
 * Turns a programming-log record into text. Its detail code is parsed, and a record whose code
 * does not parse shows the detail it was kept with. Otherwise the session, verify or port-write
 * result is worded through the LinkTexts functions, and a mismatch is spread over one line per
 * kept difference.
 */
#include "core/bench/log_detail.h"
#include "link_texts/link_texts.h"

#include <QCoreApplication>

namespace mzc::LinkTexts {

namespace {

// The verdict of a write and verify and, for a mismatch, its differences.
QStringList verifyLines(const WriteVerifyResult& verify, int differenceCount) {
    if (verify.outcome != WriteVerifyResult::Outcome::Mismatch) {
        return {writeVerifyMessage(verify)};
    }
    // The recorded count can exceed the kept differences. For example, with 30 found and 10 kept,
    // the header says 30, ten lines follow, and a last line counts 20 more.
    QStringList lines{verifyMismatch(std::max(differenceCount, int(verify.differences.size())))};
    lines += verifyDifferenceLines(verify.differences);
    if (differenceCount > verify.differences.size()) {
        lines << QCoreApplication::translate("mzc::LinkTexts", "……另有 %1 处不同")
                     .arg(differenceCount - verify.differences.size());
    }
    return lines;
}

} // namespace

QString logDetailText(const LogEntry& entry) {
    const auto detail = parseLogDetailCode(entry.detailCode);
    if (!detail) {
        return entry.detail;
    }
    QStringList lines;
    switch (detail->of) {
    case LogDetail::Of::Session:
        lines << sessionFailureMessage(detail->session);
        break;
    case LogDetail::Of::Verify:
        lines = verifyLines(detail->verify, detail->differenceCount);
        break;
    case LogDetail::Of::PortWrite:
        if (detail->write.kind == PortWrite::Result::Kind::VerifyFailed && detail->write.verify) {
            lines = verifyLines(*detail->write.verify, detail->differenceCount);
        } else {
            lines << portWriteMessage(detail->write, detail->verifyRequested);
        }
        break;
    }
    // Empty messages, such as a failed write with no session failure, are dropped so the join
    // leaves no blank lines.
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

} // namespace mzc::LinkTexts
