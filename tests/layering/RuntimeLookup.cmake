# The process-wide runtime lookup (Runtime::current(), Runtime::instance())
# serves the platform core's display tree, containers and timers only;
# everything else is handed its runtime. Fails naming every file of src/
# that calls the lookup outside the files allowed below, and every file of
# the hand-down list that no longer calls it (so the list only shrinks).
# Run as: cmake -DSRC_DIR=<src> -P RuntimeLookup.cmake
set(allowed
  platform/core/display/DisplayObjectContainer.cpp
  platform/core/display/MovieClip.cpp
  platform/core/display/RunningRenderer.cpp
  platform/core/events/EventDispatcher.cpp
  platform/core/runtime/Runtime.cpp
  platform/core/runtime/Timer.cpp
  platform/core/runtime/Trace.cpp)
# Still to be handed their runtime (through the engine's context, the
# capsule's, the story modules' and the support library's own); nothing may
# join this list.
set(to_hand_down
  engine/init/commands/LoadConfigXML.cpp
  engine/init/commands/LoadFonts.cpp
  engine/init/commands/LoadMedias.cpp
  engine/initmovieclip/ClipArming.cpp
  engine/initmovieclip/DragPiece.cpp
  engine/medias/AudioAccess.h
  engine/medias/Media.cpp
  engine/medias/MediaImage.cpp
  engine/medias/MediaSwf.cpp
  engine/medias/SoundFiles.cpp
  engine/medias/SoundPlayer.cpp
  engine/print/PrintManager.cpp
  engine/print/PrintableSprite.cpp
  engine/text/TextServices.cpp
  engine/timelines/TimelineLinear.cpp
  engine/timers/ExtendedTimer.cpp
  engine/viewers/SwfViewer.cpp
  engine/viewers/VideoViewer.cpp
  modules/chapter/ChapterAlgo.cpp
  modules/rec_00/CapsuleAlgo.cpp
  modules/rec_03/CapsuleAlgo.cpp
  modules/rec_04/CapsuleAlgo.cpp
  modules/rec_05/CapsuleAlgo.cpp
  supportlib/configuration/CorvaneLibProjectConfig.cpp
  supportlib/parentalgate/ParentalGate.cpp
  supportlib/parentalgate/ParentalGateView.cpp
  supportlib/utils/ApplicationDomainLoader.cpp
  supportlib/utils/MobileUtils.cpp
  supportlib/utils/urllib/UrlLibParams.cpp
  tools/debug/Stats.cpp)

if(NOT SRC_DIR)
  message(FATAL_ERROR "RuntimeLookup.cmake: SRC_DIR is not set")
endif()
file(GLOB_RECURSE sources RELATIVE ${SRC_DIR} ${SRC_DIR}/*.cpp ${SRC_DIR}/*.h)
set(faults "")
foreach(f ${sources})
  file(STRINGS ${SRC_DIR}/${f} hits REGEX "Runtime::(current|instance)[ \t]*\\(")
  list(FIND allowed ${f} isAllowed)
  list(FIND to_hand_down ${f} isListed)
  if(hits AND isAllowed EQUAL -1 AND isListed EQUAL -1)
    string(APPEND faults "\n  src/${f}: calls the runtime lookup; hand it the runtime instead")
  elseif(NOT hits AND NOT isListed EQUAL -1)
    string(APPEND faults "\n  src/${f}: no longer calls the lookup; take it off the hand-down list")
  endif()
endforeach()
foreach(f ${to_hand_down})
  if(NOT EXISTS ${SRC_DIR}/${f})
    string(APPEND faults "\n  src/${f}: on the hand-down list but gone; take it off")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "the runtime lookup is called outside the core's display tree and timers:${faults}")
endif()
