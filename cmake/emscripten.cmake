# Builds for the browser with Debian's emscripten (package emscripten).
# Every compile and link runs with the settings that Debian's emscripten needs
# on any machine, so that the build does not depend on the caller's
# environment:
#   NODE_PATH        Debian's module folder, where emcc's own JavaScript finds
#                    its modules (acorn) also with a node from outside Debian
#   EM_CACHE         emscripten's cache of its C and C++ libraries, built on
#                    first use, in the build folder: Debian's under /usr is
#                    read-only to emscripten (FROZEN_CACHE)
#   EM_FROZEN_CACHE  empty, so that the cache may be filled
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(DUOCALC_EM_CACHE ${CMAKE_BINARY_DIR}/emscripten-cache CACHE PATH
    "Where emscripten builds and keeps its libraries")
set(duocalc_em_environment ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
    EM_CACHE=${DUOCALC_EM_CACHE} EM_FROZEN_CACHE=)
set(CMAKE_CXX_COMPILER_LAUNCHER ${duocalc_em_environment})
set(CMAKE_CXX_LINKER_LAUNCHER ${duocalc_em_environment})
# The same for the checks that configuring runs (emcc -v).
set(ENV{NODE_PATH} /usr/share/nodejs)
set(ENV{EM_CACHE} ${DUOCALC_EM_CACHE})
set(ENV{EM_FROZEN_CACHE} "")

# The core reports faults as C++ exceptions, which the binding catches:
# emscripten's default build can throw but not catch them. WebAssembly's own
# exception handling (-fwasm-exceptions, in every major browser since 2022)
# costs nothing until a fault is thrown; emscripten's JavaScript handling
# instead sends every call that an exception could pass through JavaScript,
# which made evaluating about 1.5 times slower. Optimised across files at the
# link (-flto), the core evaluates about 30% faster under node again, in a
# smaller module; emscripten's libraries are then built for that too.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -flto")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -flto")
