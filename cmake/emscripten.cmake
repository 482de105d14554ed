# Builds for the browser with Debian's emscripten (package emscripten), with
# the C and C++ libraries that Debian ships built (on Debian 12 and 13 alike),
# so that nothing of emscripten's own is built first. Every compile and link
# runs with NODE_PATH at Debian's module folder, where emcc's own JavaScript
# finds its modules (acorn) also with a node from outside Debian, so that the
# build does not depend on the caller's environment.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

set(duocalc_em_environment ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_COMPILER_LAUNCHER ${duocalc_em_environment})
set(CMAKE_CXX_LINKER_LAUNCHER ${duocalc_em_environment})
# The same for the checks that configuring runs (emcc -v).
set(ENV{NODE_PATH} /usr/share/nodejs)

# The core reports faults as C++ exceptions, which the binding catches:
# emscripten's default build can throw but not catch them. WebAssembly's own
# exception handling (-fwasm-exceptions, in every major browser since 2022)
# costs nothing until a fault is thrown; emscripten's JavaScript handling
# instead sends every call that an exception could pass through JavaScript,
# which made evaluating about 1.5 times slower. Optimised across files at the
# link (-flto), the core evaluates about 30% faster, in a smaller module.
# Debian ships the libraries built for both.
set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions -flto")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -flto")
