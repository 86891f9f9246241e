# The kinds of target that the project is made of. A target takes its name from its folder: src/platform/data is the
# library platform_data, and tests/platform/data the program platform_data_tests.

# Parsing Qt's headers is most of the build time, so each set of them is compiled once and shared.
function(morvandel_header_set name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;USES")
    set(source "${PROJECT_BINARY_DIR}/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${source}")
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

if(NOT MORVANDEL_ENGINE_ONLY)
    set(MORVANDEL_CORE_HEADERS
        <algorithm> <functional> <memory> <optional> <vector>
        <QDateTime> <QFile> <QHash> <QLocale> <QMetaProperty> <QObject> <QPointer> <QStringList> <QTimer> <QVariant>)
    set(MORVANDEL_WIDGET_HEADERS ${MORVANDEL_CORE_HEADERS}
        <QAbstractScrollArea> <QAction> <QApplication> <QBoxLayout> <QDialog> <QKeyEvent> <QLabel> <QLineEdit> <QMenu>
        <QPainter> <QPushButton> <QScreen> <QScrollBar> <QStyleOption> <QWidget>)
    morvandel_header_set(core_headers HEADERS ${MORVANDEL_CORE_HEADERS} USES Qt6::Core)
    morvandel_header_set(widget_headers HEADERS ${MORVANDEL_WIDGET_HEADERS} USES Qt6::Widgets Qt6::Multimedia)
endif()

function(morvandel_folder_sources folder result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(morvandel_use_qt target header_set)
    # moc runs again only when a file that it knows has changed, so one such file lists the others.
    get_target_property(sources ${target} SOURCES)
    set(listing "${CMAKE_CURRENT_BINARY_DIR}/${target}_files.h")
    file(CONFIGURE OUTPUT "${listing}" CONTENT "// ${sources}\n")
    target_sources(${target} PRIVATE "${listing}")
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_precompile_headers(${target} REUSE_FROM ${header_set}_headers)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${MORVANDEL_BATCHES} UNITY_BUILD_BATCH_SIZE 12)
endfunction()

# morvandel_library(<folder> [QT core|widget] [USES <library>...] [RESOURCES <folder of resources/>...])
# The file resources/board/cross.svg is then ":/board/cross.svg".
function(morvandel_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "QT" "USES;RESOURCES")
    string(REPLACE "/" "_" target ${folder})
    morvandel_folder_sources(${folder} sources)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC ${ARG_USES})
    if(ARG_QT)
        morvandel_use_qt(${target} ${ARG_QT})
    endif()
    foreach(resources IN LISTS ARG_RESOURCES)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/${resources}/*")
        qt_add_resources(${target} ${resources}_resources PREFIX "/" BASE "${PROJECT_SOURCE_DIR}/resources" FILES ${files})
    endforeach()
endfunction()
