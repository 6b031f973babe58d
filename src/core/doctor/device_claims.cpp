/*
 * Decides whether the braille display driver or the modem manager would take a USB serial adapter.
 * It looks at installed program paths, the process list, the braille driver's udev rules and the
 * udev database, and every path is prefixed from the given SystemRoots. brailleDriverClaim scans
 * one rules file for a line that names the adapter's vendor and product ids. modemManagerClaim
 * instead asks whether the manager runs and whether udev has no ignore flag for the device, which
 * it reads through udevProperty.
 */
#include "core/doctor/device_claims.h"

#include "core/doctor/port_holders.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace mzc {

namespace {

// Rule files and udev database entries are small; more is not read.
constexpr qint64 rulesReadLimit = 1024 * 1024;
constexpr qint64 udevDataReadLimit = 64 * 1024;

// True as soon as one path exists under roots.files; an empty list gives false.
bool anyFileExists(const SystemRoots& roots, const QStringList& paths) {
    for (const QString& path : paths) {
        if (QFileInfo::exists(roots.files + path)) {
            return true;
        }
    }
    return false;
}

// "0403" → "403": the form of ENV{PRODUCT}, hexadecimal without leading zeros.
QString withoutLeadingZeros(const QString& hex) {
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    return ok ? QString::number(value, 16) : hex;
}

// A commented line never counts. The ENV{PRODUCT} text keeps its opening quote and trailing slash:
// for vendor 1a86 and product 7523 it is "1a86/7523/, which stops longer ids from matching.
// Otherwise idVendor and idProduct tests must both appear on the same line. Case is ignored in
// both forms.
bool ruleLineNames(const QString& line, const UsbIdentity& usb) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(QLatin1Char('#'))) {
        return false;
    }
    const QString product =
        QStringLiteral("\"%1/%2/").arg(withoutLeadingZeros(usb.vendorId), withoutLeadingZeros(usb.productId));
    if (trimmed.contains(product, Qt::CaseInsensitive)) {
        return true;
    }
    return trimmed.contains(QStringLiteral("{idVendor}==\"%1\"").arg(usb.vendorId), Qt::CaseInsensitive) &&
           trimmed.contains(QStringLiteral("{idProduct}==\"%1\"").arg(usb.productId), Qt::CaseInsensitive);
}

} // namespace

ServiceClaim brailleDriverClaim(const UsbIdentity& usb, const SystemRoots& roots) {
    ServiceClaim claim;
    claim.installed = anyFileExists(roots, {QStringLiteral("/usr/bin/brltty"), QStringLiteral("/bin/brltty"),
                                            QStringLiteral("/usr/sbin/brltty")});
    // Running means some process has the command name exactly brltty.
    claim.running = !processesNamed(QStringLiteral("brltty"), roots).isEmpty();
    // A file of the same name in /etc/udev/rules.d hides the packaged one.
    const QString name = QStringLiteral("85-brltty.rules");
    // The folders are listed from highest to lowest precedence. The outer break after the first
    // file that opens means lower copies are never read, even when that file names nothing.
    for (const QString& folder :
         {QStringLiteral("/etc/udev/rules.d/"), QStringLiteral("/usr/lib/udev/rules.d/"),
          QStringLiteral("/lib/udev/rules.d/")}) {
        QFile rules(roots.files + folder + name);
        if (!rules.open(QIODevice::ReadOnly)) {
            continue;
        }
        // Only the first MiB is read, so a rule past it is not seen.
        const QStringList lines = QString::fromUtf8(rules.read(rulesReadLimit)).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            // This break leaves only the line loop; the folder loop ends just below.
            if (ruleLineNames(line, usb)) {
                claim.claims = true;
                claim.rulesFile = folder + name;
                break;
            }
        }
        break;
    }
    return claim;
}

ServiceClaim modemManagerClaim(const UsbIdentity& usb, const SystemRoots& roots) {
    ServiceClaim claim;
    claim.installed = anyFileExists(
        roots, {QStringLiteral("/usr/sbin/ModemManager"), QStringLiteral("/sbin/ModemManager")});
    claim.running = !processesNamed(QStringLiteral("ModemManager"), roots).isEmpty();
    const QString ignore = udevProperty(usb.majorMinor, QStringLiteral("ID_MM_DEVICE_IGNORE"), roots);
    // An unknown device gives an empty property, so it counts as claimed whenever the manager is
    // installed and running.
    claim.claims = claim.installed && claim.running && ignore != QLatin1String("1");
    return claim;
}

QString udevProperty(const QString& majorMinor, const QString& name, const SystemRoots& roots) {
    // An id with a slash is refused, so the file name stays inside udevData.
    if (majorMinor.isEmpty() || majorMinor.contains(QLatin1Char('/'))) {
        return {};
    }
    // For example, majorMinor 188:0 opens <udevData>/c188:0.
    QFile data(roots.udevData + QStringLiteral("/c") + majorMinor);
    if (!data.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QString prefix = QStringLiteral("E:") + name + QLatin1Char('=');
    const QStringList lines = QString::fromUtf8(data.read(udevDataReadLimit)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // The first matching line wins, and its value is trimmed.
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed();
        }
    }
    return {};
}

} // namespace mzc
