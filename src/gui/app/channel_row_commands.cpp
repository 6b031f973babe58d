/*
 * Runs whole-channel commands on the grid's selection or current cell. Copy puts the selected rows
 * on the clipboard both as CSV text and in the private clipboard format, which paste reads back
 * from the current channel on. Every change goes through EditHistory::record as one named step.
 * Insert, delete and the moves share channelStep, which records the step and makes current the
 * channel the operation returns.
 */
#include "gui/app/channel_row_commands.h"

#include "core/records/band_limits.h"
#include "core/editor/channel_row_operations.h"
#include "core/editor/edit_history.h"
#include "core/editor/editing_state.h"
#include "core/i18n/prompter.h"
#include "core/project/channel_clipboard.h"
#include "core/project/channel_csv.h"
#include "gui/editor/channel_grid.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>

namespace mzc {

ChannelRowCommands::ChannelRowCommands(EditingState& state, EditHistory& history, ChannelGrid& grid,
                                       Prompter& prompter, std::function<bool()> editingLocked)
    : state_(state)
    , history_(history)
    , grid_(grid)
    , prompter_(prompter)
    , editingLocked_(std::move(editingLocked)) {}

// editingLocked is asked on each call, so the answer follows the lock as it changes.
bool ChannelRowCommands::available() const {
    return !editingLocked_();
}

void ChannelRowCommands::copy() {
    const QList<int> channels = grid_.selectedChannels();
    if (channels.isEmpty()) {
        return;
    }
    auto* copied = new QMimeData;
    copied->setText(QString::fromUtf8(writeChannelsCsv(state_.channels.rows(), channels)));
    copied->setData(QString::fromLatin1(channelRowsMimeType),
                    writeChannelClipboard(state_.channels.rows(), channels));
    QGuiApplication::clipboard()->setMimeData(copied);
}

void ChannelRowCommands::cut() {
    // The copy is made whatever the lock; clear then changes nothing when editing is locked or
    // nothing is selected.
    copy();
    clear();
}

void ChannelRowCommands::paste() {
    // With no current cell currentChannel gives 0, so pasting starts at channel 1.
    const int first = std::max(currentChannel(), 1);
    if (!available()) {
        return;
    }
    const QMimeData* pasted = QGuiApplication::clipboard()->mimeData();
    if (!pasted) {
        return;
    }
    const ChannelCsvReadResult result =
        readChannelClipboard(pasted->data(QString::fromLatin1(channelRowsMimeType)), pasted->text().toUtf8(),
                             state_.channels.rows(), bandLimits(state_.functionSettings.model), first);
    // Nothing is recorded when no row was accepted, yet the report below is still shown.
    if (!result.accepted.empty()) {
        history_.record(StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "粘贴到信道%1")}.arg(first),
                        [&] { state_.channels.setRows(applyChannelCsv(state_.channels.rows(), result)); });
    }
    // What was refused or adjusted, in one message; a long list is cut short.
    QStringList report = channelCsvReport(result);
    // Beyond 20 lines only the first 20 are shown plus one counting the rest, so 30 lines show as
    // 21.
    constexpr qsizetype shownLines = 20;
    if (report.size() > shownLines) {
        const qsizetype more = report.size() - shownLines;
        report = report.first(shownLines);
        report << QCoreApplication::translate("mzc::ChannelRowCommands", "……另有%1行").arg(more);
    }
    if (!report.isEmpty()) {
        prompter_.localMessageBox(report.join(QLatin1Char('\n')), MessageType::Information, {});
    }
}

void ChannelRowCommands::selectAll() {
    grid_.selectAllChannels();
}

void ChannelRowCommands::clear() {
    const QList<int> channels = grid_.selectedChannels();
    if (channels.isEmpty() || !available()) {
        return;
    }
    // One channel names the step by its number, several by their count: selecting 3, 7 and 9 gives
    // a step named for 3 channels.
    const StepName name =
        channels.size() == 1
            ? StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "清空信道%1")}.arg(channels.front())
            : StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "清空%1个信道")}.arg(
                  static_cast<int>(channels.size()));
    history_.record(name, [&] {
        for (const int channel : channels) {
            emptyChannel(state_, channel);
        }
    });
}

void ChannelRowCommands::insert() {
    channelStep(StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "插入信道%1")}, [this](int channel) {
        // When insertChannel refuses, the user is told and the same channel stays current.
        if (!insertChannel(state_, channel)) {
            prompter_.localMessageBox(
                QCoreApplication::translate("mzc::ChannelRowCommands",
                                            "信道16正在使用，无法插入信道：请先删除一个信道。"),
                MessageType::Information, {});
        }
        return channel;
    });
}

void ChannelRowCommands::remove() {
    channelStep(StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "删除信道%1")}, [this](int channel) {
        deleteChannel(state_, channel);
        return channel;
    });
}

void ChannelRowCommands::moveUp() {
    // moveChannel gets the direction as -1 or +1 and returns the channel's new number, which
    // channelStep makes current.
    channelStep(StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "上移信道%1")},
                [this](int channel) { return moveChannel(state_, channel, -1); });
}

void ChannelRowCommands::moveDown() {
    channelStep(StepName{QT_TRANSLATE_NOOP("mzc::EditHistory", "下移信道%1")},
                [this](int channel) { return moveChannel(state_, channel, +1); });
}

int ChannelRowCommands::currentChannel() const {
    const QModelIndex current = grid_.currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void ChannelRowCommands::channelStep(const StepName& name, const std::function<int(int)>& operation) {
    const int channel = currentChannel();
    if (channel == 0 || !available()) {
        return;
    }
    int selected = channel;
    // The step is named for the channel it started from, not for the one the operation returns.
    history_.record(name.arg(channel), [&] { selected = operation(channel); });
    // A cursor in column 0 moves to column 1, other columns stay; selected - 1 turns the channel
    // back into a grid row.
    const int column = std::max(grid_.currentIndex().column(), 1);
    grid_.setCurrentIndex(state_.channels.index(selected - 1, column));
    grid_.setFocus(Qt::OtherFocusReason);
}

} // namespace mzc
