# libFuzzer target of the picture decoders (BMP, JPEG, PNG, GIF), built from
# the platform's picture sources and linked with the codec archives.
file(GLOB ZEZO_PICTURE_SRC ${CMAKE_SOURCE_DIR}/src/platform/picture*.cpp)
add_executable(fuzz_pictures ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_pictures.cpp ${ZEZO_PICTURE_SRC}
               ${CMAKE_SOURCE_DIR}/src/platform/resample.cpp)
target_include_directories(fuzz_pictures PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(fuzz_pictures PRIVATE
  /usr/lib/x86_64-linux-gnu/libturbojpeg.a /usr/lib/x86_64-linux-gnu/libpng16.a
  /usr/lib/x86_64-linux-gnu/libgif.a /usr/lib/x86_64-linux-gnu/libz.a m)
target_link_options(fuzz_pictures PRIVATE -fsanitize=fuzzer)

# libFuzzer target of the MPEG audio analysis and its report.
add_executable(fuzz_mp3_info ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_mp3_info.cpp)
target_link_libraries(fuzz_mp3_info PRIVATE media data interpreter vbscript platform)
target_link_options(fuzz_mp3_info PRIVATE -fsanitize=fuzzer)

# libFuzzer target of the reader of fetched mail.
add_executable(fuzz_mail_reader ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_mail_reader.cpp)
target_link_libraries(fuzz_mail_reader PRIVATE media data interpreter vbscript platform)
target_link_options(fuzz_mail_reader PRIVATE -fsanitize=fuzzer)
