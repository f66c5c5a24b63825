# add_layer(NAME LIBRARIES...): the library made of the sources under ./NAME.
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# add_movies(TARGET ASSETS OUTPUT): packs the movies that ASSETS/movies.yaml lists into the folder OUTPUT.
function(add_movies target assets output)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${assets}/*.svg ${assets}/*.yaml ${assets}/*.ogg)
  set(cache ${CMAKE_CURRENT_BINARY_DIR}/${target}-cache)
  add_custom_command(
    OUTPUT ${cache}/packed
    COMMAND duskmoor-pack ${assets} ${output} ${cache}
    COMMAND ${CMAKE_COMMAND} -E touch ${cache}/packed
    DEPENDS duskmoor-pack ${inputs}
    COMMENT "Packing ${target}")
  add_custom_target(${target} ALL DEPENDS ${cache}/packed)
endfunction()
