# The picture members report file failures the way the file members do.
target_link_libraries(media PUBLIC data)
