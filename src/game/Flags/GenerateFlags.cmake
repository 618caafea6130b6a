cmake_minimum_required(VERSION 3.25)
# Writes _Flags.h from the flag list. Run as a script:
#   cmake -DFLAG_LIST=flags.txt -DOUT_DIR=<dir> -P GenerateFlags.cmake
# The header is the whole of the generated code (its accessors are defined in the class), so
# only the files that include Flags.h wait for it. It is rewritten only when its text changes,
# so an unchanged list rebuilds nothing.
file(STRINGS "${FLAG_LIST}" lines)
set(names "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  if(NOT line MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "${FLAG_LIST}: \"${line}\" is not a flag name (a C++ identifier)")
  endif()
  if(line IN_LIST names)
    message(FATAL_ERROR "${FLAG_LIST}: flag \"${line}\" is listed twice")
  endif()
  list(APPEND names "${line}")
endforeach()
list(LENGTH names count)
if(count EQUAL 0)
  message(FATAL_ERROR "${FLAG_LIST}: no flags")
endif()

set(accessors "")
set(fields "")
set(name_list "")
set(member_list "")
foreach(name IN LISTS names)
  string(APPEND accessors "    static Flag& ${name}() { return CurrentFields().${name}; }\n")
  string(APPEND fields "        Flag ${name}{\"${name}\"};\n")
  string(APPEND name_list "\"${name}\", ")
  string(APPEND member_list "&Fields::${name}, ")
endforeach()
string(REGEX REPLACE ", $" "" name_list "${name_list}")
string(REGEX REPLACE ", $" "" member_list "${member_list}")

set(header "#pragma once
// Generated at build time from src/game/Flags/flags.txt by src/game/Flags/GenerateFlags.cmake.
// Do not edit: change the flag list instead.
#include <array>
#include <cstddef>
#include <string_view>

#include \"game/Flags/Flag.h\"

// The flag fields of Flags, one per listed name, each a count-0 flag of that id until
// Flags::LoadData replaces it with the stored one. Per World.
class _Flags {
public:
${accessors}
    struct Fields {
${fields}    };

    static constexpr size_t kCount = ${count};
    // The names and fields in list order.
    static constexpr std::array<std::string_view, kCount> kNames{${name_list}};
    static constexpr std::array<Flag Fields::*, kCount> kMembers{${member_list}};

protected:
    // The current World's fields (Flags.cpp).
    static Fields& CurrentFields();
};
")
set(target "${OUT_DIR}/_Flags.h")
set(old "")
if(EXISTS "${target}")
  file(READ "${target}" old)
endif()
if(NOT old STREQUAL "${header}")
  file(WRITE "${target}" "${header}")
endif()
