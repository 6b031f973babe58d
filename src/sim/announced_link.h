#pragma once

#include <QString>
#include <optional>

namespace mzc::sim {

// The virtual radio's entry in a watched folder: a link to its pseudo-terminal
// named the way udev names a USB serial cable under /dev/serial/by-id
// ("usb-MZC216_Virtual_Radio_SERIAL-if00-port0"), so that a program watching
// the folder sees a cable plugged in; removed again when the radio ends, so it
// sees the cable pulled out.
class AnnouncedLink {
public:
    AnnouncedLink() = default;
    ~AnnouncedLink();
    AnnouncedLink(const AnnouncedLink&) = delete;
    AnnouncedLink& operator=(const AnnouncedLink&) = delete;

    // The name of the link for a serial number.
    static QString linkName(const QString& serialNumber);
    // Whether a serial number can stand in a by-id name: 1 to 64 letters,
    // digits, '.' and '-' (an underscore would split it).
    static bool validSerialNumber(const QString& serialNumber);

    // Puts the link to device in folder (replacing a link of that name left by
    // a radio that was killed, never any other file); the cause when it could not.
    std::optional<QString> announce(const QString& folder, const QString& serialNumber,
                                    const QString& device);
    // Removes the link if it still leads to the device; done on destruction too.
    void withdraw();

    QString path() const { return path_; }

private:
    QString path_;
    QString device_;
};

} // namespace mzc::sim
