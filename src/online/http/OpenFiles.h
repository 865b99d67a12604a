#pragma once

namespace online {

/// Lets the process open as many files and sockets as the system allows it, which is often far more than it may by
/// default, and returns how many that is.
long RaiseOpenFileLimit();
/// How many files and sockets the process may have open at once.
long OpenFileLimit();
/// How many it has open now.
long OpenFileCount();

}  // namespace online
