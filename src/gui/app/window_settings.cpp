/*
 * Reads and writes the window's settings files, all kept in the parameter file's folder: the
 * parameters, the remembered cable, the geometry and the session-trace switch. savedPortName loads
 * the remembered cable and keeps a copy of it as it was at start-up. rememberCable replaces that
 * cable each time a port opens, and save compares the two to decide whether the cable file is
 * written. unreadableFilesText names files that exist but are refused for reading. save writes
 * everything at close and only logs a failure.
 */
#include "gui/app/window_settings.h"

#include "core/link/port_name.h"
#include "core/project/atomic_file_writer.h"
#include "core/project/bounded_file_read.h"
#include "core/project/recent_file_list.h"
#include "core/project/regular_file_open.h"
#include "core/project/shared_file_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace mzc {

WindowSettings::WindowSettings(QString parameterPath, SerialPortLister portLister)
    : parameterPath_(std::move(parameterPath))
    , portLister_(std::move(portLister)) {}

Parameters WindowSettings::readParameters() const {
    return ParameterFile::read(parameterPath_);
}

QString WindowSettings::savedPortName(const Parameters& parameters) {
    // The cable file is read again on each call, so cableAtStartUp_ holds what the last call
    // found.
    cable_ = RememberedCable::read(RememberedCable::pathBeside(parameterPath_));
    cableAtStartUp_ = cable_;
    // With no saved port or no remembered cable, the saved name is used as it stands, without
    // listing the ports.
    if (parameters.portName.isEmpty() || cable_.isEmpty()) {
        return parameters.portName;
    }
    const QList<SerialPortEntry> present = portLister_();
    // The cable is still where it was: nothing to look for.
    if (RememberedCable::identify(parameters.portName, present) == cable_) {
        return parameters.portName;
    }
    // The same cable on another socket has another device name.
    const QString device = RememberedCable::locate(cable_, present);
    return device.isEmpty() ? parameters.portName : device;
}

void WindowSettings::rememberCable(const std::optional<PortName>& open) {
    // Only a Device port is identified against the current listing; no port or any other kind
    // clears the cable, which save then writes if it differs from the start-up value.
    cable_ = open && open->kind == PortName::Kind::Device
                 ? RememberedCable::identify(open->device, portLister_())
                 : CableIdentity{};
}

QString WindowSettings::geometryPath() const {
    return QFileInfo(parameterPath_).dir().filePath(QStringLiteral("window-geometry"));
}

QString WindowSettings::traceSettingPath() const {
    return QFileInfo(parameterPath_).dir().filePath(QStringLiteral("session-trace"));
}

bool WindowSettings::traceSessions() const {
    // A word and a line end; anything larger is not ours.
    const BoundedFileRead saved = readFileWithin(traceSettingPath(), 16);
    // A failed read, a missing file or any word other than the trimmed "on" means tracing is off.
    return !saved.failed() && saved.bytes.trimmed() == "on";
}

std::optional<QString> WindowSettings::setTraceSessions(bool on) const {
    const QString path = traceSettingPath();
    // The file is replaced while the shared lock is held; a cause from either the lock or the
    // write is returned.
    return SharedFileLock::changeUnderLock(path, [&] {
        return writeFileAtomically(path, on ? QByteArrayView("on\n") : QByteArrayView("off\n"));
    });
}

QString WindowSettings::unreadableFilesText() const {
    QStringList refused;
    for (const QString& path :
         {parameterPath_, RecentFileList::pathBeside(parameterPath_),
          RememberedCable::pathBeside(parameterPath_), geometryPath(), traceSettingPath()}) {
        const QFileInfo file(path);
        // QFileInfo::exists follows links, so a dangling symlink reports false; isSymLink keeps it
        // in the check so that it is reported instead of silently skipped.
        if (!file.exists() && !file.isSymLink()) {
            continue; // not there yet: the defaults, without a word
        }
        if (const auto cause = refusedReadSource(path)) {
            refused << QCoreApplication::translate("mzc::RememberedCable", "“%1”：%2")
                           .arg(QDir::toNativeSeparators(path), *cause);
        }
    }
    if (refused.isEmpty()) {
        return {};
    }
    return QCoreApplication::translate("mzc::RememberedCable",
                                       "以下设置文件不是普通文件，未读取，程序使用默认设置：\n%"
                                       "1\n请删除这些文件或为其改名；程序关闭时会重新保存设置。")
        .arg(refused.join(u'\n'));
}

void WindowSettings::restoreGeometry(QWidget& window) const {
    // The bytes of QWidget::saveGeometry: a few dozen; anything larger is not ours.
    const BoundedFileRead saved = readFileWithin(geometryPath(), 4096);
    // A failed or empty read leaves the window at its default size and place.
    if (!saved.failed() && !saved.bytes.isEmpty()) {
        window.restoreGeometry(saved.bytes);
    }
}

void WindowSettings::save(const Parameters& parameters, const QWidget& window) const {
    if (const auto error = ParameterFile::write(parameterPath_, parameters)) {
        qWarning("Cannot write the parameter file %s: %s", qUtf8Printable(parameterPath_),
                 qUtf8Printable(*error));
    }
    const QString cablePath = RememberedCable::pathBeside(parameterPath_);
    if (cable_ != cableAtStartUp_) {
        if (const auto error = RememberedCable::write(cablePath, cable_)) {
            qWarning("Cannot write the cable file %s: %s", qUtf8Printable(cablePath), qUtf8Printable(*error));
        }
    }
    // The window's size and place for the next start, beside the parameter file.
    const QByteArray geometry = window.saveGeometry();
    const QString path = geometryPath();
    // Geometry uses the same lock and atomic replace as the trace switch, while the parameter and
    // cable files go through their own writers.
    if (const auto error =
            SharedFileLock::changeUnderLock(path, [&] { return writeFileAtomically(path, geometry); })) {
        qWarning("Cannot write the window geometry %s: %s", qUtf8Printable(path), qUtf8Printable(*error));
    }
}

} // namespace mzc
