# A compiler cache, a fast linker and precompiled headers, each where it is to be had.

find_program(CCACHE ccache)
if(CCACHE)
    # Paths relative to the checkout let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Library headers only, so that no change of ours rebuilds everything.
function(precompile_common_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <bitset> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
        <optional> <set> <span> <string> <unordered_map> <variant> <vector>
        <fmt/core.h> <glm/geometric.hpp> <glm/gtc/quaternion.hpp> <glm/mat4x4.hpp> ${ARGN})
endfunction()
