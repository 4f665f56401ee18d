// The device's own place in its network.
#pragma once

#include <string>

/// The first IPv4 address of the device's host name, or empty. It waits for the lookup.
std::string LocalAddress();
