/*
 * Builds the support bundle's text file and reads sections back out of it. ofThisSystem and
 * newestBackup fill fields from the running system and the backup folder. text() then writes a
 * title, the time and six sections, each opened by a heading carrying a fixed key and followed by
 * a blank line. section() finds a heading by key and returns the lines up to the next heading, so
 * both rely on sectionMark and the same heading layout.
 */
#include "core/doctor/support_bundle.h"

#include "core/project/bounded_file_read.h"
#include "core/project/project_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

namespace mzc {

namespace {

constexpr char sectionMark[] = "=====";

// For key doctor and title T the heading is "===== doctor: T =====". A body without a final
// newline gets one, then a blank line follows; section() strips that blank line again.
void addSection(QByteArray& out, const char* key, const QString& title, const QByteArray& body) {
    out += QByteArray(sectionMark) + ' ' + key + ": " + title.toUtf8() + ' ' + sectionMark + '\n';
    out += body;
    if (!body.endsWith('\n')) {
        out += '\n';
    }
    out += '\n';
}

QByteArray line(const QString& text) {
    return text.toUtf8() + '\n';
}

// Base64 in lines of 76 characters, as mail does.
QByteArray base64Lines(const QByteArray& bytes) {
    // For example, 100 bytes encode to 136 characters, written as one line of 76 and one of 60;
    // empty input gives no lines.
    const QByteArray encoded = bytes.toBase64();
    QByteArray out;
    for (qsizetype at = 0; at < encoded.size(); at += 76) {
        out += encoded.mid(at, 76) + '\n';
    }
    return out;
}

// Without a backup, a single sentence stands in. For an unreadable file, the name, time and error
// are written but no content.
QByteArray backupBody(const std::optional<BundledBackup>& backup) {
    if (!backup) {
        return line(
            QCoreApplication::translate("mzc::SupportBundle", "没有备份：程序还没有从对讲机读取过数据。"));
    }
    QByteArray out;
    out += line(QCoreApplication::translate("mzc::SupportBundle", "文件：%1")
                    .arg(QFileInfo(backup->entry.path).fileName()));
    out += line(QCoreApplication::translate("mzc::SupportBundle", "读取时间：%1")
                    .arg(backup->entry.time.toUTC().toString(Qt::ISODate)));
    if (!backup->error.isEmpty()) {
        out += line(
            QCoreApplication::translate("mzc::SupportBundle", "无法读取这个备份：%1").arg(backup->error));
        return out;
    }
    out += line(QCoreApplication::translate("mzc::SupportBundle", "内容（%1 字节，Base64）：")
                    .arg(backup->bytes.size()));
    out += base64Lines(backup->bytes);
    return out;
}

} // namespace

SupportBundle SupportBundle::ofThisSystem(const QString& programVersion) {
    SupportBundle bundle;
    bundle.programVersion = programVersion;
    bundle.platform = QSysInfo::prettyProductName();
    bundle.kernel = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion() +
                    QStringLiteral(" (") + QSysInfo::currentCpuArchitecture() + QLatin1Char(')');
    bundle.qtVersion = QString::fromLatin1(qVersion());
    return bundle;
}

std::optional<BundledBackup> SupportBundle::newestBackup(const QString& folder) {
    const QList<BackupEntry> backups = BackupStore(folder).list();
    if (backups.isEmpty()) {
        return std::nullopt;
    }
    // The first entry of the list is taken as the newest.
    BundledBackup newest{backups.constFirst(), {}, {}};
    // The read is bounded by ProjectFile::fileSize. On failure the entry is kept and the error is
    // recorded instead of bytes.
    const BoundedFileRead read = readFileWithin(newest.entry.path, ProjectFile::fileSize);
    if (read.failed()) {
        newest.error = read.error;
    } else {
        newest.bytes = read.bytes;
    }
    return newest;
}

QByteArray SupportBundle::text() const {
    QByteArray out = line(QCoreApplication::translate("mzc::SupportBundle", "MZ-C216 写频软件支持信息包"));
    out += line(QCoreApplication::translate("mzc::SupportBundle", "生成时间：%1")
                    .arg(written.toUTC().toString(Qt::ISODate)));
    out += '\n';
    addSection(out, "program", QCoreApplication::translate("mzc::SupportBundle", "程序"),
               line(QCoreApplication::translate("mzc::SupportBundle", "版本：%1").arg(programVersion)));
    addSection(out, "platform", QCoreApplication::translate("mzc::SupportBundle", "系统"),
               line(QCoreApplication::translate("mzc::SupportBundle", "系统：%1").arg(platform)) +
                   line(QCoreApplication::translate("mzc::SupportBundle", "内核：%1").arg(kernel)) +
                   line(QCoreApplication::translate("mzc::SupportBundle", "Qt 版本：%1").arg(qtVersion)));
    // An empty port means the doctor looked at all present USB cables.
    const QString checked =
        port.isEmpty() ? QCoreApplication::translate("mzc::SupportBundle", "连接诊断（插着的 USB 串口线）")
                       : QCoreApplication::translate("mzc::SupportBundle", "连接诊断（端口 %1）").arg(port);
    // The same report goes in twice, as readable text here and as JSON next.
    addSection(out, "doctor", checked, DoctorReportFormat::toText(doctor).toUtf8());
    addSection(out, "doctor-json", QCoreApplication::translate("mzc::SupportBundle", "连接诊断（JSON）"),
               DoctorReportFormat::toJson(doctor));
    // The trace goes in as recorded, without encoding, so section() can cut it out again. An empty
    // trace is replaced by instructions for recording one.
    addSection(
        out, "trace", QCoreApplication::translate("mzc::SupportBundle", "最近一次读写的通信记录"),
        trace.isEmpty()
            ? line(QCoreApplication::translate(
                  "mzc::SupportBundle",
                  "没有记录。要记录通信过程：打开“通信端口 → 诊断连接…”，勾选“记录每次读写的通信过程”，"
                  "再读一次对讲机，然后重新保存支持信息包。"))
            : trace);
    addSection(out, "backup", QCoreApplication::translate("mzc::SupportBundle", "最新的对讲机数据备份"),
               backupBody(backup));
    return out;
}

std::optional<QByteArray> SupportBundle::section(const QByteArray& bundle, const QString& key) {
    // The colon is part of the match, so key doctor does not match the doctor-json heading.
    const QByteArray heading = QByteArray(sectionMark) + ' ' + key.toUtf8() + ':';
    const QList<QByteArray> lines = bundle.split('\n');
    qsizetype first = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(heading)) {
            first = i + 1;
            break;
        }
    }
    if (first < 0) {
        return std::nullopt;
    }
    QByteArray body;
    // The body runs to the next line starting with the mark, or to the end. Each line gets its
    // newline back, so a bundle ending in "\n" adds an extra empty line at the end, trimmed below.
    for (qsizetype i = first; i < lines.size() && !lines.at(i).startsWith(sectionMark); ++i) {
        body += lines.at(i) + '\n';
    }
    // The blank line that parts one section from the next is not the section's.
    while (body.endsWith("\n\n")) {
        body.chop(1);
    }
    return body;
}

} // namespace mzc
