#include "core/editor/channel_table.h"

#include "core/editor/channel_band_check.h"
#include "core/i18n/interface_texts.h"

#include <QBrush>
#include <QtGlobal>
#include <utility>

namespace mzc {

namespace {

// The texts of the channel cells' lists and the grid's headers, as source texts of
// the interface catalogues; a language's texts are their translations.
constexpr const char* textContext = "mzc::ChannelTable";
constexpr const char* offSourceText = QT_TRANSLATE_NOOP("mzc::ChannelTable", "关闭");
constexpr std::array<std::array<const char*, 2>, channelOptionCount> optionSources{{
    {QT_TRANSLATE_NOOP("mzc::ChannelTable", "低"), QT_TRANSLATE_NOOP("mzc::ChannelTable", "高")},
    {QT_TRANSLATE_NOOP("mzc::ChannelTable", "关闭"), QT_TRANSLATE_NOOP("mzc::ChannelTable", "载波")},
    {QT_TRANSLATE_NOOP("mzc::ChannelTable", "窄带"), QT_TRANSLATE_NOOP("mzc::ChannelTable", "宽带")},
    {QT_TRANSLATE_NOOP("mzc::ChannelTable", "无"), QT_TRANSLATE_NOOP("mzc::ChannelTable", "有")},
}};
constexpr std::array<const char*, ChannelTable::ColumnCount> headerSources{
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "信道"),    QT_TRANSLATE_NOOP("mzc::ChannelTable", "接收频率"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "亚音频"),  QT_TRANSLATE_NOOP("mzc::ChannelTable", "发射频率"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "亚音频"),  QT_TRANSLATE_NOOP("mzc::ChannelTable", "功率"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "禁发"),    QT_TRANSLATE_NOOP("mzc::ChannelTable", "宽\\窄带"),
    QT_TRANSLATE_NOOP("mzc::ChannelTable", "扫描添加")};

} // namespace

const char* ChannelListTexts::offSource() {
    return offSourceText;
}

const char* ChannelListTexts::optionSource(int option, int position) {
    return optionSources.at(static_cast<std::size_t>(option)).at(static_cast<std::size_t>(position));
}

ChannelListTexts ChannelListTexts::inLanguage(UiLanguage language) {
    ChannelListTexts t;
    t.off = translatedText(language, textContext, offSourceText);
    for (int option = 0; option < channelOptionCount; ++option) {
        for (int position = 0; position < 2; ++position) {
            t.options[static_cast<std::size_t>(option)][static_cast<std::size_t>(position)] =
                translatedText(language, textContext, optionSource(option, position));
        }
    }
    return t;
}

ChannelListTexts ChannelListTexts::simplifiedChinese() {
    ChannelListTexts t;
    t.off = QString::fromUtf8(offSourceText);
    for (int option = 0; option < channelOptionCount; ++option) {
        for (int position = 0; position < 2; ++position) {
            t.options[static_cast<std::size_t>(option)][static_cast<std::size_t>(position)] =
                QString::fromUtf8(optionSource(option, position));
        }
    }
    return t;
}

const char* ChannelTable::headerSource(int column) {
    return headerSources.at(static_cast<std::size_t>(column));
}

QString ChannelTable::headerIn(int column, UiLanguage language) {
    return translatedText(language, textContext, headerSource(column));
}

const std::array<QString, ChannelTable::ColumnCount>& ChannelTable::simplifiedChineseHeaders() {
    static const std::array<QString, ColumnCount> headers = [] {
        std::array<QString, ColumnCount> out;
        for (int column = 0; column < ColumnCount; ++column) {
            out[static_cast<std::size_t>(column)] = QString::fromUtf8(headerSource(column));
        }
        return out;
    }();
    return headers;
}

ChannelTable::ChannelTable(QObject* parent)
    : QAbstractTableModel(parent)
    , headers_(simplifiedChineseHeaders()) {}

const ChannelRow& ChannelTable::row(int channel) const {
    Q_ASSERT(channel >= 1 && channel <= channelCount);
    return rows_[static_cast<std::size_t>(channel - 1)];
}

void ChannelTable::setRow(int channel, const ChannelRow& value) {
    Q_ASSERT(channel >= 1 && channel <= channelCount);
    auto& slot = rows_[static_cast<std::size_t>(channel - 1)];
    if (slot == value) {
        return;
    }
    slot = value;
    emitRowChanged(channel);
}

void ChannelTable::setRows(const std::array<ChannelRow, channelCount>& value) {
    if (rows_ == value) {
        return;
    }
    rows_ = value;
    emitAllChanged();
}

void ChannelTable::emptyChannel(int channel) {
    ChannelRow cleared = row(channel);
    cleared.clearCells();
    cleared.optionIndex = {};
    setRow(channel, cleared);
}

void ChannelTable::clearNo(int channel) {
    emptyChannel(channel);
    emit channelsEmptied();
}

void ChannelTable::clearGrid() {
    for (int channel = 1; channel <= channelCount; ++channel) {
        emptyChannel(channel);
    }
    emit channelsEmptied();
}

void ChannelTable::clearGrid1() {
    for (int channel = 1; channel <= channelCount; ++channel) {
        if (row(channel).isProgrammed()) {
            ChannelRow cleared = row(channel);
            cleared.clearCells();
            setRow(channel, cleared);
        }
    }
    emit channelsEmptied();
}

QString ChannelTable::channelNumberText(int channel) {
    return QStringLiteral("%1").arg(channel, 2, 10, QLatin1Char('0'));
}

QString ChannelTable::cellText(int channel, int column) const {
    const ChannelRow& r = row(channel);
    const auto signallingText = [this](const Signalling& s) {
        switch (s.kind) {
        case Signalling::Kind::Off:
            return listTexts_.off;
        case Signalling::Kind::Code:
            return s.code;
        case Signalling::Kind::Empty:
            break;
        }
        return QString();
    };
    switch (column) {
    case ChannelColumn:
        return channelNumberText(channel);
    case RxFrequencyColumn:
        return r.rxFrequency;
    case RxQtDqtColumn:
        return signallingText(r.rxQtDqt);
    case TxFrequencyColumn:
        return r.txFrequency;
    case TxQtDqtColumn:
        return signallingText(r.txQtDqt);
    default:
        break;
    }
    if (isOptionColumn(column) && r.isProgrammed()) {
        const auto option = static_cast<std::size_t>(column - PowerColumn);
        const qint16 index = r.optionIndex[option];
        if (index == 0 || index == 1) {
            return listTexts_.options[option][static_cast<std::size_t>(index)];
        }
    }
    return {};
}

void ChannelTable::setListTexts(const ChannelListTexts& texts) {
    if (listTexts_ == texts) {
        return;
    }
    listTexts_ = texts;
    emitAllChanged();
}

void ChannelTable::setHeaderText(int column, const QString& text) {
    if (column < 0 || column >= ColumnCount || headers_[static_cast<std::size_t>(column)] == text) {
        return;
    }
    headers_[static_cast<std::size_t>(column)] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString ChannelTable::headerText(int column) const {
    if (column < 0 || column >= ColumnCount) {
        return {};
    }
    return headers_[static_cast<std::size_t>(column)];
}

int ChannelTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : channelCount;
}

int ChannelTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChannelTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= channelCount) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return cellText(index.row() + 1, index.column());
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    }
    if (role == Qt::ForegroundRole || role == Qt::BackgroundRole || role == Qt::ToolTipRole) {
        const int channel = index.row() + 1;
        if (!band_ || !cellOutsideBand(row(channel), index.column(), band_())) {
            return {};
        }
        if (role == Qt::ToolTipRole) {
            return cellOutsideBandText(index.column(), cellText(channel, index.column()), band_());
        }
        return QBrush(role == Qt::ForegroundRole ? outsideBandForeground() : outsideBandBackground());
    }
    return {};
}

void ChannelTable::setBandSource(std::function<BandLimits()> band) {
    band_ = std::move(band);
    refreshBandMarks();
}

void ChannelTable::refreshBandMarks() {
    const std::optional<BandLimits> band = band_ ? std::optional(band_()) : std::nullopt;
    if (band == announcedBand_) {
        return;
    }
    announcedBand_ = band;
    emit dataChanged(index(0, RxFrequencyColumn), index(channelCount - 1, TxFrequencyColumn),
                     {Qt::ForegroundRole, Qt::BackgroundRole, Qt::ToolTipRole});
}

QVariant ChannelTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Horizontal) {
        return headerText(section);
    }
    return channelNumberText(section + 1);
}

bool ChannelTable::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0 ||
        section >= ColumnCount) {
        return false;
    }
    setHeaderText(section, value.toString());
    return true;
}

Qt::ItemFlags ChannelTable::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.column() == ChannelColumn) {
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ChannelTable::emitRowChanged(int channel) {
    emit dataChanged(index(channel - 1, 0), index(channel - 1, ColumnCount - 1));
}

void ChannelTable::emitAllChanged() {
    announcedBand_ = band_ ? std::optional(band_()) : std::nullopt;
    emit dataChanged(index(0, 0), index(channelCount - 1, ColumnCount - 1));
}

} // namespace mzc
