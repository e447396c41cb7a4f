# The product's web page must be an http or https address: the About window
# hands it to the desktop's URL opener, and nothing else belongs there. The
# address also becomes a string literal and a compile definition, so quotes,
# backslashes, semicolons and spaces are refused with the rest.
function(pondaril_check_homepage address)
  set(host "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
  if(NOT address MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://${host}(:[0-9]+)?(/[^ \t\"\\\\;]*)?$")
    message(FATAL_ERROR "PONDARIL_HOMEPAGE must be an http:// or https:// address, not \"${address}\"")
  endif()
endfunction()

# Run as a script (cmake -DPONDARIL_HOMEPAGE=... -P homepage.cmake), it checks that value.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  pondaril_check_homepage("${PONDARIL_HOMEPAGE}")
endif()
