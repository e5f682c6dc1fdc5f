# Renders an SVG picture as PNG with rsvg-convert, as the package ships its pictures:
#
#   cmake -DRSVG_CONVERT=... -DFC_LIST=... -DSVG=... -DPNG=... -P render_picture.cmake
#
# Stops, leaving no PNG, when no Japanese font is installed (rsvg-convert would draw the
# Japanese texts as empty boxes without a word) and on any complaint of rsvg-convert, a
# warning included.
cmake_minimum_required(VERSION 3.25)

file(REMOVE "${PNG}")
execute_process(
  COMMAND "${FC_LIST}" ":lang=ja" family
  OUTPUT_VARIABLE japanese_fonts
  RESULT_VARIABLE listed)
if(NOT listed EQUAL 0 OR japanese_fonts STREQUAL "")
  message(FATAL_ERROR "No Japanese font is installed for ${SVG} (scripts/setup installs IPAGothic)")
endif()
execute_process(
  COMMAND "${RSVG_CONVERT}" "${SVG}" -o "${PNG}"
  RESULT_VARIABLE rendered
  ERROR_VARIABLE complaint)
if(NOT rendered EQUAL 0 OR NOT complaint STREQUAL "")
  file(REMOVE "${PNG}")
  message(FATAL_ERROR "rsvg-convert could not render ${SVG} cleanly: ${complaint}")
endif()
