# The product's web addresses must be http or https addresses: the About window
# hands the web page to the desktop's URL opener, software centres fetch the
# screenshot, and nothing else belongs there. An address also becomes a string
# literal, a compile definition or a line of a generated file, so quotes,
# backslashes, semicolons and spaces are refused with the rest.
function(pondaril_check_web_address setting address)
  set(host "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
  if(NOT address MATCHES "^[Hh][Tt][Tt][Pp][Ss]?://${host}(:[0-9]+)?(/[^ \t\"\\\\;]*)?$")
    message(FATAL_ERROR "${setting} must be an http:// or https:// address, not \"${address}\"")
  endif()
endfunction()

function(pondaril_check_homepage address)
  pondaril_check_web_address(PONDARIL_HOMEPAGE "${address}")
endfunction()

# Run as a script (cmake -DPONDARIL_HOMEPAGE=... -P homepage.cmake), it checks that value.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  pondaril_check_homepage("${PONDARIL_HOMEPAGE}")
endif()
