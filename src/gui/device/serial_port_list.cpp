#include "gui/device/serial_port_list.h"

#include <algorithm>

#include <QCollator>
#include <QSerialPortInfo>

namespace joltscope {

std::vector<SSerInfo> ListSerialPorts(const QStringList& extraPorts) {
    QList<QSerialPortInfo> found = QSerialPortInfo::availablePorts();
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(found.begin(), found.end(), [&](const QSerialPortInfo& a, const QSerialPortInfo& b) {
        return numeric.compare(a.systemLocation(), b.systemLocation()) < 0;
    });

    std::vector<SSerInfo> ports;
    ports.reserve(static_cast<std::size_t>(found.size() + extraPorts.size()));
    for (const QSerialPortInfo& info : found) {
        SSerInfo port;
        port.devicePath = info.systemLocation().toStdString();
        port.portName = info.portName().toStdString();
        const QString description =
            info.description().isEmpty() ? info.portName() : info.description();
        port.friendlyName =
            QStringLiteral("%1 (%2)").arg(description, info.portName()).toStdString();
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

std::vector<std::string> CandidatePortNames(const QStringList& extraPorts) {
    return ListPortNames(ListSerialPorts(extraPorts));
}

} // namespace joltscope
