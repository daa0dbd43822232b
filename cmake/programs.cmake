# Every file that the game reads is read once here, as the game reads it, and the build fails on one that the
# game could not use. The digests of those that passed spare a start from reading them again.
file(GLOB_RECURSE shipped CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_executable(plummet-check tools/check_files.cpp)
target_link_libraries(plummet-check PRIVATE app)
add_dependencies(plummet-check assets)
add_custom_command(OUTPUT ${GENERATED_ASSETS}/checked_files.txt
  COMMAND plummet-check ${GENERATED_ASSETS}/checked_files.txt
  DEPENDS plummet-check ${shipped} sounds.stamp texts.stamp levels.stamp rings.stamp configs.stamp
  COMMENT "Checking the game's files")
add_custom_target(checked_files DEPENDS ${GENERATED_ASSETS}/checked_files.txt)

# The game and its tools.
add_program(plummet-preview platform tools/preview.cpp)
add_program(plummet app src/app/main.cpp)
add_program(plummet-drive app tools/drive.cpp)
add_program(plummet-bench app tools/benchmark.cpp)

# With a key, the documents are read from a sealed bundle instead of from the loose files.
if(NOT PLUMMET_BUNDLE_KEY STREQUAL "")
  string(REPEAT "[A-Za-z0-9]" 16 key_form)
  if(NOT PLUMMET_BUNDLE_KEY MATCHES "^${key_form}$")
    message(FATAL_ERROR "PLUMMET_BUNDLE_KEY must be 16 letters and digits")
  endif()
  add_program(plummet-pack platform tools/pack.cpp)
  add_custom_target(bundles COMMAND plummet-pack ${GENERATED_ASSETS} ${GENERATED_ASSETS}/jsonmeta ${CMAKE_SOURCE_DIR}/assets/jsonmeta)
  add_dependencies(plummet bundles)
  add_dependencies(plummet-drive bundles)
else()
  file(REMOVE ${GENERATED_ASSETS}/AssetBuildResult.json)
endif()
