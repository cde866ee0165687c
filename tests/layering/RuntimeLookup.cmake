# The process-wide runtime lookup (Runtime::current(), Runtime::instance())
# serves the platform core's display tree, containers and timers only;
# everything else is handed its runtime. Fails naming every file of src/
# that calls the lookup outside the files allowed below.
# Run as: cmake -DSRC_DIR=<src> -P RuntimeLookup.cmake
set(allowed
  platform/core/display/DisplayObjectContainer.cpp
  platform/core/display/MovieClip.cpp
  platform/core/display/RunningRenderer.cpp
  platform/core/events/EventDispatcher.cpp
  platform/core/runtime/Runtime.cpp
  platform/core/runtime/Timer.cpp
  platform/core/runtime/Trace.cpp)

if(NOT SRC_DIR)
  message(FATAL_ERROR "RuntimeLookup.cmake: SRC_DIR is not set")
endif()
file(GLOB_RECURSE sources RELATIVE ${SRC_DIR} ${SRC_DIR}/*.cpp ${SRC_DIR}/*.h)
set(faults "")
foreach(f ${sources})
  file(STRINGS ${SRC_DIR}/${f} hits REGEX "Runtime::(current|instance|ofRunningRuntime)[ \t]*\\(")
  list(FIND allowed ${f} isAllowed)
  if(hits AND isAllowed EQUAL -1)
    string(APPEND faults "\n  src/${f}: calls the runtime lookup; hand it the runtime instead")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "the runtime lookup is called outside the core's display tree and timers:${faults}")
endif()
