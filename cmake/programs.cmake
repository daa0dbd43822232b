# The game and its tools.
add_program(plummet-preview platform tools/preview.cpp)
