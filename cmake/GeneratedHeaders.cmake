# Which sources include a generated header, directly or through other headers: only those wait
# for its generator, the others of the same target compile from the first second of the build.
#   tosspan_sources_including(<out-var> ROOT <dir> HEADERS <include paths> FILES <files>)
# ROOT is the include root the quoted includes are written from ("game/SL/SL.h" is
# <ROOT>/game/SL/SL.h); HEADERS the include paths that bring the generated code in; FILES every
# source and header to look at. The answer lists the .cpp files among FILES that reach a HEADER.
#
# The scan runs at configure time. A file that comes to include one of the headers later is
# still built in the right order once it has been compiled (its depfile names the generated
# header); only a build of an empty tree needs the list to be current, and configuring an empty
# tree makes it so.
function(tosspan_sources_including out)
  cmake_parse_arguments(S "" "ROOT" "HEADERS;FILES" ${ARGN})
  # Each file's quoted includes, as include paths.
  set(headers "")
  foreach(file ${S_FILES})
    file(RELATIVE_PATH name ${S_ROOT} ${file})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    set(includes "")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" path "${line}")
      list(APPEND includes ${path})
    endforeach()
    set(includes_of_${name} ${includes})
    if(file MATCHES "\\.h$")
      list(APPEND headers ${name})
    endif()
  endforeach()
  # The headers that reach a generated one, until no more join.
  set(reaching ${S_HEADERS})
  set(grown TRUE)
  while(grown)
    set(grown FALSE)
    foreach(header ${headers})
      if(NOT header IN_LIST reaching)
        foreach(path ${includes_of_${header}})
          if(path IN_LIST reaching)
            list(APPEND reaching ${header})
            set(grown TRUE)
            break()
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  set(result "")
  foreach(file ${S_FILES})
    if(file MATCHES "\\.cpp$")
      file(RELATIVE_PATH name ${S_ROOT} ${file})
      foreach(path ${includes_of_${name}})
        if(path IN_LIST reaching)
          list(APPEND result ${file})
          break()
        endif()
      endforeach()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
