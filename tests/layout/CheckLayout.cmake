# Checks the floors of src/: a file includes headers of its own folder and of
# folders on lower floors only, never of another folder on its own floor or
# above. Lumbra (menucontrol) stands apart: it includes nothing of VRN and
# nothing of VRN includes it.
#
#   cmake -DROOT=<folder that holds src/> -P CheckLayout.cmake
#
# Fails, naming every offending line, when the rule is broken.

set(floor_common 1)
set(floor_shell 2)
set(floor_widgets 3)
set(floor_rates 4)
set(floor_reports 4)
set(floor_calculation 5)
set(floor_loan 5)
set(floor_settings 5)
set(floor_calendar 5)
set(floor_app 6)

if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}/src")
  message(FATAL_ERROR "CheckLayout: ROOT must name a folder that holds src/")
endif()

file(GLOB_RECURSE files RELATIVE "${ROOT}/src" "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
list(SORT files)
set(faults "")
foreach(f IN LISTS files)
  if(NOT f MATCHES "/")
    continue()
  endif()
  string(REGEX MATCH "^[^/]+" own "${f}")
  if(NOT own STREQUAL "menucontrol" AND NOT DEFINED floor_${own})
    list(APPEND faults "${f}: the folder '${own}' has no floor in CheckLayout.cmake")
    continue()
  endif()
  file(STRINGS "${ROOT}/src/${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" inc "${line}")
    if(NOT inc MATCHES "^([^/]+)/")
      continue()   # a header of the file's own folder
    endif()
    set(dir "${CMAKE_MATCH_1}")
    if(own STREQUAL "menucontrol")
      if(DEFINED floor_${dir})
        list(APPEND faults "${f}: Lumbra includes \"${inc}\" of VRN")
      endif()
      continue()
    endif()
    if(dir STREQUAL "menucontrol")
      list(APPEND faults "${f}: includes \"${inc}\" of Lumbra")
    elseif(NOT DEFINED floor_${dir} OR dir STREQUAL own)
      continue()   # not a folder of ours (or the own folder, written in full)
    elseif(NOT floor_${dir} LESS floor_${own})
      list(APPEND faults "${f}: includes \"${inc}\" (floor ${floor_${dir}}) from floor ${floor_${own}}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the floors of src/:\n  ${text}")
endif()
list(LENGTH files n)
message(STATUS "Floors of src/ kept by all ${n} files")
