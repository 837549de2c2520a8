# A folder is a module: its files are found by themselves, so adding a screen edits no build file.

set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

# One precompiled header serves every target, which therefore all compile with the same flags.
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/pch.cpp" CONTENT "")
add_library(velk_qt INTERFACE)
target_link_libraries(velk_qt INTERFACE Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick)
target_include_directories(velk_qt INTERFACE "${PROJECT_SOURCE_DIR}/src")
add_library(velk_pch OBJECT "${PROJECT_BINARY_DIR}/pch.cpp")
target_link_libraries(velk_pch PRIVATE velk_qt)
set(precompiled
    <algorithm> <coroutine> <deque> <functional> <map> <memory> <optional> <ranges> <typeindex> <vector>
    <QAbstractListModel> <QDateTime> <QImage> <QJsonArray> <QJsonObject> <QPointer> <QQmlEngine> <QQuickItem>
    <QQuickWindow> <QRegularExpression> <QTimer>)
target_precompile_headers(velk_pch PRIVATE ${precompiled})

# ccache reads this line in place of the whole precompiled header, which would cost more than most compiles.
string(SHA1 fingerprint "${precompiled}")
file(TIMESTAMP "${Qt6Core_DIR}/Qt6CoreConfig.cmake" qt_built UTC)
file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/CMakeFiles/velk_pch.dir/cmake_pch.hxx.gch.sum"
    CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${Qt6_VERSION} ${qt_built} ${fingerprint}\n")

# Qt Test would define the checkout's path in every test source, which no shared cache can match.
set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS QT_TESTLIB_LIB)

function(velk_use_qt target)
    target_link_libraries(${target} PUBLIC velk_qt)
    target_precompile_headers(${target} REUSE_FROM velk_pch)
endfunction()

# Lists the files of FOLDERS (default: the current one) with one of EXTENSIONS, less those matching EXCLUDE.
function(velk_find_files result)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;EXTENSIONS" ${ARGN})
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS .)
    endif()
    set(patterns "")
    foreach(folder IN LISTS ARG_FOLDERS)
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        string(REGEX REPLACE "/$" "" folder "${folder}")
        list(TRANSFORM ARG_EXTENSIONS PREPEND "${folder}/*." OUTPUT_VARIABLE in_folder)
        list(APPEND patterns ${in_folder})
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${patterns})
    if(ARG_EXCLUDE)
        list(FILTER files EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# CMake 3.25 does not run moc again when a target merely gains a file, so its stamp is removed then.
function(velk_rescan_when_changed target sources)
    if(NOT sources STREQUAL "$CACHE{${target}_SCANNED}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
        set(${target}_SCANNED "${sources}" CACHE INTERNAL "")
    endif()
endfunction()

# velk_add_library(<name> [FOLDERS ...] [EXCLUDE regex] [DEPENDS ...] [PRIVATE ...]) makes velk_<name>.
function(velk_add_library name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;DEPENDS;PRIVATE" ${ARGN})
    velk_find_files(sources FOLDERS ${ARG_FOLDERS} EXTENSIONS h cpp EXCLUDE "${ARG_EXCLUDE}")
    add_library(velk_${name} STATIC ${sources})
    set_target_properties(velk_${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    velk_rescan_when_changed(velk_${name} "${sources}")
    velk_use_qt(velk_${name})
    target_link_libraries(velk_${name} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
endfunction()

# A library that is also the QML module velkcup.<name>. Its scenes and types register themselves, so nothing
# refers to their objects: programs link it whole, through velk_link_whole.
function(velk_add_qml_module name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;DEPENDS;PRIVATE" ${ARGN})
    velk_add_library(${name} ${ARGN})
    velk_find_files(qml FOLDERS ${ARG_FOLDERS} EXTENSIONS qml js EXCLUDE "${ARG_EXCLUDE}")
    velk_find_files(resources FOLDERS ${ARG_FOLDERS} EXTENSIONS svg png vert frag EXCLUDE "${ARG_EXCLUDE}")
    foreach(file IN LISTS qml)
        file(STRINGS "${file}" singleton LIMIT_COUNT 1 REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties("${file}" PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # The type registrar includes headers by their bare name.
    velk_find_files(headers FOLDERS ${ARG_FOLDERS} EXTENSIONS h EXCLUDE "${ARG_EXCLUDE}")
    list(TRANSFORM headers REPLACE "[^/]+$" ".")
    list(REMOVE_DUPLICATES headers)
    list(TRANSFORM headers PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/")
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/velk_${name}_qmltyperegistrations.cpp"
        PROPERTIES INCLUDE_DIRECTORIES "${headers}")

    if(CMAKE_BUILD_TYPE STREQUAL "Debug")
        set(cache NO_CACHEGEN)
    endif()
    set_target_properties(velk_${name} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(velk_${name} URI velkcup.${name} VERSION 1.0 RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY "${QT_QML_OUTPUT_DIRECTORY}/velkcup/${name}" NO_PLUGIN NO_LINT ${cache}
        DEPENDENCIES QtQuick QML_FILES ${qml} RESOURCES ${resources})
    set_property(GLOBAL APPEND PROPERTY VELK_QML_MODULES velk_${name})
endfunction()

function(velk_link_whole target)
    foreach(library IN LISTS ARGN)
        set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${library} WHOLE_ARCHIVE)
        target_link_libraries(${target} PRIVATE ${library})
    endforeach()
endfunction()

# Gives a program every scene of the app, once all modules are known.
function(velk_link_app target)
    cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${PROJECT_SOURCE_DIR}]] CALL velk_link_modules ${target})")
endfunction()

function(velk_link_modules target)
    get_property(modules GLOBAL PROPERTY VELK_QML_MODULES)
    # The 3-D module calls into the world, all of which each program therefore holds.
    velk_link_whole(${target} ${modules} velk_world)
    # The video encoder is loaded from beside the program.
    add_dependencies(${target} velkcup-mp4)
endfunction()

# Adds every sub-folder that has a build file.
macro(velk_add_subfolders)
    file(GLOB build_files CONFIGURE_DEPENDS "*/CMakeLists.txt")
    foreach(build_file IN LISTS build_files)
        cmake_path(GET build_file PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endmacro()
