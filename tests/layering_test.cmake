# Fails on any include line that points up the stack of folders, or sideways
# between two folders of one floor:
#   core -> calc -> report -> job -> logbook -> phone -> ui/kit
#     -> ui/sheet | ui/database | ui/shim_sets           (concept folders)
#     -> ui/main | ui/placement | ui/about | ui/logbook | ui/phone  (windows)
#     -> app
# Each folder's list below names, in so many words, the folders it may include
# besides itself; nothing else is allowed. A concept folder holds a thing of
# its own that windows show or open; it includes the kit and below, never
# another concept folder nor a window. A window includes the concept folders,
# the kit and below, never another window: the main window reaches the others
# through ui/main/companion_windows.h and they read its job through
# ui/kit/placement_source.h and ui/kit/logbook_job_source.h, which app/ wires
# in.
# A header-only upward include still links, so only this check notices it.
# Logic tests are held to their layer as well.
#
# A folder's internal/ headers (logbook/internal/) are its own business: only
# the folder itself and its tests (tests/logbook/) may include them, never
# another folder of the stack, another folder's tests, bench/ or fuzz/.
# Run with -DSOURCE_DIR=<repo>.

cmake_minimum_required(VERSION 3.25)

set(concepts ui/sheet ui/database ui/shim_sets)
set(windows ui/main ui/placement ui/about ui/logbook ui/phone)
set(layers core calc report job logbook phone ui/kit ${concepts} ${windows} app)

set(may_include_core "")
set(may_include_calc core)
set(may_include_report core calc)
set(may_include_job core calc report)
set(may_include_logbook core calc report job)
set(may_include_phone core calc report job logbook)
set(may_include_ui/kit core calc report job logbook phone)
# The concept folders: the kit and everything below it.
set(below_concepts ${may_include_ui/kit} ui/kit)
foreach(concept IN LISTS concepts)
  set(may_include_${concept} ${below_concepts})
endforeach()
# The windows: the concept folders, the kit and everything below.
set(below_windows ${below_concepts} ${concepts})
foreach(window IN LISTS windows)
  set(may_include_${window} ${below_windows})
endforeach()
set(may_include_app ${below_windows} ${windows})

foreach(layer IN LISTS layers)
  if(NOT DEFINED may_include_${layer})
    message(FATAL_ERROR "${layer}/ has no list of the folders it may include")
  endif()
endforeach()

# The folder a path belongs to, or "" for one outside the stack.
function(layer_of path out)
  set(found "")
  foreach(layer IN LISTS layers)
    if(path MATCHES "^${layer}/")
      set(found ${layer})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Sources checked: every folder of the stack, and the tests of the logic
# layers, which must link those layers alone.
set(checked)
foreach(layer IN LISTS layers)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  list(APPEND checked ${files})
endforeach()
foreach(layer core calc report job logbook phone)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/tests/${layer}/*.h ${SOURCE_DIR}/tests/${layer}/*.cpp)
  list(APPEND checked ${files})
endforeach()

set(failures 0)
set(edges 0)
foreach(file IN LISTS checked)
  string(REGEX REPLACE "^tests/" "" as_source "${file}")
  layer_of("${as_source}" from)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    layer_of("${included}" to)
    if(to STREQUAL "")
      continue()
    endif()
    math(EXPR edges "${edges} + 1")
    if(to STREQUAL from)
      continue()
    endif()
    if(to IN_LIST may_include_${from})
      continue()
    endif()
    message(SEND_ERROR "${file}: includes ${included}: ${from}/ may not depend on ${to}/")
    math(EXPR failures "${failures} + 1")
  endforeach()
endforeach()

# Internal headers, in every source of the project.
set(everything)
foreach(folder IN ITEMS ${layers} tests bench fuzz dist)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND everything ${files})
endforeach()
list(REMOVE_DUPLICATES everything)
set(internal_includes 0)
foreach(file IN LISTS everything)
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]*/internal/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"(([^\"]*)/internal/[^\"]*)\".*" "\\1;\\2" parts "${line}")
    list(GET parts 0 included)
    list(GET parts 1 owner)
    math(EXPR internal_includes "${internal_includes} + 1")
    if(file MATCHES "^${owner}/" OR file MATCHES "^tests/${owner}/")
      continue()
    endif()
    message(SEND_ERROR "${file}: includes ${included}: only ${owner}/ and tests/${owner}/ may include ${owner}/internal/")
    math(EXPR failures "${failures} + 1")
  endforeach()
endforeach()
if(internal_includes EQUAL 0)
  message(FATAL_ERROR "no include of an internal header read under ${SOURCE_DIR}")
endif()

list(LENGTH checked file_count)
if(file_count EQUAL 0 OR edges EQUAL 0)
  message(FATAL_ERROR "no sources read under ${SOURCE_DIR}")
endif()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include lines point up the stack or sideways, or into another folder's internal/")
endif()
message(STATUS "${edges} include lines in ${file_count} files, all pointing down")
