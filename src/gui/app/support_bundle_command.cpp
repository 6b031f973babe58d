/*
 * Saves a support bundle. save refuses while a diagnosis runs, names the port to check, asks the
 * user to agree to what the bundle holds and asks for a file. It then starts the connection
 * diagnosis. When the runner reports finished, write gathers the system details, the diagnosis,
 * the last trace and the newest backup into that file. The status line keeps a note while the
 * diagnosis runs, then the saved path or nothing, and saved carries the path, or an empty one on
 * failure.
 */
#include "gui/app/support_bundle_command.h"

#include "core/doctor/support_bundle.h"
#include "core/i18n/prompter.h"
#include "core/link/port_name.h"
#include "core/link/port_selection.h"
#include "core/link/session_tracer.h"
#include "gui/app/doctor_runner.h"
#include "gui/app/file_dialogs.h"
#include "gui/app/status_line.h"
#include "mzc216_version.h"

#include <QCoreApplication>
#include <QDir>
#include <QTime>

namespace mzc {

SupportBundleCommand::SupportBundleCommand(Parts parts, QObject* parent)
    : QObject(parent)
    , parts_(std::move(parts)) {}

QString SupportBundleCommand::portToCheck() const {
    // The order is the open (checked) port, else a port chosen by name, else a numbered port
    // within the PortName range. When none applies the result is empty, and the question then
    // speaks of the plugged-in USB serial cable.
    if (const auto open = parts_.ports.checkedPort()) {
        return open->displayName();
    }
    if (!parts_.ports.selectedPortName().isEmpty()) {
        return parts_.ports.selectedPortName();
    }
    if (parts_.ports.selectedPort() >= PortName::firstNumber &&
        parts_.ports.selectedPort() <= PortName::lastNumber) {
        return PortName::numbered(parts_.ports.selectedPort()).displayName();
    }
    return {};
}

bool SupportBundleCommand::save() {
    Prompter& prompter = parts_.prompter;
    if (parts_.runner.running()) {
        prompter.localMessageBox(
            QCoreApplication::translate("mzc::SupportBundle",
                                        "连接诊断正在进行。请等它结束后再保存支持信息包。"),
            MessageType::Information, {});
        return false;
    }
    const QString port = portToCheck();
    const QString portWords = port.isEmpty()
                                  ? QCoreApplication::translate("mzc::SupportBundle", "插着的 USB 串口线")
                                  : QCoreApplication::translate("mzc::SupportBundle", "端口 %1").arg(port);
    const QString question =
        QCoreApplication::translate("mzc::SupportBundle",
                                    "支持信息包是一个文本文件，供帮助您解决问题的人查看。它包含：\n"
                                    "• 本程序的版本和您的操作系统、Qt 的版本；\n"
                                    "• 对%1的连接诊断结果（保存前会先诊断，可能要等几秒）；\n"
                                    "• 最近一次读写对讲机的通信记录（若已打开记录）；\n"
                                    "• 最新一次从对讲机读出的数据备份：其中有对讲机的全部信道和 ID 码等设置。\n"
                                    "请只把它发给您信任的人。要继续吗？")
            .arg(portWords);
    if (prompter.localMessageBox(question, MessageType::OkCancelQuestion, {}) != ButtonId::Ok) {
        return false;
    }
    const QString path = askSavePath(parts_.fileDialogs, prompter, &parts_.window,
                                     FileTask::SaveSupportBundle, textFileFilter(), QStringLiteral("txt"));
    if (path.isEmpty()) {
        return false;
    }
    // The connection is made before start and fires only once, so each save writes one file from
    // its own diagnosis.
    connect(
        &parts_.runner, &DoctorRunner::finished, this,
        [this, path](const QString& checked, const DoctorReport& report) { write(path, checked, report); },
        Qt::SingleShotConnection);
    if (!parts_.runner.start(port)) {
        // A refused start leaves no connection behind, so a later diagnosis does not also write to
        // this path.
        disconnect(&parts_.runner, &DoctorRunner::finished, this, nullptr);
        prompter.localMessageBox(
            QCoreApplication::translate("mzc::SupportBundle",
                                        "正在与对讲机通信。请等传输结束后再保存支持信息包。"),
            MessageType::Information, {});
        return false;
    }
    parts_.statusLine.keepNote(
        QCoreApplication::translate("mzc::SupportBundle", "正在诊断连接，完成后保存支持信息包……"));
    // True only means the diagnosis started; the file is written later, in write.
    return true;
}

void SupportBundleCommand::write(const QString& path, const QString& port, const DoctorReport& report) {
    SupportBundle bundle = SupportBundle::ofThisSystem(QString::fromLatin1(programVersion));
    bundle.port = port;
    bundle.doctor = report;
    bundle.trace = parts_.tracer.lastTrace();
    bundle.backup = SupportBundle::newestBackup(parts_.backupFolder);
    if (!saveFile(parts_.prompter, path, bundle.text())) {
        // On a failed save the waiting note is released and saved carries an empty path.
        parts_.statusLine.release();
        emit saved({});
        return;
    }
    parts_.statusLine.keep(QCoreApplication::translate("mzc::SupportBundle", "支持信息包已保存：%1")
                               .arg(QDir::toNativeSeparators(path)),
                           QTime::currentTime());
    emit saved(path);
}

} // namespace mzc
