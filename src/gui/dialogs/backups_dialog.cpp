/*
 * Lists the backups a BackupStore finds in one folder, one row per entry with its end time, band
 * and channels in use, and lets the user open one or show the folder. Each row keeps its file path
 * under pathRole on the time column, and every action reads the path back from there. refresh()
 * rebuilds the rows and keeps the previously current path current. openChosen() hands that path to
 * the Opener callback, and updateState() shows the empty note and enables Open to match the list.
 */
#include "gui/dialogs/backups_dialog.h"

#include "core/i18n/prompter.h"
#include "core/project/backup_store.h"
#include "core/records/band_list.h"
#include "gui/access/accessible_names.h"
#include "gui/dialogs/dialog_controls.h"
#include "gui/i18n/caption_catalogue.h"
#include "gui/i18n/window_converter.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace mzc {

namespace {

// The same name is the object name and the key passed to designedTitle, captioned and
// designedText, so the title, captions and headers are all looked up under it.
const QString windowName = QStringLiteral("frmBackups");

// Where a row keeps its file.
constexpr int pathRole = Qt::UserRole;

// ColumnCount stays last so it equals the number of columns (3); setColumnCount and the header
// loop both rely on that order.
enum Column { TimeColumn, BandColumn, ChannelsColumn, ColumnCount };

} // namespace

// The Prompter is held by reference, so it must outlive the dialog; folder_ keeps the form it was
// given, and only the label shows native separators.
BackupsDialog::BackupsDialog(QString folder, Opener open, Prompter& prompter, QWidget* parent)
    : QDialog(parent)
    , prompter_(prompter)
    , folder_(std::move(folder))
    , open_(std::move(open)) {
    setObjectName(windowName);
    setWindowTitle(designedTitle(windowName));

    auto* folderCaption = captioned(new QLabel(this), windowName, "lblFolder");
    folderLabel_ = named(new QLabel(QDir::toNativeSeparators(folder_), this), "lblFolderPath");
    folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A path is no caption: Traditional Chinese would name another folder.
    folderLabel_->setProperty(keepsTextProperty, true);
    emptyLabel_ = captioned(new QLabel(this), windowName, "lblNoBackups");
    emptyLabel_->setWordWrap(true);
    list_ = named(new QTreeWidget(this), "lstBackups");
    list_->setColumnCount(ColumnCount);
    QStringList headers;
    for (int column = 0; column < ColumnCount; ++column) {
        // Each header comes from the design by column index, so the header order follows the order
        // of Column.
        headers << designedText(windowName, QStringLiteral("lstBackups"), CaptionProperty::Header, column);
    }
    list_->setHeaderLabels(headers);
    followLanguage(list_, [this] {
        list_->setAccessibleName(QCoreApplication::translate("mzc::BackupsDialog", "备份列表"));
        list_->setAccessibleDescription(
            QCoreApplication::translate("mzc::BackupsDialog", "每行一次读频的备份，最新的在前"));
    });
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    // The time and the band as wide as they need; the count takes the rest.
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->header()->setStretchLastSection(true);
    openButton_ = captioned(new QPushButton(this), windowName, "cmdOpen");
    // Only Open is default, and the other buttons have autoDefault off, so Enter on a focused Show
    // folder or Close button still opens rather than pressing that button.
    openButton_->setDefault(true);
    showFolderButton_ = captioned(new QPushButton(this), windowName, "cmdShowFolder");
    showFolderButton_->setAutoDefault(false);
    closeButton_ = captioned(new QPushButton(this), windowName, "cmdClose");
    closeButton_->setAutoDefault(false);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderCaption);
    folderRow->addWidget(folderLabel_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showFolderButton_);
    buttons->addStretch(1);
    buttons->addWidget(openButton_);
    buttons->addWidget(closeButton_);
    chainTabOrder({list_, showFolderButton_, openButton_, closeButton_});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folderRow);
    layout->addWidget(list_, 1);
    layout->addWidget(emptyLabel_);
    layout->addLayout(buttons);
    resizeWithinScreen(*this, {520, 420});

    // Enter reaches the default button (Open); a double click opens too.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { openChosen(); });
    // Each change of the current row re-enables or disables Open, including the null current item
    // while the list is cleared.
    connect(list_, &QTreeWidget::currentItemChanged, this, &BackupsDialog::updateState);
    connect(openButton_, &QPushButton::clicked, this, &BackupsDialog::openChosen);
    connect(showFolderButton_, &QPushButton::clicked, this, &BackupsDialog::showFolder);
    connect(closeButton_, &QPushButton::clicked, this, &BackupsDialog::close);
}

void BackupsDialog::present() {
    // The rows are rebuilt before showing, so a backup written while the dialog was hidden is
    // listed.
    refresh();
    show();
    raise();
    activateWindow();
    list_->setFocus(Qt::OtherFocusReason);
}

void BackupsDialog::refresh() {
    // The row chosen before stays chosen (a read that ends meanwhile adds a row on top).
    const QString chosen =
        list_->currentItem() ? list_->currentItem()->data(TimeColumn, pathRole).toString() : QString();
    list_->clear();
    const QList<BackupEntry> entries = BackupStore(folder_).list();
    for (const BackupEntry& entry : entries) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(TimeColumn, entry.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        item->setText(BandColumn, bandText(entry.band));
        item->setText(ChannelsColumn, QString::number(entry.channelsInUse));
        item->setData(TimeColumn, pathRole, entry.path);
        item->setToolTip(TimeColumn, QDir::toNativeSeparators(entry.path));
    }
    // The first row is the default, and it is null when the store listed nothing.
    QTreeWidgetItem* current = list_->topLevelItem(0);
    // The loop does not stop at a match, so if two rows carried the same path the last one would
    // win.
    for (int row = 0; row < list_->topLevelItemCount() && !chosen.isEmpty(); ++row) {
        if (list_->topLevelItem(row)->data(TimeColumn, pathRole).toString() == chosen) {
            current = list_->topLevelItem(row);
        }
    }
    if (current) {
        list_->setCurrentItem(current);
    }
    // Called directly as well, because an empty list that stays empty may raise no
    // currentItemChanged, and the empty note must still show.
    updateState();
}

bool BackupsDialog::openChosen() {
    const QTreeWidgetItem* item = list_->currentItem();
    if (!item) {
        return false;
    }
    // The Opener decides; on false the dialog stays open with the same row chosen, so the user can
    // pick another backup.
    if (!open_(item->data(TimeColumn, pathRole).toString())) {
        return false;
    }
    close();
    return true;
}

void BackupsDialog::showFolder() {
    // The folder is created first so a folder that no backup has reached yet can still be opened;
    // mkpath's result is not checked.
    QDir().mkpath(folder_);
    // openUrl returns false when the desktop offers no handler; the message then names the folder
    // with native separators so the user can find it by hand.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder_))) {
        prompter_.localMessageBox(
            QCoreApplication::translate(
                "mzc::BackupsDialog",
                "无法打开文件夹“%1”：本机没有可打开文件夹的程序。请在文件管理器中打开这个文件夹。")
                .arg(QDir::toNativeSeparators(folder_)),
            MessageType::Information, {});
    }
}

void BackupsDialog::updateState() {
    const bool any = list_->topLevelItemCount() > 0;
    emptyLabel_->setVisible(!any);
    openButton_->setEnabled(list_->currentItem() != nullptr);
}

} // namespace mzc
