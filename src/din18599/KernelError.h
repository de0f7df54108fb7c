#pragma once

#include <stdexcept>
#include <string>

namespace din18599 {

// Raised for calls the kernel cannot answer at all (no data folder, unreadable data, a calculation
// without initialisation). Problems of a building model are reported as events, not raised.
class KernelError : public std::runtime_error
{
public:
    explicit KernelError(const std::string &message) : std::runtime_error(message) {}
};

} // namespace din18599
