#include "gui/app/project_commands.h"

#include "core/editor/edit_history.h"
#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/i18n/ui_language.h"
#include "core/image/image_codec.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/project_file.h"
#include "gui/app/file_dialogs.h"
#include "gui/i18n/caption_catalogue.h"

#include <QDir>
#include <QFileInfo>

namespace mzc {

namespace {
// Yes, No and Cancel with the question icon: Save, Discard, Cancel.
constexpr int yesNoCancelQuestion = 35;
} // namespace

ProjectCommands::ProjectCommands(EditingState& state, EditHistory& history, Prompter& prompter, FileDialogs& dialogs,
                                 QWidget* window)
    : state_(state)
    , history_(history)
    , prompter_(prompter)
    , dialogs_(dialogs)
    , window_(window)
    , savedImage_(encodeImage(state)) {}

void ProjectCommands::markSaved() {
    savedImage_ = encodeImage(state_);
    history_.stack().setClean();
}

bool ProjectCommands::hasUnsavedChanges() const { return encodeImage(state_) != savedImage_; }

void ProjectCommands::newProject() {
    if (hasUnsavedChanges()) {
        // The save question already says what is at stake: no second question.
        if (!confirmDiscardChanges()) {
            return;
        }
        clearChannelsInUse();
        return;
    }
    const int answer = prompter_.localMessageBox(
        localText(QStringLiteral("所有信道的数据将被清除！"), QStringLiteral("All channel data will be clear.")),
        MessageType::OkCancelWarning, localText(QStringLiteral("警告"), QStringLiteral("Warnning")));
    if (answer == ButtonId::Cancel) {
        return;
    }
    clearChannelsInUse();
}

void ProjectCommands::clearChannelsInUse() {
    history_.record(StepName{QStringLiteral("新建"), QStringLiteral("New")}, [this] { state_.channels.clearGrid1(); });
}

bool ProjectCommands::openProject() {
    if (!confirmDiscardChanges()) {
        return false;
    }
    const QString path = dialogs_.openFileName(window_, projectFileFilter());
    if (path.isEmpty()) {
        return false;
    }
    ProjectFile::ReadResult result;
    history_.record(StepName{QStringLiteral("打开 %1"), QStringLiteral("Open %1")}.arg(QFileInfo(path).fileName()),
                    [&] { result = ProjectFile::open(path, state_); });
    switch (result.error) {
    case ProjectFile::ReadError::None:
        markSaved();
        return true;
    case ProjectFile::ReadError::WrongType:
        prompter_.localMessageBox(
            localText(QStringLiteral("文件类型不对，无法打开。"), QStringLiteral("Document type not to open.")),
            MessageType::Plain, QString());
        return false;
    case ProjectFile::ReadError::CannotOpen:
        prompter_.localMessageBox(localText(QStringLiteral("无法打开文件“%1”：%2"),
                                            QStringLiteral("Cannot open the file \"%1\": %2"))
                                      .arg(QDir::toNativeSeparators(path), result.detail),
                                  MessageType::Information, QString());
        return false;
    }
    return false;
}

bool ProjectCommands::saveProject() {
    QString path;
    for (;;) {
        path = dialogs_.saveFileName(window_, projectFileFilter());
        if (path.isEmpty()) {
            return false;
        }
        if (!QFileInfo::exists(path)) {
            break;
        }
        const int answer = prompter_.localMessageBox(
            localText(QStringLiteral("该文件已存在，是否覆盖？"), QStringLiteral("This file already exists, whether to cover?")),
            MessageType::YesNoQuestion, QString());
        if (answer == ButtonId::Yes) {
            break;
        }
    }
    const CodeplugImage image = encodeImage(state_);
    // The message names the file itself: only the cause, in the interface language.
    if (const auto error = writeFileAtomically(path, ProjectFile::build(image))) {
        prompter_.localMessageBox(localText(QStringLiteral("无法保存文件“%1”：%2"),
                                            QStringLiteral("Cannot save the file \"%1\": %2"))
                                      .arg(QDir::toNativeSeparators(path), *error),
                                  MessageType::Information, QString());
        return false;
    }
    savedImage_ = image;
    if (window_) {
        window_->setWindowTitle(savedFileCaption(QDir::toNativeSeparators(path)));
    }
    return true;
}

bool ProjectCommands::confirmDiscardChanges() {
    while (hasUnsavedChanges()) {
        const int answer = prompter_.localMessageBox(
            localText(QStringLiteral("信道或设置已修改，是否保存？"),
                      QStringLiteral("The channels or settings have changed. Save them?")),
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

} // namespace mzc
