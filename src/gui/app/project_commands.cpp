#include "gui/app/project_commands.h"

#include "core/editor/channel_band_check.h"
#include "core/editor/edit_history.h"
#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/image/image_codec.h"
#include "core/project/project_file.h"
#include "gui/app/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace mzc {

namespace {
// Yes, No and Cancel with the question icon: Save, Discard, Cancel.
constexpr int yesNoCancelQuestion = 35;
} // namespace

ProjectCommands::ProjectCommands(EditingState& state, EditHistory& history, Prompter& prompter,
                                 FileDialogs& dialogs, QWidget* window, QString recentListPath)
    : state_(state)
    , history_(history)
    , prompter_(prompter)
    , dialogs_(dialogs)
    , window_(window)
    , savedImage_(encodeImage(state.snapshot()))
    , recentListPath_(std::move(recentListPath))
    , recentFiles_(RecentFileList::read(recentListPath_)) {}

void ProjectCommands::markSaved() {
    savedImage_ = encodeImage(state_.snapshot());
    history_.stack().setClean();
    emit documentChanged();
}

void ProjectCommands::forgetFile() {
    setFilePath(QString());
}

QString ProjectCommands::displayName() const {
    return filePath_.isEmpty() ? QCoreApplication::translate("mzc::ProjectCommands", "未命名")
                               : QFileInfo(filePath_).fileName();
}

bool ProjectCommands::hasUnsavedChanges() const {
    return !history_.stack().isClean() || encodeImage(state_.snapshot()) != savedImage_;
}

void ProjectCommands::newProject() {
    if (hasUnsavedChanges()) {
        // The save question already says what is at stake: no second question.
        if (!confirmDiscardChanges()) {
            return;
        }
    } else {
        const int answer = prompter_.localMessageBox(
            QCoreApplication::translate("mzc::ProjectCommands", "所有信道的数据将被清除！"),
            MessageType::OkCancelWarning, QCoreApplication::translate("mzc::ProjectCommands", "警告"));
        if (answer == ButtonId::Cancel) {
            return;
        }
    }
    clearChannelsInUse();
    // A new project: no file, and nothing in it yet worth a save question.
    setFilePath(QString());
    markSaved();
}

void ProjectCommands::clearChannelsInUse() {
    history_.record(StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "新建")},
                    [this] { state_.channels.clearGrid1(); });
}

bool ProjectCommands::openProject() {
    if (!confirmDiscardChanges()) {
        return false;
    }
    const QString path =
        dialogs_.openFileName(window_, fileDialogTitle(FileTask::OpenProject), projectFileFilter());
    if (path.isEmpty()) {
        return false;
    }
    return openFile(path);
}

bool ProjectCommands::openFile(const QString& path) {
    if (!load(path)) {
        return false;
    }
    setFilePath(path);
    markSaved();
    remember(path);
    tellChannelsOutsideBand(prompter_, state_.snapshot(), path);
    return true;
}

bool ProjectCommands::openCopy(const QString& path) {
    if (!load(path)) {
        return false;
    }
    forgetFile();
    markSaved();
    tellChannelsOutsideBand(prompter_, state_.snapshot(), path);
    return true;
}

bool ProjectCommands::load(const QString& path) {
    const ProjectFile::ReadResult result = ProjectFile::read(path);
    if (result.error == ProjectFile::ReadError::None) {
        // An open clears the calibration lock; the file's contents replace the
        // editing state as one step.
        state_.setCalibrationUnlocked(false);
        history_.replace(
            StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "打开 %1")}.arg(QFileInfo(path).fileName()),
            decodeImage(result.image, history_.snapshot()));
        return true;
    }
    // Another kind of file is plain news; a damaged project file or one that cannot
    // be read is worth the information icon.
    prompter_.localMessageBox(ProjectFile::readFailureText(path, result),
                              result.error == ProjectFile::ReadError::WrongType ? MessageType::Plain
                                                                                : MessageType::Information,
                              QString());
    return false;
}

bool ProjectCommands::saveProject() {
    if (filePath_.isEmpty()) {
        return saveProjectAs();
    }
    return writeTo(filePath_);
}

bool ProjectCommands::saveProjectAs() {
    const QString path = askSavePath(dialogs_, prompter_, window_, FileTask::SaveProject, projectFileFilter(),
                                     QStringLiteral("DAT"));
    return !path.isEmpty() && writeTo(path);
}

bool ProjectCommands::writeTo(const QString& path) {
    if (!saveFile(prompter_, path, ProjectFile::build(encodeImage(state_.snapshot())))) {
        return false;
    }
    setFilePath(path);
    markSaved();
    remember(path);
    return true;
}

void ProjectCommands::setFilePath(const QString& path) {
    filePath_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    emit documentChanged();
}

bool ProjectCommands::confirmDiscardChanges() {
    while (hasUnsavedChanges()) {
        const int answer = prompter_.localMessageBox(
            QCoreApplication::translate("mzc::ProjectCommands", "信道或设置已修改，是否保存？"),
            yesNoCancelQuestion, QString());
        if (answer == ButtonId::No) {
            return true;
        }
        if (answer != ButtonId::Yes) {
            return false;
        }
        if (saveProject()) {
            return true;
        }
        // Save was cancelled or failed: ask again.
    }
    return true;
}

bool ProjectCommands::openRecentFile(const QString& path) {
    // What is there but is no regular file (a pipe by the same name) stays listed:
    // opening it refuses it with its own message.
    if (!QFileInfo::exists(path)) {
        forget(path);
        prompter_.localMessageBox(
            QCoreApplication::translate("mzc::ProjectCommands", "文件“%1”已不存在，已从最近文件列表中删除。")
                .arg(QDir::toNativeSeparators(path)),
            MessageType::Information, QString());
        return false;
    }
    if (!confirmDiscardChanges()) {
        return false;
    }
    return openFile(path);
}

void ProjectCommands::clearRecentFiles() {
    changeRecentFiles([](RecentFileList& list) { list.clear(); });
}

void ProjectCommands::remember(const QString& path) {
    changeRecentFiles([&path](RecentFileList& list) { list.add(path); });
}

void ProjectCommands::forget(const QString& path) {
    changeRecentFiles([&path](RecentFileList& list) { list.remove(path); });
}

void ProjectCommands::changeRecentFiles(const std::function<void(RecentFileList&)>& change) {
    // The change goes to the list on disk as it is now: another window of the
    // program may have changed it since this one last looked.
    const RecentFileList::Update update = RecentFileList::update(recentListPath_, change);
    recentFiles_ = update.list;
    // A list that cannot be written costs nothing but the list: no message.
    if (update.error) {
        change(recentFiles_);
        qWarning("Cannot write the recent files list %s: %s", qUtf8Printable(recentListPath_),
                 qUtf8Printable(*update.error));
    }
    emit recentFilesChanged();
}

} // namespace mzc
