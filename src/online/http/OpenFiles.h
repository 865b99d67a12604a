#pragma once

namespace online {

/// Lets the process open as many files and sockets as the system allows it, which is often far more than it may by
/// default, and returns how many that is.
long RaiseOpenFileLimit();

}  // namespace online
