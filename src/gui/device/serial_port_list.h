// The serial ports of this machine, as the device settings window probes them for recorders.
#pragma once

#include <string>
#include <vector>

#include <QStringList>

#include "core/device/port_names.h"

namespace joltscope {

// The system's serial ports, ordered by device path with numbers compared as numbers
// (ttyUSB2 before ttyUSB10), followed by the paths named with --port.
std::vector<SSerInfo> ListSerialPorts(const QStringList& extraPorts);

// The names to probe for recorders: ListPortNames over ListSerialPorts, without the system's
// ports when includeSystemPorts is false. A port named with --port counts while its path is
// there: a recorder whose port went away is no candidate.
std::vector<std::string> CandidatePortNames(const QStringList& extraPorts,
                                            bool includeSystemPorts = true);

} // namespace joltscope
