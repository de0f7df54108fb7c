#pragma once

namespace din18599 {

// The bridge refuses a kernel whose version text lacks the interface level "2.1.11".
inline constexpr const char *kKernelVersionText = "Kaltrex DIN V 18599 kernel 2.1.11 (interface 2.1.11, build 1)";

} // namespace din18599
