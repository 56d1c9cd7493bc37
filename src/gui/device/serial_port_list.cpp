/*
 * Builds the port list from Qt's serial port enumeration, sorted by device path in numeric
 * collation. The extra paths are then appended as bare entries that carry only the path, used both
 * as device path and friendly name. CandidatePortNames first keeps only the extra paths that exist
 * on disk, then hands the combined list to ListPortNames.
 */
#include "gui/device/serial_port_list.h"

#include <algorithm>

#include <QCollator>
#include <QFileInfo>
#include <QSerialPortInfo>

namespace joltscope {

namespace {

std::vector<SSerInfo> ListPorts(const QStringList& extraPorts, bool includeSystemPorts) {
    QList<QSerialPortInfo> found;
    if (includeSystemPorts)
        found = QSerialPortInfo::availablePorts();
    QCollator numeric;
    numeric.setNumericMode(true);
    // Numeric mode sorts /dev/ttyUSB2 before /dev/ttyUSB10; the extra paths are appended later in
    // the order given, unsorted.
    std::sort(found.begin(), found.end(), [&](const QSerialPortInfo& a, const QSerialPortInfo& b) {
        return numeric.compare(a.systemLocation(), b.systemLocation()) < 0;
    });

    std::vector<SSerInfo> ports;
    ports.reserve(static_cast<std::size_t>(found.size() + extraPorts.size()));
    for (const QSerialPortInfo& info : found) {
        SSerInfo port;
        port.devicePath = info.systemLocation().toStdString();
        port.portName = info.portName().toStdString();
        // A port with an empty description is shown as its name twice, such as "ttyS0 (ttyS0)".
        const QString description =
            info.description().isEmpty() ? info.portName() : info.description();
        port.friendlyName =
            QStringLiteral("%1 (%2)").arg(description, info.portName()).toStdString();
        // Counts as USB when the port reports a vendor identifier.
        port.isUsb = info.hasVendorIdentifier();
        port.description = info.description().toStdString();
        ports.push_back(std::move(port));
    }
    for (const QString& path : extraPorts) {
        SSerInfo port;
        port.devicePath = path.toStdString();
        port.friendlyName = port.devicePath;
        ports.push_back(std::move(port));
    }
    return ports;
}

} // namespace

std::vector<SSerInfo> ListSerialPorts(const QStringList& extraPorts) {
    return ListPorts(extraPorts, true);
}

std::vector<std::string> CandidatePortNames(const QStringList& extraPorts,
                                            bool includeSystemPorts) {
    QStringList present;
    for (const QString& path : extraPorts) {
        if (QFileInfo::exists(path))
            present.append(path);
    }
    return ListPortNames(ListPorts(present, includeSystemPorts));
}

} // namespace joltscope
