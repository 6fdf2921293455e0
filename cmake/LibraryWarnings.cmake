# GCC 12.2's libstdc++ warns -Wrestrict inside basic_string::insert for "text" + std::string&& at -O3,
# a false positive of that release: this file, standard code alone, warns the same way. The check
# compiles it, and only a compiler whose standard library is proven to warn on it builds with
# -Wno-restrict (with warnings as errors it would stop the build on code that is right).
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS "-std=c++20 -O3 -Wall -Werror=restrict")
check_cxx_source_compiles([=[
#include <string>
std::string Path(std::string at) { return "[" + std::to_string(3) + "]" + at; }
int main() { return static_cast<int>(Path("x").size()) - 4; }
]=] ZINTARA_LIBRARY_RESTRICT_CLEAN)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT ZINTARA_LIBRARY_RESTRICT_CLEAN)
  message(STATUS "The standard library warns -Wrestrict on plain string code: building with -Wno-restrict")
  add_compile_options(-Wno-restrict)
endif()
