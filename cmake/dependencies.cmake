# Linux links installed libraries. Debian has no MinGW builds of them, so the cross build compiles
# their sources, which stay outside the repository.

function(ralq_require_source variable file)
    if(NOT EXISTS "${${variable}}/${file}")
        message(FATAL_ERROR "There is no ${file} in ${${variable}}. "
                            "Run `scripts/test windows`, or set ${variable} to a copy of your own.")
    endif()
endfunction()

if(WIN32)
    set(RALQ_PUGIXML_SOURCE_DIR "${PROJECT_SOURCE_DIR}/build/pugixml" CACHE PATH "pugixml's source tree")
    ralq_require_source(RALQ_PUGIXML_SOURCE_DIR src/pugixml.cpp)
    add_library(pugixml STATIC "${RALQ_PUGIXML_SOURCE_DIR}/src/pugixml.cpp")
    target_include_directories(pugixml SYSTEM PUBLIC "${RALQ_PUGIXML_SOURCE_DIR}/src")
    target_compile_definitions(pugixml PUBLIC PUGIXML_NO_STL PUGIXML_NO_XPATH)
    add_library(pugixml::pugixml ALIAS pugixml)
else()
    find_package(pugixml REQUIRED)
    find_package(Fontconfig REQUIRED)
    find_package(Freetype REQUIRED)
    find_package(Threads REQUIRED)
endif()

if(RALQ_TESTS AND WIN32)
    set(RALQ_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest's source tree")
    ralq_require_source(RALQ_GOOGLETEST_SOURCE_DIR googletest/src/gtest-all.cc)
    add_library(gtest_main STATIC "${RALQ_GOOGLETEST_SOURCE_DIR}/googletest/src/gtest-all.cc"
                                  "${RALQ_GOOGLETEST_SOURCE_DIR}/googletest/src/gtest_main.cc")
    target_include_directories(gtest_main PRIVATE "${RALQ_GOOGLETEST_SOURCE_DIR}/googletest")
    target_include_directories(gtest_main SYSTEM PUBLIC "${RALQ_GOOGLETEST_SOURCE_DIR}/googletest/include")
    add_library(GTest::gtest_main ALIAS gtest_main)
elseif(RALQ_TESTS)
    find_package(GTest REQUIRED)
endif()
