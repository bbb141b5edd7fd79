#pragma once

#include <windows.h>

// A kernel handle that its holder owns: closed when the holder goes, on
// every way out of a function, and never twice. Not copied.
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(HANDLE handle) : handle_(handle) {}
  ~OwnedHandle() { Close(); }
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;

  HANDLE Get() const { return handle_; }
  // Whether it holds a handle: neither null nor INVALID_HANDLE_VALUE, which
  // calls return for none.
  bool Held() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  // Where a call writes a new handle, which this then owns; any held before
  // is closed first.
  HANDLE* Receive() {
    Close();
    return &handle_;
  }
  // Closes it now, before its holder goes.
  void Close() {
    if (Held()) CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};
