# The JNI half of the host bridge (Classes/bridge/android) and its test against a real JVM.
# Include it from the root CMakeLists.txt after the tests folder:
#     include(cmake/Jni.cmake)
# The game executable on the desktop never needs it; the JNI code is compiled here only so that
# every host method name, signature and exported callback is checked against a JVM.
if(NOT SNACK_TESTS)
  return()
endif()

find_package(Java 11 REQUIRED COMPONENTS Development)
# Take jni.h and libjvm from the JDK whose javac was found, so that the JVM reads the classes.
if(NOT DEFINED JAVA_HOME)
  get_filename_component(_snack_javac "${Java_JAVAC_EXECUTABLE}" REALPATH)
  get_filename_component(_snack_jdk_bin "${_snack_javac}" DIRECTORY)
  get_filename_component(JAVA_HOME "${_snack_jdk_bin}" DIRECTORY)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
message(STATUS "Host bridge JNI test: javac ${Java_JAVAC_EXECUTABLE}, libjvm ${JAVA_JVM_LIBRARY}")

# Object files, not an archive: the exported callbacks are referenced by nothing but the JVM,
# and a linker drops unreferenced archive members.
file(GLOB _snack_jni_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Classes/bridge/android/*.cpp)
add_library(game_jni OBJECT ${_snack_jni_sources})
target_link_libraries(game_jni PUBLIC game JNI::JNI)

# The Java stand-in of the host activity, compiled into a class folder.
set(SNACK_JAVA_CLASSES ${CMAKE_BINARY_DIR}/java/classes)
file(GLOB_RECURSE _snack_java_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/java/*.java)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/java/classes.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SNACK_JAVA_CLASSES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SNACK_JAVA_CLASSES}
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -encoding UTF-8 -Xlint:all -Werror
          -d ${SNACK_JAVA_CLASSES} ${_snack_java_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/java/classes.stamp
  DEPENDS ${_snack_java_sources}
  COMMENT "Compiling the Java stand-in of the host activity"
  VERBATIM)
add_custom_target(snack_java_standin DEPENDS ${CMAKE_BINARY_DIR}/java/classes.stamp)

# The JNI test gets its own executable: one JVM per process, and the JVM's own use of SIGSEGV
# (null checks, safepoints) must reach the JVM rather than the sanitizer.
find_package(GTest REQUIRED)
include(GoogleTest)
file(GLOB _snack_jni_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/Classes/bridge/android/*.cpp)
add_executable(bridge_jni_tests ${_snack_jni_tests})
snack_test_compile(bridge_jni_tests)
target_compile_definitions(bridge_jni_tests PRIVATE SNACK_JNI_TESTS
  SNACK_JAVA_CLASSES="${SNACK_JAVA_CLASSES}")
target_link_libraries(bridge_jni_tests PRIVATE game_jni game JNI::JVM GTest::gtest
  GTest::gtest_main)
# Export the callbacks from the executable, where the JVM looks them up by name.
set_target_properties(bridge_jni_tests PROPERTIES ENABLE_EXPORTS ON)
add_dependencies(bridge_jni_tests snack_java_standin)
gtest_discover_tests(bridge_jni_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  PROPERTIES ENVIRONMENT
    "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  DISCOVERY_TIMEOUT 60)
