/*
 * Diagnoses one serial port for radio programming. It runs a fixed sequence of named checks and
 * returns each one as a DoctorCheck with a code, a pass flag, translated words and, on failure, a
 * fix to run. checksOf parses the port text, then tests in turn: that the device exists, the
 * cable's USB identity, read/write permission, processes or locks holding the port, and whether
 * the braille or modem services would claim it. The wake-up probe opens the port only after all of
 * these passed. A real device's report always lists the same seven checks in the same order, with
 * any that could not run marked skipped.
 */
#include "core/doctor/connection_doctor.h"

#include "core/doctor/device_claims.h"
#include "core/doctor/port_holders.h"
#include "core/doctor/usb_identity.h"
#include "core/link/port_name.h"
#include "core/link/port_opener.h"
#include "core/link/serial_open_failure.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace mzc {

namespace {

// A passed check carries no fix; code defaults to ok, but callers pass a finer code for passes
// that still warn or inform.
DoctorCheck passed(const char* check, const QString& words, const QString& code = QStringLiteral("ok")) {
    return {{}, QLatin1String(check), code, true, words, {}};
}

DoctorCheck failed(const char* check, const char* code, const QString& words, const QString& fix) {
    return {{}, QLatin1String(check), QLatin1String(code), false, words, fix};
}

// A skipped check has ok false, like a failure, but it has its own code and no fix.
DoctorCheck skipped(const char* check) {
    return {{},
            QLatin1String(check),
            QStringLiteral("skipped"),
            false,
            QCoreApplication::translate("mzc::Doctor", "未检查，请先解决上面的问题。"),
            {}};
}

QString usbIdText(const UsbIdentity& usb) {
    return usb.vendorId + QLatin1Char(':') + usb.productId;
}

// The name a fix command gives the user: the login name, or the shell's $USER.
QString userWord(const DoctorUser& user) {
    return user.name.isEmpty() ? QStringLiteral("$USER") : user.name;
}

// Only existence is tested; a missing device fails with advice to plug the cable in again and look
// at the kernel log.
DoctorCheck deviceCheck(const QString& device) {
    if (!QFileInfo::exists(device)) {
        return failed(
            "device", "device-missing",
            QCoreApplication::translate("mzc::Doctor", "设备%1不存在：系统没有看到串口线。").arg(device),
            QCoreApplication::translate(
                "mzc::Doctor", "把串口线插到电脑的 USB 口上（换一个口试试），等几秒后再检查。若仍然没有，"
                               "运行“sudo dmesg | tail”看系统是否认出了它。"));
    }
    return passed("device", QCoreApplication::translate("mzc::Doctor", "设备%1存在。").arg(device));
}

// Every return here is a pass, with the codes not-usb, unknown-chip or counterfeit-sensitive
// telling the cases apart; the check only informs.
DoctorCheck usbIdentityCheck(const std::optional<UsbIdentity>& usb) {
    if (!usb) {
        return passed("usb-identity",
                      QCoreApplication::translate("mzc::Doctor",
                                                  "这个端口不是 USB 串口线（是电脑自带的串口或虚拟端口）。"),
                      QStringLiteral("not-usb"));
    }
    // Empty descriptor fields are shown as the translated word for unknown rather than left blank.
    const QString unknown = QCoreApplication::translate("mzc::Doctor", "未知");
    const QString identity =
        QCoreApplication::translate("mzc::Doctor", "USB 编号 %1，厂商“%2”，产品“%3”，序列号“%4”")
            .arg(usbIdText(*usb), usb->manufacturer.isEmpty() ? unknown : usb->manufacturer,
                 usb->product.isEmpty() ? unknown : usb->product,
                 usb->serialNumber.isEmpty() ? unknown : usb->serialNumber);
    const auto chip = knownAdapterChip(usb->vendorId, usb->productId);
    if (!chip) {
        return passed("usb-identity",
                      QCoreApplication::translate("mzc::Doctor", "%1：不是常见的写频线芯片，也可能照样能用。")
                          .arg(identity),
                      QStringLiteral("unknown-chip"));
    }
    const QString chipName = QLatin1String(chip->name);
    if (chip->counterfeitSensitive) {
        return passed(
            "usb-identity",
            QCoreApplication::translate(
                "mzc::Doctor",
                "%1，芯片 %2。注意：这种芯片仿制品很多，有的驱动会拒绝或停用仿制芯片；若通信时好时坏，"
                "请换一根 CH340 或 CP210x 芯片的写频线试试。")
                .arg(identity, chipName),
            QStringLiteral("counterfeit-sensitive"));
    }
    return passed("usb-identity",
                  QCoreApplication::translate("mzc::Doctor", "%1，芯片 %2。").arg(identity, chipName));
}

#ifdef Q_OS_UNIX
// Picks one permission class as the kernel does: uid 0 always passes, the owner is judged by the
// owner bits alone, a member of the file's group by the group bits, and anyone else by the other
// bits; read and write must both be set. Example: mode 0660 passes for a user whose session groups
// hold the file's group, and fails for a user outside it.
bool modeAllows(const struct stat& st, const DoctorUser& user) {
    if (user.uid == 0) {
        return true;
    }
    if (st.st_uid == user.uid) {
        return (st.st_mode & (S_IRUSR | S_IWUSR)) == (S_IRUSR | S_IWUSR);
    }
    if (user.sessionGroups.contains(st.st_gid)) {
        return (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    }
    return (st.st_mode & (S_IROTH | S_IWOTH)) == (S_IROTH | S_IWOTH);
}
#endif

DoctorCheck permissionCheck(const QString& device, const DoctorUser& user) {
#ifdef Q_OS_UNIX
    // If the device cannot be stat'ed, permission cannot be judged, so the check is skipped rather
    // than failed.
    struct stat st {};
    if (::stat(QFile::encodeName(device).constData(), &st) != 0) {
        return skipped("permission");
    }
    // Mode bits alone miss ACL grants such as the setfacl fix below, so for the running process
    // access() is asked as well; for another user only the mode bits decide.
    const bool allowed =
        modeAllows(st, user) ||
        (user.isThisProcess && ::access(QFile::encodeName(device).constData(), R_OK | W_OK) == 0);
    if (allowed) {
        return passed("permission",
                      QCoreApplication::translate("mzc::Doctor", "您的用户可以读写%1。").arg(device));
    }
    const QString group = deviceGroup(device);
    // Joining the device's group helps only when that group may read and write it,
    // and joining root's group is no advice to give.
    const bool groupMayUse = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    if (!group.isEmpty() && group != QLatin1String("root") && groupMayUse) {
        // When the user's configured groups already hold the device's group, adding it again would
        // not help, so the advice is to log in again.
        if (user.configuredGroups.contains(st.st_gid)) {
            return failed(
                "permission", "login-again",
                QCoreApplication::translate("mzc::Doctor",
                                            "%1属于用户组“%2”。您的用户已在该组中，但当前登录是在加入之前"
                                            "开始的，所以还没有这个权限。")
                    .arg(device, group),
                QCoreApplication::translate("mzc::Doctor", "注销后重新登录（或重启电脑），再检查。"));
        }
        // Otherwise the fix adds the user to that group with usermod, naming $USER when the login
        // name is unknown.
        return failed(
            "permission", "permission-denied",
            QCoreApplication::translate("mzc::Doctor", "您的用户不能读写%1：该设备属于用户组“%2”。")
                .arg(device, group),
            QCoreApplication::translate("mzc::Doctor", "运行：sudo usermod -aG %1 %2\n然后注销并重新登录。")
                .arg(group, userWord(user)));
    }
    // Reached with no usable group (none, root, or one lacking read and write); the fix is the
    // packaged udev rule, or a setfacl grant that lasts until the cable is unplugged.
    return failed(
        "permission", "permission-denied",
        QCoreApplication::translate("mzc::Doctor", "您的用户不能读写%1：系统没有给登录的用户访问它的权限。")
            .arg(device),
        QCoreApplication::translate("mzc::Doctor",
                                    "安装本程序软件包带的 udev 规则（它让登录的用户可以使用写频线），然后"
                                    "拔下再插上串口线。临时办法（到拔下为止）：sudo setfacl -m u:%1:rw %2")
            .arg(userWord(user), device));
#else
    // On other systems nothing is tested and the check always passes.
    Q_UNUSED(user)
    return passed("permission",
                  QCoreApplication::translate("mzc::Doctor", "您的用户可以读写%1。").arg(device));
#endif
}

DoctorCheck holderCheck(const QString& device, const SystemRoots& roots) {
    QStringList holders;
    QString firstPid;
    for (const ProcessInfo& p : processesHolding(device, roots, QCoreApplication::applicationPid())) {
        // The virtual radio keeps its own end of its pseudo-terminal open: it is
        // the radio on that line, not a program in the way.
        if (p.name == QLatin1String("mzc216-sim")) {
            continue;
        }
        holders << QCoreApplication::translate("mzc::Doctor", "%1（进程号 %2）")
                       .arg(p.name.isEmpty() ? QStringLiteral("?") : p.name, QString::number(p.pid));
        // Only the first holder's pid goes into the kill suggestion, even when several processes
        // hold the device.
        if (firstPid.isEmpty()) {
            firstPid = QString::number(p.pid);
        }
    }
    // The lock-file fallback runs only when no process was found, and only when the roots point at
    // the live /proc.
    if (holders.isEmpty() && roots.proc == QLatin1String("/proc")) {
        const QString lockHolder = portLockHolder(device);
        if (!lockHolder.isEmpty()) {
            holders << lockHolder;
        }
    }
    if (holders.isEmpty()) {
        return passed("holder",
                      QCoreApplication::translate("mzc::Doctor", "没有其它程序占用%1。").arg(device));
    }
    const QString words = QCoreApplication::translate("mzc::Doctor", "%1正被其它程序占用：%2。")
                              .arg(device, holders.join(QStringLiteral("、")));
    // An empty firstPid means the holder came only from a lock file, so the fix just asks the user
    // to close the program.
    const QString fix =
        firstPid.isEmpty()
            ? QCoreApplication::translate("mzc::Doctor", "关掉那个程序后再试。")
            : QCoreApplication::translate(
                  "mzc::Doctor", "关掉那个程序后再试；若关不掉，运行：kill %1（若是盲文或调制解调器服务，"
                                 "见下面的办法）。")
                  .arg(firstPid);
    return failed("holder", "held-by-process", words, fix);
}

DoctorCheck brailleCheck(const std::optional<UsbIdentity>& usb, const SystemRoots& roots) {
    if (!usb) {
        return passed("brltty",
                      QCoreApplication::translate("mzc::Doctor", "盲文显示器驱动（brltty）与此端口无关。"));
    }
    const ServiceClaim claim = brailleDriverClaim(*usb, roots);
    if (!claim.installed && !claim.running) {
        return passed("brltty",
                      QCoreApplication::translate("mzc::Doctor", "没有安装盲文显示器驱动（brltty）。"));
    }
    // Being installed or running is not enough to fail; only a rule that claims this cable does.
    if (!claim.claims) {
        return passed("brltty",
                      QCoreApplication::translate(
                          "mzc::Doctor", "已安装盲文显示器驱动（brltty），但它不会接管这根串口线。"));
    }
    // Builds a sed address matching rule lines for this vendor and product: each id is read as hex
    // and printed back without leading zeros, followed by an escaped slash. For ids 0a1b and 00c2
    // the pattern is a1b\/c2\/.
    const QString product = QStringLiteral("%1\\/%2\\/")
                                .arg(QString::number(usb->vendorId.toUInt(nullptr, 16), 16),
                                     QString::number(usb->productId.toUInt(nullptr, 16), 16));
    const QString localRules = QStringLiteral("/etc/udev/rules.d/85-brltty.rules");
    // If the rules in force are already the local file under /etc, sed comments out the matching
    // lines in place. Otherwise the source rules file is copied there with those lines commented
    // out, so the local copy overrides it and the source file stays untouched.
    const QString copyCommand = claim.rulesFile == localRules
                                    ? QStringLiteral("sudo sed -i '/%1/s/^/#/' %2").arg(product, localRules)
                                    : QStringLiteral("sudo sh -c \"sed '/%1/s/^/#/' %2 > %3\"")
                                          .arg(product, claim.rulesFile, localRules);
    return failed("brltty", "brltty",
                  QCoreApplication::translate(
                      "mzc::Doctor",
                      "盲文显示器驱动（brltty）已安装，它的规则把 USB 编号为 %1 的设备当作盲文显示器：串口线"
                      "一插上就被它占用，端口随即消失或打不开。")
                      .arg(usbIdText(*usb)),
                  QCoreApplication::translate(
                      "mzc::Doctor",
                      "只让它放过这种串口线（盲文驱动照常保留，不要卸载）：\n%1\nsudo udevadm control "
                      "--reload-rules\n然后拔下再插上串口线。")
                      .arg(copyCommand));
}

DoctorCheck modemManagerCheck(const std::optional<UsbIdentity>& usb, const SystemRoots& roots) {
    if (!usb) {
        return passed("modem-manager", QCoreApplication::translate(
                                           "mzc::Doctor", "调制解调器管理器（ModemManager）与此端口无关。"));
    }
    const ServiceClaim claim = modemManagerClaim(*usb, roots);
    // Unlike the braille check, being installed alone is enough to look further; whether the
    // service runs is not asked.
    if (!claim.installed) {
        return passed("modem-manager", QCoreApplication::translate(
                                           "mzc::Doctor", "没有安装调制解调器管理器（ModemManager）。"));
    }
    if (!claim.claims) {
        return passed("modem-manager",
                      QCoreApplication::translate("mzc::Doctor",
                                                  "调制解调器管理器（ModemManager）不会去试探这根串口线。"));
    }
    // The suggested rule sets ID_MM_DEVICE_IGNORE only for tty devices with this cable's exact
    // vendor and product ids.
    const QString rule =
        QStringLiteral("SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"%1\", ATTRS{idProduct}==\"%2\", "
                       "ENV{ID_MM_DEVICE_IGNORE}=\"1\"")
            .arg(usb->vendorId, usb->productId);
    return failed("modem-manager", "modem-manager",
                  QCoreApplication::translate(
                      "mzc::Doctor", "调制解调器管理器（ModemManager）正在运行，并会向这根串口线（USB 编号 "
                                     "%1）发送调制解调器指令，打乱与对讲机的通信。")
                      .arg(usbIdText(*usb)),
                  QCoreApplication::translate("mzc::Doctor",
                                              "只让它放过这种串口线（不用停掉它）：\necho '%1' | sudo tee "
                                              "/etc/udev/rules.d/70-mzc216-cable.rules\nsudo udevadm control "
                                              "--reload-rules\n然后拔下再插上串口线。")
                      .arg(rule));
}

DoctorCheck wakeUpCheck(const PortName& name, const DoctorOptions& options) {
    // This is the only check that opens the port; an open failure reuses the opener's own
    // explanation as its words.
    PortOpenResult opened = openPort(name);
    if (!opened.transport) {
        return failed("wake-up", "cannot-open", portOpenFailureText(name, opened),
                      QCoreApplication::translate("mzc::Doctor", "按上面的办法解决后再检查。"));
    }
    const WakeUpAnswer answer = probeWakeUp(*opened.transport, options.wakeUpTimeoutMs);
    // The port is closed right after the probe, whatever the answer.
    opened.transport->close();
    switch (answer.kind) {
    // Only Identified passes. Acknowledged means a reply came but named another model, and the
    // received bytes are shown as space-separated hex.
    case WakeUpAnswer::Kind::Identified:
        return passed("wake-up",
                      QCoreApplication::translate("mzc::Doctor", "对讲机应答了唤醒并报出了型号：连接正常。"));
    case WakeUpAnswer::Kind::Acknowledged:
        return failed("wake-up", "not-this-model",
                      QCoreApplication::translate("mzc::Doctor",
                                                  "对讲机应答了唤醒，但报出的型号不是 MZ-C216（收到：%1）。")
                          .arg(QString::fromLatin1(answer.received.toHex(' '))),
                      QCoreApplication::translate("mzc::Doctor", "确认接的是 MZ-C216 对讲机。"));
    case WakeUpAnswer::Kind::WrongAnswer:
        return failed(
            "wake-up", "wrong-answer",
            QCoreApplication::translate("mzc::Doctor", "端口上有回应，但不是对讲机的应答（收到：%1）。")
                .arg(QString::fromLatin1(answer.received.toHex(' '))),
            QCoreApplication::translate(
                "mzc::Doctor", "通常是接错了设备或串口线芯片不良：确认串口线接的是对讲机，换一根串口线试试。"));
    // Leaves the switch for the no-answer failure below.
    case WakeUpAnswer::Kind::NoAnswer:
        break;
    }
    return failed("wake-up", "no-answer", QCoreApplication::translate("mzc::Doctor", "对讲机没有应答唤醒。"),
                  QCoreApplication::translate(
                      "mzc::Doctor",
                      "通常是以下原因之一：串口线的插头没有完全插进对讲机的耳机/话筒插孔（用力插到底）；"
                      "对讲机没有开机（打开电源，调大音量）；对讲机不是本程序支持的型号或频段。"));
}

// Declared ahead so diagnosePort, defined below it, can call it.
DoctorReport checksOf(const QString& portText, const DoctorOptions& options);

} // namespace

DoctorReport diagnosePort(const QString& portText, const DoctorOptions& options) {
    DoctorReport report = checksOf(portText, options);
    // Each check is stamped with the port text as given, so reports for several ports can be
    // joined and still told apart.
    for (DoctorCheck& check : report) {
        check.port = portText;
    }
    return report;
}

DoctorReport diagnosePresentCables(const QList<SerialPortEntry>& present, const DoctorOptions& options) {
    DoctorReport report;
    // Only /dev/ttyUSB* and /dev/ttyACM* entries are diagnosed; if there are none, the report is a
    // single no-cable failure.
    for (const SerialPortEntry& entry : present) {
        if (entry.name.startsWith(QLatin1String("/dev/ttyUSB")) ||
            entry.name.startsWith(QLatin1String("/dev/ttyACM"))) {
            report.append(diagnosePort(entry.name, options));
        }
    }
    if (report.isEmpty()) {
        report.append(failed(
            "device", "no-cable", QCoreApplication::translate("mzc::Doctor", "没有插着的 USB 串口线。"),
            QCoreApplication::translate(
                "mzc::Doctor", "把串口线插到电脑的 USB 口上（换一个口试试），等几秒后再检查。若仍然没有，"
                               "运行“sudo dmesg | tail”看系统是否认出了它。")));
    }
    return report;
}

namespace {

DoctorReport checksOf(const QString& portText, const DoctorOptions& options) {
    DoctorReport report;
    // A name that does not parse yields a single bad-port-name check and nothing else.
    const auto name = PortName::parse(portText);
    if (!name) {
        report.append(failed("device", "bad-port-name",
                             QCoreApplication::translate("mzc::Doctor", "“%1”不是端口名。").arg(portText),
                             QCoreApplication::translate(
                                 "mzc::Doctor", "写 COM1 到 COM8、设备路径（如 /dev/ttyUSB0）或 sim。")));
        return report;
    }
    // The virtual radio has no device file, so the report holds only a device line and the wake-up
    // probe.
    if (name->kind == PortName::Kind::VirtualRadio) {
        report.append(
            passed("device", QCoreApplication::translate("mzc::Doctor", "这是内置的虚拟对讲机，没有设备。")));
        report.append(wakeUpCheck(*name, options));
        return report;
    }
    const QString device = name->device;
    report.append(deviceCheck(device));
    // Without the device, the six remaining checks cannot run; they are listed as skipped so the
    // report keeps its full shape.
    if (!report.constLast().ok) {
        for (const char* check :
             {"usb-identity", "permission", "holder", "brltty", "modem-manager", "wake-up"}) {
            report.append(skipped(check));
        }
        return report;
    }
    // The USB identity is looked up once, by tty name, and shared by the identity, braille and
    // modem checks.
    const std::optional<UsbIdentity> usb = usbIdentityOf(ttyNameOf(device), options.roots);
    report.append(usbIdentityCheck(usb));
    report.append(permissionCheck(device, options.user));
    report.append(holderCheck(device, options.roots));
    report.append(brailleCheck(usb, options.roots));
    report.append(modemManagerCheck(usb, options.roots));
    // The probe opens and talks to the port, so it runs only when allPassed accepts every earlier
    // check; otherwise it is listed as skipped.
    const bool linePrepared = DoctorReportFormat::allPassed(report);
    report.append(linePrepared ? wakeUpCheck(*name, options) : skipped("wake-up"));
    return report;
}

} // namespace

} // namespace mzc
