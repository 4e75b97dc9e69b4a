include(GoogleTest)

# Lists the sources under the given files and folders, which are relative to the calling CMakeLists.txt.
function(tandor_find_sources result exclude)
    set(found)
    foreach(path IN LISTS ARGN)
        cmake_path(ABSOLUTE_PATH path NORMALIZE)
        if(IS_DIRECTORY ${path})
            file(GLOB_RECURSE path CONFIGURE_DEPENDS ${path}/*.cpp)
        endif()
        list(APPEND found ${path})
    endforeach()
    if(exclude)
        list(FILTER found EXCLUDE REGEX ${exclude})
    endif()
    set(${result} ${found} PARENT_SCOPE)
endfunction()

# Headers that most files of a target reach, in sets that the target names with PRECOMPILE to have them parsed once
# for all its files. Touching one rebuilds the whole target, so only headers go here that seldom change, or that most
# of the target's files include anyway.
set(tandor_precompile_standard
    <algorithm> <any> <array> <atomic> <chrono> <cmath> <compare> <concepts> <coroutine> <cstddef> <cstdint> <cstring>
    <deque> <exception> <functional> <initializer_list> <iterator> <limits> <map> <memory> <numbers> <optional>
    <ostream> <set> <span> <stdexcept> <string> <string_view> <system_error> <tuple> <type_traits> <typeinfo>
    <unordered_map> <utility> <variant> <vector>
    <boost/describe/bases.hpp> <boost/describe/class.hpp> <boost/describe/enum.hpp> <boost/describe/enumerators.hpp>
    <boost/describe/members.hpp>)
set(tandor_precompile_glm
    <glm/common.hpp> <glm/ext/matrix_float4x4.hpp> <glm/ext/quaternion_float.hpp> <glm/ext/vector_float2.hpp>
    <glm/ext/vector_float3.hpp> <glm/ext/vector_float4.hpp> <glm/geometric.hpp>)
# The platform's headers that a fifth or more of the client's files reach: its base, the scene's objects and the
# interface's widgets.
set(tandor_precompile_platform
    platform/base/callback.h platform/base/cancellation.h platform/base/date_time.h platform/base/describe.h
    platform/base/event.h platform/base/guid.h platform/base/json.h platform/base/log.h platform/base/ordered_map.h
    platform/base/ref.h platform/base/routine.h platform/base/task.h platform/base/text.h
    platform/engine/input/key.h platform/engine/math.h platform/engine/objects/component.h
    platform/engine/objects/object.h platform/engine/objects/transform.h platform/engine/render/picture.h
    platform/engine/render/texture.h platform/engine/text/text_layout.h platform/engine/text/text_style.h
    platform/engine/ui/canvas.h platform/engine/ui/ui.h platform/sim/asset_database.h platform/sim/values/fixed.h
    platform/sim/values/frame_rng.h platform/sim/values/handles.h platform/sim/values/qstring64.h
    platform/sim/values/record.h)
# The client's and the model's headers that a tenth or more of the client's files reach, with what they include: the
# screens' framework and the kit, the backend's records and transport, the services that most screens ask and the race's
# records; and the player's record and the remote settings' records, which fewer files reach but cost each of them a
# third of a second. None of them reaches the screen manager or the backend's service, which change more often and
# would then rebuild every file.
set(tandor_precompile_client
    client/accounts/players/player_data.h client/app/account/login_service.h
    client/app/connectivity/internet_required_service.h client/app/remote_config/remote_config_records.h
    client/app/service_locator.h client/app/settings/environment_config.h client/backend/backend_caches.h
    client/backend/competition/leaderboard_rest_api.h client/backend/payment/payment_data.h
    client/backend/records/betting_round_data.h client/backend/records/nft_image_on_chain.h
    client/competition/deck_view.h client/content/racers/bot_wrapper.h client/kit/kit.h client/race/race_dispatcher.h
    client/screens/buttons/basic_button.h client/screens/ui_screen.h simulation/model/events.h
    simulation/model/setup/runtime_config.h simulation/model/setup/runtime_player.h)
set(tandor_precompile_gtest <gmock/gmock.h> <gtest/gtest.h>)

function(tandor_precompile name)
    if(NOT ARGN)
        return()
    endif()
    set(includes "")
    foreach(set IN LISTS ARGN)
        foreach(header IN LISTS tandor_precompile_${set})
            if(NOT header MATCHES "^<")
                set(header "\"${header}\"")
            endif()
            string(APPEND includes "#include ${header}\n")
        endforeach()
    endforeach()
    # CMake keeps the old date on its own list of the headers when the list changes, and the build would go on with the
    # precompiled header of the old list. This file is written only when the list changes, and then with a new date.
    set(list ${CMAKE_BINARY_DIR}/precompiled/${name}.h)
    file(CONFIGURE OUTPUT ${list} CONTENT "${includes}")
    target_precompile_headers(${name} PRIVATE ${list})
endfunction()

# tandor_library(<name> [HOT] SOURCES <path>... [EXCLUDE <regex>] [PRECOMPILE <set>...] [PUBLIC <library>...]
#                [PRIVATE <library>...])
#
# HOT marks code that runs on every frame or tick. It is optimised in the sanitizer build too, where
# everything else is left unoptimised because that compiles several times faster.
function(tandor_library name)
    cmake_parse_arguments(arg "HOT" "EXCLUDE" "SOURCES;PRECOMPILE;PUBLIC;PRIVATE" ${ARGN})
    tandor_find_sources(sources "${arg_EXCLUDE}" ${arg_SOURCES})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    if(arg_HOT)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Check>:-O1>)
    endif()
    tandor_precompile(${name} ${arg_PRECOMPILE})
endfunction()

# tandor_program(<name> SOURCES <path>... [EXCLUDE <regex>] [PRECOMPILE <set>...] LINK <library>...
#                [NEEDS <target>...])
#
# NEEDS names what the program uses when it runs: content, or other programs.
function(tandor_program name)
    cmake_parse_arguments(arg "" "EXCLUDE" "SOURCES;PRECOMPILE;LINK;NEEDS" ${ARGN})
    tandor_find_sources(sources "${arg_EXCLUDE}" ${arg_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    tandor_precompile(${name} ${arg_PRECOMPILE})
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
endfunction()

# A GoogleTest program. ctest runs each of its cases in a process of its own.
function(tandor_test name)
    tandor_program(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE tandor_test_main)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT 600)
endfunction()

# A program for `./check bench`, `soak`, `fuzz` or `shots`. The command builds the target all_<kind> and
# then runs every program in the folder <kind> of the build tree.
function(tandor_exercise kind name)
    tandor_program(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/${kind})
    add_dependencies(all_${kind} ${name})
    if(kind STREQUAL "fuzz")
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    endif()
endfunction()

foreach(kind bench soak fuzz shots)
    add_custom_target(all_${kind})
endforeach()
