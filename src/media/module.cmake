# The picture members report file failures the way the file members do;
# Image.Download is the download of the web retrieval tools.
target_link_libraries(media PUBLIC data pagetools)
