# Every project include of each folder names a folder it may depend on: the core knows nothing
# of the Qt side, the platform nothing of the screens, the Results screen nothing of the input
# screens, and the report tool nothing but the core. (The compiler refuses a Qt header or a
# header of the Qt side in the core already; this also catches the directions inside a side.)
# cmake -DSOURCE_DIR=... -P IncludeRules.cmake
cmake_minimum_required(VERSION 3.25)
set(rules
  "core/plan:plan"
  "core/trace:plan,trace"
  "core/rules:plan,trace,rules"
  "core/calculation:plan,trace,rules,calculation"
  "gui/platform:plan,platform"
  "gui/screens:plan,rules,platform,screens"
  "gui/results:plan,trace,rules,calculation,platform,results"
  "tools:plan,trace,rules,calculation,tools")
set(faults "")
foreach(rule IN LISTS rules)
  string(REPLACE ":" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 allowed)
  string(REPLACE "," ";" allowed "${allowed}")
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include \"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"/]+)/.*" "\\1" named "${line}")
      if(NOT named IN_LIST allowed)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(APPEND faults "\n  ${shown}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes that run against the layers:${faults}")
endif()
