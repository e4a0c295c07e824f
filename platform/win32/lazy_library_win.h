#pragma once

#include <windows.h>

namespace vesmo::win {

// A function of a library that only rare commands need: the library is loaded
// at the first call for it rather than at the program's start, where it would
// cost every idle hour its memory. Null when the system lacks it.
template <typename Function>
Function* libraryFunction(const wchar_t* library, const char* name) {
  const HMODULE module = LoadLibraryW(library);
  return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
}

}  // namespace vesmo::win
