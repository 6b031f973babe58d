#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

namespace mzc {

// The radio's memory image: 848 bytes, image byte k at radio address k + 0x10.
class CodeplugImage {
public:
    static constexpr int size = 848;
    static constexpr int radioBaseAddress = 0x10;

    CodeplugImage() { bytes_.fill(0xFF); }

    quint8 at(int offset) const { return bytes_[static_cast<std::size_t>(offset)]; }
    void set(int offset, quint8 value) { bytes_[static_cast<std::size_t>(offset)] = value; }
    const std::array<quint8, size>& bytes() const { return bytes_; }
    std::array<quint8, size>& bytes() { return bytes_; }

    QByteArray toByteArray() const {
        return {reinterpret_cast<const char*>(bytes_.data()), static_cast<qsizetype>(bytes_.size())};
    }
    // The first 848 bytes of data; missing bytes stay FF.
    static CodeplugImage fromBytes(QByteArrayView data);

    // 1696 upper-case hex digits, two per byte.
    QString toHex() const;

    friend bool operator==(const CodeplugImage&, const CodeplugImage&) = default;

private:
    std::array<quint8, size> bytes_{};
};

} // namespace mzc
