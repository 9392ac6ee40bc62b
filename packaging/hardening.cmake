# Debian's hardening flags for the package build (scripts/package.sh turns
# ARBEX_HARDENING on): the flags dpkg-buildflags gives a Debian package with
# every hardening feature, among them _FORTIFY_SOURCE, the stack protector
# and the linker's relro and bindnow, on everything the build compiles and
# links. Ordinary builds keep the compiler's defaults.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(FATAL_ERROR "ARBEX_HARDENING needs dpkg-buildflags (dpkg-dev)")
endif()

# The flags of one variable (CPPFLAGS, CXXFLAGS, LDFLAGS) as a list.
function(arbex_debian_build_flags variable result)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${variable}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${result} ${flags} PARENT_SCOPE)
endfunction()

arbex_debian_build_flags(CPPFLAGS cpp_flags)
arbex_debian_build_flags(CXXFLAGS cxx_flags)
arbex_debian_build_flags(LDFLAGS linker_flags)
add_compile_options(${cpp_flags} ${cxx_flags})
add_link_options(${linker_flags})
list(JOIN cpp_flags " " cpp_text)
list(JOIN cxx_flags " " cxx_text)
list(JOIN linker_flags " " linker_text)
message(STATUS "Debian hardening flags: compile ${cpp_text} ${cxx_text}; link ${linker_text}")
