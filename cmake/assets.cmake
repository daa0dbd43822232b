# Assets that are made by the scripts in tools/. The game searches this folder before assets/.
set(GENERATED_ASSETS ${CMAKE_BINARY_DIR}/assets)
set(PLUMMET_BUNDLE_KEY "" CACHE STRING "16 letters and digits; when set, the documents ship in a sealed bundle")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_custom_target(assets ALL)

# Runs `tools/<script> <assets> <generated assets>` whenever it or a file matching the globs changes.
function(generate_assets name script)
  list(TRANSFORM ARGN PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE globs)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/${script} ${globs})
  add_custom_command(OUTPUT ${name}.stamp
    COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tools/${script} ${CMAKE_SOURCE_DIR}/assets ${GENERATED_ASSETS}
    COMMAND ${CMAKE_COMMAND} -E touch ${name}.stamp
    DEPENDS ${inputs}
    COMMENT "Generating ${name}")
  add_custom_target(generate_${name} DEPENDS ${name}.stamp)
  add_dependencies(assets generate_${name})
endfunction()

generate_assets(sounds sounds.py tools/synth.py)
generate_assets(texts merge_texts.py assets/texts/*.json)
generate_assets(levels levels.py tools/levels.txt)
generate_assets(rings rings.py)
generate_assets(configs derive_configs.py assets/jsonmeta/game_core_config.json)
