# glimmerdeep_add_juce_library(<name> MODULES <module>... [DEFINITIONS <def>...])
#
# A static library holding one configuration of JUCE for the project's own tools and test
# hosts. JUCE's modules are compiled into it once; every executable that links it gets the
# headers and settings but not the sources, so nothing is compiled twice.
function(glimmerdeep_add_juce_library name)
    cmake_parse_arguments(ARG "" "" "MODULES;DEFINITIONS" ${ARGN})

    add_library(${name} STATIC)
    set(modules)
    foreach(module IN LISTS ARG_MODULES)
        list(APPEND modules juce::${module})
    endforeach()

    target_link_libraries(${name}
        PRIVATE ${modules}
        PUBLIC juce::juce_recommended_config_flags glimmerdeep_system_libs)
    target_compile_definitions(${name} PUBLIC
        ${GLIMMERDEEP_JUCE_COMMON_DEFINITIONS}
        ${ARG_DEFINITIONS}
        JUCE_STANDALONE_APPLICATION=1)
    target_compile_options(${name} PRIVATE -w)

    # Re-export the modules' headers and settings, without their sources.
    target_include_directories(${name} INTERFACE $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} INTERFACE $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
endfunction()

# glimmerdeep_link_shared_code(<target>)
#
# Lets a test, benchmark or fuzz target use the plug-in's shared-code library as the wrapper
# does: its headers and settings, and the code compiled once inside it.
function(glimmerdeep_link_shared_code target)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:Glimmerdeep,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:Glimmerdeep,COMPILE_DEFINITIONS>)
    target_link_libraries(${target} PRIVATE Glimmerdeep)
endfunction()
