# Makes the release package's texts, as a drafter's Windows reads them:
# - readme.txt from readme.txt.in (UTF-8) with the version, the copyright and the version
#   history taken from the "### 日本語" sections of CHANGELOG.md, in code page 932 with CR LF;
# - LICENSE.txt from LICENSE with CR LF.
#
#   cmake -DPROJECT_DIR=... -DOUTPUT_DIR=... -DVERSION=... -DCOPYRIGHT=... -DICONV=...
#         -P make_texts.cmake
#
# Stops with an error when the newest version in CHANGELOG.md is not VERSION, when a
# version there has no Japanese section, or when a character has no code page 932 form.
cmake_minimum_required(VERSION 3.25)

function(read_lf path out)
  file(READ "${path}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The part of TEXT from the line after the heading that begins with HEADING_PREFIX up to
# the next heading (a line beginning with "#"), without the blank lines around it. Empty
# when there is no such heading.
function(section_after text heading_prefix out)
  set(${out} "" PARENT_SCOPE)
  string(FIND "\n${text}" "\n${heading_prefix}" at)
  if(at EQUAL -1)
    return()
  endif()
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(FIND "${rest}" "\n" line_end)
  if(line_end EQUAL -1)
    return()
  endif()
  math(EXPR line_end "${line_end} + 1")
  string(SUBSTRING "${rest}" ${line_end} -1 rest)
  string(FIND "\n${rest}" "\n#" next)
  if(NOT next EQUAL -1)
    string(SUBSTRING "${rest}" 0 ${next} rest)
  endif()
  string(STRIP "${rest}" rest)
  set(${out} "${rest}" PARENT_SCOPE)
endfunction()

# The version history for the readme: per version of CHANGELOG.md, newest first, a line
# "VERSION（DATE）" and its Japanese section with "- " items written as "・".
function(japanese_history changelog version out)
  set(history "")
  set(rest "${changelog}")
  set(newest "")
  while(TRUE)
    string(FIND "${rest}" "\n## [" at)
    if(at EQUAL -1)
      break()
    endif()
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(FIND "${rest}" "\n## [" next)
    if(next EQUAL -1)
      set(block "${rest}")
    else()
      string(SUBSTRING "${rest}" 0 ${next} block)
    endif()
    if(NOT block MATCHES "^## \\[([0-9]+\\.[0-9]+\\.[0-9]+)\\] - ([0-9]+-[0-9]+-[0-9]+)\n")
      string(REGEX MATCH "^[^\n]*" heading "${block}")
      message(FATAL_ERROR "CHANGELOG.md: a version heading must read \"## [X.Y.Z] - YYYY-MM-DD\": ${heading}")
    endif()
    set(this_version "${CMAKE_MATCH_1}")
    set(date "${CMAKE_MATCH_2}")
    if(newest STREQUAL "")
      set(newest "${this_version}")
    endif()
    section_after("${block}" "### 日本語" japanese)
    if(japanese STREQUAL "")
      message(FATAL_ERROR "CHANGELOG.md: version ${this_version} has no \"### 日本語\" section")
    endif()
    string(REGEX REPLACE "(^|\n)- " "\\1・" japanese "${japanese}")
    string(APPEND history "${this_version}（${date}）\n${japanese}\n\n")
  endwhile()
  if(NOT newest STREQUAL version)
    message(FATAL_ERROR "CHANGELOG.md: the newest version is \"${newest}\", the project's is ${version}")
  endif()
  string(STRIP "${history}" history)
  set(${out} "${history}" PARENT_SCOPE)
endfunction()

read_lf("${PROJECT_DIR}/CHANGELOG.md" changelog)
japanese_history("${changelog}" "${VERSION}" history)

read_lf("${PROJECT_DIR}/package/readme.txt.in" readme)
string(REPLACE "@VERSION@" "${VERSION}" readme "${readme}")
string(REPLACE "@COPYRIGHT@" "${COPYRIGHT}" readme "${readme}")
string(REPLACE "@HISTORY@" "${history}" readme "${readme}")
string(REPLACE "\n" "\r\n" readme "${readme}")
file(WRITE "${OUTPUT_DIR}/readme.utf8.txt" "${readme}")
execute_process(
  COMMAND "${ICONV}" -f UTF-8 -t CP932 "${OUTPUT_DIR}/readme.utf8.txt"
  OUTPUT_FILE "${OUTPUT_DIR}/readme.txt"
  RESULT_VARIABLE converted
  ERROR_VARIABLE problem)
if(NOT converted EQUAL 0)
  file(REMOVE "${OUTPUT_DIR}/readme.txt")
  message(FATAL_ERROR "readme.txt.in or CHANGELOG.md holds a character without a code page 932 form: ${problem}")
endif()

read_lf("${PROJECT_DIR}/LICENSE" license)
string(REPLACE "\n" "\r\n" license "${license}")
file(WRITE "${OUTPUT_DIR}/LICENSE.txt" "${license}")
