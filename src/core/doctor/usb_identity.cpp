/*
 * Identifies the USB adapter behind a serial port from sysfs, under roots.sys. ttyNameOf gets the
 * tty name from a device path. usbIdentityOf walks up from that tty's device folder to the first
 * ancestor with idVendor and idProduct, then reads its strings and the tty's major:minor.
 * knownAdapterChip looks up a vendor and product pair in a fixed table of adapter chips.
 */
#include "core/doctor/usb_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <array>

namespace mzc {

namespace {

// Attribute files of sysfs are short; anything longer is not one.
constexpr qint64 attributeReadLimit = 256;
// A USB device is never more levels above its tty than this.
constexpr int ancestorLimit = 12;

// The last field is true only for the PL2303 entry and the two FT232R entries. Ids are written as
// lower-case hex.
const std::array<AdapterChip, 12> adapterChips{{
    {"1a86", "7523", "WCH CH340", false},
    {"1a86", "5523", "WCH CH341", false},
    {"1a86", "55d4", "WCH CH9102", false},
    {"067b", "2303", "Prolific PL2303", true},
    {"067b", "23a3", "Prolific PL2303GC", false},
    {"067b", "23c3", "Prolific PL2303GT", false},
    {"10c4", "ea60", "Silicon Labs CP210x", false},
    {"10c4", "ea70", "Silicon Labs CP2105", false},
    {"0403", "6001", "FTDI FT232R", true},
    {"0403", "6015", "FTDI FT-X", false},
    {"0403", "0000", "FTDI FT232R (product id erased)", true},
    {"0403", "6010", "FTDI FT2232", false},
}};

// A missing or unreadable file gives an empty string, which callers treat as absent.
QString readAttribute(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.read(attributeReadLimit)).trimmed();
}

} // namespace

// The first entry whose vendor and product both match, ignoring case, is returned.
std::optional<AdapterChip> knownAdapterChip(const QString& vendorId, const QString& productId) {
    for (const AdapterChip& chip : adapterChips) {
        if (vendorId.compare(QLatin1String(chip.vendorId), Qt::CaseInsensitive) == 0 &&
            productId.compare(QLatin1String(chip.productId), Qt::CaseInsensitive) == 0) {
            return chip;
        }
    }
    return std::nullopt;
}

QString ttyNameOf(const QString& device) {
    const QFileInfo info(device);
    // A symlink resolves to its target, so the name is the real tty's name rather than the link's.
    // When resolution fails, the file name of the given text is used.
    const QString target = info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    return QFileInfo(target.isEmpty() ? device : target).fileName();
}

QString ttyMajorMinor(const QString& ttyName, const SystemRoots& roots) {
    // This reads text such as "188:0" from <sys>/class/tty/<name>/dev.
    return readAttribute(roots.sys + QStringLiteral("/class/tty/") + ttyName + QStringLiteral("/dev"));
}

std::optional<UsbIdentity> usbIdentityOf(const QString& ttyName, const SystemRoots& roots) {
    // A name with a slash is refused, so the path stays inside the class/tty folder.
    if (ttyName.isEmpty() || ttyName.contains(QLatin1Char('/'))) {
        return std::nullopt;
    }
    const QString start =
        QFileInfo(roots.sys + QStringLiteral("/class/tty/") + ttyName + QStringLiteral("/device"))
            .canonicalFilePath();
    // The sysfs root is made canonical so the prefix test below compares like with like.
    const QString sysRoot = QFileInfo(roots.sys).canonicalFilePath();
    if (start.isEmpty() || sysRoot.isEmpty()) {
        return std::nullopt;
    }
    QDir dir(start);
    // The walk stops after ancestorLimit levels, or once the folder leaves the sysfs tree; the
    // first folder with both id files is taken.
    for (int level = 0; level < ancestorLimit && dir.absolutePath().startsWith(sysRoot + QLatin1Char('/'));
         ++level) {
        const QString vendor = readAttribute(dir.filePath(QStringLiteral("idVendor")));
        const QString product = readAttribute(dir.filePath(QStringLiteral("idProduct")));
        if (!vendor.isEmpty() && !product.isEmpty()) {
            UsbIdentity identity;
            // Ids are stored lower-case, matching the chip table.
            identity.vendorId = vendor.toLower();
            identity.productId = product.toLower();
            identity.manufacturer = readAttribute(dir.filePath(QStringLiteral("manufacturer")));
            identity.product = readAttribute(dir.filePath(QStringLiteral("product")));
            identity.serialNumber = readAttribute(dir.filePath(QStringLiteral("serial")));
            identity.majorMinor = ttyMajorMinor(ttyName, roots);
            return identity;
        }
        // cdUp fails at the file system root, which ends the walk.
        if (!dir.cdUp()) {
            break;
        }
    }
    return std::nullopt;
}

} // namespace mzc
