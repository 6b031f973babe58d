/*
 * Builds the plan for programming a logged unit again. It finds the record's project file and
 * reads it from disk as it is now. It then combines the file's values with the unit values,
 * customer and job the record kept, giving a one-unit BenchJob whose first image is what the radio
 * gets. Every failure comes back as translated text instead of a plan.
 */
#include "core/bench/program_again.h"

#include "core/link/session_outcome.h"
#include "core/project/project_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace mzc {

std::variant<ProgramAgainPlan, QString> programAgainPlan(const LogEntry& record, const QString& fallbackFolder) {
    const auto tr = [](const char* text) { return QCoreApplication::translate("mzc::ProgramAgain", text); };
    if (record.projectFile.trimmed().isEmpty()) {
        return tr("这条记录没有记下工程文件（写入的是未保存的内容），无法照它再次编程。"
                  "请打开该单元的工程文件，用“编程工作台”为它编程。");
    }
    QString path = record.projectFile;
    if (QFileInfo(path).isRelative()) {
        // A relative name with no fallback folder becomes an empty path, which the existence test
        // below reports as a missing file.
        path = fallbackFolder.isEmpty() ? QString() : QDir(fallbackFolder).filePath(path);
    }
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        return tr("记录中的工程文件“%1”已不存在，无法照它再次编程。请把它放回原处，"
                  "或打开该单元现在的工程文件，用“编程工作台”为它编程。")
            .arg(QDir::toNativeSeparators(record.projectFile));
    }
    ProgramAgainPlan plan;
    plan.job.projectPath = QFileInfo(path).absoluteFilePath();
    StateSnapshot values;
    const ProjectFile::ReadResult read = ProjectFile::open(path, values);
    if (read.error != ProjectFile::ReadError::None) {
        return ProjectFile::readFailureText(path, read);
    }
    plan.job.plan = WriteRequest::of(values, false).values;
    plan.job.units = {record.unitValues};
    plan.job.customer = record.customer;
    plan.job.jobName = record.job;
    plan.image = plan.job.imageFor(0);
    // A record without a hash cannot be compared, so fileChanged stays false; otherwise any byte
    // difference from the logged hash sets it.
    plan.fileChanged = !record.imageSha256.isEmpty() &&
                       QCryptographicHash::hash(plan.image.toByteArray(), QCryptographicHash::Sha256) !=
                           record.imageSha256;
    return plan;
}

} // namespace mzc
